#include "ui/natural_order.h"

#include <QStringView>

namespace results {
namespace {

bool is_ascii_digit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

NaturalOrder::NaturalOrder(const QLocale &locale) : locale_(locale), collator_(locale)
{
    collator_.setNumericMode(true);
    // Qt's collator compares plain code units in the C locale, numeric mode or not.
    numeric_ = collator_.compare(QStringLiteral("a2"), QStringLiteral("a10")) < 0;
}

bool NaturalOrder::less(const QString &a, const QString &b) const
{
    const int order = numeric_ ? collator_.compare(a, b) : compare_pieces(a, b);
    // Texts the collation holds equal still get one fixed order.
    return order != 0 ? order < 0 : a < b;
}

int NaturalOrder::compare_pieces(const QString &a, const QString &b) const
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (is_ascii_digit(a[i]) && is_ascii_digit(b[j])) {
            // Numbers by value: leading zeros dropped, then the longer is the larger.
            while (i < a.size() && a[i] == u'0')
                ++i;
            while (j < b.size() && b[j] == u'0')
                ++j;
            qsizetype end_a = i;
            qsizetype end_b = j;
            while (end_a < a.size() && is_ascii_digit(a[end_a]))
                ++end_a;
            while (end_b < b.size() && is_ascii_digit(b[end_b]))
                ++end_b;
            if (end_a - i != end_b - j)
                return end_a - i < end_b - j ? -1 : 1;
            if (const int digits = QStringView(a)
                                       .sliced(i, end_a - i)
                                       .compare(QStringView(b).sliced(j, end_b - j)))
                return digits;
            i = end_a;
            j = end_b;
            continue;
        }
        const char32_t x = a[i].toCaseFolded().unicode();
        const char32_t y = b[j].toCaseFolded().unicode();
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

} // namespace results
