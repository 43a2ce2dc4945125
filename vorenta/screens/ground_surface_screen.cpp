/*
 * Builds the three ground-surface tabs, ties their controls to number entry and focus events, and
 * carries values between the controls and Module1::Design. The constructor creates the tabs, then
 * their contents, then the event bindings, so each step finds the controls it uses. A load fills
 * the boxes and grids and opens the one land tab that fits the ground shape. The store later takes
 * that tab's enabled state as the sign that the grids need checking. Box indexes link all of this:
 * the same index picks the display mask, the permitted range and the hint.
 */
#include "screens/ground_surface_screen.h"

#include <optional>
#include <utility>

#include "grids/grid_procedures.h"
#include "grids/ground_shape_grids.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"
#include "screens/condition_field_formats.h"

namespace vorenta {

namespace pq = platform::qt;

namespace {

// The one-decimal mask also serves the dummy length, which is a length and not an angle.
constexpr const char* kMaskAngle = "###0.0";
constexpr const char* kMaskLoad = "###0.00";
// Limit in characters for each text box, so a sign and the decimal point count toward the ten.
constexpr int kTextLength = 10;

// Masks: the angles and the dummy length with one decimal, the surcharges
// with two.
const char* LandMask(int Index) { return Index <= 1 ? kMaskAngle : kMaskLoad; }
// The sea side has no dummy length, so its surcharges start at index 1, where the land side's
// start at 2.
const char* SeaMask(int Index) { return Index == 0 ? kMaskAngle : kMaskLoad; }

// A surcharge below 0 would pull the wall: the run refuses it, as the
// surcharge grid of the arbitrary shape does where it is typed. A slope
// stands strictly inside 90 degrees, the dummy length is no negative one.
grids::Domain LandDomain(int Index) {
  if (Index == 0) return grids::Domain::UprightAngle;
  return Index == 1 ? grids::Domain::NotNegative : grids::Domain::Surcharge;
}
grids::Domain SeaDomain(int Index) { return Index == 0 ? grids::Domain::UprightAngle : grids::Domain::Surcharge; }

double Number(pq::TextBox& box) { return pq::NumberBoxValue(box); }

}  // namespace

// The two length loops run over the indexes already added, so they must follow the build calls.
// bind_events comes last because it reads the tab captions and needs the boxes and grids to exist.
GroundSurfaceScreen::GroundSurfaceScreen(QWidget* parent, ScreenHost& host) : host_(host) {
  pq::TabStrip& tab = tab_gm.Add(4, parent, std::vector<std::string>{"陸側-直線形状", "陸側-任意形状", "海側"});
  tab.Move(120, 1020, 11600, 7700);
  for (int i = 0; i < 3; ++i) fra_sgm5.Add(i, tab.Page(i)).Move(0, 0, 11500, 7300);
  build_straight_tab(fra_sgm5(0).container());
  build_arbitrary_tab(fra_sgm5(1).container());
  build_sea_tab(fra_sgm5(2).container());
  // The help buttons continue a numbering shared across screens: button 14 + i belongs to tab i,
  // giving 14, 15 and 16.
  for (int i = 0; i < 3; ++i) cmdHelp.Add(14 + i, fra_sgm5(i).container(), "ﾍﾙﾌﾟ").Move(10000, 6800, 1300, 400);
  for (int i : txt_gm13.Indexes()) txt_gm13(i).SetMaxLength(kTextLength);
  for (int i : txt_gm14.Indexes()) txt_gm14(i).SetMaxLength(kTextLength);
  bind_events();
}

// Adds land boxes 0, 2 and 3. Index 1, the dummy length, is added to the same array by
// build_arbitrary_tab, so code that loops over txt_gm13 covers two tabs.
void GroundSurfaceScreen::build_straight_tab(QWidget* page) {
  pq::Frame& slope = fra_gm13.Add(0, page, "地表面傾斜角(度)");
  slope.Move(300, 300, 4800, 1050);
  txt_gm13.Add(0, slope.container()).Move(300, 360, 1000, 300);
  lbl_gm13.Add(5, slope.container(), "※ 上方向に向かう角度が＋").Move(1500, 390, 3100, 280);

  pq::Frame& load = fra_gm13.Add(1, page, "上載荷重（kN/m2）");
  load.Move(300, 1550, 4800, 1250);
  // The state labels carry the index of the box beside them. The field names and the enabling in
  // set_tihyou_jk use one index for both, so the pairs must stay matched.
  lbl_gm13.Add(2, load.container(), "永続状態").Move(300, 400, 1200, 280);
  txt_gm13.Add(2, load.container()).Move(1600, 370, 1000, 300);
  lbl_gm13.Add(3, load.container(), "変動状態").Move(300, 780, 1200, 280);
  txt_gm13.Add(3, load.container()).Move(1600, 750, 1000, 300);
}

void GroundSurfaceScreen::build_arbitrary_tab(QWidget* page) {
  pq::Frame& angle = fra_gm13.Add(2, page, "盛土形状内の崩壊角");
  angle.Move(200, 150, 5500, 950);
  // The option index equals the code held in EmbankmentFailureAngle: 0 for the first layer's
  // angle, 1 for 90 degrees.
  opt_gm13.Add(0, angle.container(), "第１層の崩壊角を使用").Move(150, 280, 5000, 300);
  opt_gm13.Add(1, angle.container(), "90度（直上がり）を使用").Move(150, 580, 5000, 300);

  // The embankment grid shows its three layers and the surcharge grid its
  // five ranges, each with every column, without scrolling; the ground
  // points, eighty rows, scroll beside them.
  pq::Frame& embankment = fra_gm13.Add(3, page, "盛土の単位体積重量");
  embankment.Move(200, 1200, 5500, 2050);
  zubflg_nini_dso = std::make_unique<pq::Grid>(embankment.container());
  zubflg_nini_dso->Move(150, 300, 4100, 1600);

  pq::Frame& load = fra_gm13.Add(4, page, "上載荷重");
  load.Move(200, 3350, 6800, 2650);
  zubflg_nini_w = std::make_unique<pq::Grid>(load.container());
  zubflg_nini_w->Move(150, 300, 6500, 2250);

  // The points frame starts just right of the surcharge frame, which ends at 200 + 6800 = 7000,
  // leaving a gap of 150. Widening the surcharge frame means moving this one too.
  pq::Frame& points = fra_gm13.Add(5, page, "地表面形状");
  points.Move(7150, 150, 3700, 5350);
  zubflg_nini_zahyo = std::make_unique<pq::Grid>(points.container());
  zubflg_nini_zahyo->Move(150, 300, 3400, 4900);

  // Here label and box indexes differ: label 0 captions box 1, and bind_events names the box
  // through label 0.
  lbl_gm13.Add(0, page, "地表面形状ダミー長さ（ｍ）").Move(200, 6230, 3000, 280);
  txt_gm13.Add(1, page).Move(3300, 6200, 1000, 300);
}

void GroundSurfaceScreen::build_sea_tab(QWidget* page) {
  pq::Frame& slope = fra_gm14.Add(0, page, "設計海底面傾斜角（度）");
  slope.Move(300, 300, 4800, 1050);
  txt_gm14.Add(0, slope.container()).Move(300, 360, 1000, 300);
  lbl_gm14.Add(0, slope.container(), "※ 下方向に向かう角度が＋").Move(1500, 390, 3100, 280);

  pq::Frame& load = fra_gm14.Add(1, page, "上載荷重（kN/m2）");
  load.Move(300, 1550, 4800, 1250);
  lbl_gm14.Add(1, load.container(), "永続状態").Move(300, 400, 1200, 280);
  txt_gm14.Add(1, load.container()).Move(1600, 370, 1000, 300);
  lbl_gm14.Add(2, load.container(), "変動状態").Move(300, 780, 1200, 280);
  txt_gm14.Add(2, load.container()).Move(1600, 750, 1000, 300);
}

void GroundSurfaceScreen::bind_events() {
  using TextEvent = pq::Event pq::TextBox::*;
  // The event is a member of the base class Control, so its address has a Control member type. The
  // cast gives it the TextBox type that matches the arrays' elements.
  const auto got = static_cast<TextEvent>(&pq::Control::GotFocus);
  const auto lost = static_cast<TextEvent>(&pq::Control::LostFocus);
  txt_gm13.Bind(got, [this](int i) { txt_gm13_GotFocus(i); });
  txt_gm13.Bind(lost, [this](int i) { txt_gm13_LostFocus(i); });
  txt_gm14.Bind(got, [this](int i) { txt_gm14_GotFocus(i); });
  txt_gm14.Bind(lost, [this](int i) { txt_gm14_LostFocus(i); });

  // Every text is a number, named by the captions around it as they stand
  // (the river mode words the sea-side slope).
  const std::string straight = tab_gm(4).TabCaption(0), arbitrary = tab_gm(4).TabCaption(1),
                    sea = tab_gm(4).TabCaption(2);
  pq::WatchNumberBox(txt_gm13(0), [this, straight] { return pq::FieldName({straight, fra_gm13(0).Caption()}); });
  pq::WatchNumberBox(txt_gm13(1), [this, arbitrary] { return pq::FieldName({arbitrary, lbl_gm13(0).Caption()}); });
  for (int i : {2, 3})
    pq::WatchNumberBox(txt_gm13(i), [this, straight, i] {
      return pq::FieldName({straight, fra_gm13(1).Caption(), lbl_gm13(i).Caption()});
    });
  // Because the frame caption is read on demand, the name of this field follows ApplyCalMode
  // without binding again.
  pq::WatchNumberBox(txt_gm14(0), [this, sea] { return pq::FieldName({sea, fra_gm14(0).Caption()}); });
  for (int i : {1, 2})
    pq::WatchNumberBox(txt_gm14(i), [this, sea, i] {
      return pq::FieldName({sea, fra_gm14(1).Caption(), lbl_gm14(i).Caption()});
    });
  // The mask functions given here are also used when loading and when leaving a box, so entry
  // limits and display format change together.
  condition_formats::LimitToMasks(txt_gm13, LandMask, LandDomain);
  condition_formats::LimitToMasks(txt_gm14, SeaMask, SeaDomain);
  zubflg_nini_dso->SetCaption(pq::FieldName({arbitrary, fra_gm13(3).Caption()}));
  zubflg_nini_w->SetCaption(pq::FieldName({arbitrary, fra_gm13(4).Caption()}));
  zubflg_nini_zahyo->SetCaption(pq::FieldName({arbitrary, fra_gm13(5).Caption()}));
}

void GroundSurfaceScreen::ApplyCalMode(Integer mode) {
  fra_gm14(0).SetCaption(mode == 0 ? "設計海底面傾斜角（度）" : "設計河床面傾斜角（度）");
}

// ---- focus ----

void GroundSurfaceScreen::txt_gm13_GotFocus(int Index) {
  condition_formats::SelectWholeText(txt_gm13(Index));
  // Only the slope and the dummy length have a hint; the surcharge boxes leave the hint text as it
  // is.
  if (Index == 0) host_.SetHintText(kHintLandSlope);
  if (Index == 1) host_.SetHintText(kHintDummyLength);
}

void GroundSurfaceScreen::txt_gm13_LostFocus(int Index) {
  condition_formats::FormatTypedText(txt_gm13(Index), LandMask(Index));
  // Cleared for every index, including boxes that set no hint.
  host_.SetHintText("");
}

void GroundSurfaceScreen::txt_gm14_GotFocus(int Index) {
  condition_formats::SelectWholeText(txt_gm14(Index));
  if (Index == 0) host_.SetHintText(kHintSeaSlope);
}

void GroundSurfaceScreen::txt_gm14_LostFocus(int Index) {
  condition_formats::FormatTypedText(txt_gm14(Index), SeaMask(Index));
  host_.SetHintText("");
}

// ---- load and store ----

void GroundSurfaceScreen::set_tihyou_jk() {
  DesignData& d = Module1::Design;
  GroundSurfaceGroup& g = d.GroundSurface;
  const CompletedStateConditionsGroup& cs = d.CompletedStateConditions;

  txt_gm13(0).SetText(pq::format_mask(g.LandSlopeAngle, LandMask(0)));
  txt_gm13(2).SetText(pq::format_mask(g.LandSurcharge[0], LandMask(2)));
  txt_gm13(3).SetText(pq::format_mask(g.LandSurcharge[1], LandMask(3)));

  Form1::SetupNiniDosouGrid(*zubflg_nini_dso, g.Arbitrary);
  Form1::SetupNiniWGrid(*zubflg_nini_w, g.Arbitrary);
  Form1::SetupNiniZahyoGrid(*zubflg_nini_zahyo, g.Arbitrary);

  txt_gm13(1).SetText(pq::format_mask(g.DummyLength, LandMask(1)));

  const Integer angle = g.EmbankmentFailureAngle;
  // Both options are set explicitly, so a code such as 2 clears the two of them and no earlier
  // choice remains.
  opt_gm13(0).SetValue(angle == 0);
  opt_gm13(1).SetValue(angle == 1);

  // The straight shape carries a surcharge for a state only when that state
  // is examined; the arbitrary shape keeps both open.
  const bool straight = cs.GroundShape == 0;
  // With GroundShape 0 and CheckPermanent 0 the permanent pair is greyed; with GroundShape 1 it is
  // enabled whatever CheckPermanent holds.
  lbl_gm13(2).SetEnabled(!straight || cs.CheckPermanent != 0);
  txt_gm13(2).SetEnabled(!straight || cs.CheckPermanent != 0);
  lbl_gm13(3).SetEnabled(!straight || cs.CheckVariable != 0);
  txt_gm13(3).SetEnabled(!straight || cs.CheckVariable != 0);

  txt_gm14(0).SetText(pq::format_mask(g.SeaSlopeAngle, SeaMask(0)));
  txt_gm14(1).SetText(pq::format_mask(g.SeaSurcharge[0], SeaMask(1)));
  txt_gm14(2).SetText(pq::format_mask(g.SeaSurcharge[1], SeaMask(2)));
  // The sea side has one form for both ground shapes, so its surcharges depend on the examined
  // states alone.
  lbl_gm14(1).SetEnabled(cs.CheckPermanent != 0);
  txt_gm14(1).SetEnabled(cs.CheckPermanent != 0);
  lbl_gm14(2).SetEnabled(cs.CheckVariable != 0);
  txt_gm14(2).SetEnabled(cs.CheckVariable != 0);

  pq::TabStrip& tab = tab_gm(4);
  // A load brings a land tab to the front even when the sea tab was showing. Exactly one land tab
  // is left enabled, and the sea tab's state is not touched here.
  tab.SetTab(straight ? 0 : 1);
  tab.SetTabEnabled(0, straight);
  tab.SetTabEnabled(1, !straight);
}

bool GroundSurfaceScreen::put_tihyou_jk() {
  // The arbitrary shape serves a run only while its tab is open. A row there
  // that holds values but is no layer, range or point refuses the whole
  // store, before anything is stored.
  if (tab_gm(4).TabEnabled(1)) {
    using Check = std::optional<grids::RowFault> (*)(pq::Grid&);
    // The order of this table decides which fault is reported when several grids have one:
    // embankment layers first, then surcharge ranges, then ground points.
    const std::pair<pq::Grid*, Check> grids[] = {{zubflg_nini_dso.get(), &Form1::NiniDosouRowFault},
                                                 {zubflg_nini_w.get(), &Form1::NiniWRowFault},
                                                 {zubflg_nini_zahyo.get(), &Form1::NiniZahyoRowFault}};
    for (const auto& [grid, check] : grids) {
      if (const std::optional<grids::RowFault> fault = check(*grid)) {
        // The land tab is switched only when the tab control is visible and another tab is in
        // front, so that the refused row's grid is on view before RefuseRow is called.
        if (tab_gm(4).Visible() && tab_gm(4).Tab() != 1) tab_gm(4).SetTab(1);
        grids::RefuseRow(*grid, *fault);
        return false;
      }
    }
  }
  GroundSurfaceGroup& g = Module1::Design.GroundSurface;
  ArbitraryGroundRecord& a = g.Arbitrary;

  // Greyed boxes are stored as well, so the surcharge of a state not examined is kept for when
  // that state is examined again. Land box index is the array index plus 2: box 2 fills element 0,
  // the permanent state.
  g.LandSlopeAngle = Number(txt_gm13(0));
  g.LandSurcharge[0] = Number(txt_gm13(2));
  g.LandSurcharge[1] = Number(txt_gm13(3));

  // Each count is written before its reader receives the same record, so the reader finds the new
  // count there and not the one from the previous store.
  a.EmbankmentCount = grids::RowsToRead(*zubflg_nini_dso);
  Form1::ReadNiniDosouGrid(*zubflg_nini_dso, a);
  a.SurchargeRangeCount = grids::RowsToRead(*zubflg_nini_w);
  Form1::ReadNiniWGrid(*zubflg_nini_w, a);
  a.PointCount = grids::RowsToRead(*zubflg_nini_zahyo);
  Form1::ReadNiniZahyoGrid(*zubflg_nini_zahyo, a);

  g.DummyLength = Number(txt_gm13(1));
  // With neither option chosen nothing is assigned, which is how a code other than 0 or 1 survives
  // a load and store.
  if (opt_gm13(0).Value()) {
    g.EmbankmentFailureAngle = 0;
  } else if (opt_gm13(1).Value()) {
    g.EmbankmentFailureAngle = 1;
  }

  g.SeaSlopeAngle = Number(txt_gm14(0));
  g.SeaSurcharge[0] = Number(txt_gm14(1));
  g.SeaSurcharge[1] = Number(txt_gm14(2));
  return true;
}

}  // namespace vorenta
