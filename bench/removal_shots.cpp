// Drives Move to Trash and Delete Selected in the real window on a real X server (Xvfb), with
// the keys pressed through the server as a keyboard would (XTest), and saves a picture of the
// whole screen at each box: the confirmation, the progress dialog (its work held on the first
// item until the picture is taken), the outcome with its details shown. Used by
// script/removal-screenshots, which runs it under Xvfb with HOME and XDG_DATA_HOME in a
// temporary folder.
//
//   clearloft_removal_shots FOLDER OUTPUT_DIR
//
// FOLDER must hold at least four items above 1 MB; the second-largest one is swapped for a
// link after the scan, so the trash refuses it and its reason shows.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <semaphore>
#include <vector>
#include <string>

#include "ui/main_window.h"
#include "ui/removal_progress.h"

namespace {

// The few XTest calls needed, loaded at run time so that nothing links against X11.
class XKeyboard {
public:
    XKeyboard()
    {
        x11_ = ::dlopen("libX11.so.6", RTLD_NOW);
        xtst_ = ::dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11_ || !xtst_)
            return;
        open_ = reinterpret_cast<void *(*)(const char *)>(::dlsym(x11_, "XOpenDisplay"));
        keycode_ = reinterpret_cast<unsigned char (*)(void *, unsigned long)>(
            ::dlsym(x11_, "XKeysymToKeycode"));
        flush_ = reinterpret_cast<int (*)(void *)>(::dlsym(x11_, "XFlush"));
        fake_ = reinterpret_cast<int (*)(void *, unsigned, int, unsigned long)>(
            ::dlsym(xtst_, "XTestFakeKeyEvent"));
        if (open_ && keycode_ && flush_ && fake_)
            display_ = open_(nullptr);
    }
    bool ok() const { return display_ != nullptr; }

    // Presses Delete, with Shift held when asked.
    void press_delete(bool shift)
    {
        constexpr unsigned long delete_key = 0xffff, shift_key = 0xffe1;
        const unsigned del = keycode_(display_, delete_key), sh = keycode_(display_, shift_key);
        if (shift)
            fake_(display_, sh, 1, 0);
        fake_(display_, del, 1, 0);
        fake_(display_, del, 0, 0);
        if (shift)
            fake_(display_, sh, 0, 0);
        flush_(display_);
    }

private:
    void *x11_ = nullptr;
    void *xtst_ = nullptr;
    void *display_ = nullptr;
    void *(*open_)(const char *) = nullptr;
    unsigned char (*keycode_)(void *, unsigned long) = nullptr;
    int (*flush_)(void *) = nullptr;
    int (*fake_)(void *, unsigned, int, unsigned long) = nullptr;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const QString out = QString::fromLocal8Bit(argv[2]);
    XKeyboard keyboard;
    if (!keyboard.ok()) {
        std::fprintf(stderr, "no X server or no XTest\n");
        return 1;
    }

    MainWindow window;
    window.resize(1200, 700);
    window.move(0, 0);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    window.min_size_spinbox->setValue(1);
    window.selected_path_label->setText(QFile::decodeName(QByteArray::fromStdString(folder)));
    window.scan_button->click();
    if (!QTest::qWaitFor(
            [&] {
                return window.scan_button->isEnabled() && window.scan_thread &&
                    window.scan_thread->isFinished();
            },
            60000) ||
        window.results_table->rowCount() < 4)
        return 1;

    // Each action's work waits on its first item until the progress dialog has been pictured.
    std::counting_semaphore<4> proceed{0};
    const auto held = [&](Remover real) {
        return [&, real](const ScannedFolder &scanned, const std::vector<ScanItem> &items,
                         const RemovalControl &control) {
            RemovalControl holding = control;
            holding.progress = [&](std::size_t done, std::size_t total, const std::string &p) {
                control.progress(done, total, p);
                if (done == 0)
                    proceed.acquire();
            };
            return real(scanned, items, holding);
        };
    };
    window.trasher = held(window.trasher);
    window.remover = held(window.remover);

    const auto shoot = [&](const QString &name) {
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        const QString path = out + '/' + name + ".png";
        std::printf("%s %s\n", screen.save(path) ? "saved" : "could not save", qPrintable(path));
    };

    // Each modal widget, once it has had half a second to paint, is pictured and answered by
    // the next of these, in turn.
    const auto answer = [&](const QString &name) {
        return [&, name](QWidget *modal) {
            shoot(name);
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                box->button(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)
                    ->click();
            else
                proceed.release(); // the progress dialog: let the work go on
        };
    };
    const std::vector<std::function<void(QWidget *)>> answers = {
        answer("trash-confirm"),  answer("trash-progress"),  answer("trash-outcome"),
        answer("delete-confirm"), answer("delete-progress"), answer("delete-outcome")};
    std::size_t answered = 0;
    QPointer<QWidget> handled, pending;
    QElapsedTimer pending_for;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, &window, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == handled || answered >= answers.size())
            return;
        if (modal != pending) {
            pending = modal;
            pending_for.start();
            // Shows the details, which the outcome boxes add to say why.
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                for (QAbstractButton *button : box->buttons())
                    if (box->buttonRole(button) == QMessageBox::ActionRole)
                        button->click();
            return;
        }
        if (pending_for.elapsed() < 500)
            return;
        handled = modal;
        pending = nullptr;
        answers[answered++](modal);
    });
    driver.start(20);

    const auto tick_all = [&] {
        for (int row = 0; row < window.results_table->rowCount(); ++row)
            if (QCheckBox *box = results::tick_box(*window.results_table, row); !box->isChecked())
                box->click();
    };
    // Delete: the two largest items to the trash; the second is swapped for a link first,
    // and the trash refuses it.
    results::tick_box(*window.results_table, 0)->click();
    results::tick_box(*window.results_table, 1)->click();
    const std::string second = window.row_path(1);
    if (::rename(second.c_str(), (second + ".moved").c_str()) != 0 ||
        ::symlink("/", second.c_str()) != 0)
        return 1;
    window.results_table->setFocus();
    keyboard.press_delete(false);
    if (!QTest::qWaitFor([&] { return answered == 3 && !QApplication::activeModalWidget(); },
                         60000))
        return 1;

    // Shift+Delete: whatever is left, for good. Without a window manager nobody gives the
    // window its focus back when the boxes close.
    tick_all();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return 1;
    window.results_table->setFocus();
    keyboard.press_delete(true);
    if (!QTest::qWaitFor([&] { return answered == 6 && !QApplication::activeModalWidget(); },
                         60000))
        return 1;
    std::printf("rows left: %d\n", window.results_table->rowCount());
    return 0;
}
