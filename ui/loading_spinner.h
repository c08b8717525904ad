#pragma once
// The busy indicator of the progress row.

#include <QWidget>

class QPaintEvent;
class QTimer;

// A ring of twelve fading dashes, 40 x 40, that turns clockwise while a scan runs. Its
// accessible name says which: "Scanning" or "Idle".
class LoadingSpinner : public QWidget {
    Q_OBJECT
public:
    explicit LoadingSpinner(QWidget *parent = nullptr);

    // Restarts from angle 0, turning 12 degrees every 50 ms.
    void start();
    // Stands still at the current angle; harmless when already stopped.
    void stop();

    int angle = 0;           // degrees of the brightest dash clockwise from straight up
    QTimer *timer = nullptr; // owned by the spinner

public slots:
    void rotate();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void set_accessible_state(bool running);
};
