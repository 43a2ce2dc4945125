// The completed-state screen: load and store, the rules of the load, the
// interlocks of the study boxes, options and digits list, and the
// explanatory pictures that follow the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "fixture_models.h"
#include "hosted_screen.h"
#include "screens/completed_state_screen.h"
#include "screens/condition_pictures.h"
#include "platform/qt/picture.h"

namespace {

using namespace vorenta;
using namespace screentest;

// The load method is a template argument of the host, so Reload can put in another design and load
// it in one step. Tests that construct this with a model call set_kanseiji_jk themselves before
// they look at the controls; after Reload they check at once.
struct Screen : HostedScreen<CompletedStateScreen, &CompletedStateScreen::set_kanseiji_jk> {
  using HostedScreen::HostedScreen;
  // A reference into the global design, not a copy: read after a load it shows what the load
  // itself changed, and read after put_kanseiji_jk it shows what was stored.
  CompletedStateConditionsGroup& data() { return Module1::Design.CompletedStateConditions; }
  // Tabs count from 0. Tabs 1 and 2 depend on the variable situation, and tab 2 also needs the
  // strengths to be computed rather than given by input.
  bool Tab(int i) const { return screen.tab_gm(1).TabEnabled(i); }
};

// Port fixture with every field of the screen away from the fixture's codes,
// at the decimals its text shows.
DesignData RichCompletedModel() {
  // Starting from the port fixture keeps the fields that belong to other screens at usable values,
  // so a difference after a store comes from this screen.
  DesignData d = fixtures::port_model();
  CompletedStateConditionsGroup& c = d.CompletedStateConditions;
  c.CheckPermanent = 0;
  c.SurchargeMethod = 1;
  c.ClayFormulaPermanent = 2;
  c.VirtualSeabedRule = 1;
  // Elements 0 and 1 pass through texts that show three decimals, so -6.125 comes back exactly. A
  // fourth decimal would be lost at the store and break the comparison.
  c.VirtualSeabedLevel = {-6.125, -7.375, 4.5};  // element 2 is on no screen
  c.SeismicInputRule = 0;
  // Three decimals are exact here only because SeismicDecimals is 3 below. At two decimals 0.125
  // could not survive the trip through its text.
  c.SeismicCoefficient = 0.125;
  // The factors stay at two decimals whatever the digits list says, so none of these may carry a
  // third.
  c.SeismicFactors = {0.15, 1.2, 0.8, 9.75};
  c.ApparentSeismicRule = 2;
  c.ApparentSeismicCoefficient = 0.275;
  c.SeismicAtRwl = 1;
  c.SeismicAtLwl = 0;
  c.ClayFormulaVariable = 2;
  c.ClayNearSeabedMethod = 3;
  c.HydrodynamicPressure = 2;
  c.NegativeRootRule = 3;
  c.ConsiderLiquefaction = 0;
  c.TopApparentSeismicRule = 1;
  c.ResidualSideHw = 1;
  c.FrontSideHw = 1;
  c.ApparentSeismicRounding = 1;
  c.DesignSeismicRounding = 1;
  // The value 2 must come back as 2 and not be reduced to a plain tick, which is how the study
  // boxes store it.
  c.CompareClayTopNearSeabed = 2;  // a greyed box
  c.CompareClayTopDeep = 1;
  c.SeismicDecimals = 3;
  return d;
}

TEST(CompletedScreenStore, LoadThenStoreLeavesTemplateAndFixturesUnchanged) {
  DesignData river = fixtures::river_model();
  // The fishing-port standard takes the seismic coefficient as given, and
  // liquefaction needs the variable situation.
  river.CompletedStateConditions.SeismicInputRule = 0;
  river.CompletedStateConditions.ConsiderLiquefaction = 0;
  // The order matters because one screen takes all five in turn. The template comes again after
  // the rich design, so a control that the load fails to reset would carry a rich value into the
  // template's store.
  const std::pair<const char*, DesignData> models[] = {{"template", TemplateModel()},
                                                       {"port fixture", fixtures::port_model()},
                                                       {"river fixture", river},
                                                       {"rich", RichCompletedModel()},
                                                       {"template again", TemplateModel()}};
  Screen s;
  for (const auto& [what, model] : models) {
    SCOPED_TRACE(what);
    s.Reload(model);
    // Nothing is edited between load and store, so any change in the design comes from the two
    // methods themselves.
    s.screen.put_kanseiji_jk();
    const DesignData& after = Module1::Design;
    // Both sides get the same second argument, which leaves the design as the only thing that can
    // differ in the bytes.
    EXPECT_EQ(ProjectBytes(after, "t"), ProjectBytes(model, "t"));
    const auto& a = after.CompletedStateConditions;
    const auto& b = model.CompletedStateConditions;
    // These fields are also compared directly and exactly, doubles included, so a value rounded on
    // its way through a text fails here.
    EXPECT_EQ(a.VirtualSeabedLevel, b.VirtualSeabedLevel);
    EXPECT_EQ(a.SeismicFactors, b.SeismicFactors);
    EXPECT_EQ(a.SeismicCoefficient, b.SeismicCoefficient);
    EXPECT_EQ(a.CompareClayTopNearSeabed, b.CompareClayTopNearSeabed);
  }
}

TEST(CompletedScreenLoad, RulesOfTheLoadAndStore) {
  // The set function alters a fresh port fixture before the load; check runs on the loaded screen
  // and may operate controls or store before it reads the design.
  struct Case {
    const char* what;
    std::function<void(DesignData&)> set;
    std::function<void(Screen&)> check;
  };
  const Case cases[] = {
      {"CheckVariable 0: the variable tabs unavailable, its virtual-seabed text off, liquefaction not stored",
       [](DesignData& d) {
         d.CompletedStateConditions.CheckVariable = 0;
         // With the level given, the rule alone would enable both texts. That makes CheckVariable
         // the reason text 1 is off while text 0 stays on.
         d.CompletedStateConditions.VirtualSeabedRule = 1;
       },
       [](Screen& s) {
         EXPECT_FALSE(s.Tab(1));
         EXPECT_FALSE(s.Tab(2));
         EXPECT_FALSE(s.screen.txt_gm3(1).Enabled());
         EXPECT_TRUE(s.screen.txt_gm3(0).Enabled());
         // The option is set from code although its tab is unavailable. The store must therefore
         // look at the study box, not just at the option, to arrive at 0.
         s.screen.opt_gm4(16).SetValue(true);
         s.screen.put_kanseiji_jk();
         EXPECT_EQ(s.data().ConsiderLiquefaction, 0);
         EXPECT_EQ(s.data().CheckVariable, 0);
         EXPECT_EQ(s.data().VirtualSeabedLevel[1], -6.5);  // stored from its text all the same
       }},
      {"CheckVariable 0 with the strength by input: the liquefaction options disabled too",
       [](DesignData& d) {
         d.CompletedStateConditions.CheckVariable = 0;
         d.CompletedStateConditions.EarthPressureByInput = 1;
       },
       [](Screen& s) {
         EXPECT_FALSE(s.Tab(1));
         EXPECT_FALSE(s.Tab(2));
         // Here the options are disabled themselves, in addition to their tab. Clearing the
         // variable box by hand under computed strengths leaves them enabled.
         for (int i : {16, 17}) EXPECT_FALSE(s.screen.opt_gm4(i).Enabled()) << i;
         EXPECT_FALSE(s.screen.fra_gm4(10).Enabled());
       }},
      {"CheckVariable 1 with the strength by input: tab 1 only, no liquefaction stored",
       [](DesignData& d) { d.CompletedStateConditions.EarthPressureByInput = 1; },
       [](Screen& s) {
         EXPECT_TRUE(s.Tab(1));
         EXPECT_FALSE(s.Tab(2));
         // The load still shows liquefaction as chosen; it is the store that drops it. Compare the
         // next case, where the load already changes the design.
         EXPECT_TRUE(s.screen.opt_gm4(16).Value());
         s.screen.put_kanseiji_jk();
         EXPECT_EQ(s.data().ConsiderLiquefaction, 0);
       }},
      {"CheckCompleted 0: liquefaction set to 0 by the load",
       [](DesignData& d) { d.DesignConditions.CheckCompleted = 0; },
       [](Screen& s) {
         // Read without a store in between: the load writes the 0 into the design, and the option
         // then follows the corrected value.
         EXPECT_EQ(s.data().ConsiderLiquefaction, 0);
         EXPECT_TRUE(s.screen.opt_gm4(17).Value());
       }},
      {"fishing-port standard: the seismic coefficient as given",
       [](DesignData& d) { d.DesignConditions.DesignStandard = 1; },
       [](Screen& s) {
         // The port fixture has SeismicInputRule 1, so the 0 here was written by the load. Text 0
         // opens for the direct coefficient and the three factor texts close.
         EXPECT_EQ(s.data().SeismicInputRule, 0);
         EXPECT_TRUE(s.screen.opt_gm4(0).Value());
         EXPECT_FALSE(s.screen.opt_gm4(1).Enabled());
         EXPECT_TRUE(s.screen.txt_gm4(0).Enabled());
         for (int i = 1; i <= 3; ++i) EXPECT_FALSE(s.screen.txt_gm4(i).Enabled()) << i;
       }},
      {"virtual seabed given, persistent only: its row and the frame on",
       [](DesignData& d) {
         d.CompletedStateConditions.VirtualSeabedRule = 1;
         d.CompletedStateConditions.CheckVariable = 0;
       },
       [](Screen& s) {
         EXPECT_TRUE(s.screen.fra_gm3(5).Enabled());
         EXPECT_TRUE(s.screen.txt_gm3(0).Enabled());
         EXPECT_FALSE(s.screen.txt_gm3(1).Enabled());
       }},
      {"virtual seabed at the balance: both texts off",
       [](DesignData& d) { d.CompletedStateConditions.VirtualSeabedRule = 0; },
       [](Screen& s) {
         EXPECT_FALSE(s.screen.fra_gm3(5).Enabled());
         EXPECT_FALSE(s.screen.txt_gm3(0).Enabled());
         EXPECT_FALSE(s.screen.txt_gm3(1).Enabled());
       }},
      {"straight ground: surcharge method off",
       [](DesignData& d) { d.CompletedStateConditions.GroundShape = 0; },
       [](Screen& s) {
         // The options are disabled along with their frame, so both are checked.
         for (int i : {2, 3}) EXPECT_FALSE(s.screen.opt_gm3(i).Enabled());
         EXPECT_FALSE(s.screen.fra_gm3(2).Enabled());
       }},
      {"embankment, strength computed: surcharge method on",
       [](DesignData& d) { d.CompletedStateConditions.GroundShape = 1; },
       [](Screen& s) { EXPECT_TRUE(s.screen.fra_gm3(2).Enabled() && s.screen.opt_gm3(3).Enabled()); }},
      {"embankment, strength by input: surcharge method off",
       [](DesignData& d) {
         d.CompletedStateConditions.GroundShape = 1;
         // The embankment alone would switch the surcharge method on. Strengths given by input
         // overrule it, so the frame needs both conditions.
         d.CompletedStateConditions.EarthPressureByInput = 1;
       },
       [](Screen& s) { EXPECT_FALSE(s.screen.fra_gm3(2).Enabled() || s.screen.opt_gm3(3).Enabled()); }},
      {"three decimals: the direct values at three, the factors at two",
       [](DesignData& d) {
         d.CompletedStateConditions.SeismicDecimals = 3;
         d.CompletedStateConditions.SeismicCoefficient = 0.1234;
         // The same number goes into a direct value and a factor to show the two formats side by
         // side: 0.1234 becomes 0.123 in the first and 0.12 in the second.
         d.CompletedStateConditions.SeismicFactors[0] = 0.1234;
       },
       [](Screen& s) {
         EXPECT_EQ(s.screen.txt_gm4(0).Text(), "0.123");
         EXPECT_EQ(s.screen.txt_gm4(1).Text(), "0.12");
         s.screen.put_kanseiji_jk();
         // The store reads the texts, so digits that were not shown are gone from the design:
         // 0.1234 comes back as 0.123 even though nobody edited it.
         EXPECT_EQ(s.data().SeismicCoefficient, 0.123);
         EXPECT_EQ(s.data().SeismicFactors[0], 0.12);
         EXPECT_EQ(s.data().SeismicDecimals, 3);
       }},
      {"hydrodynamic code 0: しない, stored as 2",
       [](DesignData& d) { d.CompletedStateConditions.HydrodynamicPressure = 0; },
       [](Screen& s) {
         // Code 0 selects the same option as code 2, so a load followed by a store turns 0 into 2.
         EXPECT_TRUE(s.screen.opt_gm4(15).Value());
         s.screen.put_kanseiji_jk();
         EXPECT_EQ(s.data().HydrodynamicPressure, 2);
       }},
      {"clay formula 5: the third option, stored as 2",
       [](DesignData& d) { d.CompletedStateConditions.ClayFormulaPermanent = 5; },
       [](Screen& s) {
         EXPECT_TRUE(s.screen.opt_gm3(10).Value());
         s.screen.put_kanseiji_jk();
         EXPECT_EQ(s.data().ClayFormulaPermanent, 2);
       }},
      {"greyed boxes: the clay comparison keeps 2, the study box stores 1",
       [](DesignData& d) { d.CompletedStateConditions.CompareClayTopNearSeabed = 2; },
       [](Screen& s) {
         // Greyed is a third state of a check box, neither 0 nor 1. The study box counts it as
         // ticked, while the comparison box next to it in this case passes the 2 through.
         s.screen.chk_gm3(0).SetValue(2);
         s.screen.put_kanseiji_jk();
         EXPECT_EQ(s.data().CompareClayTopNearSeabed, 2);
         EXPECT_EQ(s.data().CheckPermanent, 1);
       }},
      {"list positions outside their lists: no selection, kept",
       [](DesignData& d) {
         // All four lists get a value that matches no entry, below as well as above the range, to
         // show that a load neither fails nor moves to the nearest entry.
         d.CompletedStateConditions.NegativeRootRule = 4;
         d.CompletedStateConditions.DesignSeismicRounding = -1;
         d.CompletedStateConditions.ApparentSeismicRounding = 7;
         d.CompletedStateConditions.SeismicDecimals = 4;
         d.CompletedStateConditions.SeismicCoefficient = 0.1234;
         d.CompletedStateConditions.ApparentSeismicCoefficient = 0.2;
       },
       [](Screen& s) {
         for (int i = 0; i <= 3; ++i) EXPECT_EQ(s.screen.cbo_gm4(i).ListIndex(), -1) << i;
         // Without a choice of digits the direct values show in full.
         EXPECT_EQ(s.screen.txt_gm4(0).Text(), "0.1234");
         // With a digits choice this would be padded, for example to 0.20 at two decimals. Without
         // one the text has just the digits of the number.
         EXPECT_EQ(s.screen.txt_gm4(4).Text(), "0.2");
         s.screen.put_kanseiji_jk();
         // With ListIndex -1 the store has no entry to translate, so it must leave the field as it
         // was rather than write a code made from -1.
         EXPECT_EQ(s.data().NegativeRootRule, 4);
         EXPECT_EQ(s.data().DesignSeismicRounding, -1);
         EXPECT_EQ(s.data().ApparentSeismicRounding, 7);
         EXPECT_EQ(s.data().SeismicDecimals, 4);
         EXPECT_EQ(s.data().SeismicCoefficient, 0.1234);
       }},
      {"unknown codes: no selection; the two-way group stores its other code, the others keep theirs",
       [](DesignData& d) {
         d.CompletedStateConditions.EarthPressureByInput = 4;
         d.CompletedStateConditions.ApparentSeismicRule = 7;
         d.CompletedStateConditions.ClayNearSeabedMethod = -2;
       },
       [](Screen& s) {
         for (int i : {8, 9}) EXPECT_FALSE(s.screen.opt_gm3(i).Value()) << i;
         for (int i : {2, 3, 4, 13, 11, 12, 24, 25}) EXPECT_FALSE(s.screen.opt_gm4(i).Value()) << i;
         s.screen.put_kanseiji_jk();
         // With neither option of the pair selected, 4 is stored as 1, the code of input
         // strengths. The groups with more options keep an unknown code instead, as 7 and -2 show.
         EXPECT_EQ(s.data().EarthPressureByInput, 1);
         EXPECT_EQ(s.data().ApparentSeismicRule, 7);
         EXPECT_EQ(s.data().ClayNearSeabedMethod, -2);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The rich design is loaded first so that the controls start away from the port fixture. A
    // rule that holds only on a new screen, because a control was never reset, fails here.
    Screen s(RichCompletedModel());
    s.screen.set_kanseiji_jk();  // an earlier project on the screen
    // A new port fixture for each case, so changes made by one set function do not reach the next.
    DesignData d = fixtures::port_model();
    c.set(d);
    s.Reload(d);
    c.check(s);
  }
}

TEST(CompletedScreenInterlocks, StrengthByInputSwitchesTheGroundInputsAndTheVariableTabs) {
  Screen s(fixtures::port_model());  // embankment, strength computed, variable examined
  auto& sc = s.screen;
  sc.set_kanseiji_jk();
  // The load may have reported entries already. Clearing them makes the lookup below depend on the
  // option click alone.
  s.host.entries.clear();
  sc.opt_gm3(9).SetValue(true);
  EXPECT_FALSE(s.host.entries.at(kGroundSurfaceScreen));
  for (int f : {1, 2, 3}) EXPECT_FALSE(sc.fra_gm3(f).Enabled()) << f;
  for (int i : {0, 1, 2, 3, 4, 5, 10}) EXPECT_FALSE(sc.opt_gm3(i).Enabled()) << i;
  EXPECT_FALSE(sc.fra_gm4(10).Enabled());
  EXPECT_TRUE(s.Tab(1));
  EXPECT_FALSE(s.Tab(2));

  // With the input strengths, examining the variable situation opens tab 1
  // and nothing else.
  sc.chk_gm3(1).SetValue(0);
  // With input strengths only tab 1 follows the study box. Tab 2 was closed by option 9 and must
  // not be opened by ticking the box again.
  EXPECT_FALSE(s.Tab(1));
  sc.chk_gm3(1).SetValue(1);
  EXPECT_TRUE(s.Tab(1));
  EXPECT_FALSE(s.Tab(2));
  EXPECT_FALSE(sc.fra_gm4(10).Enabled());

  // Returning to computed strengths undoes the whole switch while the variable box is ticked: the
  // ground screen's entry, the three frames and tab 2 all come back.
  sc.opt_gm3(8).SetValue(true);
  EXPECT_TRUE(s.host.entries.at(kGroundSurfaceScreen));
  for (int f : {1, 2, 3}) EXPECT_TRUE(sc.fra_gm3(f).Enabled()) << f;
  EXPECT_TRUE(s.Tab(1));
  EXPECT_TRUE(s.Tab(2));
  EXPECT_TRUE(sc.fra_gm4(10).Enabled());

  // Back to the input strengths with the straight ground, then computed
  // again: the load calculation stays off under the straight ground.
  sc.opt_gm3(0).SetValue(true);
  // The straight ground is chosen first, so option 8 later has to work out frame 2 from the ground
  // shape instead of enabling all three frames. The variable box is cleared in between for the
  // same reason: the tabs must stay closed.
  sc.opt_gm3(9).SetValue(true);
  sc.chk_gm3(1).SetValue(0);
  sc.opt_gm3(8).SetValue(true);
  EXPECT_FALSE(sc.fra_gm3(2).Enabled());
  EXPECT_TRUE(sc.fra_gm3(1).Enabled());
  EXPECT_FALSE(s.Tab(1));
  EXPECT_FALSE(s.Tab(2));

  // Clearing the variable box under computed strengths closes both tabs and
  // leaves the liquefaction options enabled behind them.
  sc.chk_gm3(1).SetValue(1);
  sc.chk_gm3(1).SetValue(0);
  EXPECT_FALSE(s.Tab(1));
  EXPECT_FALSE(s.Tab(2));
  EXPECT_TRUE(sc.opt_gm4(16).Enabled());
}

TEST(CompletedScreenLoad, TheTabTheUserChoseStaysShownAcrossLoads) {
  Screen s(fixtures::port_model());
  s.screen.set_kanseiji_jk();
  // ClickTab stands for the user's choice, which the load has to respect as long as the design
  // leaves that tab available.
  s.screen.tab_gm(1).ClickTab(2);
  ASSERT_EQ(s.screen.tab_gm(1).Tab(), 2);
  s.Reload(TemplateModel());
  EXPECT_EQ(s.screen.tab_gm(1).Tab(), 2);
  // A design that does not use the tab shows the first one it uses.
  DesignData d = fixtures::port_model();
  // This closes tabs 1 and 2 together, so the shown tab falls back from 2 to 0.
  d.CompletedStateConditions.CheckVariable = 0;
  s.Reload(d);
  EXPECT_FALSE(s.Tab(2));
  EXPECT_EQ(s.screen.tab_gm(1).Tab(), 0);
}

TEST(CompletedScreenInterlocks, VirtualSeabedTextsFollowTheStudyBoxes) {
  DesignData d = fixtures::port_model();
  d.CompletedStateConditions.CheckPermanent = 0;
  d.CompletedStateConditions.CheckVariable = 0;
  // The level is given but neither situation is studied, so the frame starts disabled. It needs
  // the rule and at least one ticked study box; each row inside also needs its own box.
  d.CompletedStateConditions.VirtualSeabedRule = 1;
  Screen s(d);
  auto& sc = s.screen;
  sc.set_kanseiji_jk();
  EXPECT_FALSE(sc.fra_gm3(5).Enabled());
  sc.chk_gm3(0).SetValue(1);
  EXPECT_TRUE(sc.fra_gm3(5).Enabled());
  EXPECT_TRUE(sc.txt_gm3(0).Enabled());
  EXPECT_FALSE(sc.txt_gm3(1).Enabled());
  // Ticked before the other box is cleared, so the frame has a reason to stay on throughout and
  // only the persistent row goes off.
  sc.chk_gm3(1).SetValue(1);
  sc.chk_gm3(0).SetValue(0);
  EXPECT_TRUE(sc.fra_gm3(5).Enabled());  // the variable row holds it
  EXPECT_FALSE(sc.lbl_gm3(0).Enabled());
  EXPECT_TRUE(sc.lbl_gm3(1).Enabled());
  sc.chk_gm3(1).SetValue(0);
  EXPECT_FALSE(sc.fra_gm3(5).Enabled());
  sc.chk_gm3(1).SetValue(1);
  // Option 6 takes the level from the balance, which overrules a ticked study box. Option 7 brings
  // back just the rows whose boxes are ticked, here the variable one.
  sc.opt_gm3(6).SetValue(true);
  EXPECT_FALSE(sc.fra_gm3(5).Enabled());
  EXPECT_FALSE(sc.txt_gm3(1).Enabled());
  sc.opt_gm3(7).SetValue(true);
  EXPECT_TRUE(sc.txt_gm3(1).Enabled());
  EXPECT_FALSE(sc.txt_gm3(0).Enabled());
}

TEST(CompletedScreenInterlocks, SurchargePerLayerTakesTheClayFrameAndItsChoice) {
  DesignData d = fixtures::port_model();  // embankment, surcharge at the seabed
  d.CompletedStateConditions.ClayNearSeabedMethod = 0;
  Screen s(d);
  auto& sc = s.screen;
  sc.set_kanseiji_jk();
  EXPECT_TRUE(sc.fra_gm4(7).Enabled());
  // Surcharge per layer disables the clay frame and also selects option 12 for the user, so the
  // stored method changes with it.
  sc.opt_gm3(3).SetValue(true);
  EXPECT_FALSE(sc.fra_gm4(7).Enabled());
  EXPECT_TRUE(sc.opt_gm4(12).Value());
  // Set while the frame is disabled, to tell whether going back to option 2 touches the choice. It
  // only enables the frame: 24 stays selected, and the earlier method is not restored.
  sc.opt_gm4(24).SetValue(true);
  sc.opt_gm3(2).SetValue(true);
  EXPECT_TRUE(sc.fra_gm4(7).Enabled());
  EXPECT_TRUE(sc.opt_gm4(24).Value());
  sc.opt_gm3(3).SetValue(true);
  // The straight ground makes the surcharge method irrelevant, so the clay frame opens again
  // although option 3 was the last one chosen.
  sc.opt_gm3(0).SetValue(true);
  EXPECT_TRUE(sc.fra_gm4(7).Enabled());
  EXPECT_FALSE(sc.fra_gm3(2).Enabled());
  // Under the straight ground a load-calculation choice changes nothing.
  sc.opt_gm3(3).SetValue(true);
  EXPECT_TRUE(sc.fra_gm4(7).Enabled());
}

TEST(CompletedScreenInterlocks, ApparentCoefficientMethodsSwitchTheirFrames) {
  Screen s(fixtures::port_model());
  auto& sc = s.screen;
  sc.set_kanseiji_jk();
  // One row per method: direct is text 4, levels is frames 2 to 4 with options 5 to 8, niken is
  // frames 11 to 14 with options 18 to 23, and rounding is list 1 with its label.
  struct Row {
    int option;
    bool direct, levels, niken, rounding;
  };
  // The rows run on one screen, so each starts from the state the row before left. Option 2 after
  // option 4 must close one group as well as open the other. A value entered directly is not
  // rounded, so only option 2 closes the rounding list.
  const Row rows[] = {{4, false, false, true, true},
                      {2, true, true, false, false},
                      {3, false, true, false, true},
                      {13, false, true, false, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.option);
    sc.opt_gm4(r.option).SetValue(true);
    EXPECT_EQ(sc.txt_gm4(4).Enabled(), r.direct);
    for (int f : {2, 3, 4}) EXPECT_EQ(sc.fra_gm4(f).Enabled(), r.levels) << f;
    for (int i = 5; i <= 8; ++i) EXPECT_EQ(sc.opt_gm4(i).Enabled(), r.levels) << i;
    for (int f = 11; f <= 14; ++f) EXPECT_EQ(sc.fra_gm4(f).Enabled(), r.niken) << f;
    for (int i = 18; i <= 23; ++i) EXPECT_EQ(sc.opt_gm4(i).Enabled(), r.niken) << i;
    EXPECT_EQ(sc.cbo_gm4(1).Enabled(), r.rounding);
    EXPECT_EQ(sc.lbl_gm4(5).Enabled(), r.rounding);
  }
  // Options 1 and 0 exchange two sets of controls: the direct coefficient in text 0 against text 2
  // with its label and list.
  sc.opt_gm4(1).SetValue(true);
  EXPECT_FALSE(sc.txt_gm4(0).Enabled());
  EXPECT_TRUE(sc.txt_gm4(2).Enabled() && sc.lbl_gm4(2).Enabled() && sc.cbo_gm4(2).Enabled());
  sc.opt_gm4(0).SetValue(true);
  EXPECT_TRUE(sc.txt_gm4(0).Enabled());
  EXPECT_FALSE(sc.txt_gm4(2).Enabled() || sc.lbl_gm4(2).Enabled() || sc.cbo_gm4(2).Enabled());
}

TEST(CompletedScreenInterlocks, TheDigitsListRewritesTheDirectValues) {
  Screen s(fixtures::port_model());
  auto& sc = s.screen;
  sc.set_kanseiji_jk();
  // Entry 0 stands for two decimals and entry 1 for three. The starting entry is asserted because
  // selecting entry 1 below has to be a real change.
  ASSERT_EQ(sc.cbo_gm4(3).ListIndex(), 0);
  sc.txt_gm4(0).SetText("0.2");
  sc.txt_gm4(4).SetText("0.15");
  sc.txt_gm4(1).SetText("0.1");
  sc.cbo_gm4(3).SetListIndex(1);
  EXPECT_EQ(sc.txt_gm4(0).Text(), "0.200");
  EXPECT_EQ(sc.txt_gm4(4).Text(), "0.150");
  // The factor is not even padded to two decimals: a change of the digits list leaves its text
  // untouched.
  EXPECT_EQ(sc.txt_gm4(1).Text(), "0.1");
  // An empty text counts as zero when the list rewrites it, so it becomes 0.00 instead of staying
  // empty.
  sc.txt_gm4(0).SetText("");
  sc.cbo_gm4(3).SetListIndex(0);
  EXPECT_EQ(sc.txt_gm4(0).Text(), "0.00");
  // Another list of the same control array. Text 4 already went from 0.150 to 0.15 with the digits
  // list, and this selection must not rewrite it.
  sc.cbo_gm4(2).SetListIndex(1);
  EXPECT_EQ(sc.txt_gm4(4).Text(), "0.15");

  // Leaving a direct value follows the list; the factors keep two decimals.
  sc.txt_gm4(4).SetText("0.1234");
  sc.txt_gm4_LostFocus(4);
  EXPECT_EQ(sc.txt_gm4(4).Text(), "0.12");
  // Leaving the box trims the blanks and pads to the three decimals of the level texts.
  sc.txt_gm3(1).SetText(" -12.5 ");
  sc.txt_gm3_LostFocus(1);
  EXPECT_EQ(sc.txt_gm3(1).Text(), "-12.500");
}

TEST(CompletedScreenPictures, TheFrameUnderTheMouseChoosesThePicture) {
  Screen s;
  auto& sc = s.screen;
  // The event is sent to the frame's own widget and handled before sendEvent returns, so the
  // picture can be checked on the next line without running an event loop.
  auto move_over = [](platform::qt::Frame& frame) {
    const QPointF at(3, 3);
    QMouseEvent move(QEvent::MouseMove, at, frame.widget()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(frame.widget(), &move);
  };
  // Compares the image contents, since two pixmaps can show the same picture without being the
  // same object. List pictures count from 1.
  auto shows = [&](const platform::qt::ImageBox& box, int picture) {
    return box.Picture().toImage() == sc.img_lst1.ListImage(picture).toImage();
  };
  EXPECT_TRUE(sc.img_gm3->Picture().isNull());
  EXPECT_TRUE(sc.img_gm4->Picture().isNull());

  move_over(sc.fra_gm3(1));
  EXPECT_TRUE(shows(*sc.img_gm3, 1));
  move_over(sc.fra_gm3(2));
  EXPECT_TRUE(shows(*sc.img_gm3, 2));
  move_over(sc.fra_gm3(0));  // no picture of its own: the last one stays
  EXPECT_TRUE(shows(*sc.img_gm3, 2));
  EXPECT_TRUE(sc.img_gm4->Picture().isNull());

  move_over(sc.fra_gm4(3));
  EXPECT_TRUE(shows(*sc.img_gm4, 3));
  // Onto the parent frame and back: the picture is not set again.
  sc.img_gm4->SetPicture(QPixmap());
  move_over(sc.fra_gm4(2));
  move_over(sc.fra_gm4(3));
  EXPECT_TRUE(sc.img_gm4->Picture().isNull());
  move_over(sc.fra_gm4(4));
  EXPECT_TRUE(shows(*sc.img_gm4, 4));
  // Frame and picture numbers part here: frame 6 shows picture 5.
  move_over(sc.fra_gm4(6));
  EXPECT_TRUE(shows(*sc.img_gm4, 5));
  // A move over a control inside a frame counts for that frame.
  QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // Option 7 lies in frame 4. Picture 5 is on show before this, so finding picture 4 proves that
  // the move over the option was handled.
  QApplication::sendEvent(sc.opt_gm4(7).widget(), &move);
  EXPECT_TRUE(shows(*sc.img_gm4, 4));
  // Loading a project does not reset the pictures.
  sc.set_kanseiji_jk();
  EXPECT_TRUE(shows(*sc.img_gm4, 4));
  EXPECT_TRUE(shows(*sc.img_gm3, 2));
}

// In river mode the pictures name the ground in front of the wall 河床面,
// as the captions do, the pictures on show too; nothing else of them
// changes. Port mode brings the seabed back.
TEST(CompletedScreenPictures, RiverModeNamesTheRiverBed) {
  using namespace condition_pictures;
  // A picture as an image box holds it.
  auto shown = [](bool river, int n) { return ExplanatoryPicture(n, river).toImage(); };
  Screen s;
  auto& sc = s.screen;
  // The handlers are called directly with the frame number first, so that both boxes hold a
  // picture before the mode changes.
  sc.fra_gm3_MouseMove(2, 0, 0, 0, 0);
  sc.fra_gm4_MouseMove(4, 0, 0, 0, 0);
  ASSERT_EQ(sc.img_gm3->Picture().toImage(), shown(false, 2));

  sc.ApplyCalMode(1);
  // Checked first so that the next comparison means something: if the port and river versions of
  // picture 2 were alike, it would pass without any redraw.
  EXPECT_NE(sc.img_gm3->Picture().toImage(), shown(false, 2));
  EXPECT_EQ(sc.img_gm3->Picture().toImage(), shown(true, 2));
  EXPECT_EQ(sc.img_gm4->Picture().toImage(), shown(true, 4));
  const QColor ground_text = platform::qt::PictureBox::QBColor(6);
  for (int n = 1; n <= kListCount; ++n) {
    SCOPED_TRACE(n);
    const QImage river = sc.img_lst1.ListImage(n).toImage();
    const QImage port = shown(false, n);
    // The loop below reads both images at the same coordinates, so unequal sizes must stop the
    // test here.
    ASSERT_EQ(river.size(), port.size());
    // Pictures 1, 2 and 4 name the ground; every pixel that differs belongs
    // to that name in one of the two.
    int differ = 0;
    for (int y = 0; y < port.height(); ++y)
      for (int x = 0; x < port.width(); ++x) {
        if (river.pixel(x, y) == port.pixel(x, y)) continue;
        ++differ;
        // A pixel may be ground text in the river picture and background in the port one, or the
        // reverse, so the colour is looked for on either side.
        EXPECT_TRUE(river.pixelColor(x, y) == ground_text || port.pixelColor(x, y) == ground_text) << x << "," << y;
      }
    // Works in both directions: pictures 1, 2 and 4 must differ in at least one pixel, and the
    // others must be identical in the two modes.
    EXPECT_EQ(differ > 0, n == 1 || n == 2 || n == 4);
  }

  sc.ApplyCalMode(0);
  EXPECT_EQ(sc.img_gm3->Picture().toImage(), shown(false, 2));
  EXPECT_EQ(sc.img_lst1.ListImage(4).toImage(), shown(false, 4));
}

TEST(ConditionPictures, SizesAndSixteenColours) {
  using namespace condition_pictures;
  for (int n = 1; n <= kListCount; ++n) {
    SCOPED_TRACE(n);
    const QImage image = ExplanatoryImage(n);
    EXPECT_EQ(image.size(), QSize(kListWidth, kListHeight));
    // An indexed image carries a colour table, so colorCount below gives the length of that table,
    // not the number of colours found among the pixels.
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_LE(image.colorCount(), 16);
    // Compares each pair once, with the pictures before it, so two numbers that draw the same
    // picture are caught.
    for (int m = 1; m < n; ++m) EXPECT_NE(image, ExplanatoryImage(m)) << m;
  }
  EXPECT_THROW(ExplanatoryImage(6), std::out_of_range);
  const QImage wave = ConstructionStageImage();
  EXPECT_EQ(wave.size(), QSize(kWaveWidth, kWaveHeight));
  EXPECT_LE(wave.colorCount(), 16);
  EXPECT_EQ(wave.pixelColor(2, 2), QColor(Qt::black));
}

TEST(CompletedScreenMode, RiverModeRewordsAndTakesTheDirectSeismicCoefficient) {
  DesignData d = fixtures::port_model();  // SeismicInputRule 1
  Screen s(d);
  auto& sc = s.screen;
  sc.ApplyCalMode(0);
  sc.set_kanseiji_jk();
  EXPECT_TRUE(sc.opt_gm4(1).Value());
  EXPECT_TRUE(sc.opt_gm4(13).Visible());
  EXPECT_FALSE(sc.opt_gm4(0).Visible());
  sc.ApplyCalMode(1);
  // The switch to river mode writes the 0 into the design at once, with no load or store in
  // between, and the option and text 0 follow it.
  EXPECT_EQ(s.data().SeismicInputRule, 0);
  EXPECT_TRUE(sc.opt_gm4(0).Value());
  EXPECT_TRUE(sc.txt_gm4(0).Enabled());
  // River mode hides what it does not offer instead of greying it, so visibility is checked here
  // rather than the enabled state.
  EXPECT_FALSE(sc.opt_gm4(13).Visible());
  EXPECT_FALSE(sc.txt_gm4(1).Visible());
  EXPECT_EQ(sc.fra_gm3(4).Caption(), "仮想地盤面");
  EXPECT_EQ(sc.fra_gm3(5).Caption(), "仮想地盤面位置(m)");
  EXPECT_EQ(sc.opt_gm3(2).Caption(), "河床面位置で計算した上載荷重を全土層の上載荷重とする");
  EXPECT_EQ(sc.opt_gm4(11).Caption(), "河床面～河床面-10m間の土圧強度を直線補間　(土層下限値のみ補間で算出)");
  EXPECT_EQ(sc.chk_gm4(0).Caption(), "(河床面～河床面-10ｍ間)土層上限や河床面での土圧強度と比較");
  EXPECT_EQ(sc.fra_gm4(15).Caption(), "河床面以下にある粘土層の土圧採用値");
  sc.ApplyCalMode(0);
  // The way back is checked on captions other than those read in river mode. They name the seabed
  // again, so the rewording has to work in both directions.
  EXPECT_EQ(sc.fra_gm4(7).Caption(), "海底面～海底面-10ｍにある粘土層の土圧計算方法");
  EXPECT_EQ(sc.opt_gm4(25).Caption(), "海底面～海底面-10m間の土圧強度を直線補間　(土層上・下限値共に補間で算出)");
  EXPECT_EQ(sc.chk_gm4(1).Caption(), "(海底面-10m以深)土層上限の土圧強度と比較");
}

}  // namespace
