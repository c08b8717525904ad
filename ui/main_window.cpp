#include "ui/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "core/scan/shown_rows.h"
#include "ui/file_names.h"
#include "ui/plain_text.h"
#include "ui/platform_words.h"
#include "ui/row_menu.h"
#include "ui/style.h"
#include "ui/translations.h"
#include "ui/window_keys.h"

namespace {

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
    : url_opener([](const QUrl &url) { return QDesktopServices::openUrl(url); }),
      show_in_folder([this](const std::string &path) {
          row_menu::show_in_file_manager(
              this, path, row_menu::UrlOpener([this](const QUrl &url) { return url_opener(url); }));
      }),
      export_file_chooser([this] {
          return QFileDialog::getSaveFileName(this, tr("Export Results"), QDir::homePath(),
                                              tr("CSV (*.csv);;JSON (*.json)"));
      }),
      removal_flow_(*this, *this, results_,
                    {[this] { clear_results(); },
                     [this](bool enabled) { set_removal_enabled(enabled); },
                     [this] { update_selected_items(); },
                     [this](bool to_trash) { return to_trash ? trasher : remover; }})
{
    qRegisterMetaType<ScanItem>();
    qRegisterMetaType<std::vector<ScanItem>>();
    qRegisterMetaType<std::vector<RemovalOutcome>>();

    setWindowTitle(tr("Clearloft - Large File Detector"));
    setGeometry(100, 100, 1400, 800);
    setMinimumSize(1000, 600);
    fit_to_screen(QGuiApplication::primaryScreen());
    init_ui();
    apply_styles();
    // When the window is narrow the texts on the left of the status row wrap; its buttons never
    // shrink below what shows their whole text in the style just applied.
    for (QPushButton *whole : {trash_button, delete_button, clear_button, coffee_button})
        whole->setMinimumWidth(std::max(whole->minimumWidth(), whole->sizeHint().width()));
    window_keys::set_up(
        *this, *this,
        {[this] { stop_scan_clicked(); }, [this] { toggle_select_all(Qt::Checked); },
         [this](int row) { toggle_row_tick(row); }, [this](int row) { enter_row(row); },
         [this](bool to_trash) {
             removal_flow_.run_on_keys(to_trash ? RemovalFlow::Entry::trash_selected
                                                : RemovalFlow::Entry::delete_selected);
         }});
    // Another language's texts may be longer than the English ones the buttons' widths are
    // made for: each button is then as wide as its text, and the window's smallest size the
    // one at which every control shows its whole text.
    if (translations::installed()) {
        ensurePolished(); // the buttons' hints with the style sheet's padding
        for (QAbstractButton *button : findChildren<QAbstractButton *>())
            button->setMinimumWidth(std::max(button->minimumWidth(), button->sizeHint().width()));
        // So are the labels given a width of their own.
        for (QLabel *label : findChildren<QLabel *>())
            if (label->minimumWidth() > 0 && !label->wordWrap())
                label->setMinimumWidth(std::max(label->minimumWidth(), label->sizeHint().width()));
        // The status line and the selection's summary wrap; room for their longest words.
        const QString status = status_label->text();
        status_label->setText(tr("Stopped: %n item(s) found", nullptr, 5000));
        selection_size_label->setText(tr("%1 selected, frees %2 on disk")
                                          .arg(translations::size_text(1000ull << 30),
                                               translations::size_text(1000ull << 30)));
        setMinimumWidth(std::max(minimumWidth(), centralWidget()->minimumSizeHint().width()));
        status_label->setText(status);
        selection_size_label->clear();
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent *event)
{
    // No one waits for the results once the window is gone.
    if (scan_thread)
        scan_thread->request_stop();
    if (removal_flow_.running())
        removal_flow_.abandon();
    QMainWindow::closeEvent(event);
}

bool MainWindow::scan_ended_within(int timeout_ms)
{
    return !scan_thread || scan_thread->wait(QDeadlineTimer(timeout_ms));
}

bool MainWindow::removal_ended_within(int timeout_ms)
{
    return removal_flow_.ended_within(timeout_ms);
}

int run_window(QApplication &app, MainWindow &window)
{
    const int code = app.exec();
    // The window is gone and the walk was asked to stop. A walk that does not end is blocked
    // in a system call no stop request reaches; waiting for it would keep a process nobody
    // can see, so end it here, its threads with it.
    const QDeadlineTimer deadline(2000);
    if (!window.scan_ended_within(int(deadline.remainingTime())) ||
        !window.removal_ended_within(int(deadline.remainingTime()))) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

void MainWindow::fit_to_screen(const QScreen *screen)
{
    if (!screen)
        return;
    // The frame is known once the window is shown; until then it counts as none.
    const QMargins frame(geometry().left() - frameGeometry().left(),
                         geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    const QRect area = screen->availableGeometry() - frame;
    if (area.contains(geometry()))
        return;
    // A smaller screen: the window opens inside its free area, and may be made as small as
    // that area, the rows laying themselves out to fit (the status row's texts wrap).
    setMinimumSize(minimumSize().boundedTo(area.size()));
    const QSize size = this->size().boundedTo(area.size());
    const int x = std::clamp(geometry().x(), area.left(), area.right() + 1 - size.width());
    const int y = std::clamp(geometry().y(), area.top(), area.bottom() + 1 - size.height());
    setGeometry(QRect(QPoint(x, y), size));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Again with the frame the window system has put around it.
    if (!event->spontaneous() && !fitted_with_frame_) {
        fitted_with_frame_ = true;
        fit_to_screen(screen());
    }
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
    row->addWidget(label_with_font(tr("Clearloft - Find & Remove Large Files"), 14, true));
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
    row->addWidget(label_with_width(tr("📁 Folder:"), 80));
    path_button = button(tr("Browse..."), "path_button", 100);
    connect(path_button, &QPushButton::clicked, this, &MainWindow::select_path);
    row->addWidget(path_button);
    up_button = button(tr("Up"), "up_button", 60);
    up_button->setEnabled(false);
    connect(up_button, &QPushButton::clicked, this, &MainWindow::go_up);
    row->addWidget(up_button);
    selected_path_label = named(new PathLabel, "selected_path_label");
    folder_ = std::make_unique<ShownFolder>(selected_path_label);
    selected_path_label->setStyleSheet(style::sheet(QStringLiteral("path_label")));
    row->addWidget(selected_path_label, 1);
    rows->addLayout(row);
}

void MainWindow::add_settings_row(QBoxLayout *rows)
{
    auto *scan = new QHBoxLayout;
    auto *scope = new QHBoxLayout;
    auto *row = scan;
    row->addWidget(label_with_width(tr("⚙️ Min Size (MB):"), 120));
    min_size_spinbox = named(new QSpinBox, "min_size_spinbox");
    min_size_spinbox->setRange(1, 10000);
    min_size_spinbox->setValue(100);
    min_size_spinbox->setMinimumWidth(80);
    min_size_spinbox->setMaximumWidth(120);
    row->addWidget(min_size_spinbox);
    row->addSpacing(20);
    scan_button = button(tr("🔍 Start Scan"), "scan_button", 120);
    connect(scan_button, &QPushButton::clicked, this, &MainWindow::start_scan);
    row->addWidget(scan_button);
    stop_button = button(tr("Stop"), "stop_button", 80);
    stop_button->setEnabled(false);
    connect(stop_button, &QPushButton::clicked, this, &MainWindow::stop_scan_clicked);
    row->addWidget(stop_button);
    row->addSpacing(20);
    row->addStretch(); // for when the check boxes are on a line of their own
    row = scope;
    one_filesystem_checkbox =
        named(new QCheckBox(tr("Stay on this file system")), "one_filesystem_checkbox");
    row->addWidget(one_filesystem_checkbox);
    if (platform_words::offers_stay_on_file_system())
        row->addSpacing(20);
    else
        one_filesystem_checkbox->hide();
    all_levels_checkbox = named(new QCheckBox(tr("Count every level")), "all_levels_checkbox");
    all_levels_checkbox->setToolTip(
        tr("Show sizes that count the files at every depth, not only ten levels down"));
    // Both sizes came with the scan: the table is drawn again, nothing is scanned.
    connect(all_levels_checkbox, &QCheckBox::toggled, this, [this] { show_results(); });
    connect(&results_, &ScanResults::rows_replaced, this, &MainWindow::show_rows);
    connect(&results_, &ScanResults::rows_removed, this, &MainWindow::rows_removed);
    row->addWidget(all_levels_checkbox);
    row->addStretch();
    add_folding_row(rows, scan, scope, 0, 1);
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
    activity_label = named(new QLabel, "activity_label");
    activity_label->setTextFormat(Qt::PlainText); // it names the child being measured
    // Room for the usual text, so that the bar beside it does not jump as the counts grow.
    activity_label->setMinimumWidth(380);
    activity_label->setVisible(false);
    row->addWidget(activity_label);
    activity_timer = named(new QTimer(this), "activity_timer");
    activity_timer->setInterval(100);
    connect(activity_timer, &QTimer::timeout, this, &MainWindow::refresh_activity);
    progress_label = named(new QLabel(tr("Ready")), "progress_label");
    progress_label->setMinimumWidth(200);
    progress_label->setAlignment(Qt::AlignRight);
    row->addWidget(progress_label);
    rows->addLayout(row);
}

void MainWindow::add_results(QBoxLayout *rows)
{
    auto *heading = new QHBoxLayout;
    heading->addWidget(label_with_font(tr("📊 Results:"), 11, true));
    heading->addSpacing(12);
    // Its row gives it the room the others leave; it prefers no more, so that the drop-down
    // beside it keeps its width.
    notice_label = named(new WrappedLabel(40), "notice_label");
    notice_label->setStyleSheet(style::sheet(QStringLiteral("notice_label")));
    notices_ = std::make_unique<Notices>(notice_label);
    // The rest of the row, for as many lines as the notices take.
    heading->addWidget(notice_label, 1);
    heading->addSpacing(12);
    history_label = named(new QLabel(tr("Compare with:")), "history_label");
    history_label->setVisible(false);
    heading->addWidget(history_label);
    history_combo = named(new QComboBox, "history_combo");
    heading->addWidget(history_combo);
    heading->addStretch();
    rows->addLayout(heading);

    results_table = named(new QTableWidget, "results_table");
    results::set_up(*results_table);
    history = new ScanHistory(
        results_table, history_combo, results_,
        [this](QCheckBox *box, int index) { connect_box(box, index); }, this);
    history_label->setBuddy(history_combo);
    connect(history, &ScanHistory::changed, this, [this] {
        notices_->show_history(history->notices(), history->details());
        history_label->setVisible(!history_combo->isHidden());
        // Rows that grew below the minimum come and go with the comparison.
        if (!selected_items.empty())
            update_selected_items();
        show_found_count();
    });
    QHeaderView *header = results_table->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this, &MainWindow::show_header_menu);
    connect(results_table, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { enter_row(row); });
    results_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(results_table, &QWidget::customContextMenuRequested, this, &MainWindow::show_row_menu);
    // The selection keeps the order the rows stand in, also after a click on a header.
    connect(results_table->model(), &QAbstractItemModel::layoutChanged, this, [this] {
        if (!selected_items.empty())
            update_selected_items();
    });
    rows->addWidget(results_table, 1);
}

void MainWindow::add_status_row(QBoxLayout *rows)
{
    auto *texts = new QHBoxLayout;
    auto *buttons = new QHBoxLayout;
    auto *row = texts;
    status_label = named(new WrappedLabel, "status_label");
    status_label->setText(tr("Ready"));
    status_label->setMinimumHeight(20);
    // On a narrow window the texts take two lines rather than pushing the buttons out, and a
    // long name in the status as many as it needs.
    row->addWidget(status_label);
    selection_size_label = named(new WrappedLabel, "selection_size_label");
    row->addWidget(selection_size_label);
    row->addSpacing(20);
    select_all_checkbox = named(new QCheckBox(tr("Select All")), "select_all_checkbox");
    connect(select_all_checkbox, &QCheckBox::stateChanged, this, &MainWindow::toggle_select_all);
    row->addWidget(select_all_checkbox);
    row->addStretch();
    row = buttons;
    row->addStretch();
    trash_button = button(tr("Move to Trash"), "trash_button", 140);
    trash_button->setEnabled(false);
    connect(trash_button, &QPushButton::clicked, this, &MainWindow::trash_selected);
    row->addWidget(trash_button);
    delete_button = button(tr("🗑️ Delete Selected"), "delete_button", 140);
    delete_button->setEnabled(false);
    connect(delete_button, &QPushButton::clicked, this, &MainWindow::delete_selected);
    row->addWidget(delete_button);
    clear_button = button(tr("🔄 Clear Results"), "clear_button", 140);
    connect(clear_button, &QPushButton::clicked, this, &MainWindow::clear_results);
    row->addWidget(clear_button);
    coffee_button = button(tr("☕ Buy Me a Coffee"), "coffee_button", 160);
    connect(coffee_button, &QPushButton::clicked, this, &MainWindow::open_donation);
    row->addWidget(coffee_button);
    add_folding_row(rows, texts, buttons, 1, 0);
}

void MainWindow::add_folding_row(QBoxLayout *rows, QBoxLayout *first, QBoxLayout *second,
                                 int stretch_first, int stretch_second)
{
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight);
    row->addLayout(first, stretch_first);
    row->addLayout(second, stretch_second);
    rows->addLayout(row);
    folding_rows_.push_back({row, first, second});
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The central widget has its new size by now. A language with long texts may make a row
    // wider than a small screen; its second part then goes below the first rather than over
    // it.
    const QMargins margins = centralWidget()->layout()->contentsMargins();
    const int room = centralWidget()->width() - margins.left() - margins.right();
    bool folded = false;
    for (const FoldingRow &folding : folding_rows_) {
        const int one_line = folding.first->minimumSize().width() + folding.row->spacing() +
            folding.second->minimumSize().width();
        const auto direction = room >= one_line ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (folding.row->direction() != direction) {
            folding.row->setDirection(direction);
            folded = true;
        }
    }
    // Laid out at once, as for any other resize, not on the next turn of the event loop.
    if (folded)
        centralWidget()->layout()->activate();
}

void MainWindow::apply_styles()
{
    setStyleSheet(style::sheet(QStringLiteral("window")));
    delete_button->setStyleSheet(style::sheet(QStringLiteral("delete_button")));
    coffee_button->setStyleSheet(style::sheet(QStringLiteral("coffee_button")));
}

QString MainWindow::promo_html(const QString &url, const QString &name)
{
    const QString link =
        QStringLiteral("<a href=\"%1\" style=\"color: #1976d2; text-decoration: none;\">%2</a>")
            .arg(url.toHtmlEscaped(), name.toHtmlEscaped());
    return tr("Please visit %1 for more tools like this.").toHtmlEscaped().arg(link);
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
        this, tr("Select Drive or Folder to Scan"), QDir::homePath());
    if (!folder.isEmpty()) {
        folder_->show(path_bytes(folder));
        update_up_button();
        // What the last scan could not show or read is about another folder.
        notices_->clear();
    }
}

void MainWindow::update_up_button()
{
    up_button->setEnabled(scan_button->isEnabled() && folder_->chosen() &&
                          !folder_->parent().empty());
}

std::string MainWindow::parent_folder(const std::string &folder)
{
    return ShownFolder::parent_of(folder);
}

void MainWindow::scan_folder(const std::string &folder)
{
    std::error_code error;
    if (!std::filesystem::exists(fs_path(folder), error)) {
        plain_message(this, QMessageBox::Warning, tr("Error"),
                      tr("Path does not exist: %1").arg(display_name(folder)));
        return;
    }
    folder_->show(folder);
    update_up_button();
    start_scan();
}

void MainWindow::go_up()
{
    if (!folder_->chosen())
        return;
    const std::string here = folder_->folder();
    const std::string above = ShownFolder::parent_of(here);
    if (above.empty())
        return;
    scan_folder(above);
    if (!scan_button->isEnabled()) // the scan started
        folder_->left = here;
}

void MainWindow::enter_row(int row)
{
    const ScanItem *found = results_.item(results_.index_of(row_path(row)));
    if (!found || !results::row_is_folder(*results_table, row))
        return;
    // Reached from the folder scanned, never through a link: as root over a folder others can
    // write, the row may lead somewhere else by now.
    const ScanItem &item = *found;
    clearloft::UniqueHandle opened = FileScanner::open_scanned_folder(results_.folder(), item);
    if (!opened) {
        notices_->add(tr("%1 changed since the scan").arg(display_name(item.name)));
        return;
    }
    folder_->show(item.path, std::make_shared<const clearloft::UniqueHandle>(std::move(opened)));
    update_up_button();
    start_scan();
}

void MainWindow::toggle_row_tick(int row)
{
    if (QCheckBox *box = results::tick_box(*results_table, row))
        box->toggle();
}

void MainWindow::show_row_menu(const QPoint &pos)
{
    const int row = results_table->rowAt(pos.y());
    if (row < 0)
        return;
    const row_menu::Actions actions{[this](const QUrl &url) { url_opener(url); },
                                    [this](const std::string &path) { show_in_folder(path); },
                                    [this](const std::string &path, bool to_trash) {
                                        removal_flow_.run(to_trash ? RemovalFlow::Entry::trash_row
                                                                   : RemovalFlow::Entry::delete_row,
                                                          path);
                                    }};
    QMenu *menu =
        row_menu::make(this, row_path(row), results::row_is_folder(*results_table, row), actions);
    menu->popup(results_table->viewport()->mapToGlobal(pos));
}

void MainWindow::show_header_menu(const QPoint &pos)
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *action = menu->addAction(tr("Export..."));
    action->setObjectName(QStringLiteral("export_action"));
    action->setEnabled(results_table->rowCount() > 0);
    // Queued, like the row menu's: the menu is gone before the file dialog opens.
    connect(
        action, &QAction::triggered, this,
        [this] {
            const QString file = export_file_chooser();
            if (!file.isEmpty())
                export_results(file);
        },
        Qt::QueuedConnection);
    menu->popup(results_table->horizontalHeader()->mapToGlobal(pos));
}

void MainWindow::export_results(const QString &file)
{
    const QString error = export_table(file, *results_table, results_);
    if (!error.isEmpty())
        plain_message(this, QMessageBox::Warning, tr("Error"),
                      tr("Could not save %1: %2").arg(file, error));
}

void MainWindow::open_donation()
{
    url_opener(donation_url(QStringLiteral(CLEARLOFT_DONATION_HOST),
                            QStringLiteral(CLEARLOFT_DONATION_ACCOUNT)));
}

void MainWindow::show_scan_running(bool running)
{
    // Stop first: the keyboard leaves a control disabled here for the next one that takes
    // it, and that is Stop rather than a check box that Space would toggle.
    if (running)
        stop_button->setEnabled(true);
    for (QWidget *control :
         {static_cast<QWidget *>(scan_button), static_cast<QWidget *>(path_button),
          static_cast<QWidget *>(min_size_spinbox)})
        control->setEnabled(!running);
    update_up_button();
    stop_button->setEnabled(running);
    one_filesystem_checkbox->setEnabled(!running);
    progress_bar->setVisible(running);
    activity_label->clear();
    activity_label->setVisible(running);
    if (running) {
        spinner->start();
        activity_timer->start();
    } else {
        spinner->stop();
        activity_timer->stop();
    }
}

void MainWindow::start_scan()
{
    const QString path_text = selected_path_label->text();
    if (!folder_->chosen()) {
        QMessageBox::warning(this, tr("Error"), tr("Please select a folder first"));
        return;
    }
    const std::string path = folder_->folder();
    std::shared_ptr<const clearloft::UniqueHandle> opened = folder_->opened();
    std::error_code error;
    if (!opened && !std::filesystem::exists(fs_path(path), error)) {
        plain_message(this, QMessageBox::Warning, tr("Error"),
                      tr("Path does not exist: %1").arg(path_text));
        return;
    }
    const double min_size = min_size_spinbox->value();

    clear_results();
    progress_bar->setValue(0);
    folder_->left.clear();
    // Where the keyboard was: the controls that had it are disabled while the scan runs, and
    // it goes back there when the results come.
    focus_before_scan_ = QApplication::focusWidget();
    show_scan_running(true);
    focus_during_scan_ = QApplication::focusWidget();
    progress_label->setText(tr("Scanning..."));
    status_label->setText(tr("🔍 Scanning %1...").arg(display_name(last_component(path))));

    // The previous worker has handed over its results; replacing it waits for its thread
    // to wind down.
    scan_thread = std::make_unique<ScannerThread>(scanner, path, min_size);
    scan_thread->one_file_system = one_filesystem_checkbox->isChecked();
    scan_thread->folder = std::move(opened);
    connect(scan_thread.get(), &ScannerThread::progress, this, &MainWindow::update_progress);
    connect(scan_thread.get(), &ScannerThread::finished, this, &MainWindow::scan_finished);
    scan_thread->start();
}

void MainWindow::update_progress(const QString &, double progress)
{
    const int whole = static_cast<int>(progress);
    progress_bar->setValue(whole);
    progress_label->setText(tr("%1%").arg(whole));
}

void MainWindow::scan_finished(const std::vector<ScanItem> &results)
{
    // Unless the person took the keyboard elsewhere meanwhile.
    const bool give_focus_back =
        focus_before_scan_ && QApplication::focusWidget() == focus_during_scan_.data();
    show_scan_running(false);
    const bool stopped = scan_thread && scan_thread->report.stopped;
    progress_label->setText(stopped ? tr("Stopped") : tr("Complete"));
    const std::uint64_t min_bytes = scan_thread
        ? static_cast<std::uint64_t>(std::ceil(scan_thread->min_size * FileScanner::bytes_per_mb))
        : 0;
    // Drawn by show_rows() as the results take the scan.
    results_.set_scan(results, scan_thread ? scan_thread->report : ScanReport{}, min_bytes,
                      scan_thread ? scan_thread->scanned_folder : ScannedFolder{});
    // The rows shown, by the size shown: the scan kept those either size asks for. The count
    // follows the rows as they come and go (the other size, a comparison's, a removal).
    found_stopped_ = stopped;
    show_found_count(true);
    // After Up, the folder just left is where the keyboard goes on from.
    const int left = results::row_of_path(*results_table, folder_->left);
    if (left >= 0) {
        results_table->selectionModel()->setCurrentIndex(
            results_table->model()->index(left, results::name_column),
            QItemSelectionModel::NoUpdate);
        results_table->scrollTo(results_table->currentIndex());
    }
    if (give_focus_back) {
        QWidget *back = focus_before_scan_;
        // The table takes it back once it has rows to be in.
        if (back == results_table && results_table->rowCount() == 0)
            back = scan_button;
        if (back->isEnabled() && back->isVisible())
            back->setFocus(Qt::OtherFocusReason);
    }
    focus_before_scan_ = nullptr;
    // Kept and compared once the rows are shown; a stopped scan measured only part.
    if (scan_thread && !scan_thread->report.stopped && scan_thread->report.root_error.empty())
        history->scan_shown(results_.folder(), results_.min_bytes(),
                            std::move(scan_thread->children), {scan_thread->one_file_system},
                            results_.report().unreadable_count > 0);
}

// The rows the results make are the ones the scan keeps.
static_assert(ScanResults::max_rows == ScannerThread::max_results);

void MainWindow::show_results()
{
    // Both sizes came with the scan: the rows are made again, nothing is scanned.
    results_.set_size_choice(all_levels_checkbox->isChecked() ? SizeChoice::every_level
                                                              : SizeChoice::ten_levels);
}

void MainWindow::connect_box(QCheckBox *box, int index)
{
    connect(box, &QCheckBox::stateChanged, this, [this, index](int state) {
        results_.set_ticked(index, state == Qt::Checked);
        on_item_checked(index, state);
    });
}

void MainWindow::show_rows()
{
    if (!results_.scanned().empty())
        load_protected_items();
    results::fill(
        *results_table, results_.items(),
        [this](QCheckBox *box, int index) { connect_box(box, index); }, results_.every_level());
    history->rows_refilled();
    for (const auto &[path, type] : results_.mount_points()) {
        const int row = results::row_of_path(*results_table, path);
        if (QTableWidgetItem *cell =
                row >= 0 ? results_table->item(row, results::type_column) : nullptr)
            // The type is the mount's own word (a FUSE mount names its own), shown as written.
            cell->setToolTip(plain_tool_tip(
                tr("mount point: %1")
                    .arg(type.empty() ? tr("unknown file system") : QString::fromStdString(type))));
    }
    // Ticks stay on the items still shown.
    if (!selected_items.empty()) {
        results::show_ticks(*results_table,
                            [this](const std::string &path) { return results_.ticked(path); });
        update_selected_items();
    }
    show_found_count();
    if (!results_.has_scan())
        return; // no scan to speak of
    const ScanResults::Figures figures = results_.figures();
    notices_->show_scan(results_.report(), results_.items().size(),
                        display_name(results_.folder().path), figures.qualifying, figures.deeper,
                        figures.more_all_levels);
}

void MainWindow::rows_removed(const std::unordered_set<std::string> &paths)
{
    results::remove_rows(*results_table, paths);
    show_found_count();
}

void MainWindow::show_found_count(bool scan_ended)
{
    // Later only while the status still says what the scan found: a selection's count or a
    // removal's outcome stays.
    if (!scan_ended && (found_status_.isEmpty() || status_label->text() != found_status_))
        return;
    const int found = results_table->rowCount();
    found_status_ = found_stopped_ ? tr("Stopped: %n item(s) found", nullptr, found)
                                   : tr("✓ Found %n item(s)", nullptr, found);
    status_label->setText(found_status_);
}

void MainWindow::clear_results()
{
    results_table->setRowCount(0);
    results_.clear();
    selection_size_label->clear();
    found_status_.clear();
    {
        const QSignalBlocker blocker(select_all_checkbox);
        select_all_checkbox->setChecked(false);
    }
    set_removal_enabled(false);
    status_label->setText(tr("Ready"));
    notices_->clear();
    history->clear();
    history_label->setVisible(false);
}

void MainWindow::stop_scan_clicked()
{
    if (!scan_thread || !stop_button->isEnabled())
        return;
    scan_thread->request_stop();
    const bool had_focus = stop_button->hasFocus();
    stop_button->setEnabled(false);
    // The keyboard moved on by itself from the button just disabled: it still goes back to
    // where the scan was started, Start Scan when nothing had it then.
    if (had_focus) {
        focus_during_scan_ = QApplication::focusWidget();
        if (!focus_before_scan_)
            focus_before_scan_ = scan_button;
    }
    progress_label->setText(tr("Stopping..."));
}

void MainWindow::refresh_activity()
{
    if (!scan_thread)
        return;
    const std::string child = scan_thread->activity.child();
    if (child.empty())
        return;
    // Grouped as the window's language writes numbers, like the sizes.
    const QLocale grouping = translations::number_locale();
    activity_label->setText(
        tr("Measuring %1: %2 files, %3 so far")
            .arg(display_name(child),
                 grouping.toString(static_cast<qulonglong>(scan_thread->activity.files())),
                 translations::size_text(scan_thread->activity.bytes())));
}

std::string MainWindow::row_path(int row) const { return results::row_path(*results_table, row); }

void MainWindow::on_item_checked(int, int) { update_selected_items(); }

void MainWindow::update_selected_items()
{
    results_.order_selection(results::row_paths(*results_table));
    results::sync_tick_cells(*results_table);
    set_removal_enabled(!selected_items.empty());
    status_label->setText(tr("%n item(s) selected", nullptr, int(selected_items.size())));
    show_selection_summary();
}

void MainWindow::show_selection_summary()
{
    if (selected_items.empty())
        selection_size_label->clear();
    else
        selection_size_label->setText(
            tr("%1 selected, frees %2 on disk")
                .arg(translations::size_text(results_.selection_size()),
                     translations::size_text(results_.selection_frees())));
}

void MainWindow::load_protected_items()
{
    if (results_.protected_items() || protected_items_loader_.joinable())
        return;
    // Some 150,000 paths of package lists: a few hundred milliseconds, not for the GUI thread.
    protected_items_loader_ = std::jthread([this] {
        auto loaded = std::make_shared<ProtectedItems>(ProtectedItems::load());
        QMetaObject::invokeMethod(
            this,
            [this, loaded] {
                results_.set_protected_items(*loaded);
                // Only the figure: a removal under way keeps its status and its buttons.
                show_selection_summary();
            },
            Qt::QueuedConnection);
    });
}

std::uint64_t MainWindow::frees_on_disk_of(const std::vector<std::string> &paths) const
{
    return results_.frees_on_disk_of(paths);
}

QString MainWindow::frees_sentence(std::uint64_t bytes, bool to_trash)
{
    return ::frees_sentence(bytes, to_trash);
}

void MainWindow::toggle_select_all(int state)
{
    results_.tick_all(state == Qt::Checked);
    results::show_ticks(*results_table,
                        [this](const std::string &path) { return results_.ticked(path); });
    update_selected_items();
}

void MainWindow::set_removal_enabled(bool enabled)
{
    trash_button->setEnabled(enabled);
    delete_button->setEnabled(enabled);
}

void MainWindow::delete_selected() { removal_flow_.run(RemovalFlow::Entry::delete_selected); }

void MainWindow::trash_selected() { removal_flow_.run(RemovalFlow::Entry::trash_selected); }
