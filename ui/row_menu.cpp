#include "ui/row_menu.h"

#include <QAction>
#include <QClipboard>
#ifndef Q_OS_WIN
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#endif
#include <QGuiApplication>
#include <QMenu>

#include "ui/file_names.h"
#include "ui/shown_folder.h"

namespace row_menu {

QMenu *make(QWidget *window, const std::string &path, bool is_folder, const Actions &actions)
{
    auto *menu = new QMenu(window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [window, menu](const QString &text, const char *name, auto act) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        // Queued, and held by the window: the menu deletes itself as it closes, before a
        // confirmation opens.
        QObject::connect(action, &QAction::triggered, window, act, Qt::QueuedConnection);
        return action;
    };
    add(QStringLiteral("Open"), "open_action",
        [actions, path] { actions.open_url(file_url(path)); });
    add(QStringLiteral("Show in File Manager"), "show_in_folder_action",
        [actions, path] { actions.show_in_folder(path); });
    add(QStringLiteral("Copy Path"), "copy_path_action",
        [path] { QGuiApplication::clipboard()->setText(display_name(path)); });
    menu->addSeparator();
    add(QStringLiteral("Move to Trash"), "trash_action",
        [actions, path] { actions.remove(path, true); });
    add(QStringLiteral("Delete"), "delete_action",
        [actions, path] { actions.remove(path, false); });
    if (is_folder)
        menu->setDefaultAction(menu->actions().constFirst());
    return menu;
}

void show_in_file_manager(QWidget *context, const std::string &path,
                          const std::function<void(const QUrl &)> &open_url)
{
    const auto open_folder = [open_url, path] {
        const std::string folder = ShownFolder::parent_of(path);
        open_url(file_url(folder.empty() ? path : folder));
    };
#ifdef Q_OS_WIN
    // Explorer opens the folder holding the item.
    (void)context;
    open_folder();
#else
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        open_folder();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QString::fromLatin1(file_url(path).toEncoded())} << QString();
    // Asynchronous: a file manager started on demand may take seconds to answer.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [open_folder](QDBusPendingCallWatcher *done) {
                         if (done->isError())
                             open_folder();
                         done->deleteLater();
                     });
#endif
}

QUrl file_url(const std::string &path)
{
#ifdef Q_OS_WIN
    return QUrl::fromLocalFile(QString::fromStdString(path));
#endif
    // QByteArray's own encoding: QUrl's takes text, which would turn such a name into U+FFFD.
    return QUrl::fromEncoded(
        "file://" + QByteArray::fromStdString(path).toPercentEncoding(QByteArrayLiteral("/")),
        QUrl::StrictMode);
}

} // namespace row_menu
