#pragma once
// The 地表面 screen (screen 4 of the main window): the ground surface behind
// the wall as a straight slope with one surcharge per state or as an
// arbitrary shape (embankment layers, surcharge ranges, ground points), and
// the design seabed in front of it with its slope and surcharges, on the
// three tabs of tab_gm(4) ("陸側-直線形状", "陸側-任意形状", "海側").
//
// The screen keeps no data of its own: set_tihyou_jk fills the controls from
// Module1::Design.GroundSurface, put_tihyou_jk writes every control back,
// enabled or not, on an available tab or not. Which land tab can be opened
// follows CompletedStateConditions.GroundShape at the last load.
//
// EmbankmentFailureAngle other than 0 or 1 shows as no selection and is
// stored back unchanged. A text is stored as the number it begins with, 0
// when it begins with none. While the arbitrary shape's tab is open, a grid
// row there that holds values but is no layer, range or point refuses the
// store, naming the row and what it lacks; nothing is stored then.
#include <QWidget>
#include <memory>

#include "data/design_data.h"
#include "platform/qt/controls.h"
#include "platform/qt/grid.h"
#include "screens/screen_host.h"

namespace vorenta {

inline constexpr const char* kHintLandSlope =
    "上向きの角度を（＋）、下向きの角度を（－）として角度を入力してください。";
inline constexpr const char* kHintDummyLength = "指定した長さを地表面データに付加し計算を行います。";
inline constexpr const char* kHintSeaSlope =
    "上向きの角度を（－）、下向きの角度を（＋）として角度を入力してください。";

class GroundSurfaceScreen {
 public:
  // `parent` holds the screen's tab control tab_gm(4); `host` is the main
  // window.
  GroundSurfaceScreen(QWidget* parent, ScreenHost& host);
  GroundSurfaceScreen(const GroundSurfaceScreen&) = delete;
  GroundSurfaceScreen& operator=(const GroundSurfaceScreen&) = delete;

  // Load and store.
  void set_tihyou_jk();
  // False, with nothing stored, when a row is refused.
  bool put_tihyou_jk();

  // The ground-surface share of the port/river switch (0 port, any other
  // value river): the wording of the sea-side slope frame. The embankment
  // grid takes the mode at its next set-up.
  void ApplyCalMode(Integer mode);

  // Focus handlers of the text boxes.
  void txt_gm13_GotFocus(int Index);
  void txt_gm13_LostFocus(int Index);
  void txt_gm14_GotFocus(int Index);
  void txt_gm14_LostFocus(int Index);

  // Controls, named as the main window names them.
  platform::qt::ControlArray<platform::qt::TabStrip> tab_gm;   // element 4
  platform::qt::ControlArray<platform::qt::Frame> fra_sgm5;    // 0..2, one per tab
  // 0 地表面傾斜角, 1 上載荷重 (straight); 2 崩壊角, 3 盛土, 4 上載荷重, 5 地表面形状
  // (arbitrary).
  platform::qt::ControlArray<platform::qt::Frame> fra_gm13;
  platform::qt::ControlArray<platform::qt::Frame> fra_gm14;    // 0 slope, 1 surcharges
  platform::qt::ControlArray<platform::qt::TextBox> txt_gm13;  // 0..3
  platform::qt::ControlArray<platform::qt::TextBox> txt_gm14;  // 0..2
  platform::qt::ControlArray<platform::qt::Label> lbl_gm13;    // 0, 2, 3, 5
  platform::qt::ControlArray<platform::qt::Label> lbl_gm14;    // 0..2
  platform::qt::ControlArray<platform::qt::OptionButton> opt_gm13;  // 0, 1
  std::unique_ptr<platform::qt::Grid> zubflg_nini_dso;
  std::unique_ptr<platform::qt::Grid> zubflg_nini_w;
  std::unique_ptr<platform::qt::Grid> zubflg_nini_zahyo;
  platform::qt::ControlArray<platform::qt::CommandButton> cmdHelp;  // 14..16, one per tab

 private:
  void build_straight_tab(QWidget* page);
  void build_arbitrary_tab(QWidget* page);
  void build_sea_tab(QWidget* page);
  void bind_events();

  ScreenHost& host_;
};

}  // namespace vorenta
