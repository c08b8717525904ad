// The window in every language it ships in: each text of the window translated and finished,
// with exactly the placeholders of its English source; plural forms that count as the
// language does; sizes with the language's decimal separator (and English ones as they
// always were); and every text short enough for its control at the window's smallest size.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>
#include <vector>

#include "ui/main_window.h"
#include "ui/translations.h"
#include "window_support.h"

using window_support::item_of;
using window_support::mib;

namespace {

struct Message {
    QString context;
    QString source;
    bool numerus = false;
    QString type;             // the translation's type attribute: "unfinished", ...
    QStringList translations; // one, or one per plural form
};

std::vector<Message> read_ts(const QString &path, QString *error)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.push_back(message);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{};
            message.context = context;
            message.numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.numerus)
                message.translations << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            message.translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Placeholders in order of their number: "%1", "%2", "%n"; %L1 counts as %1.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?([1-9]|n)"));
    QStringList found;
    for (auto match = pattern.globalMatch(text); match.hasNext();)
        found << match.next().captured(1);
    found.sort();
    return found;
}

QString languages_dir() { return QStringLiteral(CLEARLOFT_TS_DIR); }

QStringList languages()
{
    return QString::fromLatin1(CLEARLOFT_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The window with `language` installed; English again when it goes.
struct Language {
    explicit Language(const QString &name)
    {
        installed = translations::install(*QCoreApplication::instance(), QLocale(name));
    }
    ~Language() { translations::install(*QCoreApplication::instance(), QLocale::c()); }
    bool installed = false;
};

// The texts a check lists, for a failure message.
QString listed(const QStringList &lines) { return lines.join(QLatin1String("\n  ")); }

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void every_text_translated_data();
    void every_text_translated();
    void english_stays();
    void plurals_data();
    void plurals();
    void sizes_data();
    void sizes();
    void texts_fit_data();
    void texts_fit();
};

void TestTranslations::every_text_translated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

// Against the texts the sources hold now (lupdate run into a scratch file), so that a text
// added to the window without a translation fails here rather than showing in English.
void TestTranslations::every_text_translated()
{
    QFETCH(QString, language);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString current = scratch.filePath(QStringLiteral("current.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(CLEARLOFT_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(CLEARLOFT_UI_DIR), QStringLiteral("-ts"), current});
    QVERIFY2(lupdate.waitForFinished(120000) && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());
    QString error;
    const std::vector<Message> wanted = read_ts(current, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(wanted.size() > 50);
    const std::vector<Message> have =
        read_ts(QStringLiteral("%1/clearloft_%2.ts").arg(languages_dir(), language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    std::map<std::pair<QString, QString>, const Message *> by_source;
    for (const Message &message : have)
        by_source[{message.context, message.source}] = &message;
    QStringList faults;
    for (const Message &source : wanted) {
        const auto found = by_source.find({source.context, source.source});
        const QString where =
            source.context + QStringLiteral(": \"") + source.source + QLatin1Char('"');
        if (found == by_source.end()) {
            faults << where + QStringLiteral(" is not in the file (run lupdate)");
            continue;
        }
        const Message &message = *found->second;
        if (!message.type.isEmpty()) {
            faults << where + QStringLiteral(" is ") + message.type;
            continue;
        }
        for (const QString &translation : message.translations) {
            if (translation.trimmed().isEmpty())
                faults << where + QStringLiteral(" has an empty translation");
            else if (placeholders(translation) != placeholders(source.source))
                faults << where + QStringLiteral(" -> \"") + translation +
                        QStringLiteral("\" has other placeholders");
        }
        if (message.numerus != source.numerus || message.translations.isEmpty())
            faults << where + QStringLiteral(" has no plural forms");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n  ") + listed(faults)));
}

// No translation for English or the C locale: the window keeps its source texts and writes
// sizes as it always has.
void TestTranslations::english_stays()
{
    for (const char *name : {"C", "en_US", "en_GB"}) {
        Language english(QString::fromLatin1(name));
        QVERIFY2(!english.installed, name);
        QCOMPARE(translations::size_text(1536), QStringLiteral("1.50 KB"));
        MainWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Clearloft - Large File Detector"));
        QCOMPARE(window.scan_button->text(), QStringLiteral("\U0001F50D Start Scan"));
    }
}

void TestTranslations::plurals_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("status");
    QTest::newRow("en 1") << "C" << 1 << "1 item(s) selected";
    QTest::newRow("de 1") << "de_DE" << 1 << "1 Element ausgewählt";
    QTest::newRow("de 2") << "de_DE" << 2 << "2 Elemente ausgewählt";
    QTest::newRow("fr 1") << "fr_FR" << 1 << "1 élément sélectionné";
    QTest::newRow("fr 2") << "fr_FR" << 2 << "2 éléments sélectionnés";
    QTest::newRow("pl 1") << "pl_PL" << 1 << "Zaznaczono 1 element";
    QTest::newRow("pl 3") << "pl_PL" << 3 << "Zaznaczono 3 elementy";
    QTest::newRow("pl 5") << "pl_PL" << 5 << "Zaznaczono 5 elementów";
    QTest::newRow("pl 12") << "pl_PL" << 12 << "Zaznaczono 12 elementów";
    QTest::newRow("pl 22") << "pl_PL" << 22 << "Zaznaczono 22 elementy";
    QTest::newRow("ru 1") << "ru_RU" << 1 << "Выбран 1 элемент";
    QTest::newRow("ru 3") << "ru_RU" << 3 << "Выбрано 3 элемента";
    QTest::newRow("ru 11") << "ru_RU" << 11 << "Выбрано 11 элементов";
    QTest::newRow("ru 21") << "ru_RU" << 21 << "Выбран 21 элемент";
    QTest::newRow("ja 2") << "ja_JP" << 2 << "2 項目を選択中";
}

// What the status line says once Select All ticks `count` rows.
void TestTranslations::plurals()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, status);
    Language installed(language);
    std::vector<ScanItem> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(item_of("/data", "f" + std::to_string(i), 2 * mib, "file"));
    MainWindow window;
    window.scan_finished(rows);
    window.select_all_checkbox->setChecked(true);
    QCOMPARE(window.status_label->text(), status);
}

void TestTranslations::sizes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("size");     // of 1536 bytes, in the Size column
    QTest::addColumn<QString>("selected"); // the selection's summary, 1536 bytes ticked
    QTest::newRow("C") << "C"
                       << "1.50 KB"
                       << "1.50 KB selected, frees 0.00 B on disk";
    QTest::newRow("en_US") << "en_US"
                           << "1.50 KB"
                           << "1.50 KB selected, frees 0.00 B on disk";
    QTest::newRow("de") << "de_DE"
                        << "1,50 KB"
                        << "1,50 KB ausgewählt, gibt 0,00 B auf dem Datenträger frei";
    QTest::newRow("fr") << "fr_FR"
                        << "1,50 Ko"
                        << "1,50 Ko sélectionnés, libère 0,00 o sur le disque";
    QTest::newRow("ru") << "ru_RU"
                        << "1,50 КБ"
                        << "Выбрано 1,50 КБ, освободится 0,00 Б на диске";
    QTest::newRow("ja") << "ja_JP"
                        << "1.50 KB"
                        << "1.50 KB を選択、ディスク上で 0.00 B を解放";
}

void TestTranslations::sizes()
{
    QFETCH(QString, language);
    QFETCH(QString, size);
    QFETCH(QString, selected);
    Language installed(language);
    MainWindow window;
    window.scan_finished({item_of("/data", "a.bin", 1536, "file")});
    QCOMPARE(window.results_table->item(0, results::size_column)->text(), size);
    results::tick_box(*window.results_table, 0)->click();
    QCOMPARE(window.selection_size_label->text(), selected);
}

void TestTranslations::texts_fit_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

namespace {

// How much room one text of the window takes and has.
struct Fit {
    QString control;
    QString text;
    int needs = 0; // pixels of width (of height, for a label that wraps)
    int has = 0;
    int past_edge = 0;     // pixels past the window's right edge
    bool changing = false; // one of the texts a label shows in turn
    int over() const { return std::max(needs - has, past_edge); }
};

// Every text of the window in `language` at 1000 x 600, with rows listed and one ticked: a
// button or tick box by its size hint (text, padding, indicator), a label by its text's
// advance in its font (or its height for its width, when it wraps), a column by its header.
// The labels whose texts change are tried with each of them, 5000 as their count.
std::vector<Fit> measure(const QString &language)
{
    Language installed(language);
    MainWindow window;
    window.resize(window.minimumSize());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    window.scan_finished({item_of("/data", "a.bin", 3 * mib, "file"),
                          item_of("/data", "photos", 2 * mib, "folder")});
    results::tick_box(*window.results_table, 0)->click();

    std::vector<Fit> fits;
    const auto check = [&](QWidget *widget, const QString &text) {
        if (!widget->isVisible() || text.isEmpty())
            return;
        QApplication::processEvents(); // the row is laid out again for the text
        Fit fit{widget->objectName(), text, widget->sizeHint().width(), widget->width()};
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->wordWrap()) {
                fit.needs = label->heightForWidth(label->width());
                fit.has = label->height();
            } else if (label->textFormat() != Qt::RichText) {
                fit.needs = QFontMetrics(label->font()).horizontalAdvance(text) +
                    (label->width() - label->contentsRect().width());
            }
        }
        fit.past_edge = widget->mapTo(&window, QPoint(widget->width(), 0)).x() - window.width();
        fits.push_back(fit);
    };
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
        check(button, button->text());
    for (QLabel *label : window.findChildren<QLabel *>())
        if (label != window.selected_path_label) // a path, not a text of the window
            check(label, label->text());

    const auto try_texts = [&](QLabel *label, const char *context,
                               std::initializer_list<const char *> sources, int count = -1) {
        label->setVisible(true);
        for (const char *source : sources) {
            label->setText(QCoreApplication::translate(context, source, nullptr, count)
                               .arg(QStringLiteral("photos")));
            check(label, label->text());
            fits.back().changing = true;
        }
    };
    try_texts(window.progress_label, "MainWindow",
              {"Ready", "Scanning...", "Stopping...", "Stopped", "Complete"});
    try_texts(window.status_label, "MainWindow",
              {"\u2713 Found %n item(s)", "Stopped: %n item(s) found", "%n item(s) selected"},
              5000);
    try_texts(window.status_label, "RemovalFlow",
              {"Deleting items...", "Moving items to the trash...", "Error during deletion",
               "Error while moving to the trash"});

    const QHeaderView *header = window.results_table->horizontalHeader();
    const QFontMetrics header_font(header->font());
    for (int column = 0; column < header->count(); ++column) {
        const QString text = window.results_table->horizontalHeaderItem(column)->text();
        // The section's padding (8 px a side) and the sort arrow's room.
        const int needs =
            header_font.horizontalAdvance(text) + 16 + (column == results::size_column ? 16 : 0);
        fits.push_back({QStringLiteral("column"), text, needs, header->sectionSize(column)});
    }
    return fits;
}

} // namespace

// A translation must not take more room than its control has at the window's smallest
// size in that language. Where the English text does not fit either, the window's layout
// rather than the translation has to make room: a translation there may not be cut more
// than the English one, and a status text the line shows in turn is not judged.
void TestTranslations::texts_fit()
{
    QFETCH(QString, language);
    const std::vector<Fit> english = measure(QStringLiteral("C"));
    const std::vector<Fit> translated = measure(language);
    QCOMPARE(translated.size(), english.size());
    QStringList cut;
    for (std::size_t i = 0; i < translated.size(); ++i) {
        const Fit &fit = translated[i];
        if (fit.changing && english[i].over() > 0)
            continue;
        if (fit.over() > std::max(0, english[i].over()))
            cut << QStringLiteral("%1 \"%2\": needs %3 px, has %4, %5 px past the edge "
                                  "(English \"%6\": needs %7)")
                       .arg(fit.control, fit.text)
                       .arg(fit.needs)
                       .arg(fit.has)
                       .arg(fit.past_edge)
                       .arg(english[i].text)
                       .arg(english[i].needs);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("\n  ") + listed(cut)));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
