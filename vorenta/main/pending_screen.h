#pragma once
// A data screen whose controls are not built yet: its tab container with the
// tabs of the screen and one empty sub-frame per tab, so the main window can
// switch to it, change its tabs and call its (still empty) load and store
// operations. Each screen replaces its holder when it is built.
#include <QWidget>
#include <string>
#include <vector>

#include "platform/qt/controls.h"

namespace vorenta {

class PendingScreen {
 public:
  // `subframes`: one sub-frame per tab, or none for a single-page screen.
  PendingScreen(QWidget* parent, const std::vector<std::string>& tabs, bool subframes);
  PendingScreen(const PendingScreen&) = delete;
  PendingScreen& operator=(const PendingScreen&) = delete;

  platform::qt::TabStrip tab;
  platform::qt::ControlArray<platform::qt::Frame> fra_sgm;
};

}  // namespace vorenta
