#pragma once
// The tab on show is one the design uses: where a choice (or a load) takes
// the current tab out of use, the first tab still in use comes on show, so
// that no click or key lands in a grid the run does not read.
#include "platform/qt/controls.h"

namespace vorenta {

inline void ShowATabInUse(platform::qt::TabStrip& tab) {
  if (tab.Tab() >= 0 && tab.TabEnabled(tab.Tab())) return;
  for (int i = 0; i < tab.Tabs(); ++i)
    if (tab.TabEnabled(i)) {
      tab.SetTab(i);
      return;
    }
}

}  // namespace vorenta
