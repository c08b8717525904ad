// The window's rows of widgets, top to bottom, as MainWindow builds them once: which widget
// stands where, its first state, the signal it sends, and how a row folds on a narrow window;
// the window's style sheets and where it opens on its screen.

#include "ui/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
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

#include "ui/platform_words.h"
#include "ui/style.h"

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
    add_views(heading, rows);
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
