#include "ui/notices.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "core/scanner.h"
#include "ui/file_names.h"
#include "ui/plain_text.h"
#include "ui/translations.h"

namespace {

// Lays `text` out in `font` in lines `width` wide, breaking inside a word only where the word
// alone is wider, and draws it at `origin` when there is a painter; the height it takes.
int lay_out(QString text, const QFont &font, int width, QPainter *painter = nullptr,
            QPointF origin = {})
{
    // A line break in the text (a name may hold one) starts a new line, as in a plain label.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    if (painter)
        layout.draw(painter, origin);
    return int(std::ceil(height));
}

} // namespace

WrappedLabel::WrappedLabel(int hint_characters, QWidget *parent)
    : QLabel(parent), hint_characters_(hint_characters)
{
    setTextFormat(Qt::PlainText);
    // The size policy then asks the layout for a height that fits the width.
    setWordWrap(true);
}

int WrappedLabel::laid_out_height(int width) const { return lay_out(text(), font(), width); }

int WrappedLabel::heightForWidth(int width) const
{
    // What the frame, the contents margins and the margin take, whatever the size.
    const QRect inside = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int extra_width = this->width() - inside.width();
    const int extra_height = height() - inside.height();
    return laid_out_height(width - extra_width) + extra_height;
}

QSize WrappedLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QRect inside = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int extra_width = width() - inside.width();
    int one_line = metrics.horizontalAdvance(text()) + 1;
    if (hint_characters_ > 0)
        one_line = std::min(one_line, hint_characters_ * metrics.averageCharWidth());
    const int width = one_line + extra_width;
    return {width, heightForWidth(width)};
}

QSize WrappedLabel::minimumSizeHint() const
{
    // Any width shows every character, on as many lines as it takes: the layout asks for the
    // height at the width it gives (heightForWidth). As a wrapping QLabel, the least height is
    // that of the text on one line. A word of up to 20 characters is never broken ("2 éléments
    // sélectionnés" squeezed beside the buttons); a longer one, a path, may be.
    const QFontMetrics metrics(font());
    const QRect inside = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int extra_width = width() - inside.width();
    const int one_line = metrics.horizontalAdvance(text()) + 1;
    int widest_word = 0;
    for (const QStringView word :
         QStringView(text()).split(QRegularExpression(QStringLiteral("\\s"))))
        widest_word = std::max(widest_word, metrics.horizontalAdvance(word.toString()) + 1);
    const int least = std::max(8 * metrics.averageCharWidth(),
                               std::min(widest_word, 20 * metrics.averageCharWidth()));
    return {std::min(one_line, least) + extra_width, heightForWidth(one_line + extra_width)};
}

void WrappedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect inside = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const int height = laid_out_height(inside.width());
    // Beside a taller neighbour, the text stands in the middle as a label's does.
    const int top = inside.top() + std::max(0, (inside.height() - height) / 2);
    lay_out(text(), font(), inside.width(), &painter, QPointF(inside.left(), top));
}

Notices::Notices(QLabel *label) : label_(label)
{
    // Names and paths are shown as the characters they hold, never as markup.
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    draw();
}

void Notices::show_scan(const ScanReport &report, std::size_t shown, const QString &folder,
                        std::size_t qualifying, std::uint64_t deeper, std::size_t more_all_levels)
{
    notices_.clear();
    details_.clear();
    if (!report.root_error.empty()) {
        notices_ << tr("Could not read %1: %2")
                        .arg(folder, QString::fromUtf8(report.root_error.c_str()));
    }
    if (qualifying > shown) {
        notices_ << tr("Showing the %1 largest of %n items", nullptr, int(qualifying)).arg(shown);
    }
    if (deeper > 0) {
        const QString size = translations::size_text(deeper);
        notices_ << (more_all_levels > 0
                         ? tr("Sizes count files up to 10 levels deep; %1 lies deeper; Count "
                              "every level lists %n more item(s)",
                              nullptr, int(more_all_levels))
                               .arg(size)
                         : tr("Sizes count files up to 10 levels deep; %1 lies deeper").arg(size));
    }
    if (report.unreadable_count > 0) {
        notices_ << tr("%n folder(s) could not be read; their contents are not counted", nullptr,
                       int(report.unreadable_count));
        for (const UnreadableFolder &unread : report.unreadable)
            details_ << QStringLiteral("%1: %2").arg(display_name(unread.path),
                                                     QString::fromUtf8(unread.reason.c_str()));
        if (report.unreadable_count > report.unreadable.size())
            details_ << tr("and %n more", nullptr,
                           int(report.unreadable_count - report.unreadable.size()));
    }
    if (report.mounts_not_entered_count > 0) {
        const auto count = report.mounts_not_entered_count;
        notices_ << tr("%n mount(s) not entered", nullptr, int(count));
        for (const UnreadableFolder &mount : report.mounts_not_entered)
            details_ << tr("Not entered: %1").arg(display_name(mount.path));
        if (count > report.mounts_not_entered.size())
            details_ << tr("and %1 more mount(s)").arg(count - report.mounts_not_entered.size());
    }
    draw();
}

void Notices::add(const QString &notice, const QStringList &details)
{
    if (notices_.contains(notice))
        return;
    notices_ << notice;
    details_ << details;
    draw();
}

void Notices::show_history(const QStringList &notices, const QString &details)
{
    history_notices_ = notices;
    history_details_ = details;
    draw();
}

void Notices::clear()
{
    notices_.clear();
    details_.clear();
    history_notices_.clear();
    history_details_.clear();
    draw();
}

void Notices::draw()
{
    const QStringList notices = notices_ + history_notices_;
    // The notices are whole in the label; the tool tip holds only what they leave out (the
    // folders not read, the items gone).
    QString details = details_.join(QLatin1Char('\n'));
    if (!history_details_.isEmpty())
        details += (details.isEmpty() ? QString() : QStringLiteral("\n\n")) + history_details_;
    label_->setText(notices.join(QStringLiteral("  \u00B7  ")));
    label_->setToolTip(plain_tool_tip(details));
    label_->setVisible(!notices.isEmpty());
}
