// The construction-stage screen: load and store, the hb derived from the
// seabed slope, and the interlocks of the formula, hb and tide-level boxes.
#include <gtest/gtest.h>

#include "data/numeric_helpers.h"
#include "fixture_models.h"
#include "hosted_screen.h"
#include "screens/construction_stage_screen.h"

namespace {

using namespace vorenta;
using namespace screentest;

// Each test fills a DesignData, loads it into the screen, edits boxes or options, and then checks
// the texts, the enabled states or the data written by put_sekouji_jk. The screen works on the
// global Module1::Design, which data() exposes, so a test's own DesignData is a separate copy that
// reaches the screen only through the constructor or Reload. A test that uses the constructor
// calls set_sekouji_jk before it touches a box. An hb derived from the slope is in the data after
// a store and in the boxes after the next load.
struct Screen : HostedScreen<ConstructionStageScreen, &ConstructionStageScreen::set_sekouji_jk> {
  using HostedScreen::HostedScreen;
  ConstructionStageConditionsGroup& data() { return Module1::Design.ConstructionStageConditions; }
};

// A Goda model with hb from the slope.
DesignData GodaSlopeModel(double h, double x, double h13_first) {
  DesignData d;
  ConstructionStageConditionsGroup& c = d.ConstructionStageConditions;
  c.WaveFormula = 0;
  c.HbInput = 0;
  c.FrontGroundHeight = h;
  c.SeabedSlopeX = x;
  c.CheckTide = {1, 1, 1, 1, 0};
  // The first four differ from every hb the slope gives in these tests, so a store that failed to
  // replace them would show. The fifth has no box here and must come through a store as 5.5.
  c.Hb = {1, 2, 3, 4, 5.5};
  d.GodaWaves[0].H13 = h13_first;
  d.GodaWaves[1].H13 = 1.5;
  d.GodaWaves[2].H13 = 1.0;
  d.GodaWaves[3].H13 = 0.8;
  return d;
}

TEST(ConstructionScreenStore, LoadThenStoreLeavesTemplateAndFixturesUnchanged) {
  DesignData port = fixtures::port_model();
  // hb of the port fixture as the slope gives it: h = -3.40, X = 50,
  // H1/3 1.2, 1.5, 1.0, 0.8: -3.40 - 5 H1/3 / 50.
  port.ConstructionStageConditions.Hb = {-3.52, -3.55, -3.50, -3.48, 0};
  DesignData rich = port;
  rich.ConstructionStageConditions.CheckTide = {0, 1, 0, 1, 0};
  rich.ConstructionStageConditions.DrawTide = {1, 1, 0, 1, 0};
  rich.ConstructionStageConditions.DepthOption = 1;
  rich.ConstructionStageConditions.StillWaterPressure = 0;
  rich.ConstructionStageConditions.OldLambda1 = 0.8;
  // The fifth hb and the reserved wave value are not edited on this screen; odd values show that a
  // store leaves them alone.
  rich.ConstructionStageConditions.Hb[4] = 77;
  rich.GodaWaves[2].Reserved = 4.5;
  // The template gives hb from a slope of X = 0: not derived.
  DesignData templ = TemplateModel();
  ASSERT_EQ(templ.ConstructionStageConditions.HbInput, 0);
  ASSERT_EQ(templ.ConstructionStageConditions.SeabedSlopeX, 0);
  // With X = 0 the store writes kHbNotDerived into the first four hb, so the model must already
  // hold it to come back unchanged.
  for (int i = 0; i < 4; ++i) templ.ConstructionStageConditions.Hb[i] = kHbNotDerived;
  DesignData river = fixtures::river_model();
  // A studied tide level is drawn.
  for (DesignData* d : {&port, &rich, &river}) {
    auto& c = d->ConstructionStageConditions;
    // The load ticks the drawing box of a studied level and the store writes that tick back, so a
    // model with a studied but undrawn level would not survive the round trip.
    for (int i = 0; i < 4; ++i)
      if (c.CheckTide[i] != 0) c.DrawTide[i] = 1;
  }
  const std::pair<const char*, DesignData> models[] = {
      {"template", templ}, {"port fixture", port}, {"river fixture", river}, {"rich", rich}};
  // One screen takes all the models in turn, so a state left behind by an earlier load would show
  // up in a later one.
  Screen s;
  for (const auto& [what, model] : models) {
    SCOPED_TRACE(what);
    s.Reload(model);
    s.screen.put_sekouji_jk();
    const DesignData& after = Module1::Design;
    EXPECT_EQ(ProjectBytes(after, "t"), ProjectBytes(model, "t"));
    const auto& a = after.ConstructionStageConditions;
    const auto& b = model.ConstructionStageConditions;
    // These comparisons do not depend on which fields ProjectBytes writes.
    EXPECT_EQ(a.CheckTide, b.CheckTide);
    EXPECT_EQ(a.DrawTide, b.DrawTide);
    EXPECT_EQ(a.Hb, b.Hb);
    EXPECT_EQ(a.OldLambda1, b.OldLambda1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(after.GodaWaves[i].Reserved, model.GodaWaves[i].Reserved);
  }
}

TEST(ConstructionScreenStore, HbFromTheSlopeIsRoundedByTheProjectsRule) {
  struct Case {
    const char* what;
    double h, x, h13;
    // Rounding rule for the store. -4.125 is exact in binary and so a true half: rule 0 gives
    // -4.12, rule 1 the larger magnitude -4.13.
    Integer rule;
    double hb0;
  };
  // h - (5 H1/3) / X by hand.
  const Case cases[] = {
      {"-6.00 - 6.00/30", -6.00, 30, 1.20, 0, -6.20},
      {"-4.00 - 2.50/20 = -4.125, halves to even", -4.00, 20, 0.50, 0, -4.12},
      {"-4.00 - 2.50/20 = -4.125, halves up", -4.00, 20, 0.50, 1, -4.13},
      {"a negative X lifts the ground: -6.00 + 6.00/30", -6.00, -30, 1.20, 0, -5.80},
      {"X = 0 derives nothing", -6.00, 0, 1.20, 0, kHbNotDerived},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The store rounds by this global, so it is set before the screen is used and put back to 0
    // after the loop.
    basMarume::RoundingMode = c.rule;
    Screen s(GodaSlopeModel(c.h, c.x, c.h13));
    s.screen.set_sekouji_jk();
    s.screen.txt_gm5(5).SetText("12.34");  // discarded: hb comes from the slope
    s.screen.put_sekouji_jk();
    EXPECT_EQ(s.data().Hb[0], c.hb0);
    EXPECT_EQ(s.data().Hb[4], 5.5);
  }
  basMarume::RoundingMode = 0;

  Screen s(GodaSlopeModel(-6.00, 30, 1.20));
  s.screen.set_sekouji_jk();
  s.screen.put_sekouji_jk();
  // The second load brings the derived values into the boxes: box 5 shows Hb[0], and box 6 shows
  // Hb[1], which is -6.00 - 5 * 1.5 / 30 = -6.25.
  s.screen.set_sekouji_jk();
  EXPECT_EQ(s.screen.txt_gm5(5).Text(), "-6.20");
  EXPECT_EQ(s.screen.txt_gm5(6).Text(), "-6.25");
}

TEST(ConstructionScreenStore, HbUnderTheHiroiFormulaOrAnEmptyXIsNotDerived) {
  for (const char* x_text : {"", "0"}) {
    SCOPED_TRACE(std::string("X text '") + x_text + "'");
    Screen s(GodaSlopeModel(-6, 30, 1.2));
    s.screen.set_sekouji_jk();
    s.screen.txt_gm5(4).SetText(x_text);
    s.screen.put_sekouji_jk();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.data().Hb[i], kHbNotDerived);
  }
  Screen s(GodaSlopeModel(-6, 30, 1.2));
  s.screen.set_sekouji_jk();
  // Selecting the Hiroi formula is enough to drop the derivation: X is still 30, yet all four hb
  // become kHbNotDerived.
  s.screen.opt_gm5(1).SetValue(true);
  s.screen.put_sekouji_jk();
  EXPECT_EQ(s.data().WaveFormula, 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.data().Hb[i], kHbNotDerived);
  s.screen.set_sekouji_jk();
  for (int i = 5; i <= 8; ++i) {
    // kHbNotDerived is an ordinary number to the load, which shows it through the two-decimal
    // mask.
    EXPECT_EQ(s.screen.txt_gm5(i).Text(), "9999.90");
    EXPECT_FALSE(s.screen.txt_gm5(i).Enabled());
  }
}

TEST(ConstructionScreenStore, DirectHbIsStoredAsTypedAndXStillFromItsText) {
  DesignData d = GodaSlopeModel(-6, 30, 1.2);
  d.ConstructionStageConditions.HbInput = 1;
  Screen s(d);
  s.screen.set_sekouji_jk();
  s.screen.txt_gm5(4).SetText("12");
  // No LostFocus runs before the store, so the third decimal is kept: the store itself does not
  // round a given hb.
  s.screen.txt_gm5(5).SetText("-7.125");
  s.screen.txt_gm5(6).SetText("0");
  s.screen.txt_gm5(7).SetText("");
  s.screen.put_sekouji_jk();
  EXPECT_EQ(s.data().HbInput, 1);
  EXPECT_EQ(s.data().SeabedSlopeX, 12);
  EXPECT_EQ(s.data().Hb[0], -7.125);
  EXPECT_EQ(s.data().Hb[1], 0);
  EXPECT_EQ(s.data().Hb[2], 0);
  // This box was not typed into, so the loaded 4 comes back, while the emptied box before it
  // replaced a 3 by 0.
  EXPECT_EQ(s.data().Hb[3], 4);
}

TEST(ConstructionScreenLoad, ShowsValuesAtTwoDecimalsAndTheStillWaterCodes) {
  DesignData d = fixtures::port_model();
  auto& c = d.ConstructionStageConditions;
  c.MoundHeight = 1.5;
  c.PressureLowerLimit = 0;
  c.StillWaterPressure = 1;
  Screen s(d);
  s.screen.set_sekouji_jk();
  EXPECT_EQ(s.screen.txt_gm5(1).Text(), "1.50");
  EXPECT_EQ(s.screen.txt_gm5(2).Text(), "0.00");
  EXPECT_EQ(s.screen.txt_gm5(3).Text(), "-3.40");
  EXPECT_EQ(s.screen.txt_gm5(4).Text(), "50.00");
  EXPECT_TRUE(s.screen.opt_gm5(8).Value());  // 考慮する
  // Here c refers to the test's own d, so the change reaches the screen only with the Reload
  // below. Code 1 selects option 8 and code 0 option 9.
  c.StillWaterPressure = 0;
  s.Reload(d);
  EXPECT_TRUE(s.screen.opt_gm5(9).Value());  // 考慮しない
  s.screen.put_sekouji_jk();
  EXPECT_EQ(s.data().StillWaterPressure, 0);
}

TEST(ConstructionScreenLoad, UnknownCodesSelectNothingAndStoreTheSecondCode) {
  DesignData d = fixtures::port_model();
  Screen s(d);
  s.screen.set_sekouji_jk();  // Goda selected now
  auto& c = d.ConstructionStageConditions;
  c.WaveFormula = 7;
  c.WaveDissipatingWorks = -1;
  c.DepthOption = 2;
  c.StillWaterPressure = 3;
  s.Reload(d);
  // The first load had selected options, so the second must clear them and not just skip the
  // unknown codes. Options 6 and 7 are left out because HbInput keeps a known code.
  for (int i : {0, 1, 2, 3, 4, 5, 8, 9}) EXPECT_FALSE(s.screen.opt_gm5(i).Value()) << i;
  EXPECT_FALSE(s.screen.tab_gm(2).TabEnabled(1));
  EXPECT_FALSE(s.screen.tab_gm(2).TabEnabled(2));
  s.screen.put_sekouji_jk();
  EXPECT_EQ(s.data().WaveFormula, 1);
  EXPECT_EQ(s.data().WaveDissipatingWorks, 1);
  EXPECT_EQ(s.data().DepthOption, 1);
  EXPECT_EQ(s.data().StillWaterPressure, 1);
}

TEST(ConstructionScreenTides, StudiedLevelsAreDrawnAndTheirDrawingBoxesLocked) {
  DesignData d;
  auto& c = d.ConstructionStageConditions;
  // Level i has its study box at chk_gm5(2i) and its drawing box at 2i + 1. Level 0 is studied but
  // has drawing code 0, so box 1 is expected ticked and locked. The fifth entries have no box and
  // keep their 9.
  c.CheckTide = {2, 0, 0, 1, 9};
  c.DrawTide = {0, 2, 1, 0, 9};
  Screen s(d);
  s.screen.set_sekouji_jk();
  auto& chk = s.screen.chk_gm5;
  // A study code of 2 counts as studied; a drawing code of 2 as not drawn.
  const int values[] = {1, 1, 0, 0, 0, 1, 1, 1};
  const bool enabled[] = {true, false, true, true, true, true, true, false};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(chk(i).Value(), values[i]) << i;
    EXPECT_EQ(chk(i).Enabled(), enabled[i]) << i;
  }
  // Studying H.W.L. ticks and locks its drawing box; clearing it again
  // unlocks the box and leaves it ticked.
  chk(2).SetValue(1);
  EXPECT_EQ(chk(3).Value(), 1);
  EXPECT_FALSE(chk(3).Enabled());
  chk(2).SetValue(0);
  EXPECT_EQ(chk(3).Value(), 1);
  EXPECT_TRUE(chk(3).Enabled());
  s.screen.put_sekouji_jk();
  // The study code 2 is stored as 1, since the store writes the state of the box and not the code
  // that was loaded.
  EXPECT_EQ(s.data().CheckTide, (std::array<Integer, 5>{1, 0, 0, 1, 9}));
  EXPECT_EQ(s.data().DrawTide, (std::array<Integer, 5>{1, 1, 1, 1, 9}));

  // A load that clears a study box unlocks its drawing box again.
  DesignData none;
  s.Reload(none);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(chk(i).Enabled()) << i;
}

TEST(ConstructionScreenInterlocks, TheFormulaAndHbOptionsSwitchTheirInputs) {
  DesignData d = GodaSlopeModel(-6, 30, 1.2);
  Screen s(d);
  auto& sc = s.screen;
  sc.set_sekouji_jk();
  struct State {
    // The expected states are filled by position and all members are bool, so a changed order here
    // would still compile and compare the wrong inputs.
    bool goda_tab, hiroi_tab, depth, hb_frame, x, hb_texts, works, lambda;
  };
  auto state = [&] {
    return State{sc.tab_gm(2).TabEnabled(1), sc.tab_gm(2).TabEnabled(2), sc.fra_gm5(3).Enabled(),
                 sc.fra_gm5(4).Enabled(),    sc.txt_gm5(4).Enabled(),    sc.txt_gm5(5).Enabled(),
                 sc.fra_gm5(1).Enabled(),    sc.txt_gm5(0).Enabled()};
  };
  auto expect = [&](const char* what, State e) {
    SCOPED_TRACE(what);
    const State a = state();
    EXPECT_EQ(a.goda_tab, e.goda_tab);
    EXPECT_EQ(a.hiroi_tab, e.hiroi_tab);
    EXPECT_EQ(a.depth, e.depth);
    EXPECT_EQ(a.hb_frame, e.hb_frame);
    EXPECT_EQ(a.x, e.x);
    EXPECT_EQ(a.hb_texts, e.hb_texts);
    EXPECT_EQ(a.works, e.works);
    EXPECT_EQ(a.lambda, e.lambda);
  };
  expect("Goda, hb from the slope", {true, false, false, true, true, false, false, true});
  sc.opt_gm5(7).SetValue(true);
  expect("Goda, hb given", {true, false, false, true, false, true, false, true});
  // Choosing Hiroi disables the hb texts but keeps option 7 selected, so going back to Goda opens
  // them again without a new choice.
  sc.opt_gm5(1).SetValue(true);
  expect("Hiroi", {false, true, true, false, false, false, true, false});
  sc.opt_gm5(0).SetValue(true);
  expect("Goda again, hb given", {true, false, false, true, false, true, false, true});
  sc.opt_gm5(6).SetValue(true);
  expect("Goda, slope again", {true, false, false, true, true, false, false, true});

  // The load decides the same from the data.
  d.ConstructionStageConditions.WaveFormula = 1;
  s.Reload(d);
  // X counts as enabled here because the data has hb from the slope; in the Hiroi state above hb
  // was given, which had already disabled it.
  expect("Hiroi loaded", {false, true, true, false, true, false, true, false});
  EXPECT_FALSE(sc.txt_gm5(4).Usable());  // inside the disabled hb frame
}

TEST(ConstructionScreenFocus, LeavingATextWritesItsValueAtTwoDecimals) {
  Screen s;
  s.screen.set_sekouji_jk();
  // An empty text counts as 0. -1.235 lies halfway between -1.23 and -1.24, and the even last
  // digit gives -1.24.
  const std::pair<const char*, const char*> cases[] = {{"", "0.00"}, {"3", "3.00"}, {"-1.235", "-1.24"},
                                                       {" 1.5 ", "1.50"}};
  for (auto [typed, shown] : cases) {
    s.screen.txt_gm5(5).SetText(typed);
    s.screen.txt_gm5_LostFocus(5);
    EXPECT_EQ(s.screen.txt_gm5(5).Text(), shown) << typed;
  }
  s.screen.txt_gm5(3).SetText("-6.5");
  s.screen.txt_gm5_GotFocus(3);
  EXPECT_EQ(s.screen.txt_gm5(3).SelStart(), 0);
  EXPECT_EQ(s.screen.txt_gm5(3).SelLength(), 4);
  EXPECT_EQ(s.screen.txt_gm5(3).MaxLength(), 10);
}

}  // namespace
