#pragma once
// The window's language: its own texts and Qt's (the standard buttons of message boxes), both
// chosen from one locale at start, and sizes written the way that language writes numbers.

#include <QLocale>
#include <QString>

#include <cstdint>

class QCoreApplication;

namespace translations {

// Loads the program's translation for `locale` and Qt's own one, from the program's resources
// and Qt's translations folder, and installs them on `app`. Earlier ones installed by this
// function are removed first, so a test may switch languages. True when the program's texts
// are translated; an English or unknown language keeps the source texts, and false.
bool install(QCoreApplication &app, const QLocale &locale);

// True while a translation of the window's texts is installed.
bool installed();

// The locale the window writes numbers in: the translation's when one is installed, and
// otherwise English as the source texts, whatever the user's locale ("1.50 KB").
QLocale number_locale();

// `bytes` as the window shows a size: two decimals and a unit from B to PB in steps of 1024,
// with the decimal separator of number_locale() (so "1.50 KB" in English, "1,50 KB" in German).
QString size_text(std::uint64_t bytes);

// The same for a size already formatted by the scanner ("1.50 KB").
QString localized_size(const QString &english);

} // namespace translations
