#include "ui/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <exception>
#include <filesystem>
#include <system_error>

#include "ui/file_names.h"
#include "ui/style.h"

namespace {

const QString no_folder_text = QStringLiteral("No folder selected");

QLabel *label_with_font(const QString &text, int point_size, bool bold)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setPointSize(point_size);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QLabel *label_with_width(const QString &text, int min_width)
{
    auto *label = new QLabel(text);
    label->setMinimumWidth(min_width);
    return label;
}

// A widget whose object name is the window field that holds it.
template <typename Widget>
Widget *named(Widget *widget, const char *field)
{
    widget->setObjectName(QLatin1String(field));
    return widget;
}

QPushButton *button(const QString &text, const char *field, int min_width)
{
    auto *made = named(new QPushButton(text), field);
    made->setMinimumWidth(min_width);
    return made;
}

} // namespace

MainWindow::MainWindow()
    : url_opener([](const QUrl &url) { QDesktopServices::openUrl(url); })
{
    qRegisterMetaType<ScanItem>();
    qRegisterMetaType<std::vector<ScanItem>>();

    setWindowTitle(QStringLiteral("Clearloft - Large File Detector"));
    setGeometry(100, 100, 1400, 800);
    setMinimumSize(1000, 600);
    init_ui();
    apply_styles();
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent *event)
{
    // No one waits for the results once the window is gone.
    if (scan_thread)
        scan_thread->request_stop();
    QMainWindow::closeEvent(event);
}

void MainWindow::init_ui()
{
    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *rows = new QVBoxLayout(central);
    rows->setSpacing(12);
    rows->setContentsMargins(20, 20, 20, 20);
    add_header_row(rows);
    add_path_row(rows);
    add_settings_row(rows);
    add_progress_row(rows);
    add_results(rows);
    add_status_row(rows);
}

void MainWindow::add_header_row(QBoxLayout *rows)
{
    auto *row = new QHBoxLayout;
    row->addWidget(
        label_with_font(QStringLiteral("Clearloft - Find & Remove Large Files"), 14, true));
    row->addStretch();
    promo_label = named(new QLabel(promo_html(QStringLiteral(CLEARLOFT_PROMO_URL),
                                              QStringLiteral(CLEARLOFT_PROMO_NAME))),
                        "promo_label");
    promo_label->setTextFormat(Qt::RichText);
    promo_label->setOpenExternalLinks(true);
    QFont promo_font = promo_label->font();
    promo_font.setPointSize(9);
    promo_label->setFont(promo_font);
    row->addWidget(promo_label);
    rows->addLayout(row);
}

void MainWindow::add_path_row(QBoxLayout *rows)
{
    auto *row = new QHBoxLayout;
    row->addWidget(label_with_width(QStringLiteral("\U0001F4C1 Folder:"), 80));
    path_button = button(QStringLiteral("Browse..."), "path_button", 100);
    connect(path_button, &QPushButton::clicked, this, &MainWindow::select_path);
    row->addWidget(path_button);
    selected_path_label = named(new QLabel(no_folder_text), "selected_path_label");
    selected_path_label->setStyleSheet(style::sheet(QStringLiteral("path_label")));
    row->addWidget(selected_path_label, 1);
    rows->addLayout(row);
}

void MainWindow::add_settings_row(QBoxLayout *rows)
{
    auto *row = new QHBoxLayout;
    row->addWidget(label_with_width(QStringLiteral("\u2699\uFE0F Min Size (MB):"), 120));
    min_size_spinbox = named(new QSpinBox, "min_size_spinbox");
    min_size_spinbox->setRange(1, 10000);
    min_size_spinbox->setValue(100);
    min_size_spinbox->setMinimumWidth(80);
    min_size_spinbox->setMaximumWidth(120);
    row->addWidget(min_size_spinbox);
    row->addSpacing(20);
    scan_button = button(QStringLiteral("\U0001F50D Start Scan"), "scan_button", 120);
    connect(scan_button, &QPushButton::clicked, this, &MainWindow::start_scan);
    row->addWidget(scan_button);
    row->addStretch();
    rows->addLayout(row);
}

void MainWindow::add_progress_row(QBoxLayout *rows)
{
    auto *row = new QHBoxLayout;
    spinner = named(new LoadingSpinner, "spinner");
    row->addWidget(spinner);
    progress_bar = named(new QProgressBar, "progress_bar");
    progress_bar->setVisible(false);
    progress_bar->setMinimumHeight(8);
    progress_bar->setMaximumHeight(8);
    row->addWidget(progress_bar, 1);
    progress_label = named(new QLabel(QStringLiteral("Ready")), "progress_label");
    progress_label->setMinimumWidth(200);
    progress_label->setAlignment(Qt::AlignRight);
    row->addWidget(progress_label);
    rows->addLayout(row);
}

void MainWindow::add_results(QBoxLayout *rows)
{
    auto *heading = new QHBoxLayout;
    heading->addWidget(label_with_font(QStringLiteral("\U0001F4CA Results:"), 11, true));
    heading->addStretch();
    rows->addLayout(heading);

    results_table = named(new QTableWidget, "results_table");
    results::set_up(*results_table);
    rows->addWidget(results_table, 1);
}

void MainWindow::add_status_row(QBoxLayout *rows)
{
    auto *row = new QHBoxLayout;
    status_label = named(new QLabel(QStringLiteral("Ready")), "status_label");
    status_label->setMinimumHeight(20);
    row->addWidget(status_label);
    row->addSpacing(20);
    select_all_checkbox =
        named(new QCheckBox(QStringLiteral("Select All")), "select_all_checkbox");
    connect(select_all_checkbox, &QCheckBox::stateChanged, this, &MainWindow::toggle_select_all);
    row->addWidget(select_all_checkbox);
    row->addStretch();
    delete_button =
        button(QStringLiteral("\U0001F5D1\uFE0F Delete Selected"), "delete_button", 140);
    delete_button->setEnabled(false);
    connect(delete_button, &QPushButton::clicked, this, &MainWindow::delete_selected);
    row->addWidget(delete_button);
    clear_button = button(QStringLiteral("\U0001F504 Clear Results"), "clear_button", 140);
    connect(clear_button, &QPushButton::clicked, this, &MainWindow::clear_results);
    row->addWidget(clear_button);
    coffee_button = button(QStringLiteral("\u2615 Buy Me a Coffee"), "coffee_button", 160);
    connect(coffee_button, &QPushButton::clicked, this, &MainWindow::open_donation);
    row->addWidget(coffee_button);
    rows->addLayout(row);
}

void MainWindow::apply_styles()
{
    setStyleSheet(style::sheet(QStringLiteral("window")));
    delete_button->setStyleSheet(style::sheet(QStringLiteral("delete_button")));
    coffee_button->setStyleSheet(style::sheet(QStringLiteral("coffee_button")));
}

QString MainWindow::promo_html(const QString &url, const QString &name)
{
    return QStringLiteral("Please visit <a href=\"%1\" style=\"color: #1976d2; "
                          "text-decoration: none;\">%2</a> for more tools like this.")
        .arg(url.toHtmlEscaped(), name.toHtmlEscaped());
}

QUrl MainWindow::donation_url(const QString &host, const QString &account)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    url.setPath(QStringLiteral("/donate"));
    // Encoded beforehand: QUrlQuery leaves '+' alone (a space to a form decoder) and
    // takes "%xx" in a value as already encoded.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("business"),
                       QString::fromLatin1(QUrl::toPercentEncoding(account)));
    url.setQuery(query);
    return url;
}

void MainWindow::select_path()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Select Drive or Folder to Scan"), QDir::homePath());
    if (!folder.isEmpty())
        selected_path_label->setText(folder);
}

void MainWindow::open_donation()
{
    url_opener(donation_url(QStringLiteral(CLEARLOFT_DONATION_HOST),
                            QStringLiteral(CLEARLOFT_DONATION_ACCOUNT)));
}

void MainWindow::show_scan_running(bool running)
{
    for (QWidget *control : {static_cast<QWidget *>(scan_button),
                             static_cast<QWidget *>(path_button),
                             static_cast<QWidget *>(min_size_spinbox)})
        control->setEnabled(!running);
    progress_bar->setVisible(running);
    if (running)
        spinner->start();
    else
        spinner->stop();
}

void MainWindow::start_scan()
{
    const QString path_text = selected_path_label->text();
    if (path_text == no_folder_text) {
        QMessageBox::warning(this, QStringLiteral("Error"),
                             QStringLiteral("Please select a folder first"));
        return;
    }
    const std::string path = QFile::encodeName(path_text).toStdString();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        QMessageBox::warning(this, QStringLiteral("Error"),
                             QStringLiteral("Path does not exist: %1").arg(path_text));
        return;
    }
    const double min_size = min_size_spinbox->value();

    clear_results();
    progress_bar->setValue(0);
    show_scan_running(true);
    progress_label->setText(QStringLiteral("Scanning..."));
    status_label->setText(
        QStringLiteral("\U0001F50D Scanning %1...")
            .arg(display_name(std::filesystem::path(path).filename().string())));

    // The previous worker has handed over its results; replacing it waits for its thread
    // to wind down.
    scan_thread = std::make_unique<ScannerThread>(scanner, path, min_size);
    connect(scan_thread.get(), &ScannerThread::progress, this, &MainWindow::update_progress);
    connect(scan_thread.get(), &ScannerThread::finished, this, &MainWindow::scan_finished);
    scan_thread->start();
}

void MainWindow::update_progress(const QString &, double progress)
{
    const int whole = static_cast<int>(progress);
    progress_bar->setValue(whole);
    progress_label->setText(QStringLiteral("%1%").arg(whole));
}

void MainWindow::scan_finished(const std::vector<ScanItem> &results)
{
    show_scan_running(false);
    status_label->setText(QStringLiteral("\u2713 Found %1 item(s)").arg(results.size()));
    progress_label->setText(QStringLiteral("Complete"));
    results::fill(*results_table, results, [this](QCheckBox *box, int row) {
        connect(box, &QCheckBox::stateChanged, this,
                [this, row](int state) { on_item_checked(row, state); });
    });
}

void MainWindow::clear_results()
{
    results_table->setRowCount(0);
    selected_items.clear();
    {
        const QSignalBlocker blocker(select_all_checkbox);
        select_all_checkbox->setChecked(false);
    }
    delete_button->setEnabled(false);
    status_label->setText(QStringLiteral("Ready"));
}

std::string MainWindow::row_path(int row) const { return results::row_path(*results_table, row); }

void MainWindow::on_item_checked(int, int) { update_selected_items(); }

void MainWindow::update_selected_items()
{
    selected_items.clear();
    const int rows = results_table->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QCheckBox *box = results::tick_box(*results_table, row);
        if (box && box->isChecked())
            selected_items.push_back(row_path(row));
    }
    delete_button->setEnabled(!selected_items.empty());
    status_label->setText(QStringLiteral("%1 item(s) selected").arg(selected_items.size()));
}

void MainWindow::toggle_select_all(int state)
{
    const bool tick = state == Qt::Checked;
    const int rows = results_table->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (QCheckBox *box = results::tick_box(*results_table, row)) {
            const QSignalBlocker blocker(box);
            box->setChecked(tick);
        }
    }
    update_selected_items();
}

void MainWindow::delete_selected()
{
    if (selected_items.empty()) {
        QMessageBox::warning(this, QStringLiteral("Error"), QStringLiteral("No items selected"));
        return;
    }
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, QStringLiteral("Confirm Deletion"),
        QStringLiteral(
            "Are you sure you want to delete %1 item(s)?\n\nThis action cannot be undone.")
            .arg(selected_items.size()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;

    status_label->setText(QStringLiteral("Deleting items..."));
    delete_button->setEnabled(false);
    try {
        const RemovalTally tally = scanner.remove_items(selected_items);
        if (tally.failed == 0) {
            QMessageBox::information(this, QStringLiteral("Success"),
                                     QStringLiteral("Successfully deleted %1 item(s)")
                                         .arg(tally.successful));
        } else {
            QMessageBox::warning(
                this, QStringLiteral("Partial Failure"),
                QStringLiteral("Deleted %1 item(s) but failed to delete %2 item(s)")
                    .arg(tally.successful)
                    .arg(tally.failed));
        }
        // Failed items go too: the table would otherwise list sizes nobody has measured
        // since, and the next scan shows what is left.
        clear_results();
        status_label->setText(QStringLiteral("Ready"));
    } catch (const std::exception &error) {
        QMessageBox::critical(this, QStringLiteral("Error"),
                              QStringLiteral("Deletion error: %1")
                                  .arg(QString::fromLocal8Bit(error.what())));
        status_label->setText(QStringLiteral("Error during deletion"));
    }
    delete_button->setEnabled(true);
}
