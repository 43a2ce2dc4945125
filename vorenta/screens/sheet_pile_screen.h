#pragma once
// The 矢板 screen (screen 3 of the main window): the pile form with its
// material and checks on tab "矢板", steel sections chosen from the steel
// catalogue on "矢板任意", steel pipe sheet piles by their dimensions on
// "鋼管指定", PC sections chosen from the PC catalogue on "ＰＣ矢板任意" and
// the corrosion inputs on "腐食" (the five tabs of tab_gm(3)).
//
// The screen keeps no data of its own: set_yaita_jk fills the controls from
// Module1::Design and the two catalogues of basNYaita, put_yaita_jk writes
// every bound control back, enabled or not, visible or not. opt_gm8_Click
// keeps the enabled states and the available tabs in step with the chosen
// options and with the study switches of the condition screens, and warns
// when the steel material changes (Module1::LastMaterialOption, -1 after a
// project read, remembers the material last taken). SYW430 is a material of
// the freely chosen and the hat-type sheet piles only: a form without it
// that finds it chosen, on a click or in the stored data, takes the first
// material instead and tells the host, since the calculation refuses it.
//
// The catalogue lists: each line remembers the catalogue row it shows, so a
// chosen line names its section even when a row before it has no line.
// FillSteelPileList / FillPcPileList rebuild a list from its catalogue; the
// host calls them after every change of a catalogue.
//
// A text is stored as the number it begins with, 0 when it begins with none.
// A whole-number field whose text lies outside -32768..32767 cannot be held:
// the store then refuses as a whole with a message and changes nothing. So
// does a retention (矢板の低減率) outside 0..100 %, but only where the run
// takes it: 矢板任意指定 with user sections chosen, in a study of the
// completed state.
#include <QWidget>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "platform/qt/controls.h"
#include "platform/qt/grid.h"
#include "screens/port_choice.h"
#include "screens/screen_host.h"

namespace vorenta {

// Input hints of the status bar.
inline constexpr const char* kHintAllowanceNoProtection = "腐食しろ＝耐用年数×腐食速度";
inline constexpr const char* kHintAllowanceProtection =
    "腐食しろ＝{(1-電気防食率)×電気防食有効年数＋耐用年数－電気防食有効年数}×腐食速度";
inline constexpr const char* kHintReductionRate =
    "追加矢板データの場合のみ、この値から腐食後の断面性能を計算します｡";
inline constexpr const char* kHintSignificantDigits =
    "0なら小数点以下１桁目を四捨五入します。   3を指定した場合(有効桁数3桁)の例：12345→12300";
inline constexpr const char* kHintYoungModulus =
    "0.0を指定すれば､指定した矢板のヤング係数を使用します｡ （鋼矢板/鋼管矢板 E=200.0 kN/mm2 PC矢板 E=35.0 kN/mm2）";
inline constexpr const char* kHintYieldStress = "0.0を指定すれば､指定した材質の降伏応力度を使用します｡";

// The status-bar note when a pile form without SYW430 takes the material
// back to the first one it offers.
std::string MaterialFallbackNote(const std::string& pile_form);

inline constexpr const char* kMaterialWarning =
    "本スイッチを変更した場合、部分係数(γσy)の変更が必要な場合があります。確認してください。";

// Tabs of tab_gm(3).
enum SheetPileTab : int { kPileTab = 0, kSteelListTab = 1, kPipeTab = 2, kPcListTab = 3, kCorrosionTab = 4 };

// The first place of tab 腐食 (twips in its sub-frame): "腐食後断面検討SW" stands
// there in port mode, "腐食しろ(mm)" in river mode.
inline constexpr int kCheckFrameLeft = 120;
inline constexpr int kCheckFrameTop = 60;

class SheetPileScreen {
 public:
  // `parent` holds the screen's tab control tab_gm(3); `host` is the main
  // window.
  SheetPileScreen(QWidget* parent, ScreenHost& host);
  SheetPileScreen(const SheetPileScreen&) = delete;
  SheetPileScreen& operator=(const SheetPileScreen&) = delete;

  // Load and store. The store answers false, having shown why and stored
  // nothing, when a whole-number text does not fit its field or a
  // retention the run takes lies outside 0..100 %.
  void set_yaita_jk();
  bool put_yaita_jk();

  // The sheet-pile share of the main window's port/river switch (0 port,
  // any other value river): the wording of the seabed-displacement frame and
  // the corrosion inputs each mode offers. River mode takes the corroded
  // section through both zones and from the residual section: it writes
  // those two rules into the design data and selects their options. Port
  // mode gives back the choices river mode took over (PortChoice).
  // `controls_current` is false while a project just read is not yet on the
  // screen: the options then still show the project before, and nothing
  // kept of it is given back.
  void ApplyCalMode(Integer mode, bool controls_current = true);

  // One line per catalogue row in use, no line chosen.
  void FillSteelPileList();
  void FillPcPileList();
  // The catalogue row that a line of lst_gm10 / lst_gm11 shows.
  int SteelRowOfLine(int line) const { return steel_rows_.at(line); }
  int PcRowOfLine(int line) const { return pc_rows_.at(line); }

  // Handlers.
  void opt_gm8_Click(int Index);
  void opt_gm12_Click(int Index);
  void opt_gm12_GotFocus(int Index);
  void opt_gm12_LostFocus(int Index);
  void txt_gm8_GotFocus(int Index);
  void txt_gm8_LostFocus(int Index);
  void txt_gm12_GotFocus(int Index);
  void txt_gm12_LostFocus(int Index);

  // Controls, named as the main window names them.
  platform::qt::ControlArray<platform::qt::TabStrip> tab_gm;         // element 3
  platform::qt::ControlArray<platform::qt::Frame> fra_sgm3;          // 0..4, one per tab
  platform::qt::ControlArray<platform::qt::CommandButton> cmdHelp;  // 9..13, one per tab
  platform::qt::ControlArray<platform::qt::Frame> fra_gm8;           // 0..11
  platform::qt::ControlArray<platform::qt::Label> lbl_gm8;
  platform::qt::ControlArray<platform::qt::TextBox> txt_gm8;         // 0..18
  platform::qt::ControlArray<platform::qt::OptionButton> opt_gm8;    // 0..13, 15..18
  platform::qt::ControlArray<platform::qt::Label> lbl_gm10;          // headings of lst_gm10
  platform::qt::ControlArray<platform::qt::ListBox> lst_gm10;        // element 0
  std::unique_ptr<platform::qt::Grid> zubflg_kokan_yaita;
  platform::qt::ControlArray<platform::qt::Label> lbl_gm11;          // headings of lst_gm11
  platform::qt::ControlArray<platform::qt::ListBox> lst_gm11;        // element 0
  platform::qt::ControlArray<platform::qt::Frame> fra_gm12;          // 0, 3..9
  platform::qt::ControlArray<platform::qt::Label> lbl_gm12;
  platform::qt::ControlArray<platform::qt::TextBox> txt_gm12;        // 0..14
  platform::qt::ControlArray<platform::qt::OptionButton> opt_gm12;   // 0..7

 private:
  void build_pile_tab(QWidget* page);
  void build_list_tab(QWidget* page, platform::qt::ControlArray<platform::qt::Label>& headings,
                      platform::qt::ControlArray<platform::qt::ListBox>& list);
  void build_corrosion_tab(QWidget* page);
  void bind_events();

  // The controls that the interlocks enable and disable together.
  enum class Part {
    kSubtype,       // U-pile subtype options and their frame
    kMaterial,      // steel material options and their frame
    kYieldStress,   // frame and the three rows
    kJoint,         // joint efficiencies
    kSecondary,     // "二次応力の検討" switch
    kAlpha,         // 係数α
    kLoadSwitch,    // "二次応力用作用荷重" options and frame
    kKh,            // kh of lmMAX and its note
    kLoadInputs,    // entered secondary loads
    kCorroded,      // corroded section properties (tab 腐食)
    kReduction,     // reduction rates (tab 腐食)
    kProtection,    // cathodic protection rate and years (tab 腐食)
  };
  std::vector<platform::qt::Control*> part(Part which) const;
  void set_parts(std::initializer_list<Part> parts, bool on);

  // Rules of the pile-form handler, shared with the load.
  void yield_stress_rule(int Index);
  void secondary_stress_rule(int Index);
  void secondary_load_rule();
  void closing_rules();
  // Young's modulus is bounded by the material of the pile form chosen (the
  // envelope of the materials while none is): the range its box holds, and
  // whether the box's number fits it, said and the focus put there if not.
  platform::qt::NumberRange young_modulus_range() const;
  bool young_modulus_fits();
  // The run works the corroded section of a user section out of the
  // retention: the boxes then take above 0 only.
  bool retention_used() const;

  ScreenHost& host_;
  // Set while the load selects the stored options: the options then still
  // show the screen's previous state, which no rule may take for a choice.
  bool loading_ = false;
  std::vector<int> steel_rows_, pc_rows_;  // catalogue row of each list line
  // The port choices of the corroded-section check and its source while
  // river mode fixes them.
  PortChoice port_corroded_check_, port_corroded_section_source_;
};

}  // namespace vorenta
