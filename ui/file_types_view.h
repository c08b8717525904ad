#pragma once
// "File Types": what each type of file (its last extension) takes beneath the scanned folder,
// at every depth, from the summary of the tree (core/summary/): its files, its bytes and their
// share of the folder's, largest first. Activating a row asks for the largest files of that type.

#include <QAbstractTableModel>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "ui/scan_results.h"
#include "ui/views.h"
#include "ui/window_widgets.h"

class QTableView;

// The rows of file_types_table, as they are shown.
class FileTypesModel : public QAbstractTableModel {
public:
    enum Column : int { type_column, files_column, size_column, share_column, column_count };
    // The data role of every cell that holds the row's index into the summary's types().
    static constexpr int type_role = Qt::UserRole + 1;
    // The data role of every cell that holds the type's bytes.
    static constexpr int size_role = Qt::UserRole + 3;

    struct Row {
        std::uint32_t type = 0; // into types()
        summary::TypeTotal total;
        std::uint64_t folder_bytes = 0; // the scanned folder's, every level
    };

    using QAbstractTableModel::QAbstractTableModel;
    void set_rows(std::vector<Row> rows);
    const std::vector<Row> &rows() const { return rows_; }

    // "12.5%": `bytes` of `whole`, one decimal, whatever the locale.
    static QString share_text(std::uint64_t bytes, std::uint64_t whole);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<Row> rows_;
};

class FileTypesView : public QWidget {
    Q_OBJECT
public:
    FileTypesView(const ScanResults &results, const WindowWidgets &widgets, ViewHooks hooks,
                  QWidget *parent = nullptr);

    QTableView *file_types_table = nullptr;

signals:
    // A type's row was activated (double-click or Enter): `type` indexes summary()->types().
    void type_activated(std::uint32_t type);

private:
    void refresh();

    const ScanResults &results_;
    FileTypesModel *model_ = nullptr;
};
