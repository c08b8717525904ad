/*
 * Draws and animates a busy ring from a timer and one shared angle. While the timer runs, each
 * timeout advances the angle and requests a repaint, and painting only reads the angle. Starting
 * and stopping also update the name given to assistive technology.
 */
#include "ui/loading_spinner.h"

#include <QAccessible>
#include <QColor>
#include <QPainter>
#include <QPen>
#include <QTimer>

#include <algorithm>

LoadingSpinner::LoadingSpinner(QWidget *parent) : QWidget(parent), timer(new QTimer(this))
{
    timer->setObjectName(QStringLiteral("timer"));
    connect(timer, &QTimer::timeout, this, &LoadingSpinner::rotate);
    setMinimumSize(40, 40);
    setMaximumSize(40, 40);
    set_accessible_state(false);
}

void LoadingSpinner::start()
{
    angle = 0;
    timer->start(50);
    set_accessible_state(true);
}

void LoadingSpinner::stop()
{
    timer->stop();
    set_accessible_state(false);
}

void LoadingSpinner::set_accessible_state(bool running)
{
    const QString name = running ? tr("Scanning") : tr("Idle");
    // A repeated start() or stop() ends here, so the same state is not announced twice.
    if (name == accessibleName())
        return;
    setAccessibleName(name); // a screen reader hears the change
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void LoadingSpinner::rotate()
{
    // Wraps 348 to 0, so a full turn takes 30 ticks, about 1.5 s.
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
        // Opacity falls from 255 at i = 0 to 21 at i = 11, so no dash vanishes.
        const int alpha = static_cast<int>(255 * (1 - i / 12.0));
        painter.setPen(QPen(QColor(25, 118, 210, alpha)));
        // At 40 x 40 the radius is 18, so the dash spans y = -13 to -8, above the translated
        // centre.
        painter.drawLine(0, static_cast<int>(5 - radius), 0, static_cast<int>(10 - radius));
        painter.rotate(30);
    }
    painter.restore();
}
