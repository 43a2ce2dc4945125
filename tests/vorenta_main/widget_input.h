#pragma once
// The user's mouse and keys on the main window's widgets: a window shown
// and active, the tab of a grid brought to the front, a grid cell clicked
// and typed into, a text box clicked and typed into.
#include <QWidget>

#include "platform/qt/controls.h"
#include "platform/qt/grid.h"

namespace maintest {

// Shows the window and waits until it is active, as the user's window is.
void ShowActive(QWidget* window);

// Brings the tab that holds `grid` to the front, as the user's click on it.
void ShowTabOf(platform::qt::TabStrip& tab, const platform::qt::Grid& grid);

// Clicks the cell (twice when `clicks` is 2: as the user makes it current
// and clicks it again), waits `delay_ms`, types `keys` to whatever has the
// focus (a text that is not ASCII as the input method gives it: shown as a
// composition, then committed), lets a double click's time pass and ends
// the entry with Return.
void ClickAndType(platform::qt::Grid& g, int row, int col, const char* keys, int delay_ms, int clicks);
void ClickTwiceAndType(platform::qt::Grid& g, int row, int col, const char* keys, int delay_ms);

// After a refused entry, whose editor opens again with the typo: Escape,
// as the user gives the typo up and the cell keeps its value.
void GiveUpTypo();

// Clicks the cell and presses Delete, as the user empties a cell.
void ClickAndDelete(platform::qt::Grid& g, int row, int col);

// Clicks into the box, selects its whole text with Ctrl+A and types `keys`
// over it. The entry ends when the focus leaves the box (Tab) or when a
// command stores it.
void ClickAndType(platform::qt::TextBox& box, const char* keys);

}  // namespace maintest
