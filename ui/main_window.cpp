#include "ui/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColor>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPen>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

const QString no_folder_text = QStringLiteral("No folder selected");
const QColor accent_blue(0x19, 0x76, 0xd2);  // #1976d2

// File names are bytes; Qt decodes them the way it decodes every file name it shows.
QString display_name(const std::string &bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

QLabel *label_with_font(const QString &text, int point_size, bool bold)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setPointSize(point_size);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// Gives each row's tick box its whole cell, with the indicator centred across it. The
// default delegate gives a cell widget only the text area that the items' padding leaves,
// smaller than the indicator, which then shows cut off: an unticked box all but vanishes.
class TickBoxDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &) const override
    {
        const int indicator = editor->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, editor);
        const int inset = std::max(0, (option.rect.width() - indicator) / 2);
        editor->setGeometry(option.rect.adjusted(inset, 0, 0, 0));
    }
};

} // namespace

// ---------------------------------------------------------------------------------------

LoadingSpinner::LoadingSpinner(QWidget *parent) : QWidget(parent), timer(new QTimer(this))
{
    timer->setObjectName(QStringLiteral("timer"));
    connect(timer, &QTimer::timeout, this, &LoadingSpinner::rotate);
    setMinimumSize(40, 40);
    setMaximumSize(40, 40);
}

void LoadingSpinner::start()
{
    angle = 0;
    timer->start(50);
}

void LoadingSpinner::stop() { timer->stop(); }

void LoadingSpinner::rotate()
{
    angle = (angle + 12) % 360;
    update();
}

void LoadingSpinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double centre_x = width() / 2.0;
    const double centre_y = height() / 2.0;
    const double radius = std::min(width(), height()) / 2.0 - 2;

    painter.save();
    painter.translate(centre_x, centre_y);
    painter.rotate(angle);
    for (int i = 0; i < 12; ++i) {
        const int alpha = static_cast<int>(255 * (1 - i / 12.0));
        painter.setPen(QPen(QColor(25, 118, 210, alpha)));
        painter.drawLine(0, static_cast<int>(5 - radius), 0, static_cast<int>(10 - radius));
        painter.rotate(30);
    }
    painter.restore();
}

// ---------------------------------------------------------------------------------------

ScannerThread::ScannerThread(FileScanner &scanner_, std::string path_, double min_size_)
    : QThread(nullptr), scanner(scanner_), path(std::move(path_)), min_size(min_size_)
{
}

void ScannerThread::run()
{
    int last_whole = -1;
    const auto report = [this, &last_whole](const std::string &current_path, double percent) {
        // The window shows whole numbers only, so the user sees the same with one event
        // per whole percent as with one per child.
        const int whole = static_cast<int>(percent);
        if (whole == last_whole && !current_path.empty())
            return;
        last_whole = whole;
        emit progress(display_name(current_path), percent);
    };
    const std::vector<ScanItem> results =
        scanner.scan_directory(path, report, max_results, min_size);
    emit finished(results);
}

// ---------------------------------------------------------------------------------------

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

MainWindow::~MainWindow() { stop_running_scan(); }

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The walk would otherwise go on after the window is gone, and destroying a QThread
    // whose thread still runs aborts the process.
    stop_running_scan();
    QMainWindow::closeEvent(event);
}

void MainWindow::stop_running_scan()
{
    if (!scan_thread)
        return;
    // Repeated because a walk that has only just started sets its running flag again.
    do {
        scanner.stop_scan();
    } while (!scan_thread->wait(QDeadlineTimer(20)));
}

void MainWindow::init_ui()
{
    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *main_layout = new QVBoxLayout(central);
    main_layout->setSpacing(12);
    main_layout->setContentsMargins(20, 20, 20, 20);

    // Header row
    auto *header_layout = new QHBoxLayout;
    header_layout->addWidget(
        label_with_font(QStringLiteral("Clearloft - Find & Remove Large Files"), 14, true));
    header_layout->addStretch();
    promo_label = new QLabel(promo_html(QStringLiteral(CLEARLOFT_PROMO_URL),
                                        QStringLiteral(CLEARLOFT_PROMO_NAME)));
    promo_label->setObjectName(QStringLiteral("promo_label"));
    promo_label->setTextFormat(Qt::RichText);
    promo_label->setOpenExternalLinks(true);
    QFont promo_font = promo_label->font();
    promo_font.setPointSize(9);
    promo_label->setFont(promo_font);
    header_layout->addWidget(promo_label);
    main_layout->addLayout(header_layout);

    // Path row
    auto *path_layout = new QHBoxLayout;
    auto *folder_label = new QLabel(QStringLiteral("\U0001F4C1 Folder:"));
    folder_label->setMinimumWidth(80);
    path_layout->addWidget(folder_label);
    path_button = new QPushButton(QStringLiteral("Browse..."));
    path_button->setObjectName(QStringLiteral("path_button"));
    path_button->setMinimumWidth(100);
    connect(path_button, &QPushButton::clicked, this, &MainWindow::select_path);
    path_layout->addWidget(path_button);
    selected_path_label = new QLabel(no_folder_text);
    selected_path_label->setObjectName(QStringLiteral("selected_path_label"));
    selected_path_label->setStyleSheet(QStringLiteral("color: #666; padding-left: 10px;"));
    path_layout->addWidget(selected_path_label, 1);
    main_layout->addLayout(path_layout);

    // Settings row
    auto *settings_layout = new QHBoxLayout;
    auto *min_size_label = new QLabel(QStringLiteral("\u2699\uFE0F Min Size (MB):"));
    min_size_label->setMinimumWidth(120);
    settings_layout->addWidget(min_size_label);
    min_size_spinbox = new QSpinBox;
    min_size_spinbox->setObjectName(QStringLiteral("min_size_spinbox"));
    min_size_spinbox->setRange(1, 10000);
    min_size_spinbox->setValue(100);
    min_size_spinbox->setMinimumWidth(80);
    min_size_spinbox->setMaximumWidth(120);
    settings_layout->addWidget(min_size_spinbox);
    settings_layout->addSpacing(20);
    scan_button = new QPushButton(QStringLiteral("\U0001F50D Start Scan"));
    scan_button->setObjectName(QStringLiteral("scan_button"));
    scan_button->setMinimumWidth(120);
    connect(scan_button, &QPushButton::clicked, this, &MainWindow::start_scan);
    settings_layout->addWidget(scan_button);
    settings_layout->addStretch();
    main_layout->addLayout(settings_layout);

    // Progress row
    auto *progress_layout = new QHBoxLayout;
    spinner = new LoadingSpinner;
    spinner->setObjectName(QStringLiteral("spinner"));
    progress_layout->addWidget(spinner);
    progress_bar = new QProgressBar;
    progress_bar->setObjectName(QStringLiteral("progress_bar"));
    progress_bar->setVisible(false);
    progress_bar->setMinimumHeight(8);
    progress_bar->setMaximumHeight(8);
    progress_layout->addWidget(progress_bar, 1);
    progress_label = new QLabel(QStringLiteral("Ready"));
    progress_label->setObjectName(QStringLiteral("progress_label"));
    progress_label->setMinimumWidth(200);
    progress_label->setAlignment(Qt::AlignRight);
    progress_layout->addWidget(progress_label);
    main_layout->addLayout(progress_layout);

    // Results heading row
    auto *heading_layout = new QHBoxLayout;
    heading_layout->addWidget(label_with_font(QStringLiteral("\U0001F4CA Results:"), 11, true));
    heading_layout->addStretch();
    main_layout->addLayout(heading_layout);

    // Results table
    results_table = new QTableWidget;
    results_table->setObjectName(QStringLiteral("results_table"));
    results_table->setColumnCount(5);
    results_table->setHorizontalHeaderLabels({QStringLiteral("\u2713"), QStringLiteral("Name"),
                                              QStringLiteral("Type"), QStringLiteral("Size"),
                                              QStringLiteral("Path")});
    QHeaderView *header = results_table->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Interactive);
    header->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(4, QHeaderView::Stretch);
    results_table->setColumnWidth(0, 40);
    results_table->setColumnWidth(1, 250);
    results_table->setColumnWidth(2, 80);
    results_table->setColumnWidth(3, 100);
    results_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_table->setSelectionMode(QAbstractItemView::MultiSelection);
    results_table->setAlternatingRowColors(true);
    results_table->setItemDelegateForColumn(0, new TickBoxDelegate(results_table));
    results_table->setStyleSheet(QStringLiteral(
        "QTableWidget { border-radius: 4px; } QTableWidget::item { padding: 6px; height: 28px; }"));
    main_layout->addWidget(results_table, 1);

    // Status row
    auto *status_layout = new QHBoxLayout;
    status_label = new QLabel(QStringLiteral("Ready"));
    status_label->setObjectName(QStringLiteral("status_label"));
    status_label->setMinimumHeight(20);
    status_layout->addWidget(status_label);
    status_layout->addSpacing(20);
    select_all_checkbox = new QCheckBox(QStringLiteral("Select All"));
    select_all_checkbox->setObjectName(QStringLiteral("select_all_checkbox"));
    connect(select_all_checkbox, &QCheckBox::stateChanged, this, &MainWindow::toggle_select_all);
    status_layout->addWidget(select_all_checkbox);
    status_layout->addStretch();
    delete_button = new QPushButton(QStringLiteral("\U0001F5D1\uFE0F Delete Selected"));
    delete_button->setObjectName(QStringLiteral("delete_button"));
    delete_button->setMinimumWidth(140);
    delete_button->setEnabled(false);
    connect(delete_button, &QPushButton::clicked, this, &MainWindow::delete_selected);
    status_layout->addWidget(delete_button);
    clear_button = new QPushButton(QStringLiteral("\U0001F504 Clear Results"));
    clear_button->setObjectName(QStringLiteral("clear_button"));
    clear_button->setMinimumWidth(140);
    connect(clear_button, &QPushButton::clicked, this, &MainWindow::clear_results);
    status_layout->addWidget(clear_button);
    coffee_button = new QPushButton(QStringLiteral("\u2615 Buy Me a Coffee"));
    coffee_button->setObjectName(QStringLiteral("coffee_button"));
    coffee_button->setMinimumWidth(160);
    connect(coffee_button, &QPushButton::clicked, this, &MainWindow::open_donation);
    status_layout->addWidget(coffee_button);
    main_layout->addLayout(status_layout);
}

void MainWindow::apply_styles()
{
    // The window's sheet cascades to every widget in it; a widget's own sheet wins where
    // the two conflict, so the two buttons below only swap the blue for their colours.
    setStyleSheet(QStringLiteral(
        "QMainWindow { background-color: #f8f9fa; }\n"
        "QLabel { color: #333; }\n"
        "QSpinBox { border: 1px solid #ddd; border-radius: 4px; padding: 6px;"
        " background-color: white; selection-background-color: #1976d2; }\n"
        "QPushButton { background-color: #1976d2; color: white; border: none;"
        " padding: 10px 20px; border-radius: 6px; font-weight: 600; font-size: 13px; }\n"
        "QPushButton:hover { background-color: #1565c0; }\n"
        "QPushButton:pressed { background-color: #0d47a1; }\n"
        "QPushButton:disabled { background-color: #ccc; color: #999; }\n"
        "QTableWidget { background-color: white; gridline-color: #e8e8e8;"
        " alternate-background-color: #f5f7fa; border: 1px solid #e0e0e0; border-radius: 4px; }\n"
        "QTableWidget::item { padding: 6px; border-bottom: 1px solid #f0f0f0; }\n"
        "QTableWidget::item:selected { background-color: #bbdefb; color: #000; }\n"
        "QHeaderView::section { background-color: #eceff1; color: #333; padding: 8px;"
        " border: none; border-right: 1px solid #bdbdbd; font-weight: 600; }\n"
        "QProgressBar { border: none; border-radius: 4px; background-color: #e0e0e0;"
        " text-align: center; }\n"
        "QProgressBar::chunk { background-color: #1976d2; border-radius: 3px; }\n"
        "QCheckBox { color: #333; spacing: 8px; }\n"
        "QCheckBox::indicator { width: 18px; height: 18px; }\n"
        "QCheckBox::indicator:unchecked { background-color: white; border: 2px solid #bdbdbd;"
        " border-radius: 3px; }\n"
        // A flat blue square: no check mark drawn over it.
        "QCheckBox::indicator:checked { background-color: #1976d2; border: 2px solid #1976d2;"
        " border-radius: 3px; image: url(); }\n"
        // With a border of its own, a spin box gets stray bevel lines from Fusion in place
        // of its arrows; these rules draw plain ones.
        "QSpinBox::up-button, QSpinBox::down-button { border: none; width: 16px; }\n"
        "QSpinBox::up-arrow { image: url(:/clearloft/spin-up.png); }\n"
        "QSpinBox::down-arrow { image: url(:/clearloft/spin-down.png); }\n"
        "QSpinBox::up-arrow:disabled { image: url(:/clearloft/spin-up-disabled.png); }\n"
        "QSpinBox::down-arrow:disabled { image: url(:/clearloft/spin-down-disabled.png); }\n"));

    delete_button->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #d32f2f; color: white; border: none;"
        " padding: 10px 20px; border-radius: 6px; font-weight: 600; font-size: 13px; }\n"
        "QPushButton:hover { background-color: #b71c1c; }\n"
        "QPushButton:pressed { background-color: #7d1f1f; }\n"
        "QPushButton:disabled { background-color: #ccc; color: #999; }\n"));

    // Never disabled, so no disabled rule.
    coffee_button->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #6f4e37; color: white; border: none;"
        " padding: 10px 20px; border-radius: 6px; font-weight: 600; font-size: 13px; }\n"
        "QPushButton:hover { background-color: #5a3d2e; }\n"
        "QPushButton:pressed { background-color: #3d2817; }\n"));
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
    scan_button->setEnabled(false);
    path_button->setEnabled(false);
    min_size_spinbox->setEnabled(false);
    progress_bar->setVisible(true);
    progress_bar->setValue(0);
    spinner->start();
    progress_label->setText(QStringLiteral("Scanning..."));
    status_label->setText(
        QStringLiteral("\U0001F50D Scanning %1...")
            .arg(display_name(std::filesystem::path(path).filename().string())));

    // The previous worker has emitted its results, so its thread is ending or has ended.
    if (scan_thread)
        scan_thread->wait();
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
    scan_button->setEnabled(true);
    path_button->setEnabled(true);
    min_size_spinbox->setEnabled(true);
    spinner->stop();
    progress_bar->setVisible(false);
    status_label->setText(QStringLiteral("\u2713 Found %1 item(s)").arg(results.size()));
    progress_label->setText(QStringLiteral("Complete"));

    fill_table(results);
}

void MainWindow::fill_table(const std::vector<ScanItem> &results)
{
    // Up to 5000 rows, each with a widget of its own. Every change that moves or resizes
    // those widgets while the table can paint marks each one dirty, and the repaint then
    // costs the square of their number; so the rows are laid out once, unseen.
    QHeaderView *header = results_table->horizontalHeader();
    const int columns = header->count();
    std::vector<QHeaderView::ResizeMode> modes;
    for (int c = 0; c < columns; ++c) {
        modes.push_back(header->sectionResizeMode(c));
        header->setSectionResizeMode(c, QHeaderView::Fixed);  // no measuring per row
    }
    results_table->setUpdatesEnabled(false);

    const int rows = static_cast<int>(results.size());
    results_table->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const ScanItem &item = results[static_cast<std::size_t>(row)];

        auto *box = new QCheckBox(results_table->viewport());
        connect(box, &QCheckBox::stateChanged, this,
                [this, row](int state) { on_item_checked(row, state); });
        results_table->setCellWidget(row, 0, box);

        auto *name_item = new QTableWidgetItem(display_name(item.name));
        auto *type_item = new QTableWidgetItem(QString::fromStdString(item.type).toUpper());
        if (item.type == "folder")
            type_item->setForeground(accent_blue);
        auto *size_item = new QTableWidgetItem(QString::fromStdString(item.size_str));
        size_item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const QString path_text = display_name(item.path);
        auto *path_item = new QTableWidgetItem(path_text);
        path_item->setToolTip(path_text);
        path_item->setData(path_role, QByteArray::fromStdString(item.path));

        // What Delete removes is the row's path: an edited cell must never become it.
        for (QTableWidgetItem *cell : {name_item, type_item, size_item, path_item})
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        results_table->setItem(row, 1, name_item);
        results_table->setItem(row, 2, type_item);
        results_table->setItem(row, 3, size_item);
        results_table->setItem(row, 4, path_item);
    }
    results_table->resizeColumnToContents(0);
    results_table->resizeColumnToContents(2);
    results_table->resizeColumnToContents(3);
    for (int c = 0; c < columns; ++c)
        header->setSectionResizeMode(c, modes[static_cast<std::size_t>(c)]);
    results_table->doItemsLayout();  // places every tick box now, while nothing can paint
    results_table->setUpdatesEnabled(true);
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

std::string MainWindow::row_path(int row) const
{
    const QTableWidgetItem *cell = results_table->item(row, 4);
    if (!cell)
        return {};
    return cell->data(path_role).toByteArray().toStdString();
}

void MainWindow::on_item_checked(int, int) { update_selected_items(); }

void MainWindow::update_selected_items()
{
    selected_items.clear();
    const int rows = results_table->rowCount();
    for (int row = 0; row < rows; ++row) {
        const auto *box = qobject_cast<const QCheckBox *>(results_table->cellWidget(row, 0));
        // The bytes the scan found: the shown text of a name that is not valid UTF-8 would
        // encode back to another name, possibly another file's.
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
        if (auto *box = qobject_cast<QCheckBox *>(results_table->cellWidget(row, 0))) {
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
        QStringLiteral("Are you sure you want to delete %1 item(s)?\n\nThis action cannot be undone.")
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
            QMessageBox::warning(this, QStringLiteral("Partial Failure"),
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
