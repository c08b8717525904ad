// The views beside the results table: the tool buttons that show and hide them in the results'
// heading, the splitter that keeps the table above them, and what the window does for them.
#include "ui/main_window.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <memory>

#include "core/walk/walk.h"
#include "ui/cleanup_view.h"
#include "ui/file_names.h"
#include "ui/file_types_view.h"
#include "ui/largest_files_view.h"
#include "ui/map_view.h"
#include "ui/window_keys.h"

// Needs results_table to exist already, since the splitter takes it in. The views are built before
// the table of actions because that table copies their pointers. After this, a view is opened by
// ticking its action: toggled runs show_view(), which does the tab work.
void MainWindow::add_views(QBoxLayout *heading, QBoxLayout *rows)
{
    // The views act on the window through these callbacks. They hold a bare this, so they must not
    // be called once the window is gone.
    const ViewHooks hooks{
        .open_url = [this](const QUrl &url) { return url_opener(url); },
        .show_in_folder = [this](const std::string &path) { show_in_folder(path); },
        .remove = [this](const std::vector<BeneathItem> &items,
                         bool to_trash) { removal_flow_.run_beneath(items, to_trash); },
        .enter_folder = [this](summary::FolderIndex index) { enter_summary_folder(index); },
    };
    rows->addLayout(heading);
    views_splitter = new QSplitter(Qt::Vertical);
    views_splitter->setObjectName(QStringLiteral("views_splitter"));
    // Neither the table nor the tabs can be dragged down to nothing with the handle.
    views_splitter->setChildrenCollapsible(false);
    views_splitter->addWidget(results_table);
    views_tabs = new QTabWidget;
    views_tabs->setObjectName(QStringLiteral("views_tabs"));
    views_tabs->setDocumentMode(true);
    views_tabs->setTabsClosable(true);
    views_tabs->setVisible(false);
    views_splitter->addWidget(views_tabs);
    views_splitter->setStretchFactor(0, 1);
    views_splitter->setStretchFactor(1, 1);
    rows->addWidget(views_splitter, 1);

    largest_files_view = new LargestFilesView(results_, *this, hooks, this);
    largest_files_view->setObjectName(QStringLiteral("largest_files_view"));
    file_types_view = new FileTypesView(results_, *this, hooks, this);
    file_types_view->setObjectName(QStringLiteral("file_types_view"));
    map_view = new MapView(results_, *this, hooks, this);
    map_view->setObjectName(QStringLiteral("map_view"));
    cleanup_view = new CleanupView(results_, *this, hooks, this);
    cleanup_view->setObjectName(QStringLiteral("cleanup_view"));
    cleanup_view->empty_trash = [this](const std::vector<ScannedFolder> &trashes,
                                       std::uint64_t frees) {
        return removal_flow_.run_empty_trash(trashes, frees);
    };

    struct View {
        // A reference to the window's own pointer, so the loop's assignment to view.action fills
        // show_map_action and its siblings even though each View is const.
        QAction *&action;
        const char *field;
        QWidget *widget;
        QString text;
        QString tip;
        Qt::Key key;
    };
    const View views[] = {
        {show_largest_files_action, "show_largest_files_action", largest_files_view,
         tr("Largest Files"), tr("Show or hide the largest files at any depth (%1)"), Qt::Key_F6},
        {show_file_types_action, "show_file_types_action", file_types_view, tr("File Types"),
         tr("Show or hide what each type of file takes (%1)"), Qt::Key_F7},
        {show_cleanup_action, "show_cleanup_action", cleanup_view, tr("Safe to Clear"),
         tr("Show or hide the folders that tools make again, such as caches and build output "
            "(%1)"),
         Qt::Key_F8},
        {show_map_action, "show_map_action", map_view, tr("Map"),
         tr("Show or hide a map of the folder, each tile as large as what it holds (%1)"),
         Qt::Key_F9},
    };
    // One button for them all, so that the heading keeps its room for the notices.
    auto *tool = new QToolButton;
    tool->setObjectName(QStringLiteral("views_button"));
    tool->setText(tr("Views"));
    tool->setToolTip(tr("Show or hide the views beside the results"));
    tool->setPopupMode(QToolButton::InstantPopup);
    // Its views are reached by their keys, named in their tool tips: Tab keeps walking the
    // scan's controls, the table and the removal buttons alone.
    tool->setFocusPolicy(Qt::NoFocus);
    auto *menu = new QMenu(tool);
    menu->setToolTipsVisible(true);
    tool->setMenu(menu);
    heading->addWidget(tool);
    for (const View &view : views) {
        // A view starts outside any layout, so without this it would appear on top of the window's
        // other widgets when the window is shown.
        view.widget->setVisible(false);
        auto *action = new QAction(view.text, this);
        action->setObjectName(QLatin1String(view.field));
        action->setCheckable(true);
        action->setShortcut(QKeySequence(view.key));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setToolTip(view.tip.arg(window_keys::key_text(QKeySequence(view.key))));
        // The window itself must hold the action for its shortcut to work while the menu is
        // closed.
        addAction(action);
        view.action = action;
        menu->addAction(action);
        // Copied because the lambdas below run long after views, a local array, has gone.
        QWidget *const widget = view.widget;
        const QString title = view.text;
        connect(action, &QAction::toggled, this,
                [this, widget, title](bool shown) { show_view(widget, title, shown); });
        connect(views_tabs, &QTabWidget::tabCloseRequested, action, [this, widget, action](int at) {
            if (views_tabs->widget(at) == widget)
                action->setChecked(false);
        });
    }
    // Ticking the action opens the tab only if it was unticked, as toggled is not emitted
    // otherwise. The explicit setCurrentWidget() brings an already open tab to the front.
    connect(file_types_view, &FileTypesView::type_activated, this, [this](std::uint32_t type) {
        largest_files_view->show_type(type);
        show_largest_files_action->setChecked(true);
        views_tabs->setCurrentWidget(largest_files_view);
    });
}

// Brings the tabs in line with the wanted state. Asking for what is already so changes nothing, as
// indexOf() gives -1 for a view without a tab.
void MainWindow::show_view(QWidget *view, const QString &title, bool shown)
{
    const int at = views_tabs->indexOf(view);
    if (shown && at < 0) {
        // In the order of the buttons, whichever was opened first.
        int before = 0;
        // Counts the open tabs that come before this view in the fixed list. With file types and
        // cleanup open, opening the map counts one and stops at the map itself, so it goes in at
        // 1, between them.
        for (QWidget *other :
             {static_cast<QWidget *>(largest_files_view), static_cast<QWidget *>(file_types_view),
              static_cast<QWidget *>(map_view), static_cast<QWidget *>(cleanup_view)}) {
            if (other == view)
                break;
            if (views_tabs->indexOf(other) >= 0)
                ++before;
        }
        // Read before insertTab(), after which the count is at least 1.
        const bool first = views_tabs->count() == 0;
        views_tabs->insertTab(before, view, title);
        view->setVisible(true);
        if (first) {
            views_tabs->setVisible(true);
            // Only the first tab splits the height, so opening more keeps a split the user has
            // dragged. The second part takes the odd pixel: 501 gives 250 and 251.
            const int height = views_splitter->height();
            views_splitter->setSizes({height / 2, height - height / 2});
        }
        views_tabs->setCurrentWidget(view);
    } else if (!shown && at >= 0) {
        // removeTab() does not delete the page, so the same view object comes back at the next
        // opening. It goes back to being the window's child, and hidden, as it again lies outside
        // any layout.
        views_tabs->removeTab(at);
        view->setVisible(false);
        view->setParent(this);
        view->setVisible(false);
        if (views_tabs->count() == 0)
            views_tabs->setVisible(false);
    }
}

// Moves the window into a folder picked in a view and scans it. The folder is opened first, and
// the window's state changes only once that has worked.
void MainWindow::enter_summary_folder(summary::FolderIndex index)
{
    const summary::TreeSummary *tree = results_.summary();
    // There may be no summary, and folder_count() itself is already out of range: with 5 folders
    // the last index is 4.
    if (!tree || index >= tree->folder_count())
        return;
    // A copy, so results_ stays as it is. Only the route is replaced; route.path is still the
    // scanned folder's and serves as the prefix below.
    ScannedFolder route = results_.folder();
    route.route = tree->route_to(index);
    std::string changed;
    clearloft::UniqueHandle opened = FileScanner::open_scanned_route(route, &changed);
    if (!opened) {
        // The current folder and its results stay on show, and changed, filled in by the failed
        // opening, names what to report.
        notices_->add(tr("%1 changed since the scan").arg(display_name(changed)));
        return;
    }
    // The handle goes along with the path, so folder_ gets the very folder opened above and not
    // just its name. The tree belongs to results_, so it is read here, before start_scan().
    folder_->show(walk::folder_prefix(route.path) + tree->relative_path(index),
                  std::make_shared<const clearloft::UniqueHandle>(std::move(opened)));
    update_up_button();
    start_scan();
}
