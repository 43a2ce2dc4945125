#include "screens/construction_stage_screen.h"

#include <QCheckBox>

#include "data/numeric_helpers.h"
#include "grids/grid_procedures.h"
#include "grids/run_scope.h"
#include "grids/wave_grids.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"
#include "screens/condition_field_formats.h"
#include "screens/tab_in_force.h"
#include "screens/condition_pictures.h"

namespace vorenta {

namespace pq = platform::qt;

namespace {

constexpr const char* kMask2 = "###0.00";
constexpr int kTextLength = 10;
constexpr int kTides = 4;

// Tabs of tab_gm(2).
constexpr int kGodaTab = 1;
constexpr int kHiroiTab = 2;

double NumberOf(pq::TextBox& box) { return pq::NumberBoxValue(box); }

}  // namespace

ConstructionStageScreen::ConstructionStageScreen(QWidget* parent, ScreenHost& /*host*/) {
  pq::TabStrip& tab = tab_gm.Add(2, parent, std::vector<std::string>{"施工時", "合田式", "黒田/広井(森平)"});
  tab.Move(120, 1020, 11600, 7700);
  for (int i = 0; i < 3; ++i) fra_sgm3.Add(i, tab.Page(i)).Move(0, 0, 11500, 7300);
  build_conditions_tab(fra_sgm3(0).container());

  zubflg_nami_gouda = std::make_unique<pq::Grid>(fra_sgm3(1).container());
  zubflg_nami_gouda->Move(150, 150, 10300, 2150);
  zubflg_nami_hiroi = std::make_unique<pq::Grid>(fra_sgm3(2).container());
  zubflg_nami_hiroi->Move(150, 150, 7300, 2150);

  // The help buttons stand bottom right, as on every other screen.
  for (int i = 0; i < 3; ++i) cmdHelp.Add(6 + i, fra_sgm3(i).container(), "ﾍﾙﾌﾟ").Move(10000, 6800, 1300, 400);
  for (int i : txt_gm5.Indexes()) txt_gm5(i).SetMaxLength(kTextLength);
  bind_events();
}

void ConstructionStageScreen::build_conditions_tab(QWidget* page) {
  pq::Frame& formula = fra_gm5.Add(0, page, "波圧算定式");
  formula.Move(150, 100, 3900, 950);
  opt_gm5.Add(0, formula.container(), "合田式").Move(150, 270, 3600, 300);
  opt_gm5.Add(1, formula.container(), "黒田/広井（森平）式").Move(150, 590, 3600, 300);

  pq::Frame& works = fra_gm5.Add(1, page, "消波工の有無");
  works.Move(150, 1150, 3900, 950);
  opt_gm5.Add(2, works.container(), "消波工あり").Move(150, 270, 3600, 300);
  opt_gm5.Add(3, works.container(), "消波工なし").Move(150, 590, 3600, 300);

  // Each drawing box sits on the blank lead of its study box's caption, so
  // that only the study box's text shows.
  pq::Frame& levels = fra_gm5.Add(2, page, "検討レベル");
  levels.Move(150, 2200, 3900, 1950);
  lbl_gm5.Add(0, levels.container(), "検討").Move(150, 270, 600, 280);
  lbl_gm5.Add(1, levels.container(), "作図").Move(680, 270, 600, 280);
  const char* tides[] = {"    Ｈ．Ｈ．Ｗ．Ｌ．", "    Ｈ．Ｗ．Ｌ．", "    Ｌ．Ｗ．Ｌ．", "    任意潮位"};
  for (int i = 0; i < kTides; ++i) {
    pq::CheckBox& study = chk_gm5.Add(2 * i, levels.container(), tides[i]);
    study.Move(250, 600 + i * 320, 3500, 300);
    // Room for the drawing box between the study box and its text.
    study.box()->setStyleSheet("QCheckBox{spacing:24px;}");
    chk_gm5.Add(2 * i + 1, levels.container()).Move(700, 600 + i * 320, 260, 300);
  }

  pq::Frame& depth = fra_gm5.Add(3, page, "波長・波圧計算用水深");
  depth.Move(150, 4250, 3900, 950);
  opt_gm5.Add(4, depth.container(), "ｈ位置の水深を使用").Move(150, 270, 3600, 300);
  opt_gm5.Add(5, depth.container(), "ｄ位置の水深を使用").Move(150, 590, 3600, 300);

  const char* elevations[] = {"ｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高（m）", "ｈ’：波圧作用範囲の下限高（m）",
                              "ｈ：構造物前面における地盤高（m）"};
  for (int k = 0; k < 3; ++k) {
    lbl_gm5.Add(3 + k, page, elevations[k]).Move(4200, 190 + k * 400, 3000, 280);
    txt_gm5.Add(1 + k, page).Move(7200, 160 + k * 400, 900, 300);
  }

  pq::Frame& hb = fra_gm5.Add(4, page, "ｈｂ：有義波高の５倍離れた地点の地盤高（m）");
  hb.Move(4200, 1400, 3950, 2950);
  opt_gm5.Add(6, hb.container(), "海底面勾配より自動計算").Move(150, 270, 3600, 300);
  lbl_gm5.Add(6, hb.container(), "Ｘ：海底面勾配  １／Ｘ").Move(400, 620, 2500, 280);
  txt_gm5.Add(4, hb.container()).Move(2850, 590, 900, 300);
  opt_gm5.Add(7, hb.container(), "直接入力").Move(150, 1000, 3600, 300);
  const char* hb_tides[] = {"Ｈ．Ｈ．Ｗ．Ｌ．", "Ｈ．Ｗ．Ｌ．", "Ｌ．Ｗ．Ｌ．", "任意潮位"};
  for (int i = 0; i < kTides; ++i) {
    lbl_gm5.Add(7 + i, hb.container(), hb_tides[i]).Move(400, 1380 + i * 360, 2300, 280);
    txt_gm5.Add(5 + i, hb.container()).Move(2850, 1350 + i * 360, 900, 300);
  }

  pq::Frame& still = fra_gm5.Add(5, page, "静水圧考慮SW");
  still.Move(4200, 4450, 3950, 650);
  opt_gm5.Add(8, still.container(), "考慮する").Move(150, 270, 1700, 300);
  opt_gm5.Add(9, still.container(), "考慮しない").Move(1950, 270, 1800, 300);

  // The reduction factors λ1 and λ2 of old projects: never shown, bound to
  // nothing; only their enabled state follows the formula.
  lbl_gm5.Add(2, page, "波圧の低減率  λ1").Move(4200, 5300, 2000, 280);
  txt_gm5.Add(0, page).Move(6300, 5270, 900, 300);
  lbl_gm5.Add(11, page, "λ2").Move(4200, 5650, 2000, 280);
  txt_gm5.Add(9, page).Move(6300, 5620, 900, 300);
  for (int i : {2, 11}) lbl_gm5(i).SetVisible(false);
  for (int i : {0, 9}) txt_gm5(i).SetVisible(false);

  img_gm5 = std::make_unique<pq::ImageBox>(page);
  img_gm5->Move(8250, 100, 3300, 5550);
  img_gm5->SetPicture(condition_pictures::ConstructionStagePicture());
}

void ConstructionStageScreen::bind_events() {
  chk_gm5.Bind(&pq::CheckBox::Click, [this](int i) { chk_gm5_Click(i); });
  opt_gm5.Bind(&pq::OptionButton::Click, [this](int i) { opt_gm5_Click(i); });
  using TextEvent = pq::Event pq::TextBox::*;
  txt_gm5.Bind(static_cast<TextEvent>(&pq::Control::GotFocus), [this](int i) { txt_gm5_GotFocus(i); });
  txt_gm5.Bind(static_cast<TextEvent>(&pq::Control::LostFocus), [this](int i) { txt_gm5_LostFocus(i); });

  // Every text is a number, named by its label (and the hb frame's caption).
  for (int i = 1; i <= 3; ++i) pq::WatchNumberBox(txt_gm5(i), [this, i] { return lbl_gm5(i + 2).Caption(); });
  for (int i = 4; i <= 8; ++i)
    pq::WatchNumberBox(txt_gm5(i), [this, i] { return pq::FieldName({fra_gm5(4).Caption(), lbl_gm5(i + 2).Caption()}); });
  pq::WatchNumberBox(txt_gm5(0), [this] { return pq::FieldName({lbl_gm5(2).Caption()}); });
  pq::WatchNumberBox(txt_gm5(9), [this] { return lbl_gm5(11).Caption(); });
  condition_formats::LimitToMasks(txt_gm5, condition_formats::txt_gm5_Mask);
  // The wave presses on the wall from the ground in front of it (h) up:
  // its lower end h' lies at or above h and at or below the crest d of the
  // foot protection, h <= h' <= d, as the run requires of both formulas.
  // All lie under each tide level examined, h' under the pile top; h, where
  // the formula takes it, within the ground. Goda's ground hb seaward lies
  // no higher than d and under its tide level.
  using condition_formats::AtLeast;
  using condition_formats::AtMost;
  using condition_formats::Below;
  const pq::NumberRange level = grids::FieldRange(kMask2);
  const std::string hb_above_the_mound = "沖の地盤がマウンドより高い地形には合田式は使えません。";
  pq::LimitNumberBox(txt_gm5(1), [this, level, hb_above_the_mound] {
    pq::NumberRange r = AtLeast(level, txt_gm5(2));
    if (opt_gm5(0).Value() && opt_gm5(7).Value())
      for (int t = 0; t < kTides; ++t)
        if (examined(t)) r = AtLeast(r, txt_gm5(5 + t), {"低く", hb_above_the_mound});
    for (int t = 0; t < kTides; ++t)
      if (examined(t))
        r = Below(r, Module1::Design.HeightConditions.TideLevel[t], run_scope::TideName(t),
                  "構造物の前面に水がありません。");
    return r;
  });
  pq::LimitNumberBox(txt_gm5(2), [this, level] {
    const pq::NumberRange r = AtLeast(AtMost(level, txt_gm5(1)), txt_gm5(3));
    if (!any_examined()) return r;
    return Below(r, Module1::Design.HeightConditions.PileTop, run_scope::kPileTopName, "波圧が矢板に作用しません。");
  });
  pq::LimitNumberBox(txt_gm5(3), [this, level] {
    pq::NumberRange r = AtMost(level, txt_gm5(2));
    const bool takes_h = opt_gm5(0).Value() || opt_gm5(4).Value();
    if (takes_h && any_examined())
      r = AtLeast(r, Module1::Design.HeightConditions.LastLayerBottom, run_scope::kLowerLimitName,
                  {"低く", "前面の地盤は土層の中にあります。"});
    return r;
  });
  for (int t = 0; t < kTides; ++t)
    pq::LimitNumberBox(txt_gm5(5 + t), [this, t, level, hb_above_the_mound] {
      const pq::NumberRange r = AtMost(level, txt_gm5(1), {"高く", hb_above_the_mound});
      if (!examined(t)) return r;
      return Below(r, Module1::Design.HeightConditions.TideLevel[t], run_scope::TideName(t),
                   "有義波高の５倍沖の地点に水深がありません。");
    });
  zubflg_nami_gouda->SetCaption(tab_gm(2).TabCaption(kGodaTab));
  zubflg_nami_hiroi->SetCaption(tab_gm(2).TabCaption(kHiroiTab));
}

// ---- what the interlocks switch together ----

void ConstructionStageScreen::set_wave_tabs(bool goda, bool hiroi) {
  tab_gm(2).SetTabEnabled(kGodaTab, goda);
  tab_gm(2).SetTabEnabled(kHiroiTab, hiroi);
  ShowATabInUse(tab_gm(2));
}

void ConstructionStageScreen::set_depth_group_enabled(bool on) {
  fra_gm5(3).SetEnabled(on);
  opt_gm5(4).SetEnabled(on);
  opt_gm5(5).SetEnabled(on);
}

void ConstructionStageScreen::set_hb_frame_enabled(bool on) {
  fra_gm5(4).SetEnabled(on);
  opt_gm5(6).SetEnabled(on);
  opt_gm5(7).SetEnabled(on);
}

void ConstructionStageScreen::set_slope_input_enabled(bool on) {
  txt_gm5(4).SetEnabled(on);
  lbl_gm5(6).SetEnabled(on);
}

void ConstructionStageScreen::set_hb_texts_enabled(bool on) {
  for (int i = 0; i < kTides; ++i) {
    txt_gm5(5 + i).SetEnabled(on);
    lbl_gm5(7 + i).SetEnabled(on);
  }
}

void ConstructionStageScreen::set_dissipating_group_enabled(bool on) {
  fra_gm5(1).SetEnabled(on);
  opt_gm5(2).SetEnabled(on);
  opt_gm5(3).SetEnabled(on);
}

// ---- interlocks ----

void ConstructionStageScreen::chk_gm5_Click(int Index) {
  if (Index < 0 || Index > 6 || Index % 2 != 0) return;
  pq::CheckBox& drawing = chk_gm5(Index + 1);
  if (chk_gm5(Index).Value() == 1) {
    drawing.SetEnabled(false);
    drawing.SetValue(1);
  } else {
    drawing.SetEnabled(true);
  }
}

void ConstructionStageScreen::opt_gm5_Click(int Index) {
  // The Goda formula uses hb and its own wave tab; the Hiroi formula the
  // wave-dissipating works, the depth option and its own wave tab.
  switch (Index) {
    case 0:
    case 1: {
      const bool goda = Index == 0;
      set_wave_tabs(goda, !goda);
      set_depth_group_enabled(!goda);
      set_hb_frame_enabled(goda);
      set_slope_input_enabled(goda && opt_gm5(6).Value());
      set_hb_texts_enabled(goda && opt_gm5(7).Value());
      set_dissipating_group_enabled(!goda);
      for (int i : {0, 9}) txt_gm5(i).SetEnabled(goda);
      for (int i : {2, 11}) lbl_gm5(i).SetEnabled(goda);
      return;
    }
    case 6:
    case 7:
      set_slope_input_enabled(Index == 6);
      set_hb_texts_enabled(Index == 7);
      return;
  }
}

void ConstructionStageScreen::txt_gm5_GotFocus(int Index) { condition_formats::SelectWholeText(txt_gm5(Index)); }

void ConstructionStageScreen::txt_gm5_LostFocus(int Index) {
  condition_formats::txt_gm5_LostFocus(txt_gm5(Index), Index);
}

// ---- load and store ----

// The pair opt_gm5(first) = code 0, opt_gm5(first + 1) = code 1.
void ConstructionStageScreen::load_code(int first, Integer code) {
  if (code != 0 && code != 1) {
    opt_gm5(first).SetValue(false);
    opt_gm5(first + 1).SetValue(false);
    return;
  }
  const int index = first + code;
  if (opt_gm5(index).Value()) {
    opt_gm5_Click(index);  // already selected: no Click comes
  } else {
    opt_gm5(index).SetValue(true);
  }
}

void ConstructionStageScreen::load_box(int Index, bool ticked) {
  const int v = ticked ? 1 : 0;
  if (chk_gm5(Index).Value() == v) {
    chk_gm5_Click(Index);
  } else {
    chk_gm5(Index).SetValue(v);
  }
}

void ConstructionStageScreen::set_sekouji_jk() {
  DesignData& d = Module1::Design;
  const ConstructionStageConditionsGroup& c = d.ConstructionStageConditions;

  load_code(0, c.WaveFormula);
  const bool goda = opt_gm5(0).Value();
  const bool hiroi = opt_gm5(1).Value();
  set_wave_tabs(goda, hiroi);
  set_depth_group_enabled(hiroi);
  lbl_gm5(6).SetEnabled(goda);
  for (int i = 4; i <= 8; ++i) txt_gm5(i).SetEnabled(goda);
  set_hb_frame_enabled(goda);
  for (int i = 7; i <= 10; ++i) lbl_gm5(i).SetEnabled(goda);

  load_code(2, c.WaveDissipatingWorks);
  set_dissipating_group_enabled(!goda);

  for (int i = 0; i < kTides; ++i) load_box(2 * i, c.CheckTide[i] != 0);
  for (int i = 0; i < kTides; ++i) load_box(2 * i + 1, c.DrawTide[i] == 1 || chk_gm5(2 * i).Value() == 1);
  for (int i = 0; i < kTides; ++i)
    if (chk_gm5(2 * i).Value() == 1) chk_gm5(2 * i + 1).SetEnabled(false);

  load_code(4, c.DepthOption);
  txt_gm5(1).SetText(pq::format_mask(c.MoundHeight, kMask2));
  txt_gm5(2).SetText(pq::format_mask(c.PressureLowerLimit, kMask2));
  txt_gm5(3).SetText(pq::format_mask(c.FrontGroundHeight, kMask2));
  txt_gm5(4).SetText(pq::format_mask(c.SeabedSlopeX, kMask2));

  load_code(6, c.HbInput);
  // 考慮する is the first option of its pair but stands for 1.
  load_code(8, c.StillWaterPressure == 0 || c.StillWaterPressure == 1 ? static_cast<Integer>(1 - c.StillWaterPressure)
                                                                      : c.StillWaterPressure);
  set_hb_texts_enabled(opt_gm5(7).Value());
  for (int i = 0; i < kTides; ++i) txt_gm5(5 + i).SetText(pq::format_mask(c.Hb[i], kMask2));

  Form1::SetupNamiGoudaGrid(*zubflg_nami_gouda, d.GodaWaves);
  Form1::SetupNamiHiroiGrid(*zubflg_nami_hiroi, d.HiroiWaves);
}

bool ConstructionStageScreen::examined(int tide) const { return chk_gm5(2 * tide).Value() == 1; }

bool ConstructionStageScreen::any_examined() const {
  for (int t = 0; t < kTides; ++t)
    if (examined(t)) return true;
  return false;
}

// A wave of a tide level examined whose formula takes a height, period or
// length of 0 or less: its tab comes on show with the cell, and the store is
// refused.
bool ConstructionStageScreen::refuse_waves_without_values() {
  std::array<bool, 4> levels{};
  for (int t = 0; t < kTides; ++t) levels[static_cast<std::size_t>(t)] = examined(t);
  const bool goda = opt_gm5(0).Value();
  // With no formula chosen neither grid's tab is open to mend a row in.
  if (!goda && !opt_gm5(1).Value()) return false;
  const double mound =
      condition_formats::BoundingNumber(txt_gm5(1)).value_or(Module1::Design.ConstructionStageConditions.MoundHeight);
  pq::Grid& grid = goda ? *zubflg_nami_gouda : *zubflg_nami_hiroi;
  const std::optional<grids::RowFault> fault = Form1::NamiRowFault(grid, levels, [&](int t, double h13) {
    const double depth = Module1::Design.HeightConditions.TideLevel[t] - mound;
    return run_scope::HiroiWaveBreaks(Module1::Design, h13, depth);
  });
  if (!fault) return false;
  const int tab = goda ? kGodaTab : kHiroiTab;
  if (tab_gm(2).Visible() && tab_gm(2).Tab() != tab) tab_gm(2).SetTab(tab);
  grids::RefuseRow(grid, *fault);
  return true;
}

bool ConstructionStageScreen::put_sekouji_jk() {
  if (Module1::Design.DesignConditions.CheckConstruction != 0 && refuse_waves_without_values()) return false;
  DesignData& d = Module1::Design;
  ConstructionStageConditionsGroup& c = d.ConstructionStageConditions;

  c.WaveFormula = opt_gm5(0).Value() ? 0 : 1;
  c.WaveDissipatingWorks = opt_gm5(2).Value() ? 0 : 1;
  for (int i = 0; i < kTides; ++i) c.CheckTide[i] = chk_gm5(2 * i).Value() == 0 ? 0 : 1;
  for (int i = 0; i < kTides; ++i) c.DrawTide[i] = chk_gm5(2 * i + 1).Value() == 0 ? 0 : 1;
  c.DepthOption = opt_gm5(4).Value() ? 0 : 1;
  c.MoundHeight = NumberOf(txt_gm5(1));
  c.PressureLowerLimit = NumberOf(txt_gm5(2));
  c.FrontGroundHeight = NumberOf(txt_gm5(3));
  c.SeabedSlopeX = NumberOf(txt_gm5(4));
  if (opt_gm5(6).Value()) {
    c.HbInput = 0;
  } else {
    c.HbInput = 1;
    for (int i = 0; i < kTides; ++i) c.Hb[i] = NumberOf(txt_gm5(5 + i));
  }
  c.StillWaterPressure = opt_gm5(9).Value() ? 0 : 1;

  Form1::ReadNamiGoudaGrid(*zubflg_nami_gouda, d.GodaWaves);
  Form1::ReadNamiHiroiGrid(*zubflg_nami_hiroi, d.HiroiWaves);

  // hb from the seabed slope: the ground 5 H1/3 seaward of h on a seabed
  // falling at 1/X. Only the Goda formula uses it.
  if (c.HbInput != 0) return true;
  for (int i = 0; i < kTides; ++i) {
    c.Hb[i] = kHbNotDerived;
    if (c.WaveFormula == 0 && c.SeabedSlopeX != 0) {
      double t = c.FrontGroundHeight - (5 * d.GodaWaves[i].H13) / c.SeabedSlopeX;
      c.Hb[i] = basMarume::RoundDecimal(t, 2);
    }
  }
  return true;
}

}  // namespace vorenta
