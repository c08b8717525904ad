// The window as a Windows user meets it, under wine: Windows' own words, Qt's texts in the
// window's language from beside the program, Copy Path as cmd reads it, and the system's words
// for a failure in the system's language, whole. Runs beside clearloft.exe and its
// translations/ folder, with LC_ALL=fr_FR.UTF-8 so that wine gives the system's texts in French
// (windows_tests.cmake).
#include <QtTest>

#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QXmlStreamReader>

#include <memory>

#include "core/export/shell_quote.h"
#include "core/system/windows_system.h"
#include "file_fixture.h"
#include "ui/main_window.h"
#include "ui/platform_words.h"
#include "ui/results_table.h"
#include "ui/row_menu.h"
#include "ui/translations.h"
#include "window_support.h"

using namespace window_support;
namespace windows = clearloft::windows;

namespace {

QString action_text(QMenu &menu, const char *name)
{
    for (QAction *action : menu.actions())
        if (action->objectName() == QLatin1String(name))
            return action->text();
    return {};
}

// Back to English after each test, whatever it switched to.
struct English {
    ~English() { translations::install(*QCoreApplication::instance(), QLocale::English); }
};

} // namespace

class TestWindowsWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { translations::install(*QCoreApplication::instance(), QLocale::English); }

    // Every text of the window that names the trash or the file manager has a Windows form:
    // a text added without one would say "trash" on Windows.
    void every_trash_text_has_windows_words()
    {
        QFile ts(QStringLiteral(CLEARLOFT_TS_DIR "/clearloft_de.ts"));
        QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(ts.fileName()));
        QXmlStreamReader xml(&ts);
        QByteArray context;
        QStringList missing;
        int seen = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText().toUtf8();
            } else if (xml.name() == QLatin1String("source")) {
                const QByteArray source = xml.readElementText().toUtf8();
                static const QRegularExpression trash(QStringLiteral("\\btrash\\b|file manager"),
                                                      QRegularExpression::CaseInsensitiveOption);
                if (!trash.match(QString::fromUtf8(source)).hasMatch())
                    continue;
                ++seen;
                if (!platform_words::windows_source(context, source))
                    missing << QString::fromUtf8(context + ": " + source);
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(seen > 10);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // The window and its row menu in Windows' words, in English and in translations.
    void windows_words_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("trash");
        QTest::addColumn<QString>("show");
        QTest::newRow("English") << "en"
                                 << "Move to Recycle Bin"
                                 << "Show in File Explorer";
        QTest::newRow("French") << "fr"
                                << "Mettre à la Corbeille"
                                << "Afficher dans l’Explorateur de fichiers";
        QTest::newRow("Japanese") << "ja"
                                  << "ごみ箱へ移動"
                                  << "エクスプローラーで表示";
    }
    void windows_words()
    {
        QFETCH(QString, language);
        QFETCH(QString, trash);
        QFETCH(QString, show);
        English english;
        translations::install(*QCoreApplication::instance(), QLocale(language));
        MainWindow window;
        QCOMPARE(window.trash_button->text(), trash);
        const std::unique_ptr<QMenu> menu(row_menu::make(&window, "C:/x", false, {}));
        QCOMPARE(action_text(*menu, "show_in_folder_action"), show);
        QCOMPARE(action_text(*menu, "trash_action"), trash);
        // Nothing on Windows crosses a volume's mount point, so the box would change nothing.
        QVERIFY(window.one_filesystem_checkbox->isHidden());
    }

    // Qt's own texts come from translations/ beside the program, in the window's language.
    void qt_texts_translated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("details");
        QTest::newRow("de") << "de"
                            << "&Ja"
                            << "Details einblenden...";
        QTest::newRow("fr") << "fr"
                            << "&Oui"
                            << "Montrer les détails...";
        QTest::newRow("es") << "es"
                            << "&Sí"
                            << "Mostrar los detalles...";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "&Sim"
                               << "Mostrar detalhes...";
        QTest::newRow("it") << "it"
                            << "&Sì"
                            << "Mostra dettagli...";
        QTest::newRow("pl") << "pl"
                            << "&Tak"
                            << "Pokaż szczegóły...";
        QTest::newRow("ru") << "ru"
                            << "&Да"
                            << "Показать подробности...";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "是(&Y)"
                               << "显示详情...";
        QTest::newRow("ja") << "ja"
                            << "はい(&Y)"
                            << "詳細を表示...";
        QTest::newRow("English") << "en"
                                 << "&Yes"
                                 << "Show Details...";
    }
    void qt_texts_translated()
    {
        QFETCH(QString, language);
        QFETCH(QString, yes);
        QFETCH(QString, details);
        English english;
        translations::install(*QCoreApplication::instance(), QLocale(language));
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                        QMessageBox::Yes | QMessageBox::No);
        box.setDetailedText(QStringLiteral("d"));
        QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
        QStringList texts;
        for (const QAbstractButton *button : box.findChildren<QAbstractButton *>())
            texts << button->text();
        QVERIFY2(texts.contains(details), qPrintable(texts.join(QLatin1Char('|'))));
    }

    // Copy Path gives the path as Windows writes it, quoted where cmd needs it; a name that
    // only UTF-16 can hold (an unpaired surrogate) is kept as it is.
    void copy_path_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QByteArray("C:/fixtures/notes.txt")
                               << QString::fromUtf8("C:\\fixtures\\notes.txt");
        QTest::newRow("space") << QByteArray("C:/fixtures/Disk image.iso")
                               << QString::fromUtf8("\"C:\\fixtures\\Disk image.iso\"");
        QTest::newRow("cmd's own characters") << QByteArray("C:/a&b/x(1)/y^z;w,v=u")
                                              << QString::fromUtf8("\"C:\\a&b\\x(1)\\y^z;w,v=u\"");
        QTest::newRow("an apostrophe, taken as it is")
            << QByteArray("C:/it's") << QString::fromUtf8("\"C:\\it's\"");
        QTest::newRow("other letters")
            << QByteArray("C:/Caf\xC3\xA9/\xE6\x97\xA5.txt") << QStringLiteral(u"C:\\Café\\日.txt");
        QTest::newRow("share root with a space: its last backslash doubled")
            << QByteArray("//server/my share/")
            << QString::fromUtf8("\"\\\\server\\my share\\\\\"");
        QTest::newRow("unpaired surrogate")
            << QByteArray("C:/a\xED\xA0\x80") << QStringLiteral(u"C:\\a") + QChar(0xD800);
    }
    void copy_path()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, text);
        QCOMPARE(platform_words::copied_path(path.toStdString()), text);
        const std::unique_ptr<QMimeData> data(row_menu::path_mime_data(path.toStdString()));
        QCOMPARE(data->text(), text);
    }

    // The system's words for a failure, in the system's language (French here), cross from the
    // core as UTF-8 and read whole: "Paramètre non valide", never "ParamÃ¨tre".
    void system_error_text_in_french()
    {
        if (PRIMARYLANGID(::GetUserDefaultUILanguage()) != LANG_FRENCH)
            QSKIP("needs the system's texts in French (LC_ALL=fr_FR.UTF-8 under wine)");
        const std::string text = windows::message(ERROR_INVALID_PARAMETER);
        QVERIFY(is_valid_utf8(text));
        QCOMPARE(QString::fromUtf8(text), QStringLiteral(u"Paramètre non valide"));
        // The removal's own path to the window: wine's Recycle Bin refuses every item with
        // this error, which the failure's details show.
        if (!windows::running_under_wine())
            QSKIP("on Windows the item goes to the Recycle Bin: no failure to show");
        QTemporaryDir dir;
        const std::string folder = file_fixture::path_of(dir);
        QVERIFY(file_fixture::make_file(folder + "/big.bin", 2 * mib));
        English english;
        translations::install(*QCoreApplication::instance(), QLocale::French);
        MainWindow window;
        window.min_size_spinbox->setValue(1);
        window.selected_path_label->setText(QString::fromStdString(folder));
        window.scan_button->click();
        QVERIFY(wait_for_scan_end(window));
        QCOMPARE(window.results_table->rowCount(), 1);
        results::tick_box(*window.results_table, 0)->setChecked(true);
        const auto seen = click_answering(window.trash_button, {press(QMessageBox::Yes)});
        QCOMPARE(seen.size(), std::size_t(2));
        QCOMPARE(seen[0].title, QStringLiteral("Confirmer la mise à la Corbeille"));
        QVERIFY2(seen[1].details.contains(QStringLiteral(u"Paramètre non valide")),
                 qPrintable(seen[1].details));
        QVERIFY(file_fixture::exists(folder + "/big.bin"));
    }
};

QTEST_MAIN(TestWindowsWindow)
#include "test_windows_window.moc"
