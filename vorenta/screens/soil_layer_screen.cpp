/*
 * Builds the two soil-layer tabs and the two arbitrary earth-pressure tabs, and moves their
 * contents between the controls and Module1::Design. The constructor makes the controls and then
 * binds their handlers; after that set_dosou_jk fills and enables them, and put_dosou_jk checks
 * the entries before it writes them back. Side 0 is land and side 1 is sea throughout, and a soil
 * tab's index equals its side. Fixed index offsets tie each option to its text boxes, so building,
 * loading, range checks and storing must keep to the same numbering. The number ranges of K and
 * B_H depend on the rows of the soil grid at the moment they are asked for.
 */
#include "screens/soil_layer_screen.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "grids/arbitrary_pressure_grid.h"
#include "grids/grid_procedures.h"
#include "grids/run_scope.h"
#include "grids/soil_layer_grid.h"
#include "platform/numeric.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"
#include "screens/condition_field_formats.h"
#include "screens/tab_in_force.h"

namespace vorenta {

namespace pq = platform::qt;

namespace {

// The masks do double duty: they format the texts, and they are the source from which the number
// ranges of the boxes are worked out. Changing one therefore changes what the box accepts as well
// as how it looks.
constexpr const char* kMask0 = "###0";
constexpr const char* kMask1 = "###0.0";
constexpr const char* kMask2 = "###0.00";
constexpr const char* kMaskConstant = "#####0.0";

constexpr int kTextLength = 10;
// Upper bound for the row loops over the earth-pressure tables, equal to the 16 entries of the
// soil layer arrays.
constexpr int kTableRows = 16;

// The mask of each text box; both sides alike, 13..15 on the sea side only.
const char* MaskOf(int Index) {
  // Indexes 4 to 9 belong to no text box and give nullptr. The focus handlers test for that, while
  // Masked passes the result straight on, so it must be called with a listed index.
  switch (Index) {
    case 0:
    case 1:
    case 11:
    case 14: return kMask1;
    case 2:
    case 3: return kMask0;
    case 10:
    case 13: return kMaskConstant;
    case 12:
    case 15: return kMask2;
    default: return nullptr;
  }
}

std::string Masked(double value, int Index) { return pq::format_mask(value, MaskOf(Index)); }

double Number(pq::TextBox& box) { return pq::NumberBoxValue(box); }

// Codes 0 and 1 open the Chang inputs, 2 and 4 the C-type/S-type constants. Another code, such as
// 3, satisfies neither test and leaves both groups of inputs disabled.
bool ChangMethod(Integer em) { return em == 0 || em == 1; }
bool CsGroundMethod(Integer em) { return em == 2 || em == 4; }

// LateralResistance mode of a group: the code of its first selected option;
// none selected keeps the field.
void StoreMode(const pq::ControlArray<pq::OptionButton>& group, Integer& mode) {
  // Option index minus 6 is the mode, so a selected option 7 stores mode 1.
  for (int i = 6; i <= 8; ++i)
    if (group(i).Value()) {
      mode = static_cast<Integer>(i - 6);
      return;
    }
}

std::array<std::array<ArbitraryPressureTable, 3>, 3>& PressureOf(int side) {
  // The reference goes straight into the model, so writing through it changes the design at once.
  // The first subscript is the state (0 permanent, 1 variable), the second the use case (0
  // characteristic, 1 design values).
  return side == 0 ? Module1::Design.LandArbitraryPressure : Module1::Design.SeaArbitraryPressure;
}

}  // namespace

void CopyLayerHeights(const std::array<SoilLayer, 16>& layers, int n, ArbitraryPressureTable& permanent,
                      ArbitraryPressureTable& variable) {
  // Keeps the row index k at 14 or below, whatever count the caller passes. With n = 0 the inner
  // loop does not run and one row from layers[0] to the bottom remains.
  n = std::clamp(n, 0, kTableRows - 1);
  const double bottom = Module1::Design.HeightConditions.LastLayerBottom;
  for (ArbitraryPressureTable* t : {&permanent, &variable}) {
    int k = 0;
    t->Level[0][0] = layers[0].TopElevation;
    // Each layer top closes the row above and opens the next. With n = 3 and tops 2.0, -1.0, -5.0
    // over a bottom of -12.0, the rows are 2.0 to -1.0, -1.0 to -5.0 and -5.0 to -12.0, and Count
    // is 3.
    for (int i = 1; i < n; ++i) {
      t->Level[k][1] = layers[i].TopElevation;
      ++k;
      t->Level[k][0] = layers[i].TopElevation;
    }
    t->Level[k][1] = bottom;
    t->Count = static_cast<Integer>(k + 1);
  }
}

SoilLayerScreen::SoilLayerScreen(QWidget* parent, ScreenHost& host) : host_(host) {
  pq::TabStrip& tab =
      tab_gm.Add(5, parent, std::vector<std::string>{"陸側土層", "海側土層", "陸側-任意土圧", "海側-任意土圧"});
  tab.Move(120, 1020, 11600, 7700);
  // The frame index equals the tab index, which lets the checks use fra_sgm6(side) as the ancestor
  // of the boxes on a soil tab.
  for (int i = 0; i < 4; ++i) fra_sgm6.Add(i, tab.Page(i)).Move(0, 0, 11500, 7300);
  // The soil grids come into being here; soil_grid dereferences their pointers, so nothing may
  // call it before both soil tabs are built.
  build_soil_tab(0, fra_sgm6(0).container());
  build_soil_tab(1, fra_sgm6(1).container());
  build_pressure_tab(0, fra_sgm6(2).container());
  build_pressure_tab(1, fra_sgm6(3).container());
  for (int i = 0; i < 4; ++i) cmdHelp.Add(17 + i, fra_sgm6(i).container(), "ﾍﾙﾌﾟ").Move(10000, 6800, 1300, 400);

  // Walks Indexes() because the text arrays have a gap between 3 and 10.
  for (int i : txt_gm15.Indexes()) txt_gm15(i).SetMaxLength(kTextLength);
  for (int i : txt_gm16.Indexes()) txt_gm16(i).SetMaxLength(kTextLength);

  // The land side shows one α without labels; the sea side never shows its
  // liquefaction K.
  for (pq::Control* c : {static_cast<pq::Control*>(&txt_gm15(3)), static_cast<pq::Control*>(&lbl_gm15(2)),
                         static_cast<pq::Control*>(&lbl_gm15(3))})
    c->SetVisible(false);
  // Hiding the frame takes box 1 of the sea side out of view, yet that box is still loaded and
  // stored. Loading may enable the frame again but does not make it visible.
  fra_gm16(0).SetVisible(false);
  fra_gm16(0).SetEnabled(false);
  // Has to come last: it reads tab captions and list entries and sets captions on the grids, all
  // of which are made above.
  bind_events();
}

void SoilLayerScreen::build_soil_tab(int side, QWidget* page) {
  auto& fra = side == 0 ? fra_gm15 : fra_gm16;
  auto& lbl = side == 0 ? lbl_gm15 : lbl_gm16;
  auto& txt = side == 0 ? txt_gm15 : txt_gm16;
  auto& opt = side == 0 ? opt_gm15 : opt_gm16;
  auto& chk = side == 0 ? chk_gm15 : chk_gm16;

  auto& grid = side == 0 ? zubflg_gm15 : zubflg_gm16;
  grid = std::make_unique<pq::Grid>(page);
  grid->Move(120, 180, 11260, 3420);

  // C-type/S-type ground constants; the sea side has a second column of
  // texts for the liquefied case, which leaves its first option no room
  // for the units beside its texts: there the units stand on a second line
  // of the option's caption, and the frames below move down by that line.
  const bool sea = side == 1;
  // On the sea side the 240 twips carry through the layout: the constants frame grows from 1600 to
  // 1840 and the Chang frame below it starts at 5640 instead of 5400.
  const int second_line = sea ? 240 : 0;
  pq::Frame& cs = fra.Add(5, page, "Ｃ型地盤、Ｓ型地盤");
  cs.Move(180, 3720, 5415, 1600 + second_line);
  const char* direct = sea ? "直接入力\n(Kc：kN/m2.5 , Ks：kN/m3.5)" : "直接入力(Kc：kN/m2.5 , Ks：kN/m3.5)";
  const char* captions[] = {direct, "平均N値より計算", "N値の増加率より計算"};
  // The sea texts start further left to fit two columns: 3250 to 4200 and 4300 to 5250, inside a
  // frame 5415 wide.
  const int text_left = sea ? 3250 : 3950;
  const int text_width = sea ? 950 : 1000;
  for (int k = 0; k < 3; ++k) {
    // Gives option tops of 560, 880 and 1200 on the land side, and 560, 1120 and 1440 on the sea
    // side, where the taller first option pushes the other two down.
    const int top = 560 + k * 320 + (k > 0 ? second_line : 0);
    const int height = k == 0 ? 300 + second_line : 300;
    // Option 6 + k, text 10 + k and, on the sea side, text 13 + k form one row. Loading, enabling
    // and storing all rely on these offsets.
    opt.Add(6 + k, cs.container(), captions[k]).Move(150, top, text_left - 250, height);
    // For the first sea option the height is 540, so its text sits at 560 + 120 - 10 = 670; for an
    // option of height 300 the text is simply 10 above the option's top.
    const int text_top = top + (height - 300) / 2 - 10;  // level with the option's button
    txt.Add(10 + k, cs.container()).Move(text_left, text_top, text_width, 300);
    if (sea) txt.Add(13 + k, cs.container()).Move(text_left + 1050, text_top, text_width, 300);
  }
  if (sea) lbl.Add(2, cs.container(), "液状化").Move(text_left + 1050, 290, text_width, 250);

  pq::Frame& chang = fra.Add(1, page, "チャンの方式（道示）");
  chang.Move(180, 5400 + second_line, 5415, 800);
  lbl.Add(0, chang.container(), "BH：矢板壁の場合の換算載荷幅(m)").Move(150, 370, 3600, 280);
  txt.Add(0, chang.container()).Move(3950, 340, 1000, 300);

  pq::Frame& alpha = fra.Add(2, page, "チャンの方式（道示）地盤反力係数の推定に用いる係数α");
  alpha.Move(5820, 3720, 5415, 1020);
  // Label numbers differ by side because label 2 of the sea side is already the heading of the
  // liquefied column. On the land side both labels and text 3 are hidden by the constructor, so
  // text 2 can stand at the place of its label.
  if (side == 0) {
    lbl.Add(2, alpha.container(), "永続状態").Move(150, 420, 1000, 280);
    lbl.Add(3, alpha.container(), "変動状態").Move(2700, 420, 1000, 280);
    txt.Add(2, alpha.container()).Move(150, 390, 1000, 300);
    txt.Add(3, alpha.container()).Move(3700, 390, 1000, 300);
  } else {
    lbl.Add(3, alpha.container(), "永続状態").Move(150, 420, 1000, 280);
    txt.Add(2, alpha.container()).Move(1150, 390, 1000, 300);
    lbl.Add(4, alpha.container(), "変動状態").Move(2700, 420, 1000, 280);
    txt.Add(3, alpha.container()).Move(3700, 390, 1000, 300);
  }

  chk.Add(0, page, "計算値または入力値を３／４する").Move(5820, 4860, 5000, 300);

  pq::Frame& liquefaction = fra.Add(0, page, "液状化");
  liquefaction.Move(5820, 5160, 5415, 800);
  lbl.Add(1, liquefaction.container(), "Ｋ：土圧係数").Move(150, 370, 2000, 280);
  txt.Add(1, liquefaction.container()).Move(2200, 340, 1000, 300);
}

void SoilLayerScreen::build_pressure_tab(int side, QWidget* page) {
  pq::ComboBox& list = cbo_ndat.Add(side, page);
  list.Move(2760, 720, 3600, 300);
  // The position of an entry is the use case code: ListIndex 0 or 1 goes directly into
  // pressure_grid and the model tables, so the order of the entries must not change.
  list.AddItem("特性値（変位量、根入れ長）");
  list.AddItem("設計用値（応力度）");
  cmd_ndat.Add(side, page, "≫高さ情報取得").Move(540, 1140, 1900, 400);
  // Both grids of a side lie on the same spot and place_pressure_grids shows at most one. The
  // index puts the sea side's design values at 1 + 2 * 1 = 3.
  for (int use_case = 0; use_case < 2; ++use_case)
    zubflg_ndat.Add(side + 2 * use_case, page).Move(kPressureGridLeft, kPressureGridTop, 7215, 4275);
  chk_ndat.Add(side, page, "レベル1地震動による変動状態に関しては、特性値の値を用いるため入力しない。")
      .Move(2760, 5400, 8200, 300);
}

void SoilLayerScreen::bind_events() {
  opt_gm15.Bind(&pq::OptionButton::Click, [this](int i) { opt_gm15_Click(i); });
  opt_gm16.Bind(&pq::OptionButton::Click, [this](int i) { opt_gm16_Click(i); });
  cbo_ndat.Bind(&pq::ComboBox::Click, [this](int i) { cbo_ndat_Click(i); });
  chk_ndat.Bind(&pq::CheckBox::Click, [this](int i) { chk_ndat_Click(i); });
  cmd_ndat.Bind(&pq::CommandButton::Click, [this](int i) { cmd_ndat_Click(i); });
  using TextEvent = pq::Event pq::TextBox::*;
  // The focus events are members of the base class Control. The cast turns them into members of
  // TextBox, the type Bind needs for an array of text boxes.
  const auto got = static_cast<TextEvent>(&pq::Control::GotFocus);
  const auto lost = static_cast<TextEvent>(&pq::Control::LostFocus);
  txt_gm15.Bind(got, [this](int i) { txt_gm15_GotFocus(i); });
  txt_gm15.Bind(lost, [this](int i) { txt_gm15_LostFocus(i); });
  txt_gm16.Bind(got, [this](int i) { txt_gm16_GotFocus(i); });
  txt_gm16.Bind(lost, [this](int i) { txt_gm16_LostFocus(i); });

  // Every text is a number, named by the captions around it; the grids by
  // their tabs.
  for (int side = 0; side < 2; ++side) {
    auto& txt = side == 0 ? txt_gm15 : txt_gm16;
    // Pointers rather than references, because the name callbacks below outlive this loop: they
    // copy a pointer to a member array, and read the captions when the name is asked for.
    const auto* fra = side == 0 ? &fra_gm15 : &fra_gm16;
    const auto* lbl = side == 0 ? &lbl_gm15 : &lbl_gm16;
    const auto* opt = side == 0 ? &opt_gm15 : &opt_gm16;
    const std::string tab = tab_gm(5).TabCaption(side);
    pq::WatchNumberBox(txt(0),
                       [tab, fra, lbl] { return pq::FieldName({tab, (*fra)(1).Caption(), (*lbl)(0).Caption()}); });
    pq::WatchNumberBox(txt(1),
                       [tab, fra, lbl] { return pq::FieldName({tab, (*fra)(0).Caption(), (*lbl)(1).Caption()}); });
    // The labels of the two α texts are 2 and 3 on the land side, 3 and 4 on the sea side.
    const int first_alpha_label = side == 0 ? 2 : 3;
    for (int k = 0; k < 2; ++k)
      pq::WatchNumberBox(txt(2 + k), [tab, fra, lbl, label = first_alpha_label + k] {
        return pq::FieldName({tab, (*fra)(2).Caption(), (*lbl)(label).Caption()});
      });
    for (int k = 0; k < 3; ++k) {
      pq::WatchNumberBox(txt(10 + k), [tab, fra, opt, k] {
        return pq::FieldName({tab, (*fra)(5).Caption(), (*opt)(6 + k).Caption()});
      });
      if (side == 1)
        pq::WatchNumberBox(txt(13 + k), [tab, fra, opt, lbl, k] {
          return pq::FieldName({tab, (*fra)(5).Caption(), (*opt)(6 + k).Caption(), (*lbl)(2).Caption()});
        });
    }
    // The ground constants given (or the N values they come from) are
    // above 0: each box is open only while its option is chosen, and the
    // run refuses a constant of 0.
    condition_formats::LimitToMasks(txt, MaskOf, [](int Index) {
      if (Index == 2 || Index == 3) return grids::Domain::RoadBridgeAlpha;
      return Index >= 10 && Index <= 15 ? grids::Domain::Positive : grids::Domain::Any;
    });
    // These two limits are callbacks and not fixed ranges, since editing a row of the soil grid
    // can change whether 0 is allowed.
    pq::LimitNumberBox(txt(0), [this, side] { return loading_width_range(side); });
    pq::LimitNumberBox(txt(1), [this, side] { return liquefied_k_range(side); });
    soil_grid(side).SetCaption(tab);
    for (int use_case = 0; use_case < 2; ++use_case)
      pressure_grid(side, use_case)
          .SetCaption(pq::FieldName({tab_gm(5).TabCaption(2 + side), cbo_ndat(side).List(use_case)}));
  }
}

// ---- bounds the layers set ----

pq::NumberRange SoilLayerScreen::liquefied_k_range(int side) const {
  pq::NumberRange r = grids::ColumnRange(MaskOf(1), grids::Domain::LiquefiedK);
  // The run works the liquefaction out in the variable situation of
  // computed earth pressures.
  const DesignData& d = Module1::Design;
  // Three conditions must hold together: computed earth pressure, the variable situation (1)
  // examined, and liquefaction considered. If one fails, the plain range of the mask and domain
  // stands even when rows of the grid liquefy.
  const bool liquefaction = run_scope::EarthPressureComputed(d) && run_scope::SituationExamined(d, 1) &&
                            d.CompletedStateConditions.ConsiderLiquefaction == 1;
  if (liquefaction && Form1::DosouRowsLiquefy(soil_grid(side))) {
    // Raises the lower bound to the smallest positive number the decimals can show: with one
    // decimal, 10 to the power -1 = 0.1.
    r.lowest = std::pow(10.0, -r.decimals);
    r.below_lowest = "範囲外です。液状化する層があるため、" + platform::cformat("%.*f", r.decimals, r.lowest) +
                     " から " + platform::cformat("%.*f", r.decimals, r.highest) + " までの数値を入力してください。";
  }
  return r;
}

pq::NumberRange SoilLayerScreen::loading_width_range(int side) const {
  pq::NumberRange r = grids::ColumnRange(MaskOf(0), grids::Domain::LoadingWidth);
  if (Form1::DosouRowsTakeRoadBridge(soil_grid(side))) {
    // The bounds themselves stay as they are; what goes is the separate permission to enter 0 for
    // "not given".
    r.zero_too = false;
    r.below_lowest = "範囲外です。K値計算方法が道示の層があるため、" + platform::cformat("%.*f", r.decimals, r.lowest) +
                     " から " + platform::cformat("%.*f", r.decimals, r.highest) + " までの数値を入力してください。";
  }
  return r;
}

bool SoilLayerScreen::refuse_settings_the_layers_need() {
  // Goes land before sea and B_H before K, and stops at the first refusal, so one message appears
  // per attempt to store.
  for (int side = 0; side < 2; ++side) {
    auto& txt = side == 0 ? txt_gm15 : txt_gm16;
    for (int Index : {0, 1}) {
      // Visibility is asked relative to the frame of the tab, not the screen, so a box on a tab
      // that is not in front is still checked.
      pq::TextBox& box = txt(Index);
      const std::string text = pq::HalfWidthNumberText(box.Text());
      // A box never shown (the sea side's K) is not the engineer's to mend;
      // a text no number is the store's to refuse.
      if (!box.Enabled() || !box.widget()->isVisibleTo(fra_sgm6(side).widget()) || !pq::TakesAsNumber(text)) continue;
      const pq::NumberRange range = Index == 0 ? loading_width_range(side) : liquefied_k_range(side);
      if (range.Takes(pq::Val(text))) continue;
      // The tab comes to the front before the message and the return to the box, so that the
      // engineer sees the box that gets the focus.
      show_tab(side);
      pq::RefuseOutOfRange(pq::NumberBoxField(box), box.Text(), range);
      pq::ReturnToEntry(box);
      return true;
    }
  }
  return false;
}

// ---- C-type/S-type options ----

void SoilLayerScreen::apply_option_states(int side) {
  auto& opt = side == 0 ? opt_gm15 : opt_gm16;
  auto& txt = side == 0 ? txt_gm15 : txt_gm16;
  // Looks at the chosen option alone, not at the embedment method or the study switches;
  // set_dosou_jk applies those after it has selected the option.
  for (int k = 0; k < 3; ++k) txt(10 + k).SetEnabled(opt(6 + k).Value());
  // The liquefied-case constants follow the same choice while liquefaction
  // is considered.
  if (side == 1 && Module1::Design.CompletedStateConditions.ConsiderLiquefaction == 1)
    for (int k = 0; k < 3; ++k) txt(13 + k).SetEnabled(opt(6 + k).Value());
}

void SoilLayerScreen::opt_gm15_Click(int Index) {
  if (Index < 6 || Index > 8) return;
  // The mode reaches the model with the click, ahead of put_dosou_jk, so a store refused later
  // does not undo it.
  StoreMode(opt_gm15, Module1::Design.LateralResistance[0].Mode);
  apply_option_states(0);
}

void SoilLayerScreen::opt_gm16_Click(int Index) {
  if (Index < 6 || Index > 8) return;
  StoreMode(opt_gm16, Module1::Design.LateralResistance[1].Mode);
  apply_option_states(1);
}

// ---- arbitrary earth-pressure tabs ----

void SoilLayerScreen::place_pressure_grids(int side) {
  const int chosen = cbo_ndat(side).ListIndex();
  // Both grids are hidden first, so with no choice (ListIndex -1) neither remains on show.
  for (int use_case = 0; use_case < 2; ++use_case) pressure_grid(side, use_case).SetVisible(false);
  if (chosen == 0 || chosen == 1) {
    pq::Grid& grid = pressure_grid(side, chosen);
    grid.SetVisible(true);
    grid.SetLeft(kPressureGridLeft);
    grid.SetTop(kPressureGridTop);
  }
  chk_ndat(side).SetEnabled(chosen == 1);
}

void SoilLayerScreen::cbo_ndat_Click(int Index) {
  if (Index == 0 || Index == 1) place_pressure_grids(Index);
}

// While the box is checked, columns 5 and 6 of the design-value grid, the strengths of the
// variable state, are locked, because store_pressure_side replaces them with the characteristic
// ones. Clearing it opens them again.
void SoilLayerScreen::chk_ndat_Click(int Index) {
  if (Index != 0 && Index != 1) return;
  const bool editable = chk_ndat(Index).Value() != 1;
  pq::Grid& design_values = pressure_grid(Index, 1);
  design_values.SetColEditable(5, editable);
  design_values.SetColEditable(6, editable);
}

void SoilLayerScreen::take_shown_strengths(int side, int use_case) {
  auto& pressure = PressureOf(side);
  ArbitraryPressureTable& permanent = pressure[0][use_case];
  ArbitraryPressureTable& variable = pressure[1][use_case];
  pq::Grid& grid = pressure_grid(side, use_case);
  // Ends a cell edit still in progress before the cells are read, so the value being typed counts
  // too.
  grid.EndEdit();
  const int rows = std::min(grid.Rows() - grid.FixedRows(), kTableRows);
  for (int i = 0; i < rows; ++i) {
    // Columns 3 and 4 belong to the permanent state, 5 and 6 to the variable one. Rows are taken
    // by position, blank ones included, and neither Level nor Count is touched.
    const grids::DataRow row(grid, i);
    permanent.Strength[i][0] = row.Number(3);
    permanent.Strength[i][1] = row.Number(4);
    variable.Strength[i][0] = row.Number(5);
    variable.Strength[i][1] = row.Number(6);
  }
}

void SoilLayerScreen::cmd_ndat_Click(int Index) {
  if (Index != 0 && Index != 1) return;
  const int use_case = cbo_ndat(Index).ListIndex();
  // The fetched heights go into the tables of one use case, so without a choice there is no
  // target.
  if (use_case != 0 && use_case != 1) return;  // no case on show
  DesignData& d = Module1::Design;
  auto& layers = Index == 0 ? d.LandSoilLayers : d.SeaSoilLayers;
  auto& liquefaction = Index == 0 ? d.LandLiquefactionLayers : d.SeaLiquefactionLayers;
  pq::Grid& soil = soil_grid(Index);
  // The heights come from the layers as the grid shows them: a row that is
  // no layer yet is said first, not passed over.
  if (const std::optional<grids::RowFault> fault = Form1::DosouRowFault(soil)) {
    // The row named is on the soil tab of that side: that tab comes on show.
    show_tab(Index);
    grids::RefuseRow(soil, *fault);
    return;
  }
  // The count stays in a local variable here; it is put_dosou_jk that assigns SoilLayerCount.
  Integer n = grids::RowsToRead(soil);
  Form1::ReadDosouGrid(soil, layers, liquefaction, n);

  // The grid is set up again from the tables: the strengths typed since the
  // last load go there first, row by row as they stand, so that fetching
  // the heights keeps them.
  take_shown_strengths(Index, use_case);
  auto& pressure = PressureOf(Index);
  // Both states of the case get the same heights, as they share the rows of one grid. This must
  // precede the set-up below, which fills the grid from these tables.
  CopyLayerHeights(layers, n, pressure[0][use_case], pressure[1][use_case]);
  Form1::SetupInpDatGrid(pressure_grid(Index, use_case), pressure[0][use_case], pressure[1][use_case]);
  // Repeated after the set-up so that columns 5 and 6 again match the check box.
  chk_ndat_Click(Index);
}

// ---- focus ----

void SoilLayerScreen::txt_gm15_GotFocus(int Index) {
  condition_formats::SelectWholeText(txt_gm15(Index));
  // Boxes other than the two α texts clear the hint, so none is left over from the box before.
  host_.SetHintText(Index == 2 ? kHintAlphaPermanent : Index == 3 ? kHintAlphaVariable : "");
}

void SoilLayerScreen::txt_gm15_LostFocus(int Index) {
  if (const char* mask = MaskOf(Index)) condition_formats::FormatTypedText(txt_gm15(Index), mask);
  host_.SetHintText("");
}

void SoilLayerScreen::txt_gm16_GotFocus(int Index) {
  condition_formats::SelectWholeText(txt_gm16(Index));
  host_.SetHintText(Index == 2 ? kHintAlphaPermanent : Index == 3 ? kHintAlphaVariable : "");
}

void SoilLayerScreen::txt_gm16_LostFocus(int Index) {
  if (const char* mask = MaskOf(Index)) condition_formats::FormatTypedText(txt_gm16(Index), mask);
  host_.SetHintText("");
}

// ---- load ----

void SoilLayerScreen::set_dosou_jk() {
  DesignData& d = Module1::Design;
  const DesignConditionsGroup& dc = d.DesignConditions;
  const CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
  const Integer em = dc.EmbedmentMethod;
  const SoilSideSettingsGroup& ss = d.SoilSideSettings;

  // Selects the option of a mode, running its handler as a click does; a
  // mode without an option clears the group.
  auto load_mode = [](pq::ControlArray<pq::OptionButton>& group, Integer mode) {
    // Clearing all three options for an unlisted mode matters at the store: StoreMode then finds
    // no selection and leaves the field as it was.
    if (mode >= 0 && mode <= 2) {
      group(6 + mode).SetValue(true);
    } else {
      for (int i = 6; i <= 8; ++i) group(i).SetValue(false);
    }
  };

  // Land side: resistance inputs follow the construction-stage study.
  const Form1::DosouSets land = Form1::DosouSetsFor(0, d);
  Form1::SetupDosouGrid(0, *zubflg_gm15, d.LandSoilLayers, d.LandLiquefactionLayers, land.column_set,
                        land.liquefaction_set, grid_hints_);
  const LateralResistanceSetting& lr0 = d.LateralResistance[0];
  // The subscript is the mode that uses the value: Value[0] for direct input, NBasis[1] and
  // NBasis[2] for the two N-value options. All three are loaded, whichever option is selected.
  txt_gm15(10).SetText(Masked(lr0.Value[0], 10));
  txt_gm15(11).SetText(Masked(lr0.NBasis[1], 11));
  txt_gm15(12).SetText(Masked(lr0.NBasis[2], 12));
  load_mode(opt_gm15, lr0.Mode);
  txt_gm15(1).SetText(Masked(ss.LiquefactionK[0], 1));

  const bool construction = dc.CheckConstruction == 1;
  const bool land_cs = construction && CsGroundMethod(em);
  fra_gm15(5).SetEnabled(land_cs);
  // Must follow load_mode, whose click handler may open a text by its option alone; here the
  // construction study and the embedment method also have their say.
  for (int k = 0; k < 3; ++k) {
    opt_gm15(6 + k).SetEnabled(land_cs);
    txt_gm15(10 + k).SetEnabled(land_cs && opt_gm15(6 + k).Value());
  }
  if (land_cs) {
    // Method 2 gives 2 and closes option 8 with text 12; method 4 gives 1 and closes option 7 with
    // text 11. It has to come after the loop, which enables all three options.
    const int unused = em == 2 ? 2 : 1;  // Ｃ型: no increase rate; Ｓ型: no average N
    opt_gm15(6 + unused).SetEnabled(false);
    txt_gm15(10 + unused).SetEnabled(false);
  }

  txt_gm15(0).SetText(Masked(ss.ChangLoadingWidth[0], 0));
  txt_gm15(2).SetText(Masked(ss.ChangAlpha[0][0], 2));
  txt_gm15(3).SetText(Masked(ss.ChangAlpha[0][1], 3));
  const bool land_chang = construction && ChangMethod(em);
  fra_gm15(1).SetEnabled(land_chang);
  fra_gm15(2).SetEnabled(land_chang);
  for (int i = 0; i <= 3; ++i) {
    // Number 1 is left out because it is the K of the liquefaction frame, which follows its own
    // condition further down.
    if (i != 1) lbl_gm15(i).SetEnabled(land_chang);
    if (i != 1) txt_gm15(i).SetEnabled(land_chang);
  }

  chk_gm15(0).SetValue(ss.ThreeQuarterReduction[0]);
  chk_gm15(0).SetEnabled(construction);

  const bool land_liquefaction = land.liquefaction_set != 1;
  fra_gm15(0).SetEnabled(land_liquefaction);
  lbl_gm15(1).SetEnabled(land_liquefaction);
  txt_gm15(1).SetEnabled(land_liquefaction);

  // Sea side: resistance inputs follow the completed-state study.
  const Form1::DosouSets sea = Form1::DosouSetsFor(1, d);
  Form1::SetupDosouGrid(1, *zubflg_gm16, d.SeaSoilLayers, d.SeaLiquefactionLayers, sea.column_set,
                        sea.liquefaction_set, grid_hints_);
  const LateralResistanceSetting& lr1 = d.LateralResistance[1];
  const LiquefiedResistanceSetting& lq1 = d.LiquefiedLateralResistance[1];
  txt_gm16(10).SetText(Masked(lr1.Value[0], 10));
  txt_gm16(11).SetText(Masked(lr1.NBasis[1], 11));
  txt_gm16(12).SetText(Masked(lr1.NBasis[2], 12));
  txt_gm16(13).SetText(Masked(lq1.Value[0], 13));
  txt_gm16(14).SetText(Masked(lq1.NBasis[1], 14));
  txt_gm16(15).SetText(Masked(lq1.NBasis[2], 15));
  txt_gm16(1).SetText(Masked(ss.LiquefactionK[1], 1));
  load_mode(opt_gm16, lr1.Mode);

  const bool completed = dc.CheckCompleted == 1;
  const bool sea_cs = completed && CsGroundMethod(em);
  // The second column needs both a C-type/S-type method and a liquefaction set other than 1; each
  // of its texts then also needs its option selected.
  const bool sea_liquefied_constants = sea_cs && sea.liquefaction_set != 1;
  fra_gm16(5).SetEnabled(sea_cs);
  lbl_gm16(2).SetEnabled(sea_liquefied_constants);
  for (int k = 0; k < 3; ++k) {
    opt_gm16(6 + k).SetEnabled(sea_cs);
    txt_gm16(10 + k).SetEnabled(sea_cs && opt_gm16(6 + k).Value());
    txt_gm16(13 + k).SetEnabled(sea_liquefied_constants && opt_gm16(6 + k).Value());
  }
  if (sea_cs) {
    // Same choice as on the land side, but the liquefied text goes too: method 4 closes option 7
    // with texts 11 and 14.
    const int unused = em == 2 ? 2 : 1;
    opt_gm16(6 + unused).SetEnabled(false);
    txt_gm16(10 + unused).SetEnabled(false);
    txt_gm16(13 + unused).SetEnabled(false);
  }

  txt_gm16(0).SetText(Masked(ss.ChangLoadingWidth[1], 0));
  txt_gm16(2).SetText(Masked(ss.ChangAlpha[1][0], 2));
  txt_gm16(3).SetText(Masked(ss.ChangAlpha[1][1], 3));
  const bool sea_chang = completed && ChangMethod(em);
  fra_gm16(1).SetEnabled(sea_chang);
  lbl_gm16(0).SetEnabled(sea_chang);
  txt_gm16(0).SetEnabled(sea_chang);
  fra_gm16(2).SetEnabled(sea_chang);
  // On the sea side each α also depends on its own situation being examined, so one box can be
  // open while the other is closed.
  lbl_gm16(3).SetEnabled(sea_chang && cs.CheckPermanent == 1);
  txt_gm16(2).SetEnabled(sea_chang && cs.CheckPermanent == 1);
  lbl_gm16(4).SetEnabled(sea_chang && cs.CheckVariable == 1);
  txt_gm16(3).SetEnabled(sea_chang && cs.CheckVariable == 1);

  chk_gm16(0).SetValue(ss.ThreeQuarterReduction[1]);
  chk_gm16(0).SetEnabled(completed);

  const bool sea_liquefaction = sea.liquefaction_set != 1;
  fra_gm16(0).SetEnabled(sea_liquefaction);
  lbl_gm16(1).SetEnabled(sea_liquefaction);
  txt_gm16(1).SetEnabled(sea_liquefaction);

  // Arbitrary earth pressures: both cases of both sides.
  for (int side = 0; side < 2; ++side) {
    auto& pressure = PressureOf(side);
    for (int use_case = 0; use_case < 2; ++use_case)
      Form1::SetupInpDatGrid(pressure_grid(side, use_case), pressure[0][use_case], pressure[1][use_case]);
  }
  for (int side = 0; side < 2; ++side) {
    chk_ndat(side).SetValue(d.UseCharacteristicForVariable[side]);
    // Called directly so that the locked columns follow the loaded value whether or not setting it
    // raised a click.
    chk_ndat_Click(side);
    const Integer view = d.ArbitraryPressureView[side];
    cbo_ndat(side).SetListIndex(view == 0 || view == 1 ? view : -1);
    // Needs the list index set just above: it decides which grid shows and whether the check box
    // is available.
    place_pressure_grids(side);
  }

  const bool by_input = completed && cs.EarthPressureByInput == 1;
  // Has an effect beyond display: refuse_incomplete_rows checks the earth-pressure grids of a side
  // only while its tab is enabled.
  tab_gm(5).SetTabEnabled(2, by_input);
  tab_gm(5).SetTabEnabled(3, by_input);
  ShowATabInUse(tab_gm(5));
}

// ---- store ----

void SoilLayerScreen::store_pressure_side(int side) {
  DesignData& d = Module1::Design;
  auto& pressure = PressureOf(side);
  for (int use_case = 0; use_case < 2; ++use_case) {
    pq::Grid& grid = pressure_grid(side, use_case);
    Integer n = grids::RowsToRead(grid);
    Form1::ReadInpDatGrid(grid, pressure[0][use_case], pressure[1][use_case], n);
    // One grid row holds both states, so the two tables take the same Count.
    pressure[0][use_case].Count = n;
    pressure[1][use_case].Count = n;
  }
  d.UseCharacteristicForVariable[side] = static_cast<Integer>(chk_ndat(side).Value());
  const int chosen = cbo_ndat(side).ListIndex();
  // With nothing chosen the index is -1, and the stored view keeps its value.
  if (chosen >= 0) d.ArbitraryPressureView[side] = static_cast<Integer>(chosen);

  // The variable state of the level-1 earthquake takes the characteristic
  // values: the design-value case gets them row by row.
  if (d.UseCharacteristicForVariable[side] == 1) {
    // Runs after both grids have been read, otherwise reading the design-value grid would
    // overwrite the copy. Strengths alone are copied, up to the characteristic Count: with a Count
    // of 4, rows 0 to 3 are replaced, while levels and Count of the design table stay its own.
    const ArbitraryPressureTable& from = pressure[1][0];
    ArbitraryPressureTable& to = pressure[1][1];
    const int rows = std::clamp<int>(from.Count, 0, kTableRows);
    for (int i = 0; i < rows; ++i) {
      to.Strength[i][0] = from.Strength[i][0];
      to.Strength[i][1] = from.Strength[i][1];
    }
  }
}

bool SoilLayerScreen::refuse_incomplete_rows() {
  for (int side = 0; side < 2; ++side) {
    std::optional<grids::RowFault> fault = Form1::DosouRowFault(soil_grid(side));
    // The run check is asked only when each row passes on its own, so a row that is no layer is
    // reported first.
    if (!fault) fault = Form1::DosouRunFault(soil_grid(side));
    if (fault) {
      show_tab(side);
      grids::RefuseRow(soil_grid(side), *fault);
      return true;
    }
  }
  // The earth-pressure tables serve a run only while their tabs are open.
  for (int side = 0; side < 2; ++side) {
    if (!tab_gm(5).TabEnabled(2 + side)) continue;
    for (int use_case = 0; use_case < 2; ++use_case) {
      pq::Grid& grid = pressure_grid(side, use_case);
      if (const std::optional<grids::RowFault> fault = Form1::InpDatRowFault(grid)) {
        show_tab(2 + side);
        // The faulty row may lie in the case not on show, so the list moves to that case before
        // the row is named.
        if (cbo_ndat(side).ListIndex() != use_case) cbo_ndat(side).SetListIndex(use_case);
        grids::RefuseRow(grid, *fault);
        return true;
      }
    }
  }
  return false;
}

void SoilLayerScreen::show_tab(int tab) {
  // Leaves the strip alone when it is hidden or the tab is already in front.
  if (tab_gm(5).Visible() && tab_gm(5).Tab() != tab) tab_gm(5).SetTab(tab);
}

bool SoilLayerScreen::put_dosou_jk() {
  // A row that holds values but is no layer (or no depth range) refuses the
  // whole store, before anything is stored.
  if (refuse_incomplete_rows() || refuse_settings_the_layers_need()) return false;
  DesignData& d = Module1::Design;
  SoilSideSettingsGroup& ss = d.SoilSideSettings;

  // The count is taken first because ReadDosouGrid is given it to read the rows.
  d.SoilLayerCount[0] = grids::RowsToRead(*zubflg_gm15);
  Form1::ReadDosouGrid(*zubflg_gm15, d.LandSoilLayers, d.LandLiquefactionLayers, d.SoilLayerCount[0]);
  LateralResistanceSetting& lr0 = d.LateralResistance[0];
  StoreMode(opt_gm15, lr0.Mode);
  lr0.Value[0] = Number(txt_gm15(10));
  lr0.NBasis[1] = Number(txt_gm15(11));
  lr0.NBasis[2] = Number(txt_gm15(12));
  ss.ChangLoadingWidth[0] = Number(txt_gm15(0));
  ss.ChangAlpha[0][0] = Number(txt_gm15(2));
  ss.ChangAlpha[0][1] = Number(txt_gm15(3));
  // Any state other than 0 is stored as 1.
  ss.ThreeQuarterReduction[0] = chk_gm15(0).Value() == 0 ? 0 : 1;
  ss.LiquefactionK[0] = Number(txt_gm15(1));

  d.SoilLayerCount[1] = grids::RowsToRead(*zubflg_gm16);
  Form1::ReadDosouGrid(*zubflg_gm16, d.SeaSoilLayers, d.SeaLiquefactionLayers, d.SoilLayerCount[1]);
  LateralResistanceSetting& lr1 = d.LateralResistance[1];
  StoreMode(opt_gm16, lr1.Mode);
  lr1.Value[0] = Number(txt_gm16(10));
  lr1.NBasis[1] = Number(txt_gm16(11));
  lr1.NBasis[2] = Number(txt_gm16(12));
  ss.ChangLoadingWidth[1] = Number(txt_gm16(0));
  // First subscript the side, second the situation: 0 permanent, 1 variable.
  ss.ChangAlpha[1][0] = Number(txt_gm16(2));
  ss.ChangAlpha[1][1] = Number(txt_gm16(3));
  ss.ThreeQuarterReduction[1] = chk_gm16(0).Value() == 0 ? 0 : 1;
  LiquefiedResistanceSetting& lq1 = d.LiquefiedLateralResistance[1];
  lq1.Value[0] = Number(txt_gm16(13));
  lq1.NBasis[1] = Number(txt_gm16(14));
  lq1.NBasis[2] = Number(txt_gm16(15));
  ss.LiquefactionK[1] = Number(txt_gm16(1));

  // Both sides are written even when their tabs are disabled, so their tables go back to the model
  // like the other inputs.
  store_pressure_side(0);
  store_pressure_side(1);
  return true;
}

}  // namespace vorenta
