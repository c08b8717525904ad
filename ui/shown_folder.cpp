/*
 * Shows the chosen folder in a label and keeps its bytes and open handle beside the drawn text.
 * The label's text is the key to both: show() records what it drew, and folder() and opened() give
 * back the kept values only while the label still reads the same. Painting shortens a wide path
 * without touching that text, so the comparison holds at any width.
 */
#include "ui/shown_folder.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <string_view>
#include <utility>

#include "ui/file_names.h"
#include "ui/plain_text.h"

PathLabel::PathLabel(QWidget *parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void PathLabel::set_path_shown(bool path)
{
    path_shown_ = path;
    // The minimum width depends on the flag, so the layout has to ask for it again.
    updateGeometry();
    update();
}

QSize PathLabel::minimumSizeHint() const
{
    QSize whole = QLabel::minimumSizeHint();
    if (!path_shown_)
        return whole;
    // Room for the start and the end of a path around the ellipsis.
    const QFontMetrics metrics(font());
    // What the base hint adds around the text. With a hint of 412 for a text 400 wide and an x of
    // 7, the minimum is 12 + 84 = 96; a shorter path keeps its own width.
    const int extra = whole.width() - metrics.horizontalAdvance(text());
    whole.setWidth(
        std::min(whole.width(), extra + metrics.horizontalAdvance(QLatin1Char('x')) * 12));
    return whole;
}

void PathLabel::paintEvent(QPaintEvent *event)
{
    const QRect inside = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetrics metrics(font());
    if (!path_shown_ || metrics.horizontalAdvance(text()) <= inside.width()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The base class paints nothing on this branch, so the frame is drawn here.
    drawFrame(&painter);
    const QString shortened = metrics.elidedText(text(), Qt::ElideMiddle, inside.width());
    style()->drawItemText(&painter, inside,
                          int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), shortened, foregroundRole());
}

QString ShownFolder::no_folder_text() { return tr("No folder selected"); }

ShownFolder::ShownFolder(QLabel *label) : label_(label)
{
    // A name is shown as the characters it holds, never as markup.
    label_->setTextFormat(Qt::PlainText);
    label_->setText(no_folder_text());
}

void ShownFolder::show(const std::string &folder,
                       std::shared_ptr<const clearloft::UniqueHandle> opened)
{
    bytes_ = folder;
    opened_ = std::move(opened);
    text_ = display_name(folder);
    label_->setText(text_);
    label_->setToolTip(plain_tool_tip(text_));
    // PathLabel has no Q_OBJECT, which rules out qobject_cast; a plain QLabel just skips this.
    if (auto *path_label = dynamic_cast<PathLabel *>(label_))
        path_label->set_path_shown(true);
}

bool ShownFolder::chosen() const { return label_->text() != no_folder_text(); }

std::string ShownFolder::folder() const
{
    const QString text = label_->text();
    if (!bytes_.empty() && text == text_)
        return bytes_;
    return path_bytes(text);
}

std::shared_ptr<const clearloft::UniqueHandle> ShownFolder::opened() const
{
    return !bytes_.empty() && label_->text() == text_ ? opened_ : nullptr;
}

std::string ShownFolder::parent_of(const std::string &folder)
{
#ifdef Q_OS_WIN
    // Either separator; a drive's root ("C:/") or a share ("//server/share") has no parent.
    const auto separator = [](char c) { return c == '/' || c == '\\'; };
    std::string_view path = folder;
    // Length of the prefix that is never cut: 14 for "//server/share/a", 3 for "C:/a".
    std::size_t root = 0;
    if (path.size() >= 2 && separator(path[0]) && separator(path[1])) {
        root = 2;
        for (int part = 0; part < 2 && root <= path.size(); ++part) {
            while (root < path.size() && !separator(path[root]))
                ++root;
            if (part == 0)
                ++root;
        }
        // The step over a separator can pass the end: "//server" gives 9, brought back to 8.
        root = std::min(root, path.size());
    } else if (path.size() >= 2 && path[1] == ':') {
        root = path.size() >= 3 && separator(path[2]) ? 3 : 2;
    }
    while (path.size() > root && separator(path.back()))
        path.remove_suffix(1);
    if (path.size() <= root)
        return {};
    std::size_t cut = path.size();
    while (cut > root && !separator(path[cut - 1]))
        --cut;
    if (cut == 0)
        return {};
    // At the root its separator stays, so "C:/a" gives "C:/"; deeper, "C:/a/b" gives "C:/a".
    return std::string(cut == root ? path.substr(0, root) : path.substr(0, cut - 1));
#else
    std::string_view path = folder;
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    const std::size_t slash = path.rfind('/');
    // "/" also has its slash at 0, as "/a" does, so it is told apart here.
    if (slash == std::string_view::npos || path == "/")
        return {};
    return std::string(slash == 0 ? path.substr(0, 1) : path.substr(0, slash));
#endif
}
