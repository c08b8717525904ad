#include "ui/window_keys.h"

#include <QApplication>
#include <QMenu>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

#include <initializer_list>

#include "ui/main_window.h"

namespace window_keys {
namespace {

// The texts' context in the translations.
class WindowKeys {
    Q_DECLARE_TR_FUNCTIONS(WindowKeys)
};

// A key of the window that clicks `button`, and nothing while the button takes no input.
void click_on(MainWindow &window, QKeyCombination keys, QPushButton *button)
{
    auto *shortcut = new QShortcut(QKeySequence(keys), &window);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isEnabled())
            button->click();
    });
}

// The table's keys that a table does not have by itself, and where the keyboard lands in it.
// Owned by the table and reading nothing else: the table still gets events (its focus going)
// while the window around it is being destroyed.
class TableKeys : public QObject {
public:
    explicit TableKeys(QTableWidget *table) : QObject(table), table_(table) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != table_)
            return false;
        if (event->type() == QEvent::FocusIn) {
            enter_first_row();
            return false;
        }
        if (event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
            open_menu(); // at the current row, wherever the pointer is
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Menu ||
                (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
                open_menu();
                return true;
            }
        }
        return false;
    }

    // Where the keyboard starts in the rows: the first one's name, which a screen reader reads
    // with the rest of its row.
    void enter_first_row()
    {
        if (table_->rowCount() > 0 && !table_->currentIndex().isValid())
            table_->selectionModel()->setCurrentIndex(
                table_->model()->index(0, results::name_column), QItemSelectionModel::NoUpdate);
    }

private:
    void open_menu()
    {
        const QModelIndex current = table_->currentIndex();
        if (!current.isValid())
            return;
        // As a right click asks for it, so that whoever shows the row menu shows this one.
        emit table_->customContextMenuRequested(table_->visualRect(current).center());
        // Opened by a key, a menu starts at its first item, which a screen reader then reads.
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            menu && !menu->actions().isEmpty())
            menu->setActiveAction(menu->actions().constFirst());
    }

    QTableWidget *table_;
};

} // namespace

QString key_text(QKeySequence keys) { return keys.toString(QKeySequence::NativeText); }

void set_up(MainWindow &window)
{
    // Reading order, whatever order the widgets were made in.
    const std::initializer_list<QWidget *> order = {
        window.path_button,         window.up_button,     window.min_size_spinbox,
        window.scan_button,         window.stop_button,   window.one_filesystem_checkbox,
        window.all_levels_checkbox, window.history_combo, window.results_table,
        window.select_all_checkbox, window.trash_button,  window.delete_button,
        window.clear_button,        window.coffee_button};
    const QWidget *previous = nullptr;
    for (QWidget *widget : order) {
        if (previous)
            QWidget::setTabOrder(const_cast<QWidget *>(previous), widget);
        previous = widget;
    }

    click_on(window, QKeyCombination(Qt::ControlModifier, Qt::Key_O), window.path_button);
    click_on(window, QKeyCombination(Qt::Key_F5), window.scan_button);
    click_on(window, QKeyCombination(Qt::ControlModifier, Qt::Key_R), window.scan_button);
    auto *tick_all =
        new QShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_A)), &window);
    QObject::connect(tick_all, &QShortcut::activated, &window, [&window] {
        QCheckBox *box = window.select_all_checkbox;
        if (!box->isEnabled())
            return;
        if (box->isChecked()) // ticked already, and rows unticked since: tick them again
            window.toggle_select_all(Qt::Checked);
        else
            box->setChecked(true);
    });
    QTableWidget *table = window.results_table;
    auto *table_keys = new TableKeys(table);
    table->installEventFilter(table_keys);
    // Rows that arrive while the table has focus (a scan began there) get it too.
    QObject::connect(table->model(), &QAbstractItemModel::rowsInserted, table_keys,
                     [table, table_keys] {
                         if (table->hasFocus())
                             table_keys->enter_first_row();
                     });

    window.path_button->setToolTip(
        WindowKeys::tr("Choose the folder to scan (%1)")
            .arg(key_text(QKeyCombination(Qt::ControlModifier, Qt::Key_O))));
    window.scan_button->setToolTip(
        WindowKeys::tr("Scan the folder shown (%1 or %2)")
            .arg(key_text(Qt::Key_F5), key_text(QKeyCombination(Qt::ControlModifier, Qt::Key_R))));
    window.stop_button->setToolTip(
        WindowKeys::tr("Stop the scan (%1)").arg(key_text(Qt::Key_Escape)));
    window.select_all_checkbox->setToolTip(
        WindowKeys::tr("Tick or untick every row (%1 ticks all)")
            .arg(key_text(QKeyCombination(Qt::ControlModifier, Qt::Key_A))));
    window.trash_button->setToolTip(
        WindowKeys::tr("Move the ticked items to the trash (%1)").arg(key_text(Qt::Key_Delete)));
    window.delete_button->setToolTip(
        WindowKeys::tr("Delete the ticked items for good (%1)")
            .arg(key_text(QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete))));

    // The names a screen reader says, without the symbols the buttons show.
    window.scan_button->setAccessibleName(WindowKeys::tr("Start Scan"));
    window.delete_button->setAccessibleName(WindowKeys::tr("Delete Selected"));
    window.clear_button->setAccessibleName(WindowKeys::tr("Clear Results"));
    window.coffee_button->setAccessibleName(WindowKeys::tr("Buy Me a Coffee"));
    window.min_size_spinbox->setAccessibleName(WindowKeys::tr("Min Size (MB)"));
    window.selected_path_label->setAccessibleDescription(WindowKeys::tr("The folder to scan"));
    window.status_label->setAccessibleDescription(WindowKeys::tr("Status"));
    window.selection_size_label->setAccessibleDescription(
        WindowKeys::tr("Size of the ticked items"));
    window.results_table->setAccessibleName(WindowKeys::tr("Results"));
    window.results_table->setAccessibleDescription(
        WindowKeys::tr(
            "Arrow keys move between rows, Space ticks a row, Enter opens a folder, %1 or %2 "
            "opens the row's menu")
            .arg(key_text(Qt::Key_Menu),
                 key_text(QKeyCombination(Qt::ShiftModifier, Qt::Key_F10))));
    window.progress_bar->setAccessibleName(WindowKeys::tr("Scan progress"));

    // The bar's description: its percent and the "Measuring" line beside it, refreshed with
    // that line.
    const auto describe_progress = [&window] {
        QProgressBar *bar = window.progress_bar;
        const QString percent = WindowKeys::tr("%1%").arg(bar->value());
        const QString activity = window.activity_label->text();
        bar->setAccessibleDescription(
            activity.isEmpty() ? percent : WindowKeys::tr("%1, %2").arg(percent, activity));
    };
    QObject::connect(window.progress_bar, &QProgressBar::valueChanged, &window, describe_progress);
    QObject::connect(window.activity_timer, &QTimer::timeout, &window, describe_progress);
}

} // namespace window_keys
