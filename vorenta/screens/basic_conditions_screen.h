#pragma once
// The 基本条件 screen (screen 0 of the main window): the project title, the
// design conditions, the embedment conditions with the two lists of
// moment-output depths, and the elevations, on the three tabs of tab_gm(0)
// ("設計条件", "根入れ部条件", "高さ条件").
//
// The screen keeps no data of its own: set_sekkei_jk fills the controls from
// Module1::Design (and the project title), put_sekkei_jk writes every bound
// control back, enabled or not, visible or not. Between the two the
// controls hold the user's edits.
//
// Option groups stand for codes. A stored code that has no option in its
// group shows as no selection, and a group without a selection stores the
// field back unchanged, so an unknown code survives a load and a store and
// nothing of an earlier project's selection leaks into this one.
//
// A text is stored as the number it begins with, 0 when it begins with none
// or with one beyond the range of a Double.
//
// The interlocks (chk_gm1_Click, opt_gm1_Click, opt_gm2_Click) switch enabled
// states only: of this screen's controls, of the moment-depth grids as a
// whole, and, through the ScreenHost, of the selector entries of other
// screens and of the two result menus. The load runs them for every value
// it loads, whether or not the control's value changes, so the states after
// a load follow from the loaded values alone.
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/design_data.h"
#include "platform/qt/controls.h"
#include "platform/qt/grid.h"
#include "screens/port_choice.h"
#include "screens/screen_host.h"

namespace vorenta {

// Hints written into the status bar when a text box gets the focus.
inline constexpr const char* kHintClayNDivisor = "通常 40.0 ～ 80.0 の値を入力します.";
inline constexpr const char* kHintEmbedmentNumerator = "0.0なら3.0を使用し、L=3/βとなります。";

class BasicConditionsScreen {
 public:
  // `parent` holds the screen's tab control tab_gm(0) (and the never-shown
  // tab_gm(9)); `host` is the main window.
  BasicConditionsScreen(QWidget* parent, ScreenHost& host);
  BasicConditionsScreen(const BasicConditionsScreen&) = delete;
  BasicConditionsScreen& operator=(const BasicConditionsScreen&) = delete;

  // Load and store.
  void set_sekkei_jk();
  void put_sekkei_jk();

  // The basic-conditions share of the main window's port/river switch
  // (0 port, any other value river): visibility of the port-only frames,
  // the captions of the seabed and tide frames, and in river mode the design
  // standard, the corroded section and the in-water moment that the river
  // rules fix (written into the design data and selected). Port mode gives
  // back the choices river mode took over (PortChoice). `controls_current`
  // is false while a project just read is not yet on the screen: the
  // options then still show the project before, and nothing kept of it is
  // given back.
  void ApplyCalMode(Integer mode, bool controls_current = true);

  // Interlocks.
  void chk_gm1_Click(int Index);
  void opt_gm1_Click(int Index);
  void opt_gm2_Click(int Index);

  // Focus handlers of the text boxes.
  void txt_gm1_GotFocus(int Index);
  void txt_gm1_LostFocus(int Index);
  void txt_gm2_GotFocus(int Index);
  void txt_gm2_LostFocus(int Index);

  // Controls, named as the main window names them. tab_gm holds elements 0
  // (this screen) and 9 (the never-shown holder of fra_gm1(0)).
  platform::qt::ControlArray<platform::qt::TabStrip> tab_gm;
  platform::qt::ControlArray<platform::qt::Frame> fra_sgm1;  // 0..2, one per tab
  platform::qt::ControlArray<platform::qt::Frame> fra_gm1;   // 0..21
  platform::qt::ControlArray<platform::qt::Frame> fra_gm2;   // 0..3
  platform::qt::ControlArray<platform::qt::Label> lbl_gm1;   // 0..15
  platform::qt::ControlArray<platform::qt::Label> lbl_gm2;   // 0..12
  platform::qt::ControlArray<platform::qt::TextBox> txt_gm1;  // 0..12
  platform::qt::ControlArray<platform::qt::TextBox> txt_gm2;  // 0..13
  platform::qt::ControlArray<platform::qt::OptionButton> opt_gm1;  // 0..27
  platform::qt::ControlArray<platform::qt::OptionButton> opt_gm2;  // 0..2
  platform::qt::ControlArray<platform::qt::CheckBox> chk_gm1;      // 0..1
  platform::qt::ControlArray<platform::qt::Grid> zubflg_optposM;   // 0 completed, 1 construction
  platform::qt::ControlArray<platform::qt::CommandButton> cmdHelp;  // 0..2, one per tab
  std::unique_ptr<platform::qt::CommandButton> Command1;           // "部分係数"

 private:
  void build_design_tab(QWidget* page);
  void build_embedment_tab(QWidget* page);
  void build_height_tab(QWidget* page);
  void bind_events();

  bool box_checked(int Index) const;
  bool tide_marked(int tide) const;
  bool tide_examined(int tide) const;
  bool any_tide_examined() const;
  bool tide_loads(int tide) const;
  bool situation_examined(int s) const;
  bool seabed_in_use(int box) const;
  platform::qt::NumberRange below_what_the_calculation_holds(platform::qt::NumberRange r) const;
  // The design seabeds of the persistent and the variable situation and the
  // seabed of the construction stage.
  static constexpr int kSeabedBoxes[] = {8, 13, 9};
  std::optional<std::pair<std::string, double>> residual_level_shown() const;
  Integer embedment_method_shown() const;
  bool moment_depth_method() const;
  void set_moment_depths_enabled(int group, bool on);
  void set_completed_soil_inputs_enabled(bool on);
  void set_table_a_enabled(bool on);
  // Selects an option (running its handler even when it was selected) or,
  // for a code without an option, clears the group.
  void load_code(platform::qt::ControlArray<platform::qt::OptionButton>& group,
                 std::initializer_list<std::pair<Integer, int>> options, Integer code);
  void store_code(const platform::qt::ControlArray<platform::qt::OptionButton>& group,
                  std::initializer_list<std::pair<Integer, int>> options, Integer& field) const;
  void load_box(int Index, Integer value);

  ScreenHost& host_;
  // The port choices of the design standard, the corroded section for
  // displacements and the in-water moment while river mode fixes them.
  PortChoice port_standard_, port_corroded_section_, port_in_water_moment_;
};

}  // namespace vorenta
