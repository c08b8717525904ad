// The results as the window shows them: the table drawn from the results of the scan shown
// (ui/scan_results.h) whenever they change, the count of rows, the ticks and the selection with
// what it frees, the row and header menus and the export.

#include "ui/main_window.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include <thread>

#include "ui/file_names.h"
#include "ui/plain_text.h"
#include "ui/row_menu.h"
#include "ui/translations.h"

void MainWindow::toggle_row_tick(int row)
{
    if (QCheckBox *box = results::tick_box(*results_table, row))
        box->toggle();
}

void MainWindow::show_row_menu(const QPoint &pos)
{
    const int row = results_table->rowAt(pos.y());
    if (row < 0)
        return;
    const row_menu::Actions actions{[this](const QUrl &url) { url_opener(url); },
                                    [this](const std::string &path) { show_in_folder(path); },
                                    [this](const std::string &path, bool to_trash) {
                                        removal_flow_.run(to_trash ? RemovalFlow::Entry::trash_row
                                                                   : RemovalFlow::Entry::delete_row,
                                                          path);
                                    }};
    QMenu *menu =
        row_menu::make(this, row_path(row), results::row_is_folder(*results_table, row), actions);
    menu->popup(results_table->viewport()->mapToGlobal(pos));
}

void MainWindow::show_header_menu(const QPoint &pos)
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *action = menu->addAction(tr("Export..."));
    action->setObjectName(QStringLiteral("export_action"));
    action->setEnabled(results_table->rowCount() > 0);
    // Queued, like the row menu's: the menu is gone before the file dialog opens.
    connect(
        action, &QAction::triggered, this,
        [this] {
            const QString file = export_file_chooser();
            if (!file.isEmpty())
                export_results(file);
        },
        Qt::QueuedConnection);
    menu->popup(results_table->horizontalHeader()->mapToGlobal(pos));
}

void MainWindow::export_results(const QString &file)
{
    const QString error = export_table(file, *results_table, results_);
    if (!error.isEmpty())
        plain_message(this, QMessageBox::Warning, tr("Error"),
                      tr("Could not save %1: %2").arg(file, error));
}

void MainWindow::show_results()
{
    // Both sizes came with the scan: the rows are made again, nothing is scanned.
    results_.set_size_choice(all_levels_checkbox->isChecked() ? SizeChoice::every_level
                                                              : SizeChoice::ten_levels);
}

void MainWindow::connect_box(QCheckBox *box, int index)
{
    connect(box, &QCheckBox::stateChanged, this, [this, index](int state) {
        results_.set_ticked(index, state == Qt::Checked);
        on_item_checked(index, state);
    });
}

void MainWindow::show_rows()
{
    if (!results_.scanned().empty())
        load_protected_items();
    results::fill(
        *results_table, results_.items(),
        [this](QCheckBox *box, int index) { connect_box(box, index); }, results_.every_level());
    history->rows_refilled();
    for (const auto &[path, type] : results_.mount_points()) {
        const int row = results::row_of_path(*results_table, path);
        if (QTableWidgetItem *cell =
                row >= 0 ? results_table->item(row, results::type_column) : nullptr)
            // The type is the mount's own word (a FUSE mount names its own), shown as written.
            cell->setToolTip(plain_tool_tip(
                tr("mount point: %1")
                    .arg(type.empty() ? tr("unknown file system") : QString::fromStdString(type))));
    }
    // Ticks stay on the items still shown.
    if (!selected_items.empty()) {
        results::show_ticks(*results_table,
                            [this](const std::string &path) { return results_.ticked(path); });
        update_selected_items();
    }
    show_found_count();
    if (!results_.has_scan())
        return; // no scan to speak of
    const ScanResults::Figures figures = results_.figures();
    notices_->show_scan(results_.report(), results_.items().size(),
                        display_name(results_.folder().path), figures.qualifying, figures.deeper,
                        figures.more_all_levels);
}

void MainWindow::rows_removed(const std::unordered_set<std::string> &paths)
{
    results::remove_rows(*results_table, paths);
    show_found_count();
}

void MainWindow::show_found_count(bool scan_ended)
{
    // Later only while the status still says what the scan found: a selection's count or a
    // removal's outcome stays.
    if (!scan_ended && (found_status_.isEmpty() || status_label->text() != found_status_))
        return;
    const int found = results_table->rowCount();
    found_status_ = found_stopped_ ? tr("Stopped: %n item(s) found", nullptr, found)
                                   : tr("✓ Found %n item(s)", nullptr, found);
    status_label->setText(found_status_);
}

void MainWindow::clear_results()
{
    results_table->setRowCount(0);
    results_.clear();
    selection_size_label->clear();
    found_status_.clear();
    {
        const QSignalBlocker blocker(select_all_checkbox);
        select_all_checkbox->setChecked(false);
    }
    set_removal_enabled(false);
    status_label->setText(tr("Ready"));
    notices_->clear();
    history->clear();
    history_label->setVisible(false);
}

std::string MainWindow::row_path(int row) const { return results::row_path(*results_table, row); }

void MainWindow::on_item_checked(int, int) { update_selected_items(); }

void MainWindow::update_selected_items()
{
    results_.order_selection(results::row_paths(*results_table));
    results::sync_tick_cells(*results_table);
    set_removal_enabled(!selected_items.empty());
    status_label->setText(tr("%n item(s) selected", nullptr, int(selected_items.size())));
    show_selection_summary();
}

void MainWindow::show_selection_summary()
{
    if (selected_items.empty())
        selection_size_label->clear();
    else
        selection_size_label->setText(
            tr("%1 selected, frees %2 on disk")
                .arg(translations::size_text(results_.selection_size()),
                     translations::size_text(results_.selection_frees())));
}

void MainWindow::load_protected_items()
{
    if (results_.protected_items() || protected_items_loader_.joinable())
        return;
    // Some 150,000 paths of package lists: a few hundred milliseconds, not for the GUI thread.
    // Handed over under a lock, and said by a signal connected before the thread began:
    // nothing made on that thread is read or freed on this one but under the lock.
    protected_items_loader_ = std::jthread([this] {
        ProtectedItems loaded = ProtectedItems::load();
        {
            const std::lock_guard lock(loaded_protected_items_mutex_);
            loaded_protected_items_ = std::move(loaded);
        }
        emit protected_items_loaded(QPrivateSignal());
    });
}

void MainWindow::take_protected_items()
{
    std::optional<ProtectedItems> loaded;
    {
        const std::lock_guard lock(loaded_protected_items_mutex_);
        loaded.swap(loaded_protected_items_);
    }
    if (!loaded)
        return;
    results_.set_protected_items(std::move(*loaded));
    // Only the figure: a removal under way keeps its status and its buttons.
    show_selection_summary();
}

std::uint64_t MainWindow::frees_on_disk_of(const std::vector<std::string> &paths) const
{
    return results_.frees_on_disk_of(paths);
}

QString MainWindow::frees_sentence(std::uint64_t bytes, bool to_trash)
{
    return ::frees_sentence(bytes, to_trash);
}

void MainWindow::toggle_select_all(int state)
{
    results_.tick_all(state == Qt::Checked);
    results::show_ticks(*results_table,
                        [this](const std::string &path) { return results_.ticked(path); });
    update_selected_items();
}

void MainWindow::set_removal_enabled(bool enabled)
{
    trash_button->setEnabled(enabled);
    delete_button->setEnabled(enabled);
}

void MainWindow::delete_selected() { removal_flow_.run(RemovalFlow::Entry::delete_selected); }

void MainWindow::trash_selected() { removal_flow_.run(RemovalFlow::Entry::trash_selected); }
