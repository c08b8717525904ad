#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "core/scanner.h"
#include "ui/platform_words.h"

namespace translations {
namespace {

// Owned by the application once installed; cleared with it.
QPointer<QTranslator> own_translator;
QPointer<QTranslator> qt_translator;
QLocale numbers{QLocale::English, QLocale::UnitedStates};

void uninstall(QPointer<QTranslator> &translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator.data();
    }
}

// The units as the scanner writes them; a language may write them its own way ("Ko" in French).
constexpr const char *units[] = {QT_TRANSLATE_NOOP("Size", "B"),  QT_TRANSLATE_NOOP("Size", "KB"),
                                 QT_TRANSLATE_NOOP("Size", "MB"), QT_TRANSLATE_NOOP("Size", "GB"),
                                 QT_TRANSLATE_NOOP("Size", "TB"), QT_TRANSLATE_NOOP("Size", "PB")};

} // namespace

bool install(QCoreApplication &app, const QLocale &locale)
{
    uninstall(own_translator);
    uninstall(qt_translator);
    numbers = QLocale(QLocale::English, QLocale::UnitedStates);

    auto *own = new QTranslator(&app);
    // "clearloft_de_DE.qm", then "clearloft_de.qm", and so on through the locale's languages.
    if (!own->load(locale, QStringLiteral("clearloft"), QStringLiteral("_"),
                   QStringLiteral(":/clearloft/translations"))) {
        delete own;
        platform_words::install(app, nullptr);
        return false;
    }
    QCoreApplication::installTranslator(own);
    own_translator = own;
    numbers = QLocale(own->language());

    // Qt's own texts (Yes, No, OK, Show Details...) only beside a translation of the window's,
    // so that an English window never gets buttons in another language. On Windows they lie
    // beside the program, in translations/, as the installer lays them out.
#ifdef Q_OS_WIN
    const QString qt_translations =
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    const QString qt_translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    auto *qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), qt_translations)) {
        QCoreApplication::installTranslator(qt);
        qt_translator = qt;
    } else {
        delete qt;
    }
    platform_words::install(app, own);
    return true;
}

bool installed() { return !own_translator.isNull(); }

QLocale number_locale() { return numbers; }

QString localized_size(const QString &english)
{
    if (!own_translator)
        return english;
    // "{number} {unit}", the number with one decimal point before its two decimals.
    const qsizetype space = english.lastIndexOf(QLatin1Char(' '));
    if (space < 0)
        return english;
    QString number = english.left(space);
    const QString unit = english.mid(space + 1);
    number.replace(QLatin1Char('.'), numbers.decimalPoint());
    for (const char *known : units)
        if (unit == QLatin1String(known))
            return number + QLatin1Char(' ') + QCoreApplication::translate("Size", known);
    return number + QLatin1Char(' ') + unit;
}

QString size_text(std::uint64_t bytes)
{
    return localized_size(QString::fromStdString(FileScanner::format_size(bytes)));
}

} // namespace translations
