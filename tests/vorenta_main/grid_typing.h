#pragma once
// The user's hand on a grid of the main window: the window shown and
// active, the tab of a grid brought to the front, and a cell clicked and
// typed into with the mouse and key events a user makes.
#include <QWidget>

#include "platform/qt/controls.h"
#include "platform/qt/grid.h"

namespace maintest {

// Shows the window and waits until it is the active one.
void ShowActive(QWidget* window);

// Brings the tab that holds `grid` to the front, as the user's click on it.
void ShowTabOf(platform::qt::TabStrip& tab, const platform::qt::Grid& grid);

// Clicks the cell (twice: as the user makes it current and clicks it
// again), waits `delay_ms`, types `keys` to whatever has the focus (a text
// that is not ASCII as the input method gives it: shown as a composition,
// then committed), lets a double click's time pass and ends the entry with
// Return.
void ClickAndType(platform::qt::Grid& g, int row, int col, const char* keys, int delay_ms, int clicks);
void ClickTwiceAndType(platform::qt::Grid& g, int row, int col, const char* keys, int delay_ms);

}  // namespace maintest
