#pragma once
// How the window is reached without a mouse and what a screen reader hears of it: the order
// Tab walks, the keys a desktop user expects (each named in its control's tool tip), the
// keys of the results table, and the accessible names and descriptions the texts on screen
// do not already give.

#include <QObject>
#include <QKeySequence>
#include <QString>

class MainWindow;
class QWidget;

namespace window_keys {

// Sets all of it up on a window whose widgets exist; called once by its constructor.
//   Tab / Shift+Tab   Browse, Up, Min Size, Start Scan, Stop, the check boxes, the table,
//                     Select All, Move to Trash, Delete Selected, Clear Results, the donation
//                     button (controls that take no input are passed over)
//   Ctrl+O            Browse
//   F5, Ctrl+R        Start Scan: scans the folder shown
//   Ctrl+A            ticks every row, as ticking Select All does
//   in the table      arrows move, Space ticks the row, Enter opens its folder,
//                     Menu or Shift+F10 opens its menu
// Escape (Stop), Alt+Up (Up), Delete (Move to Trash) and Shift+Delete (Delete Selected) are
// the window's own.
void set_up(MainWindow &window);

// A key combination as this desktop writes it in the window's language ("Ctrl+O", "Strg+O").
QString key_text(QKeySequence keys);

} // namespace window_keys
