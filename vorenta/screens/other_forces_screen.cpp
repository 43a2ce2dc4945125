/*
 * Builds the entry page for further horizontal forces and moves its rows between two grids and the
 * global design data. One index k runs through the code: 0 is the permanent state and 1 the
 * variable state, for frames, grids and captions alike. Loading fills both grids before any height
 * limit is set, and storing checks both grids before it writes either.
 */
#include "screens/other_forces_screen.h"

#include <optional>

#include "grids/other_force_grid.h"
#include "grids/run_scope.h"

namespace vorenta {

namespace pq = platform::qt;

OtherForcesScreen::OtherForcesScreen(QWidget* parent, ScreenHost& /*host*/) {
  pq::TabStrip& tab = tab_gm.Add(6, parent, std::vector<std::string>{"その他の外力"});
  tab.Move(120, 1020, 11600, 7700);
  QWidget* page = tab.Page(0);
  const char* captions[] = {"永続状態", "変動状態"};
  for (int k = 0; k < 2; ++k) {
    pq::Frame& frame = fra_gm17.Add(k, page, captions[k]);
    // The step of 3000 exceeds the frame height of 2895, so frame 0 ends at 3375 and frame 1
    // starts at 3480.
    frame.Move(480, 480 + 3000 * k, 7695, 2895);
    build_list_entry(k, frame.container());
    // Wide and tall enough for every column, the header and the five rows,
    // so that neither scroll bar is needed.
    zubflg_sonota_gairyoku.Add(k, frame.container()).Move(240, 420, 6150, 2400);
    zubflg_sonota_gairyoku(k).SetCaption(captions[k]);
  }
  cmdHelp.Add(21, page, "ﾍﾙﾌﾟ").Move(10000, 6800, 1300, 400);
}

// Each control array is shared by both frames, so indexes are offset by k times the controls per
// frame: for k = 1 the headings are 4 to 7, the texts 3 to 5 and the options 2 and 3.
void OtherForcesScreen::build_list_entry(int k, QWidget* frame) {
  const char* headings[] = {"外力名称", "方向", "水平力(kN/m)", "作用高さ(m)"};
  for (int i = 0; i < 4; ++i) lbl_gm17.Add(4 * k + i, frame, headings[i]).Move(240 + 1500 * i, 300, 1400, 280);
  lst_gm17.Add(k, frame).Move(240, 600, 6000, 1300);
  for (int i = 0; i < 3; ++i) txt_gm17.Add(3 * k + i, frame).Move(240 + 1500 * i, 2000, 1400, 300);
  opt_gm17.Add(2 * k, frame, "主働").Move(4800, 2000, 800, 300);
  opt_gm17.Add(2 * k + 1, frame, "受働").Move(5700, 2000, 800, 300);
  const char* buttons[] = {"追加", "挿入", "削除"};
  for (int i = 0; i < 3; ++i) cmd_gm17.Add(3 * k + i, frame, buttons[i]).Move(6500, 600 + 500 * i, 1000, 400);

  // The list, texts and headings lie in the area the grid takes up, so they must stay hidden.
  lst_gm17(k).SetVisible(false);
  for (int i = 0; i < 4; ++i) lbl_gm17(4 * k + i).SetVisible(false);
  for (int i = 0; i < 3; ++i) {
    txt_gm17(3 * k + i).SetVisible(false);
    cmd_gm17(3 * k + i).SetVisible(false);
  }
  opt_gm17(2 * k).SetVisible(false);
  opt_gm17(2 * k + 1).SetVisible(false);
}

void OtherForcesScreen::set_gairyoku_jk() {
  DesignData& d = Module1::Design;
  Form1::SetupSonotaPGrid(zubflg_sonota_gairyoku(0), d.PermanentOtherForces);
  Form1::SetupSonotaPGrid(zubflg_sonota_gairyoku(1), d.VariableOtherForces);
  // A force of a situation examined acts within the ground described.
  for (int k = 0; k < 2; ++k)
    if (run_scope::SituationExamined(d, k))
      Form1::HoldSonotaPHeightsAbove(zubflg_sonota_gairyoku(k), d.HeightConditions.LastLayerBottom,
                                     run_scope::kLowerLimitName);
}

bool OtherForcesScreen::put_gairyoku_jk() {
  DesignData& d = Module1::Design;
  // With the completed state not studied, incomplete rows are stored unchecked.
  if (d.DesignConditions.CheckCompleted != 0) {
    for (int k = 0; k < 2; ++k) {
      // The permanent grid is checked first, and the first fault found ends the store.
      if (const std::optional<grids::RowFault> fault = Form1::SonotaPRowFault(zubflg_sonota_gairyoku(k))) {
        grids::RefuseRow(zubflg_sonota_gairyoku(k), *fault);
        return false;
      }
    }
  }
  Form1::ReadSonotaPGrid(zubflg_sonota_gairyoku(0), d.PermanentOtherForces);
  Form1::ReadSonotaPGrid(zubflg_sonota_gairyoku(1), d.VariableOtherForces);
  return true;
}

}  // namespace vorenta
