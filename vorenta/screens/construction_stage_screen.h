#pragma once
// The 施工時 screen (screen 2 of the main window): the wave conditions of
// the construction stage on tab "施工時" of tab_gm(2) (wave formula,
// wave-dissipating works, the tide levels studied and drawn, the depth for
// wave length and pressure, d, h', h, the ground elevation hb five
// significant wave heights seaward, still-water pressure), and the wave
// grids of the two formulas on tabs "合田式" and "黒田/広井(森平)", of which
// only the chosen formula's tab is available.
//
// The screen keeps no data of its own: set_sekouji_jk fills the controls and
// both grids from Module1::Design, put_sekouji_jk writes them back, enabled
// or not, and then derives hb from the seabed slope where the screen says
// so: hb = h − 5·H1/3 / X with the Goda formula's H1/3 of each tide level,
// rounded to 2 decimals by the project's rounding rule, and 9999.9 (not
// derived) with the Hiroi formula or X = 0.
//
// Option pairs stand for codes 0 and 1. A stored code of neither shows as no
// selection (nothing of an earlier project's selection stays), and a store
// then writes 1 (for hb: given directly, taken from the hb texts).
//
// The interlocks (chk_gm5_Click, opt_gm5_Click) switch enabled states only;
// the load runs them for every value it loads. A studied tide level is
// always drawn: its drawing box is ticked and disabled.
#include <QWidget>
#include <memory>

#include "data/design_data.h"
#include "platform/qt/controls.h"
#include "platform/qt/grid.h"
#include "screens/screen_host.h"

namespace vorenta {

// hb that the slope does not give.
inline constexpr double kHbNotDerived = 9999.9;

class ConstructionStageScreen {
 public:
  // `parent` holds the screen's tab control tab_gm(2); the main window
  // passes itself as every screen's host, though this screen switches
  // nothing of it.
  ConstructionStageScreen(QWidget* parent, ScreenHost& host);
  ConstructionStageScreen(const ConstructionStageScreen&) = delete;
  ConstructionStageScreen& operator=(const ConstructionStageScreen&) = delete;

  // Load and store.
  void set_sekouji_jk();
  // False, with nothing stored, when a wave of a tide level examined lacks
  // a height, period or length its formula takes (the row is named).
  bool put_sekouji_jk();

  // Interlocks.
  void chk_gm5_Click(int Index);
  void opt_gm5_Click(int Index);

  // Focus handlers of the text boxes.
  void txt_gm5_GotFocus(int Index);
  void txt_gm5_LostFocus(int Index);

  // Controls, named as the main window names them.
  platform::qt::ControlArray<platform::qt::TabStrip> tab_gm;        // element 2
  platform::qt::ControlArray<platform::qt::Frame> fra_sgm3;         // 0..2, one per tab
  platform::qt::ControlArray<platform::qt::Frame> fra_gm5;          // 0..5
  platform::qt::ControlArray<platform::qt::OptionButton> opt_gm5;   // 0..9
  platform::qt::ControlArray<platform::qt::CheckBox> chk_gm5;       // 2i study, 2i+1 drawing of tide i
  platform::qt::ControlArray<platform::qt::TextBox> txt_gm5;        // 0..9 (0 and 9 never shown)
  platform::qt::ControlArray<platform::qt::Label> lbl_gm5;          // 0..11
  platform::qt::ControlArray<platform::qt::CommandButton> cmdHelp;  // 6..8, one per tab
  std::unique_ptr<platform::qt::ImageBox> img_gm5;
  std::unique_ptr<platform::qt::Grid> zubflg_nami_gouda;
  std::unique_ptr<platform::qt::Grid> zubflg_nami_hiroi;

 private:
  void build_conditions_tab(QWidget* page);
  void bind_events();
  void load_code(int first, Integer code);
  void load_box(int Index, bool ticked);
  void set_wave_tabs(bool goda, bool hiroi);
  void set_depth_group_enabled(bool on);
  void set_hb_frame_enabled(bool on);
  void set_slope_input_enabled(bool on);
  void set_hb_texts_enabled(bool on);
  void set_dissipating_group_enabled(bool on);
  bool examined(int tide) const;
  bool any_examined() const;
  bool refuse_waves_without_values();
};

}  // namespace vorenta
