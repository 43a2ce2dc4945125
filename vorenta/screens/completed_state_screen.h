#pragma once
// The 完成時 screen (screen 1 of the main window): the completed-state
// conditions on the three tabs of tab_gm(1) ("完成時", "変動状態１",
// "変動状態２"): the situations examined, how the earth-pressure strength is
// set, the ground shape and surcharge method, the clay formulas, the virtual
// seabed, the seismic coefficients and their rounding, the apparent seismic
// coefficient, hydrodynamic pressure, liquefaction and the handling of clay
// near the seabed.
//
// The screen keeps no data of its own: set_kanseiji_jk fills the controls
// from Module1::Design, put_kanseiji_jk writes every bound control back,
// enabled or not, visible or not. The load changes the model in two cases
// only: the fishing-port standard fixes the seismic input to the direct
// value, and liquefaction is not considered unless the completed state and
// its variable situation are examined.
//
// Option groups stand for codes. A stored code that has no option in its
// group shows as no selection (nothing of an earlier project's selection
// stays); a group of two then stores its second option's code, a group of
// three or more stores the field back unchanged. A list position outside its list
// (and a digits setting other than 2 or 3) shows as no selection and is
// stored back unchanged. While the digits list has no selection the two
// seismic texts it formats show their values in full.
//
// The interlocks (chk_gm3_Click, opt_gm3_Click, opt_gm4_Click,
// cbo_gm4_Click) switch enabled states of this screen's controls, the tabs
// of tab_gm(1) and, through the ScreenHost, the 地表面 entries; the load runs
// them for every value it loads, whether or not the control's value
// changes. The mouse-over handlers put the explanatory picture of the frame
// under the mouse into img_gm3 or img_gm4.
#include <QObject>
#include <QWidget>
#include <memory>

#include "data/design_data.h"
#include "platform/qt/controls.h"
#include "screens/port_choice.h"
#include "screens/screen_host.h"

namespace vorenta {

// The status-bar note when river mode takes the apparent seismic
// coefficient away from the Arai-Yokoi formula.
inline constexpr const char* kRiverApparentSeismicNote =
    "河川モードでは見かけの震度に「荒井・横井の提案式」を選べないため、「直接入力」に変更しました。"
    "見かけの震度の値を確認してください。";
// The note when port mode gives the formula back.
inline constexpr const char* kPortApparentSeismicNote =
    "港湾・漁港モードに戻したため、見かけの震度を河川モードにする前の「荒井・横井の提案式」に戻しました。";

class CompletedStateScreen {
 public:
  // `parent` holds the screen's tab control tab_gm(1); `host` is the main
  // window.
  CompletedStateScreen(QWidget* parent, ScreenHost& host);
  ~CompletedStateScreen();
  CompletedStateScreen(const CompletedStateScreen&) = delete;
  CompletedStateScreen& operator=(const CompletedStateScreen&) = delete;

  // Load and store.
  void set_kanseiji_jk();
  void put_kanseiji_jk();

  // The completed-state share of the main window's port/river switch (0
  // port, any other value river): the port-only controls, the 海底面 /
  // 河床面 wording, and in river mode the direct seismic coefficient
  // (written into the design data and selected). River design has no
  // Arai-Yokoi formula: a stored apparent seismic rule of that formula
  // becomes the direct value, and the host is told. Port mode gives back
  // the choices river mode took over (PortChoice), and tells the host when
  // the Arai-Yokoi formula returns. `controls_current` is false while a
  // project just read is not yet on the screen: the options then still show
  // the project before and are not looked at, and nothing kept of it is
  // given back.
  void ApplyCalMode(Integer mode, bool controls_current = true);

  // Interlocks.
  void chk_gm3_Click(int Index);
  void opt_gm3_Click(int Index);
  void opt_gm4_Click(int Index);
  void cbo_gm4_Click(int Index);

  // Mouse-over pictures: only Index is used.
  void fra_gm3_MouseMove(int Index, int Button, int Shift, double X, double Y);
  void fra_gm4_MouseMove(int Index, int Button, int Shift, double X, double Y);

  // Focus handlers of the text boxes.
  void txt_gm3_GotFocus(int Index);
  void txt_gm3_LostFocus(int Index);
  void txt_gm4_GotFocus(int Index);
  void txt_gm4_LostFocus(int Index);

  // Controls, named as the main window names them.
  platform::qt::ControlArray<platform::qt::TabStrip> tab_gm;        // element 1
  platform::qt::ControlArray<platform::qt::Frame> fra_sgm2;         // 0..2, one per tab
  platform::qt::ControlArray<platform::qt::Frame> fra_gm3;          // 0..6
  platform::qt::ControlArray<platform::qt::Frame> fra_gm4;          // 0..15
  platform::qt::ControlArray<platform::qt::Frame> Frame2;           // 9: the apparent-coefficient options
  platform::qt::ControlArray<platform::qt::CheckBox> chk_gm3;       // 0..1
  platform::qt::ControlArray<platform::qt::CheckBox> chk_gm4;       // 0..1
  platform::qt::ControlArray<platform::qt::OptionButton> opt_gm3;   // 0..10
  platform::qt::ControlArray<platform::qt::OptionButton> opt_gm4;   // 0..26
  platform::qt::ControlArray<platform::qt::TextBox> txt_gm3;        // 0..1
  platform::qt::ControlArray<platform::qt::TextBox> txt_gm4;        // 0..4
  platform::qt::ControlArray<platform::qt::Label> lbl_gm3;          // 0..1
  platform::qt::ControlArray<platform::qt::Label> lbl_gm4;          // 0..7
  platform::qt::ControlArray<platform::qt::ComboBox> cbo_gm4;       // 0..3
  platform::qt::ControlArray<platform::qt::CommandButton> cmdHelp;  // 3..5, one per tab
  std::unique_ptr<platform::qt::ImageBox> img_gm3;
  std::unique_ptr<platform::qt::ImageBox> img_gm4;
  platform::qt::ImageList img_lst1;  // the five explanatory pictures

 private:
  class MouseMoves;
  void build_completed_tab(QWidget* page);
  void build_variable1_tab(QWidget* page);
  void build_variable2_tab(QWidget* page);
  void bind_events();

  bool ticked(int Index) const { return chk_gm3(Index).Value() == 1; }
  void set_clay_frame_enabled(bool on);
  void set_virtual_seabed_row(int row, bool on);
  void set_liquefaction_enabled(bool on);
  void set_surcharge_method_enabled(bool on);
  void format_seismic_texts(const char* mask);
  const char* seismic_mask() const;
  void fill_pictures(bool river);

  void load_code(platform::qt::ControlArray<platform::qt::OptionButton>& group,
                 std::initializer_list<std::pair<Integer, int>> options, Integer code);
  void load_box(platform::qt::ControlArray<platform::qt::CheckBox>& boxes, int Index, Integer value);
  void load_list(int Index, Integer position);

  ScreenHost& host_;
  // The port choices of the seismic input and of the apparent seismic
  // coefficient while river mode fixes them.
  PortChoice port_seismic_input_, port_apparent_seismic_;
  std::unique_ptr<MouseMoves> mouse_moves_;
  int last_picture_frame3_ = 0;  // LastPictureFrame of fra_gm3_MouseMove
  int last_picture_frame4_ = 0;  // LastPictureFrame of fra_gm4_MouseMove
};

}  // namespace vorenta
