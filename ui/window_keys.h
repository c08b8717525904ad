#pragma once
// How the window is reached without a mouse and what a screen reader hears of it: the order
// Tab walks, the keys a desktop user expects (each named in its control's tool tip), the
// keys of the results table, and the accessible names and descriptions the texts on screen
// do not already give.

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <functional>

#include "ui/window_widgets.h"

class QWidget;

namespace window_keys {

// What the keys ask of the window, beyond clicking its buttons.
struct Actions {
    std::function<void()> stop_scan;              // Escape
    std::function<void()> tick_all;               // Ctrl+A while Select All is ticked already
    std::function<void(int row)> toggle_row_tick; // Space in the table
    std::function<void(int row)> enter_row;       // Enter in the table
    // Delete (to the trash) and Shift+Delete (for good): the ticked rows, or when none is
    // ticked the highlighted ones.
    std::function<void(bool to_trash)> remove;
};

// Sets all of it up on `window`, whose `widgets` exist; called once by its constructor.
//   Tab / Shift+Tab   Browse, Up, Min Size, Start Scan, Stop, the check boxes, the table,
//                     Select All, Move to Trash, Delete Selected, Clear Results, the donation
//                     button (controls that take no input are passed over)
//   Ctrl+O            Browse
//   F5, Ctrl+R        Start Scan: scans the folder shown
//   Ctrl+A            ticks every row, as ticking Select All does
//   in the table      arrows move, Space ticks the row, Enter opens its folder,
//                     Menu or Shift+F10 opens its menu
//   Escape            Stop
//   Alt+Up            Up
//   Delete            Move to Trash, Shift+Delete Delete Selected: on the ticked rows, or when
//                     none is ticked on the highlighted ones
void set_up(QWidget &window, const WindowWidgets &widgets, const Actions &actions);

// A key combination as this desktop writes it in the window's language ("Ctrl+O", "Strg+O").
QString key_text(QKeySequence keys);

} // namespace window_keys
