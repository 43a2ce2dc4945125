// Load and store of the basic-conditions screen.
#include <gtest/gtest.h>

#include <functional>

#include "data/numeric_helpers.h"
#include "fixture_models.h"
#include "platform/qt/runtime.h"
#include "platform/qt/number_entry.h"
#include "screen_fixture.h"

namespace {

using namespace vorenta;
using namespace screentest;

// The title has 18 characters and is padded to the 36 that a store writes. Without the padding the
// comparison after a store would fail on the blanks alone.
const std::string kTitle = platform::qt::fixed_text("第３号岸壁 自立矢板式 改良設計業務", 36);

// The model and the title as they were, after a load and a store.
void ExpectUnchangedByLoadAndStore(BasicScreen& s, const DesignData& model, const std::string& title) {
  // The screen exchanges its data with the Module1 globals, so the model and title are placed
  // there first. The load must come before the store, or the store would write what the controls
  // held from the previous project.
  Module1::Design = model;
  Module1::ProjectTitle = title;
  s.screen.set_sekkei_jk();
  s.screen.put_sekkei_jk();
  const DesignData& after = Module1::Design;
  EXPECT_EQ(Module1::ProjectTitle, title);
  EXPECT_EQ(ProjectBytes(after, title), ProjectBytes(model, title));
  // What the project file leaves out or writes in another form.
  EXPECT_EQ(after.DesignConditions.DecideBySeabedReaction, model.DesignConditions.DecideBySeabedReaction);
  EXPECT_EQ(after.HeightConditions.ArbitraryTideName, model.HeightConditions.ArbitraryTideName);
  // Compared as exact numbers: a level such as 2.35 goes out as text and has to come back as the
  // same double. This holds for models whose values fit the decimals shown; 2.357 would be cut to
  // two.
  EXPECT_EQ(after.HeightConditions.TideLevel, model.HeightConditions.TideLevel);
  EXPECT_EQ(after.CompletedMomentDepths.Count, model.CompletedMomentDepths.Count);
  // The whole Depth array is compared, so the store must also leave the elements beyond Count as
  // they were.
  EXPECT_EQ(after.CompletedMomentDepths.Depth, model.CompletedMomentDepths.Depth);
  EXPECT_EQ(after.ConstructionMomentDepths.Count, model.ConstructionMomentDepths.Count);
  EXPECT_EQ(after.ConstructionMomentDepths.Depth, model.ConstructionMomentDepths.Depth);
  EXPECT_EQ(after.CompletedStateConditions.ConsiderLiquefaction,
            model.CompletedStateConditions.ConsiderLiquefaction);
  // The rounding mode is a global outside the design. The store has to leave it equal to the rule
  // in the model just handled.
  EXPECT_EQ(basMarume::RoundingMode, model.DesignConditions.RoundingRule);
}

TEST(BasicScreenStore, LoadThenStoreLeavesTemplateAndRichModelsUnchanged) {
  std::string template_title;
  const DesignData templ = TemplateModel(&template_title);
  // One screen serves all the models in turn, so a value or selection left over from one project
  // would show up as a change in the next.
  BasicScreen s;
  {
    SCOPED_TRACE("template");
    ExpectUnchangedByLoadAndStore(s, templ, template_title);
  }
  {
    SCOPED_TRACE("completed state, multi-layer Chang, 60 construction depths");
    ExpectUnchangedByLoadAndStore(s, RichModel(), kTitle);
  }
  {
    SCOPED_TRACE("construction stage, fishing-port standard with the S-type method");
    ExpectUnchangedByLoadAndStore(s, RichModelConstruction(), kTitle);
  }
  // The calculation-input fixtures, brought to what a project file holds
  // and to the rules a store applies.
  for (auto [what, model] : {std::pair{"port fixture", fixtures::port_model()},
                             std::pair{"river fixture", fixtures::river_model()}}) {
    SCOPED_TRACE(what);
    // The loop variable is a copy of the fixture, so these adjustments stay within this round.
    HeightConditionsGroup& h = model.HeightConditions;
    // A store pads the tide name to 10 characters; a shorter one in the model would differ
    // afterwards.
    h.ArbitraryTideName = platform::qt::fixed_text(h.ArbitraryTideName, 10);
    DesignConditionsGroup& dc = model.DesignConditions;
    // A store sets DecideByTopDisplacement to 0 when DecideBySeabedDisplacement is 0. Applying the
    // rule beforehand keeps it from looking like a change.
    if (dc.DecideBySeabedDisplacement == 0) dc.DecideByTopDisplacement = 0;
    // Likewise a store without the completed study clears ConsiderLiquefaction.
    if (dc.CheckCompleted == 0) model.CompletedStateConditions.ConsiderLiquefaction = 0;
    ExpectUnchangedByLoadAndStore(s, model, kTitle);
  }
  {
    SCOPED_TRACE("the template again on the same screen");
    // Returning to the first project after the others shows that neither their grid rows nor their
    // choices stay behind.
    ExpectUnchangedByLoadAndStore(s, templ, template_title);
  }
}

TEST(BasicScreenLoad, ShowsValuesThroughTheirMasksAndSelectsTheCodes) {
  BasicScreen s(RichModel());
  // The constructor takes the design alone, so the title is set separately, before the load reads
  // it.
  Module1::ProjectTitle = kTitle;
  auto& c = s.screen;
  c.set_sekkei_jk();
  // Fixed-length texts show without the blanks that pad them.
  EXPECT_EQ(c.txt_gm1(0).Text(), "第３号岸壁 自立矢板式 改良設計業務");
  // The trailing zeros are part of the check: each box has its own number of decimals, two for
  // txt_gm1(1) and one for txt_gm1(2).
  const std::pair<int, const char*> texts1[] = {{1, "10.10"}, {2, "15.0"},  {3, "-15.0"}, {4, "7.5"},
                                                {5, "-7.5"},  {6, "45.0"},  {7, "42.5"},  {8, "0.5"},
                                                {9, "-2.5"},  {10, "62.5"}, {11, "0.25"}, {12, "2.75"}};
  for (auto [i, t] : texts1) EXPECT_EQ(c.txt_gm1(i).Text(), t) << "txt_gm1(" << i << ")";
  // Indexes and model order differ here: txt_gm2(4) is the name of the arbitrary tide, a text, and
  // the residual level TideLevel[4] therefore appears in txt_gm2(5).
  const std::pair<int, const char*> texts2[] = {{0, "2.35"},  {1, "1.80"},   {2, "0.05"},   {3, "1.25"},
                                                {4, "朔望平均"}, {5, "1.30"}, {6, "3.50"}, {7, "3.20"},
                                                {8, "-7.50"}, {13, "-7.75"}, {9, "-6.85"},  {10, "-7.50"},
                                                {11, "-18.40"}, {12, "-30.00"}};
  for (auto [i, t] : texts2) EXPECT_EQ(c.txt_gm2(i).Text(), t) << "txt_gm2(" << i << ")";
  std::vector<int> selected;
  for (int i = 0; i <= 27; ++i)
    if (c.opt_gm1(i).Value()) selected.push_back(i);
  // One option from each of the twelve groups. In the group of options 2 to 6, for example, 3
  // stands for EmbedmentMethod 1. A second entry from one group, or a group with none, makes the
  // lists differ.
  EXPECT_EQ(selected, (std::vector<int>{0, 3, 8, 9, 12, 14, 17, 19, 21, 23, 25, 27}));
  EXPECT_TRUE(c.opt_gm2(2).Value());
  EXPECT_EQ(c.chk_gm1(0).Value(), 1);
  EXPECT_EQ(c.chk_gm1(1).Value(), 0);
  // Row text is the number and the depth with a tab between. Row 3 holds the third depth, so row 0
  // is a heading.
  EXPECT_EQ(c.zubflg_optposM(0).RowText(3), "3\t12.125");
  // The first row after the last depth shows no number either, so the numbering stops with the
  // values.
  EXPECT_EQ(c.zubflg_optposM(0).RowText(4), "\t");
  // Sixty construction depths and the heading row make 61; the grid has to grow with the count.
  EXPECT_EQ(c.zubflg_optposM(1).Rows(), 61);
}

// A code that names no option of its group.
struct UnknownCode {
  const char* field;
  // Gives a reference into whichever design is passed, so the same function sets the odd code
  // before the load and reads it back after the store.
  std::function<Integer&(DesignData&)> at;
  Integer code;
  std::vector<int> options;  // of opt_gm1, or of opt_gm2 when `residual`
  bool residual = false;
};

TEST(BasicScreenLoad, UnknownCodeShowsNoSelectionAndIsStoredBackUnchanged) {
  // Each code lies outside those of its group. Codes do not start at 0 everywhere: for
  // PileTipCondition 0 itself is the unknown one. The -1 for DecideByTopDisplacement can survive
  // the store because the rich model's DecideBySeabedDisplacement is not 0; otherwise the store
  // would overwrite it.
  const UnknownCode cases[] = {
      {"DesignStandard", [](DesignData& d) -> Integer& { return d.DesignConditions.DesignStandard; }, 2, {0, 1}},
      {"EmbedmentMethod", [](DesignData& d) -> Integer& { return d.DesignConditions.EmbedmentMethod; }, 7,
       {2, 3, 4, 5, 6}},
      {"DecideByStress", [](DesignData& d) -> Integer& { return d.DesignConditions.DecideByStress; }, 4, {7, 8}},
      {"DecideByTopDisplacement",
       [](DesignData& d) -> Integer& { return d.DesignConditions.DecideByTopDisplacement; }, -1, {9, 10}},
      {"DecideBySeabedReaction",
       [](DesignData& d) -> Integer& { return d.DesignConditions.DecideBySeabedReaction; }, 2, {11, 12}},
      {"PileTipCondition", [](DesignData& d) -> Integer& { return d.DesignConditions.PileTipCondition; }, 0,
       {13, 14, 15}},
      {"CorrodedSectionForDisplacement",
       [](DesignData& d) -> Integer& { return d.DesignConditions.CorrodedSectionForDisplacement; }, 2, {16, 17}},
      {"InWaterStressMoment", [](DesignData& d) -> Integer& { return d.DesignConditions.InWaterStressMoment; }, 5,
       {18, 19}},
      {"RoundingRule", [](DesignData& d) -> Integer& { return d.DesignConditions.RoundingRule; }, 5, {20, 21}},
      {"DecideBySeabedDisplacement",
       [](DesignData& d) -> Integer& { return d.DesignConditions.DecideBySeabedDisplacement; }, 3, {22, 23}},
      {"MultiLayerEmbedmentMethod",
       [](DesignData& d) -> Integer& { return d.DesignConditions.MultiLayerEmbedmentMethod; }, 2, {24, 25}},
      {"GroundClass", [](DesignData& d) -> Integer& { return d.DesignConditions.GroundClass; }, 2, {26, 27}},
      {"ResidualLevelRule", [](DesignData& d) -> Integer& { return d.HeightConditions.ResidualLevelRule; }, 3,
       {0, 1, 2}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    BasicScreen s(RichModel());
    s.screen.set_sekkei_jk();  // the group holds a selection now
    DesignData odd = RichModel();
    c.at(odd) = c.code;
    // Replaces the design under the same screen, so the next load has to clear the selection made
    // by the first one rather than just find no match.
    Module1::Design = odd;
    s.screen.set_sekkei_jk();
    for (int i : c.options)
      EXPECT_FALSE(c.residual ? s.screen.opt_gm2(i).Value() : s.screen.opt_gm1(i).Value()) << "option " << i;
    // With nothing selected in the group, the store has no code to take from the screen and must
    // keep the one in the design. Writing a default would silently alter the project.
    s.screen.put_sekkei_jk();
    EXPECT_EQ(c.at(Module1::Design), c.code);
  }
}

TEST(BasicScreenLoad, FishingPortStandardWithCTypeLeavesTheMethodSelectedButUnavailable) {
  DesignData d = RichModel();
  d.DesignConditions.DesignStandard = 1;
  // Method 2 is option 4, one of the three that the fishing-port standard disables.
  d.DesignConditions.EmbedmentMethod = 2;
  BasicScreen s(d);
  s.screen.set_sekkei_jk();
  // The load disables the option but keeps it selected, so the project's method stays visible and
  // is not swapped for another one.
  EXPECT_TRUE(s.screen.opt_gm1(4).Value());
  for (int i = 4; i <= 6; ++i) EXPECT_FALSE(s.screen.opt_gm1(i).Enabled()) << i;
  EXPECT_TRUE(s.screen.opt_gm1(2).Enabled());
}

TEST(BasicScreenStore, SeabedDisplacementDecidingAlsoDecidesByThePileTop) {
  DesignData d = RichModel();
  d.DesignConditions.DecideBySeabedDisplacement = 0;
  BasicScreen s(d);
  s.screen.set_sekkei_jk();
  // Contradicts the seabed choice on purpose: option 10 would store a nonzero code if the store
  // took the screen literally.
  s.screen.opt_gm1(10).SetValue(true);  // 決定しない for the pile top
  s.screen.put_sekkei_jk();
  EXPECT_EQ(Module1::Design.DesignConditions.DecideByTopDisplacement, 0);
  // The rule acts on the design during the store; loading again is what makes the screen show its
  // result, option 9.
  s.screen.set_sekkei_jk();
  EXPECT_TRUE(s.screen.opt_gm1(9).Value());
}

TEST(BasicScreenStore, ClearingTheCompletedStudyDropsLiquefactionAndTheResultMenu) {
  BasicScreen s(RichModel());
  s.screen.set_sekkei_jk();
  s.screen.chk_gm1(0).SetValue(0);
  // The click has already switched this entry. Emptying it means that a value found after the
  // store was set by the store.
  s.host.k_kekka.reset();
  s.screen.put_sekkei_jk();
  EXPECT_EQ(Module1::Design.DesignConditions.CheckCompleted, 0);
  EXPECT_EQ(Module1::Design.CompletedStateConditions.ConsiderLiquefaction, 0);
  // Stops the test here if the store made no call, since reading an empty optional in the next
  // line would be undefined.
  ASSERT_TRUE(s.host.k_kekka.has_value());
  EXPECT_FALSE(*s.host.k_kekka);
  // This entry was not reset, so its value may date from the load or the click. It is false
  // because the rich model has no construction study.
  EXPECT_FALSE(*s.host.s_kekka);
}

TEST(BasicScreenStore, ResidualLevelAsEnteredIsStoredOnlyUnderItsRule) {
  DesignData d = RichModel();
  d.HeightConditions.ResidualLevelRule = 0;
  BasicScreen s(d);
  s.screen.set_sekkei_jk();
  // SetText works although the box is disabled under rule 0, which leaves a text on the screen
  // that the store has to ignore.
  s.screen.txt_gm2(5).SetText("5.55");
  s.screen.put_sekkei_jk();
  // The design keeps the 1.3 of the rich model, not the 5.55 on the screen.
  EXPECT_EQ(Module1::Design.HeightConditions.TideLevel[4], 1.3);
  // The text is not typed again: the 5.55 left in the box is now accepted because its rule is
  // selected.
  s.screen.opt_gm2(2).SetValue(true);
  s.screen.put_sekkei_jk();
  EXPECT_EQ(Module1::Design.HeightConditions.ResidualLevelRule, 2);
  EXPECT_EQ(Module1::Design.HeightConditions.TideLevel[4], 5.55);
}

TEST(BasicScreenStore, TitleAndTideNameAreStoredAtTheirFixedLengths) {
  BasicScreen s(RichModel());
  s.screen.set_sekkei_jk();
  std::string forty;
  // Five times eight characters give 40, four more than the title field holds.
  for (int i = 0; i < 5; ++i) forty += "岸壁改良設計業務";
  // Counts characters, not bytes: in UTF-8 these 40 characters take 120 bytes, so a cut by bytes
  // would shorten the title far too much.
  ASSERT_EQ(platform::qt::char_count(forty), 40u);
  // The box limits the title to 32 characters, yet a text set by the program can be longer, so the
  // store needs its own cut.
  s.screen.txt_gm1(0).SetText(forty);
  s.screen.txt_gm2(4).SetText("ABC");
  s.screen.put_sekkei_jk();
  // The first 36 characters remain: four full repeats make 32, and the next four characters
  // complete the field.
  EXPECT_EQ(Module1::ProjectTitle, "岸壁改良設計業務岸壁改良設計業務岸壁改良設計業務岸壁改良設計業務岸壁改良");
  // Three letters and seven blanks fill the 10 characters of the name.
  EXPECT_EQ(Module1::Design.HeightConditions.ArbitraryTideName, "ABC       ");

  s.screen.txt_gm1(0).SetText("新設岸壁");
  s.screen.put_sekkei_jk();
  // Four characters and 32 blanks. The shorter title must replace the long one completely, with no
  // remainder of it behind.
  EXPECT_EQ(Module1::ProjectTitle, "新設岸壁" + std::string(32, ' '));
  s.screen.set_sekkei_jk();
  EXPECT_EQ(s.screen.txt_gm1(0).Text(), "新設岸壁");
  // The limit for typing, 8, is lower than the stored width of 10, so a typed name is followed by
  // at least two blanks.
  EXPECT_EQ(s.screen.txt_gm2(4).MaxLength(), 8);
  EXPECT_EQ(s.screen.txt_gm1(0).MaxLength(), 32);  // the characters the files keep
  EXPECT_EQ(s.screen.txt_gm1(1).MaxLength(), 10);
}

TEST(BasicScreenStore, TextsAreReadAsTheNumbersTheyAre) {
  BasicScreen s(RichModel());
  s.screen.set_sekkei_jk();
  // Blanks around a number are ignored when it is read.
  s.screen.txt_gm1(5).SetText(" 12.3 ");
  s.screen.txt_gm1(2).SetText("");  // an empty box is 0
  s.screen.txt_gm2(6).SetText("4.567");  // stored as typed: no mask on a store
  s.screen.txt_gm2(7).SetText("1e400");  // no Double holds it: refused, the value before stored
  // The expected message is announced before the store because the store itself shows it, naming
  // the box and the refused text.
  s.boxes.Expect(platform::qt::NotANumberMessage(platform::qt::NumberBoxField(s.screen.txt_gm2(7)), "1e400"),
                 platform::qt::BoxAnswer::Ok, platform::qt::kNotANumberCaption);
  s.screen.put_sekkei_jk();
  const DesignData& d = Module1::Design;
  EXPECT_EQ(s.screen.txt_gm2(7).Text(), "1e400");  // left for the user to correct
  // Compared with a newly built model, because the design in Module1 has been through the store.
  EXPECT_EQ(d.HeightConditions.PileTop, RichModel().HeightConditions.PileTop);
  // One refused box does not stop the store: the other three texts, in boxes before and after it,
  // are still taken over.
  EXPECT_EQ(d.DesignConditions.WallFrictionVariable[1], 12.3);
  EXPECT_EQ(d.DesignConditions.WallFrictionPermanent[0], 0);
  EXPECT_EQ(d.HeightConditions.SuperstructureTop, 4.567);
}

TEST(BasicScreenStore, RoundingModeFollowsTheScreen) {
  BasicScreen s(RichModel());
  s.screen.set_sekkei_jk();
  // Set after the load to a value that differs from the choice made next, so that the 0 found at
  // the end must come from the store.
  basMarume::RoundingMode = 1;
  s.screen.opt_gm1(20).SetValue(true);
  s.screen.put_sekkei_jk();
  EXPECT_EQ(Module1::Design.DesignConditions.RoundingRule, 0);
  EXPECT_EQ(basMarume::RoundingMode, 0);
}

// Enabled states after a load: the interlocks for the loaded values with the
// load's own steps on top.
struct LoadStates {
  const char* what;
  // Changes a copy of the rich model, which studies the completed state alone, uses method 1 and
  // has residual rule 2. What a case does not touch keeps these values.
  std::function<void(DesignData&)> tweak;
  std::vector<std::string> on, off;
};

TEST(BasicScreenLoad, EnabledStatesFollowTheLoadedValues) {
  const LoadStates cases[] = {
      {"neither study, residual rule 2",
       [](DesignData& d) {
         // With no study all five tide inputs and the residual frame are closed. The residual box
         // itself still reports enabled, because a load sets it from rule 2 regardless of the
         // studies.
         d.DesignConditions.CheckCompleted = 0;
         d.DesignConditions.CheckConstruction = 0;
       },
       {"txt_gm2(5)", "txt_gm2(7)", "txt_gm2(10)", "txt_gm2(12)"},
       {"txt_gm2(0)", "txt_gm2(1)", "txt_gm2(2)", "txt_gm2(3)", "txt_gm2(4)", "lbl_gm2(0)", "lbl_gm2(1)",
        "lbl_gm2(2)", "lbl_gm2(3)", "lbl_gm2(4)", "fra_gm2(1)", "opt_gm2(0)", "opt_gm2(1)", "opt_gm2(2)",
        "txt_gm2(6)", "lbl_gm2(5)", "txt_gm2(8)", "txt_gm2(13)", "txt_gm2(9)", "lbl_gm2(7)", "lbl_gm2(12)",
        "lbl_gm2(8)", "k_kekka", "s_kekka", "menu(1)", "menu(2)", "menu(4)", "menu(6)"}},
      {"only the construction stage, H.H.W.L. examined",
       [](DesignData& d) {
         d.DesignConditions.CheckCompleted = 0;
         d.DesignConditions.CheckConstruction = 1;
         // Element 0 belongs to txt_gm2(0), so this is the one tide level left open; the completed
         // state, which would open txt_gm2(1) and txt_gm2(2), is off.
         d.ConstructionStageConditions.CheckTide = {1, 0, 0, 0, 0};
         d.ConstructionStageConditions.DrawTide = {0, 0, 0, 0, 0};
       },
       // The residual input follows its rule (2 here), inside its disabled frame.
       // The superstructure top bounds the pile top and the examined
       // levels of this stage too.
       {"txt_gm2(0)", "lbl_gm2(0)", "txt_gm2(9)", "lbl_gm2(8)", "s_kekka", "menu(2)", "txt_gm2(5)", "txt_gm2(6)",
        "lbl_gm2(5)"},
       {"txt_gm2(1)", "txt_gm2(2)", "txt_gm2(3)", "txt_gm2(4)", "lbl_gm2(1)", "lbl_gm2(2)", "lbl_gm2(3)",
        "lbl_gm2(4)", "fra_gm2(1)", "menu(6)", "k_kekka", "txt_gm2(8)"}},
      {"only the construction stage, H.H.W.L. drawn",
       [](DesignData& d) {
         d.DesignConditions.CheckCompleted = 0;
         d.DesignConditions.CheckConstruction = 1;
         d.ConstructionStageConditions.CheckTide = {0, 0, 0, 0, 0};
         // Drawing a level without examining it must open its input just as examining does, since
         // the value is needed for either.
         d.ConstructionStageConditions.DrawTide = {1, 0, 0, 0, 0};
       },
       {"txt_gm2(0)", "lbl_gm2(0)"},
       {"txt_gm2(1)", "txt_gm2(2)", "txt_gm2(3)", "txt_gm2(4)"}},
      {"completed state not studied: table A off",
       [](DesignData& d) { d.DesignConditions.CheckCompleted = 0; },
       {},
       {"menu(1)", "menu(4)", "menu(6)", "k_kekka", "fra_gm1(7)", "lbl_gm1(2)", "txt_gm1(2)", "txt_gm1(5)",
        "lbl_gm1(9)", "txt_gm1(9)", "fra_gm1(8)", "fra_gm1(9)", "lbl_gm1(8)", "txt_gm1(6)", "txt_gm1(8)"}},
      {"both studies, multi-layer Chang, residual rule 1",
       [](DesignData& d) {
         d.DesignConditions.CheckConstruction = 1;
         // Rule 1 closes txt_gm2(5) while its frame fra_gm2(1) stays open, the reverse of the
         // cases that have rule 2 and no completed study.
         d.HeightConditions.ResidualLevelRule = 1;
       },
       {"menu(1)", "menu(2)", "menu(4)", "menu(6)", "k_kekka", "s_kekka", "txt_gm2(1)", "txt_gm2(2)",
        "txt_gm2(6)", "txt_gm2(8)", "txt_gm2(9)", "txt_gm2(13)", "fra_gm2(1)", "txt_gm2(11)", "lbl_gm2(10)",
        "grid(0)", "grid(1)", "fra_gm1(10)", "opt_gm1(13)"},
       {"txt_gm2(5)", "txt_gm1(11)", "fra_gm1(12)", "txt_gm1(12)", "fra_gm1(14)"}},
      {"Chang's method: no embedment level",
       [](DesignData& d) { d.DesignConditions.EmbedmentMethod = 0; },
       {"fra_gm1(12)", "txt_gm1(12)", "grid(0)"},
       {"txt_gm2(11)", "lbl_gm2(10)", "fra_gm1(10)", "grid(1)"}},
      {"S-type ground: moment depths off whatever the studies",
       [](DesignData& d) {
         // Both studies are on here, so the closed grids can come from the method alone.
         d.DesignConditions.EmbedmentMethod = 4;
         d.DesignConditions.CheckConstruction = 1;
       },
       {"fra_gm1(14)", "opt_gm1(19)"},
       {"grid(0)", "grid(1)", "fra_gm1(18)", "fra_gm1(19)", "lbl_gm1(13)", "lbl_gm1(14)", "txt_gm2(11)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A screen that showed another project first must come out the same.
    for (bool fresh : {true, false}) {
      // The second round first shows a project with the other standard, method and study, so a
      // control that the load forgets to set keeps a state from there and fails the lists below.
      BasicScreen s(fresh ? DesignData{} : RichModelConstruction());
      if (!fresh) s.screen.set_sekkei_jk();
      DesignData d = RichModel();
      c.tweak(d);
      // Assigned directly, since building another BasicScreen would also bring new controls and
      // lose the earlier state under test.
      Module1::Design = d;
      s.screen.set_sekkei_jk();
      for (const auto& n : c.on) EXPECT_TRUE(EnabledOf(s, n)) << n << (fresh ? "" : " after another project");
      for (const auto& n : c.off) EXPECT_FALSE(EnabledOf(s, n)) << n << (fresh ? "" : " after another project");
    }
  }
}

}  // namespace
