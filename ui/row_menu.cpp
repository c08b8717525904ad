#include "ui/row_menu.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#ifndef Q_OS_WIN
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#endif
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>

#include <cstring>

#include "ui/file_names.h"
#include "ui/plain_text.h"
#include "ui/platform_words.h"
#include "ui/shown_folder.h"

namespace row_menu {
namespace {

// The texts' context in the translations.
class RowMenu {
    Q_DECLARE_TR_FUNCTIONS(RowMenu)
};

} // namespace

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
    add(RowMenu::tr("Open"), "open_action", [actions, path] { actions.open_url(file_url(path)); });
    add(RowMenu::tr("Show in File Manager"), "show_in_folder_action",
        [actions, path] { actions.show_in_folder(path); });
    add(RowMenu::tr("Copy Path"), "copy_path_action",
        [path] { QGuiApplication::clipboard()->setMimeData(path_mime_data(path)); });
    menu->addSeparator();
    add(RowMenu::tr("Move to Trash"), "trash_action",
        [actions, path] { actions.remove(path, true); });
    add(RowMenu::tr("Delete"), "delete_action", [actions, path] { actions.remove(path, false); });
    if (is_folder)
        menu->setDefaultAction(menu->actions().constFirst());
    return menu;
}

namespace {

// Bytes a POSIX shell takes as part of a word as they are.
bool plain_in_shell(unsigned char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= '0' && byte <= '9') || std::strchr("/._-+,:@%=", byte) != nullptr;
}

} // namespace

QString shell_quoted(const std::string &path)
{
    const QByteArray bytes = QByteArray::fromStdString(path);
    bool plain = !bytes.isEmpty();
    bool printable = true;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        plain = plain && (plain_in_shell(byte) || byte >= 0x80);
        printable = printable && byte >= 0x20 && byte != 0x7f;
    }
    const bool text = printable && bytes.isValidUtf8();
    if (plain && text)
        return QString::fromUtf8(bytes);
    if (text) {
        // Inside single quotes every byte stands for itself but the quote, which closes them.
        QByteArray quoted = bytes;
        quoted.replace('\'', QByteArrayLiteral("'\\''"));
        return QStringLiteral("'%1'").arg(QString::fromUtf8(quoted));
    }
    // Not text: $'...' spells every byte out, those that are not plain ASCII as \ooo.
    QString quoted = QStringLiteral("$'");
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\' || byte == '\'') {
            quoted += QLatin1Char('\\');
            quoted += QLatin1Char(char(byte));
        } else if (byte >= 0x20 && byte < 0x7f) {
            quoted += QLatin1Char(char(byte));
        } else {
            quoted += QStringLiteral("\\%1").arg(uint(byte), 3, 8, QLatin1Char('0'));
        }
    }
    return quoted + QLatin1Char('\'');
}

QMimeData *path_mime_data(const std::string &path)
{
    auto *data = new QMimeData;
    data->setText(platform_words::copied_path(path));
    // Set as bytes: file_url keeps every byte of the name percent-escaped as it is.
    data->setData(QStringLiteral("text/uri-list"), file_url(path).toEncoded() + "\r\n");
    return data;
}

void show_in_file_manager(QWidget *context, const std::string &path, const UrlOpener &open_folder)
{
    const QPointer<QWidget> parent = context;
    const auto open_parent = [open_folder, path, parent] {
        const std::string folder = ShownFolder::parent_of(path);
        if (open_folder(file_url(folder.empty() ? path : folder)) || !parent)
            return;
        // Otherwise nothing at all would show that the click was heard.
        plain_message(parent, QMessageBox::Warning, RowMenu::tr("Show in File Manager"),
                      RowMenu::tr("No file manager answered for %1.").arg(display_name(path)));
    };
#ifdef Q_OS_WIN
    // Explorer opens the folder holding the item.
    open_parent();
#else
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        open_parent();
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
                     [open_parent](QDBusPendingCallWatcher *done) {
                         done->deleteLater();
                         if (done->isError())
                             open_parent();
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
