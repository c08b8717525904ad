#pragma once
// The order the results table sorts its text columns in.

#include <QCollator>
#include <QLocale>
#include <QString>

namespace results {

// Text in the locale's order with runs of digits compared as numbers: "a2" before "a10".
// The system's collator does that where it can; in the C locale, where it compares code
// units only, digit runs are compared here and the text between them case-insensitively.
class NaturalOrder {
public:
    explicit NaturalOrder(const QLocale &locale = QLocale());
    bool less(const QString &a, const QString &b) const;
    const QLocale &locale() const { return locale_; }

private:
    int compare_pieces(const QString &a, const QString &b) const;

    QLocale locale_;
    QCollator collator_;
    bool numeric_ = false; // the collator compares numbers itself
};

} // namespace results
