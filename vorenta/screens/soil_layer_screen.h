#pragma once
// The 土層 screen (screen 5 of the main window): the soil layers of both
// sides with the constants of the lateral ground resistance and the
// liquefaction inputs, and the arbitrary earth-pressure tables, on the four
// tabs of tab_gm(5) ("陸側土層", "海側土層", "陸側-任意土圧", "海側-任意土圧").
//
// The screen keeps no data of its own: set_dosou_jk fills the controls from
// Module1::Design, put_dosou_jk writes every bound control back, enabled or
// not, visible or not. Only the C-type/S-type option handlers and the button
// "≫高さ情報取得" write into the model between the two.
//
// What the screen offers follows the study switches, the embedment method
// and the liquefaction switch as they stood at the last load. The soil grids
// are read back with the columns of their own last set-up, so a switch
// changed on another screen after that load never moves a cell into the
// field of another column.
//
// Option groups and lists stand for codes. A stored mode outside 0..2, or a
// case choice outside the list, shows as no selection and is stored back
// unchanged; without a chosen case a side shows neither of its earth-pressure
// grids, its check box is unavailable and "≫高さ情報取得" does nothing.
//
// "≫高さ情報取得" sets the grid of the case on show up again from its tables;
// the strengths typed into it since the last load go into those tables
// first, row by row as shown, so that fetching the heights keeps them.
//
// A text is stored as the number it begins with, 0 when it begins with none.
//
// A grid row that holds values but is no layer (no top, no wet unit weight)
// or no depth range refuses the store, naming the row and what it lacks;
// nothing is stored then.
#include <QWidget>
#include <array>
#include <memory>

#include "data/design_data.h"
#include "platform/qt/controls.h"
#include "platform/qt/grid.h"
#include "screens/screen_host.h"

namespace vorenta {

// Hints of the α texts (boxes 2 and 3 of either side).
inline constexpr const char* kHintAlphaPermanent =
    "0を指定した場合、次のように設定します. α=1(道示 N→k)  α=4(道示 E0→k)";
inline constexpr const char* kHintAlphaVariable =
    "0を指定した場合、次のように設定します. α=2(道示 N→k)  α=8(道示 E0→k)";

// Where the grid of the chosen arbitrary earth-pressure case stands on its
// tab (twips).
inline constexpr int kPressureGridLeft = 2700;
inline constexpr int kPressureGridTop = 1080;

class SoilLayerScreen {
 public:
  // `parent` holds the screen's tab control tab_gm(5); `host` is the main
  // window.
  SoilLayerScreen(QWidget* parent, ScreenHost& host);
  SoilLayerScreen(const SoilLayerScreen&) = delete;
  SoilLayerScreen& operator=(const SoilLayerScreen&) = delete;

  // The status-bar panel in which the soil grids show the note of their
  // N-value column; taken at the next load.
  void SetGridHintPanel(platform::qt::StatusPanel* panel) { grid_hints_ = panel; }

  // Load and store.
  void set_dosou_jk();
  // False, with nothing stored, when a row is refused.
  bool put_dosou_jk();

  // Mode of the C-type/S-type ground constant, written into the model at
  // once (land row 0, sea row 1 of LateralResistance).
  void opt_gm15_Click(int Index);
  void opt_gm16_Click(int Index);

  // The arbitrary earth-pressure tabs; Index 0 land, 1 sea.
  void cbo_ndat_Click(int Index);
  void chk_ndat_Click(int Index);
  void cmd_ndat_Click(int Index);

  // Focus handlers of the text boxes.
  void txt_gm15_GotFocus(int Index);
  void txt_gm15_LostFocus(int Index);
  void txt_gm16_GotFocus(int Index);
  void txt_gm16_LostFocus(int Index);

  // Controls, named as the main window names them.
  platform::qt::ControlArray<platform::qt::TabStrip> tab_gm;      // element 5
  platform::qt::ControlArray<platform::qt::Frame> fra_sgm6;       // 0..3, one per tab
  std::unique_ptr<platform::qt::Grid> zubflg_gm15;                // land soil layers
  std::unique_ptr<platform::qt::Grid> zubflg_gm16;                // sea soil layers
  platform::qt::ControlArray<platform::qt::Frame> fra_gm15;       // 0, 1, 2, 5
  platform::qt::ControlArray<platform::qt::Frame> fra_gm16;       // 0, 1, 2, 5
  platform::qt::ControlArray<platform::qt::Label> lbl_gm15;       // 0..3
  platform::qt::ControlArray<platform::qt::Label> lbl_gm16;       // 0..4
  platform::qt::ControlArray<platform::qt::TextBox> txt_gm15;     // 0..3, 10..12
  platform::qt::ControlArray<platform::qt::TextBox> txt_gm16;     // 0..3, 10..15
  platform::qt::ControlArray<platform::qt::OptionButton> opt_gm15;  // 6..8
  platform::qt::ControlArray<platform::qt::OptionButton> opt_gm16;  // 6..8
  platform::qt::ControlArray<platform::qt::CheckBox> chk_gm15;    // 0
  platform::qt::ControlArray<platform::qt::CheckBox> chk_gm16;    // 0
  platform::qt::ControlArray<platform::qt::ComboBox> cbo_ndat;    // 0 land, 1 sea
  platform::qt::ControlArray<platform::qt::CommandButton> cmd_ndat;  // 0, 1
  // 0 land and 1 sea characteristic values, 2 land and 3 sea design values.
  platform::qt::ControlArray<platform::qt::Grid> zubflg_ndat;
  platform::qt::ControlArray<platform::qt::CheckBox> chk_ndat;    // 0, 1
  platform::qt::ControlArray<platform::qt::CommandButton> cmdHelp;  // 17..20, one per tab

 private:
  void build_soil_tab(int side, QWidget* page);
  void build_pressure_tab(int side, QWidget* page);
  void bind_events();

  platform::qt::Grid& soil_grid(int side) const { return side == 0 ? *zubflg_gm15 : *zubflg_gm16; }
  // The grid of `side` showing case 0 (characteristic values) or 1 (design
  // values).
  platform::qt::Grid& pressure_grid(int side, int use_case) const { return zubflg_ndat(side + 2 * use_case); }
  // Shows the grid of the chosen case (none without a choice) and enables
  // the check box with the design-value case.
  void place_pressure_grids(int side);
  void store_pressure_side(int side);
  // Shows the refusal of the first row that holds values but cannot be
  // stored, or whose cells the run refuses together; true when there was
  // one.
  bool refuse_incomplete_rows();
  // Brings a tab of the screen to the front while the screen is on show.
  void show_tab(int tab);
  // Takes the strengths as the grid of one case shows them, row by row,
  // into that case's tables.
  void take_shown_strengths(int side, int use_case);
  void apply_option_states(int side);
  // The liquefied layers' K of a side: above 0 while a layer of the side's
  // grid liquefies. B_H: 0 (not given) only while no layer of the grid
  // takes a road-bridge method.
  platform::qt::NumberRange liquefied_k_range(int side) const;
  platform::qt::NumberRange loading_width_range(int side) const;
  // A K or B_H held before a layer came to need it: said, naming the box,
  // which gets the focus; true when there was one.
  bool refuse_settings_the_layers_need();

  ScreenHost& host_;
  platform::qt::StatusPanel* grid_hints_ = nullptr;
};

// The layer boundaries of one side into both tables of one arbitrary
// earth-pressure case: row i from the top of layer i to the top of layer
// i + 1, the last row down to HeightConditions.LastLayerBottom; Count
// becomes n (1 when n is 0, a row from level 0). Strengths stay as they are.
void CopyLayerHeights(const std::array<SoilLayer, 16>& layers, int n, ArbitraryPressureTable& permanent,
                      ArbitraryPressureTable& variable);

}  // namespace vorenta
