#include "main/pending_screen.h"

namespace vorenta {

PendingScreen::PendingScreen(QWidget* parent, const std::vector<std::string>& tabs, bool subframes)
    : tab(parent, tabs) {
  tab.Move(120, 1020, 11600, 7700);
  if (!subframes) return;
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i) fra_sgm.Add(i, tab.Page(i)).Move(0, 0, 11500, 7300);
}

}  // namespace vorenta
