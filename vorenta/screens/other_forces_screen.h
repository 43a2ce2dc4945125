#pragma once
// The 他外力 screen (screen 6 of the main window): up to five further
// horizontal forces on the wall in the permanent state and five in the
// variable state, each with a name, a direction, a force and a height of
// action, in the two grids of the single tab "その他の外力" of tab_gm(6).
//
// The screen keeps no data of its own: set_gairyoku_jk sets up and fills
// both grids from PermanentOtherForces and VariableOtherForces,
// put_gairyoku_jk reads all five rows of each back. While the completed
// state, which takes the forces, is studied, a row that holds values without
// its force or height (or with a force of 0 or below) refuses the store,
// naming the row; nothing is stored then. The frames also hold the controls
// of an older list-style entry, hidden and without handlers.
#include <QWidget>

#include "data/design_data.h"
#include "platform/qt/controls.h"
#include "platform/qt/grid.h"
#include "screens/screen_host.h"

namespace vorenta {

class OtherForcesScreen {
 public:
  // `parent` holds the screen's tab control tab_gm(6). The screen shows no
  // hints; `host` is taken for the same shape as the other screens.
  OtherForcesScreen(QWidget* parent, ScreenHost& host);
  OtherForcesScreen(const OtherForcesScreen&) = delete;
  OtherForcesScreen& operator=(const OtherForcesScreen&) = delete;

  // Load and store.
  void set_gairyoku_jk();
  // False, with nothing stored, when a row is refused.
  bool put_gairyoku_jk();

  // Controls, named as the main window names them.
  platform::qt::ControlArray<platform::qt::TabStrip> tab_gm;      // element 6
  platform::qt::ControlArray<platform::qt::Frame> fra_gm17;       // 0 permanent, 1 variable
  platform::qt::ControlArray<platform::qt::Grid> zubflg_sonota_gairyoku;  // 0 permanent, 1 variable
  platform::qt::ControlArray<platform::qt::CommandButton> cmdHelp;        // 21
  // The older list-style entry, per frame k: list lst_gm17(k); name, force
  // and height texts txt_gm17(3k..3k+2); options opt_gm17(2k) "主働" and
  // (2k+1) "受働"; buttons cmd_gm17(3k..3k+2) "追加", "挿入", "削除"; column
  // headings lbl_gm17(4k..4k+3). Never shown.
  platform::qt::ControlArray<platform::qt::ListBox> lst_gm17;
  platform::qt::ControlArray<platform::qt::TextBox> txt_gm17;
  platform::qt::ControlArray<platform::qt::OptionButton> opt_gm17;
  platform::qt::ControlArray<platform::qt::CommandButton> cmd_gm17;
  platform::qt::ControlArray<platform::qt::Label> lbl_gm17;

 private:
  void build_list_entry(int k, QWidget* frame);
};

}  // namespace vorenta
