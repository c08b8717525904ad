#pragma once
// "Largest Files": the largest regular files at any depth beneath the scanned folder, from the
// summary of the tree (core/summary/), counted as the table's Size counts (ten levels, or every
// level with Count every level), largest first. A row's menu and the Delete keys remove the
// files through the window's one removal flow, each reached from the folder scanned one level
// at a time. Drawn anew whenever the results change.

#include <QAbstractTableModel>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/scan_results.h"
#include "ui/views.h"
#include "ui/window_widgets.h"

class QLabel;
class QPushButton;
class QTableView;

// The rows of largest_files_table, as they are shown.
class LargestFilesModel : public QAbstractTableModel {
public:
    enum Column : int { name_column, size_column, path_column, column_count };
    // The data role of every cell that holds the file's whole path, as bytes (a QByteArray).
    static constexpr int path_role = Qt::UserRole + 1;
    // The data role of every cell that holds the file's size in bytes.
    static constexpr int size_role = Qt::UserRole + 3;

    struct Row {
        summary::FileRecord file;
        std::string relative; // below the scanned folder
        std::string path;     // whole
    };

    using QAbstractTableModel::QAbstractTableModel;
    void set_rows(std::vector<Row> rows);
    const std::vector<Row> &rows() const { return rows_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<Row> rows_;
};

class LargestFilesView : public QWidget {
    Q_OBJECT
public:
    LargestFilesView(const ScanResults &results, const WindowWidgets &widgets, ViewHooks hooks,
                     QWidget *parent = nullptr);

    // Lists the largest files of summary()->types()[type] only, with a notice saying so and
    // all_types_button, which lists every type again.
    void show_type(std::uint32_t type);
    // The type listed alone, if one is.
    std::optional<std::uint32_t> type_shown() const { return type_; }

    // What removing the files of `rows` (of the model) asks of the removal flow.
    std::vector<BeneathItem> items_of(const std::vector<int> &rows) const;

    // Says which type alone is listed; hidden while every type is.
    QLabel *type_notice_label = nullptr;
    QPushButton *all_types_button = nullptr;
    QTableView *largest_files_table = nullptr;

private:
    // The rows made anew from the summary.
    void refresh();
    void show_row_menu(const QPoint &pos);
    // Delete (to the trash) and Shift+Delete (for good) on the highlighted rows.
    void remove_highlighted(bool to_trash);

    const ScanResults &results_;
    ViewHooks hooks_;
    LargestFilesModel *model_ = nullptr;
    std::optional<std::uint32_t> type_;
    // The summary the rows were last drawn from.
    const summary::TreeSummary *drawn_ = nullptr;
};
