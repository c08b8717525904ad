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

#include "ui/results_table.h"

namespace window_keys {
namespace {

// The texts' context in the translations.
class WindowKeys {
    Q_DECLARE_TR_FUNCTIONS(WindowKeys)
};

// A key of the window that clicks `button`, and nothing while the button takes no input.
void click_on(QWidget &window, QKeyCombination keys, QPushButton *button)
{
    auto *shortcut = new QShortcut(QKeySequence(keys), &window);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isEnabled())
            button->click();
    });
}

// A key of the window that runs `act`.
void press(QWidget &window, QKeyCombination keys, std::function<void()> act)
{
    auto *shortcut = new QShortcut(QKeySequence(keys), &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, std::move(act));
}

// The table's keys that a table does not have by itself, and where the keyboard lands in it.
// Owned by the table and reading nothing else but for a key pressed in it: the table still gets
// events (its focus going) while the window around it is being destroyed.
class TableKeys : public QObject {
public:
    TableKeys(QTableWidget *table, const Actions &actions)
        : QObject(table), table_(table), toggle_row_tick_(actions.toggle_row_tick),
          enter_row_(actions.enter_row)
    {
    }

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
            if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
                switch (key->key()) {
                case Qt::Key_Space:
                    toggle_row_tick_(table_->currentRow());
                    return true;
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    enter_row_(table_->currentRow());
                    return true;
                default:
                    break;
                }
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
    std::function<void(int)> toggle_row_tick_;
    std::function<void(int)> enter_row_;
};

} // namespace

QString key_text(QKeySequence keys) { return keys.toString(QKeySequence::NativeText); }

void set_up(QWidget &window, const WindowWidgets &widgets, const Actions &actions)
{
    // Reading order, whatever order the widgets were made in.
    const std::initializer_list<QWidget *> order = {
        widgets.path_button,         widgets.up_button,     widgets.min_size_spinbox,
        widgets.scan_button,         widgets.stop_button,   widgets.one_filesystem_checkbox,
        widgets.all_levels_checkbox, widgets.history_combo, widgets.results_table,
        widgets.select_all_checkbox, widgets.trash_button,  widgets.delete_button,
        widgets.clear_button,        widgets.coffee_button};
    const QWidget *previous = nullptr;
    for (QWidget *widget : order) {
        if (previous)
            QWidget::setTabOrder(const_cast<QWidget *>(previous), widget);
        previous = widget;
    }

    click_on(window, QKeyCombination(Qt::ControlModifier, Qt::Key_O), widgets.path_button);
    // A button's own shortcut: it clicks Up only while Up takes input.
    widgets.up_button->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    // A shortcut of the window rather than of the button: a button's shortcut clicks it
    // through a 100 ms animation.
    press(window, QKeyCombination(Qt::Key_Escape), actions.stop_scan);
    // As on every desktop: Delete moves to the trash, Shift+Delete deletes for good. A key acts
    // on the ticked rows, or when none is ticked on the highlighted ones: what the user sees.
    press(window, QKeyCombination(Qt::Key_Delete), [remove = actions.remove] { remove(true); });
    press(window, QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete),
          [remove = actions.remove] { remove(false); });
    click_on(window, QKeyCombination(Qt::Key_F5), widgets.scan_button);
    click_on(window, QKeyCombination(Qt::ControlModifier, Qt::Key_R), widgets.scan_button);
    auto *tick_all =
        new QShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_A)), &window);
    QObject::connect(tick_all, &QShortcut::activated, &window,
                     [box = widgets.select_all_checkbox, again = actions.tick_all] {
                         if (!box->isEnabled())
                             return;
                         if (box->isChecked()) // ticked already, and rows unticked since
                             again();
                         else
                             box->setChecked(true);
                     });
    QTableWidget *table = widgets.results_table;
    auto *table_keys = new TableKeys(table, actions);
    table->installEventFilter(table_keys);
    // Rows that arrive while the table has focus (a scan began there) get it too.
    QObject::connect(table->model(), &QAbstractItemModel::rowsInserted, table_keys,
                     [table, table_keys] {
                         if (table->hasFocus())
                             table_keys->enter_first_row();
                     });

    widgets.up_button->setToolTip(
        QCoreApplication::translate("MainWindow", "Scan the folder above this one (%1)")
            .arg(key_text(widgets.up_button->shortcut())));
    widgets.path_button->setToolTip(
        WindowKeys::tr("Choose the folder to scan (%1)")
            .arg(key_text(QKeyCombination(Qt::ControlModifier, Qt::Key_O))));
    widgets.scan_button->setToolTip(
        WindowKeys::tr("Scan the folder shown (%1 or %2)")
            .arg(key_text(Qt::Key_F5), key_text(QKeyCombination(Qt::ControlModifier, Qt::Key_R))));
    widgets.stop_button->setToolTip(
        WindowKeys::tr("Stop the scan (%1)").arg(key_text(Qt::Key_Escape)));
    widgets.select_all_checkbox->setToolTip(
        WindowKeys::tr("Tick or untick every row (%1 ticks all)")
            .arg(key_text(QKeyCombination(Qt::ControlModifier, Qt::Key_A))));
    widgets.trash_button->setToolTip(
        WindowKeys::tr("Move the ticked items to the trash (%1)").arg(key_text(Qt::Key_Delete)));
    widgets.delete_button->setToolTip(
        WindowKeys::tr("Delete the ticked items for good (%1)")
            .arg(key_text(QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete))));

    // The names a screen reader says, without the symbols the buttons show.
    widgets.scan_button->setAccessibleName(WindowKeys::tr("Start Scan"));
    widgets.delete_button->setAccessibleName(WindowKeys::tr("Delete Selected"));
    widgets.clear_button->setAccessibleName(WindowKeys::tr("Clear Results"));
    widgets.coffee_button->setAccessibleName(WindowKeys::tr("Buy Me a Coffee"));
    widgets.min_size_spinbox->setAccessibleName(WindowKeys::tr("Min Size (MB)"));
    widgets.selected_path_label->setAccessibleDescription(WindowKeys::tr("The folder to scan"));
    widgets.status_label->setAccessibleDescription(WindowKeys::tr("Status"));
    widgets.selection_size_label->setAccessibleDescription(
        WindowKeys::tr("Size of the ticked items"));
    widgets.results_table->setAccessibleName(WindowKeys::tr("Results"));
    widgets.results_table->setAccessibleDescription(
        WindowKeys::tr(
            "Arrow keys move between rows, Space ticks a row, Enter opens a folder, %1 or %2 "
            "opens the row's menu")
            .arg(key_text(Qt::Key_Menu),
                 key_text(QKeyCombination(Qt::ShiftModifier, Qt::Key_F10))));
    widgets.progress_bar->setAccessibleName(WindowKeys::tr("Scan progress"));

    // The bar's description: its percent and the "Measuring" line beside it, refreshed with
    // that line.
    const auto describe_progress = [bar = widgets.progress_bar,
                                    activity_label = widgets.activity_label] {
        const QString percent = WindowKeys::tr("%1%").arg(bar->value());
        const QString activity = activity_label->text();
        bar->setAccessibleDescription(
            activity.isEmpty() ? percent : WindowKeys::tr("%1, %2").arg(percent, activity));
    };
    QObject::connect(widgets.progress_bar, &QProgressBar::valueChanged, &window, describe_progress);
    QObject::connect(widgets.activity_timer, &QTimer::timeout, &window, describe_progress);
}

} // namespace window_keys
