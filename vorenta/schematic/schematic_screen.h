#pragma once
// The 模式図 screen: a cross-section sketch of the wall, the ground, the
// water levels and the soil layers of one design case, drawn in a picture
// box that the user zooms with a box picked by two clicks and pans with the
// scroll bars. The main window hosts it on the page of its schematic tab and
// calls its public operations; the screen only reads the design model
// (Module1::Design and the unit weights of water).
#include <QWidget>

#include "platform/qt/controls.h"
#include "platform/qt/picture.h"
#include "schematic/schematic_build.h"
#include "schematic/schematic_lists.h"
#include "schematic/schematic_view.h"

namespace vorenta {

// Prompts of the zoom picking, shown in panel 1 of the status bar.
inline constexpr const char* kPromptPickStart = "範囲始点を指示してください。";
inline constexpr const char* kPromptPickEnd = "範囲終点を指示してください。";

// What the screen keeps between events besides the lists.
struct SchematicViewState {
  Integer PickState = 0;  // 0 idle, -1 the first corner of a zoom box is picked
  double PickStartX = 0;
  double PickStartY = 0;
  double PickEndX = 0;
  double PickEndY = 0;
  Integer ZoomInArmed = 0;   // -1 while 拡大 is the picking mode
  Integer ZoomOutArmed = 0;  // -1 while 縮小 is the picking mode
  double ViewCenterX = 0;
  double ViewCenterY = 0;
  Integer LastHsbValue = 0;
  Integer LastVsbValue = 0;
};

class SchematicScreen {
 public:
  // `page` is the container of the screen's controls (the schematic tab's
  // page); `hints` is panel 1 of the main window's status bar.
  SchematicScreen(QWidget* page, platform::qt::StatusPanel& hints);
  SchematicScreen(const SchematicScreen&) = delete;
  SchematicScreen& operator=(const SchematicScreen&) = delete;

  // Load operation: rebuilds the lists of the chosen case from the design
  // model and fits the view; does not repaint.
  void set_mosikizu_jk();
  // Fits the view to the sketch.
  void set_Mszarea();
  // Draw the segments and the labels in the current view.
  void dsp_Mse();
  void dsp_Mmo();

  // Event handlers.
  void opt_dgm18_Click(int Index);
  void opt_gm18_Click(int Index);
  void cmd_gm18_Click();
  void pic_gm18_MouseDown(int Button, int Shift, double X, double Y);
  void pic_gm18_MouseMove(int Button, int Shift, double X, double Y);
  void pic_gm18_Paint();
  void hsb_gm18_Change();
  void vsb_gm18_Change();

  const SchematicLists& lists() const { return lists_; }
  const SchematicViewState& view_state() const { return state_; }
  SchematicView view() const;

  // Controls, named as the main window names them.
  platform::qt::PictureBox pic_gm18;
  platform::qt::ScrollBar hsb_gm18;
  platform::qt::ScrollBar vsb_gm18;
  platform::qt::ControlArray<platform::qt::OptionButton> opt_dgm18;  // 0 "拡大", 1 "縮小"
  platform::qt::Frame frm_gm18;                                       // "検討種別"
  platform::qt::ControlArray<platform::qt::OptionButton> opt_gm18;   // the three cases
  platform::qt::CommandButton cmd_gm18;                               // "全表示"
  platform::qt::ControlArray<platform::qt::CommandButton> cmdHelp;   // 22

 private:
  void set_view(const SchematicView& v);
  void draw_band();
  bool picking_mode_chosen() const;
  void zoom_to_box();
  void pan(bool across, int value);

  platform::qt::StatusPanel& hints_;
  SchematicLists lists_;
  SchematicViewState state_;
};

}  // namespace vorenta
