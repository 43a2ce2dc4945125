// The sheet-pile screen: the pile-form interlocks, the material warning,
// load and store with the catalogue lists and the corrosion zones, the
// corrosion options, the hints and the formats of typed texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "fixture_models.h"
#include "platform/qt/services.h"
#include "qt_doubles.h"
#include "screen_fixture.h"
#include "platform/qt/number_entry.h"
#include "screens/sheet_pile_screen.h"
#include "tables/pile_catalog.h"

namespace {

using namespace vorenta;
using namespace screentest;
using platform::qt::BoxAnswer;

// Every box the screen shows must be scripted; the material is forgotten as
// after a project read.
struct Screen {
  // The body runs after the members below are built, so the screen is constructed before Design
  // holds `model`. A test therefore calls set_yaita_jk() or Load() before it reads a control. With
  // -1 as the remembered material the first load counts as no change and needs no scripted
  // warning.
  explicit Screen(const DesignData& model = {}) {
    Module1::Design = model;
    Module1::LastMaterialOption = -1;
  }
  // The order of these members matters: the service scope refers to `boxes`, and the screen takes
  // `parent` and `host`. Destruction runs the other way round, so the screen goes first, while
  // everything it was given still exists.
  vkstest::ScriptedBoxes boxes;
  platform::qt::ServicesScope scope{BoxesOnly(boxes)};
  QWidget parent;
  FakeHost host;
  SheetPileScreen screen{&parent, host};
  // Unlike the constructor this keeps LastMaterialOption, so loading a model of another material
  // on the same screen shows the material warning. A test either scripts that box or sets the
  // option back to -1 first.
  void Load(const DesignData& model) {
    Module1::Design = model;
    screen.set_yaita_jk();
  }
  // For stores that must succeed. It returns a copy of the global design, so a later store does
  // not change a result already taken. A test that awaits a refusal calls put_yaita_jk() itself.
  DesignData Store() {
    EXPECT_TRUE(screen.put_yaita_jk());
    return Module1::Design;
  }
};

// "txt_gm8(10)" becomes {"txt_gm8", 10}; stoi stops at the closing bracket. Without a bracket,
// find() gives npos, npos + 1 wraps to 0, and stoi throws on the leading letters of the name.
std::pair<std::string, int> Split(const std::string& name) {
  const auto open = name.find('(');
  return {name.substr(0, open), std::stoi(name.substr(open + 1))};
}

// Looks up a control by its written name, so that the groups below can be plain lists of strings.
// "tab(i)" stands for page i of tab_gm(3). An unknown name throws, so a mistyped entry cannot pass
// for a disabled control.
bool EnabledOf(const SheetPileScreen& s, const std::string& name) {
  const auto [array, i] = Split(name);
  if (array == "txt_gm8") return s.txt_gm8(i).Enabled();
  if (array == "lbl_gm8") return s.lbl_gm8(i).Enabled();
  if (array == "opt_gm8") return s.opt_gm8(i).Enabled();
  if (array == "fra_gm8") return s.fra_gm8(i).Enabled();
  if (array == "txt_gm12") return s.txt_gm12(i).Enabled();
  if (array == "lbl_gm12") return s.lbl_gm12(i).Enabled();
  if (array == "opt_gm12") return s.opt_gm12(i).Enabled();
  if (array == "fra_gm12") return s.fra_gm12(i).Enabled();
  if (array == "tab") return s.tab_gm(3).TabEnabled(i);
  throw std::invalid_argument("no control " + name);
}

// Whether every member of a group is enabled (1), every one disabled (0),
// or the members differ (-1).
int GroupState(const SheetPileScreen& s, const std::vector<std::string>& names) {
  // The tests expect 1 or 0, so a group that is switched only in part gives -1 and fails either
  // way. With six of the seven kJoint controls enabled, for example, the result is -1.
  int on = 0;
  for (const auto& n : names) on += EnabledOf(s, n) ? 1 : 0;
  return on == static_cast<int>(names.size()) ? 1 : on == 0 ? 0 : -1;
}

// The groups from here on list controls that are expected to change state together. A frame is
// listed with its contents, because its own enabled state is checked too.
const std::vector<std::string> kSubtype = {"fra_gm8(2)", "opt_gm8(7)", "opt_gm8(8)", "opt_gm8(13)"};
// opt_gm8(18) is left out, since some forms that enable this group do not offer it: forms 0, 1 and
// 3 have the group on and that option off. The tests check it by itself.
const std::vector<std::string> kMaterial = {"fra_gm8(3)", "opt_gm8(9)", "opt_gm8(10)"};
const std::vector<std::string> kJoint = {"fra_gm8(8)",  "lbl_gm8(9)",  "lbl_gm8(10)", "lbl_gm8(11)",
                                         "txt_gm8(9)", "txt_gm8(10)", "txt_gm8(11)"};
const std::vector<std::string> kCorroded = {"fra_gm12(5)",  "fra_gm12(6)", "opt_gm12(2)",
                                            "opt_gm12(3)", "lbl_gm12(11)", "txt_gm12(10)"};
// The rows in this frame follow different studies, so the group is uniform for a steel form only
// when all of them are on, as in AllStudies(). With the construction study alone, txt_gm8(7) is
// enabled while txt_gm8(5) and txt_gm8(6) are not.
const std::vector<std::string> kYield = {"fra_gm8(4)", "lbl_gm8(5)", "lbl_gm8(6)", "lbl_gm8(7)",
                                         "txt_gm8(5)", "txt_gm8(6)", "txt_gm8(7)"};
const std::vector<std::string> kSecondarySwitch = {"fra_gm8(10)", "opt_gm8(11)", "opt_gm8(12)"};
const std::vector<std::string> kAlphaAndLoadSwitch = {"lbl_gm8(16)", "txt_gm8(15)", "fra_gm8(6)", "opt_gm8(15)",
                                                      "opt_gm8(16)"};
// Goes with a computed load and kLoadInputs with an entered one, so the two are not enabled
// together. Both can be off at once, as with embedment method 3.
const std::vector<std::string> kKh = {"fra_gm8(7)", "lbl_gm8(8)", "txt_gm8(8)", "lbl_gm8(17)"};
const std::vector<std::string> kLoadInputs = {"fra_gm8(11)", "lbl_gm8(19)", "txt_gm8(16)", "lbl_gm8(22)",
                                              "txt_gm8(18)"};
const std::vector<std::string> kReduction = {"fra_gm12(3)", "lbl_gm12(8)", "lbl_gm12(9)",
                                             "txt_gm12(8)", "txt_gm12(9)", "lbl_gm12(10)"};

// Every study switch on, the stress deciding, the C-type ground method.
DesignData AllStudies() {
  // SecondaryStressCheck 1 is "検討する" and SecondaryLoadMode 0 is "計算する"; with the persistent study
  // and method 2 these are what the pipe form needs to enable its secondary-stress groups. Tests
  // start here and change single fields, so a new value affects many of them.
  DesignData d;
  d.DesignConditions.CheckCompleted = 1;
  d.DesignConditions.CheckConstruction = 1;
  d.DesignConditions.EmbedmentMethod = 2;
  d.CompletedStateConditions.CheckPermanent = 1;
  d.CompletedStateConditions.CheckVariable = 1;
  d.SheetPileConditions.SecondaryStressCheck = 1;
  d.SheetPileConditions.SecondaryLoadMode = 0;
  d.SheetPileConditions.PileType = 1;
  return d;
}

// A form is chosen by a click after a load, and each group is then compared with the table. The
// index is that of the option, which can differ from the stored PileType: option 17 stands for
// code 9.
TEST(SheetPileForms, EachPileFormSetsItsGroupsAndTabs) {
  struct Row {
    int index;
    int subtype, material, syw430, joint, corroded, yield, secondary;
    bool tab1, tab2, tab3, tab4;
    int reduction;
  };
  // Yield stress by rule Y with every study on: all rows enabled for the
  // steel forms. Secondary stress by rule S: only the pipe form, here with
  // "検討する" and "計算する" under the C-type method.
  const Row rows[] = {
      {0, 1, 1, 0, 1, 1, 1, 0, false, false, false, true, 0},
      {1, 0, 1, 0, 0, 1, 1, 0, false, false, false, true, 0},
      {2, 0, 1, 1, 1, 1, 1, 0, true, false, false, true, 1},
      {3, 0, 1, 0, 0, 0, 1, 1, false, true, false, true, 0},
      {4, 0, 0, 0, 0, 0, 0, 0, false, false, false, false, 0},
      {5, 0, 0, 0, 0, 0, 0, 0, false, false, false, false, 0},
      {6, 0, 0, 0, 0, 0, 0, 0, false, false, true, false, 0},
      {17, 0, 1, 1, 0, 1, 1, 0, false, false, false, true, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("opt_gm8(" + std::to_string(r.index) + ")");
    // Start from the opposite kind of form, so that every state is set by
    // the click.
    DesignData d = AllStudies();
    // Code 2 has the material, joint, corrosion and yield groups on, and code 6 has them off. Row
    // 0, for instance, starts from 6, so its material group reads 1 only if the click enabled it;
    // row 4 starts from 2, so the same group reads 0 only if the click disabled it.
    d.SheetPileConditions.PileType = r.index == 4 || r.index == 5 || r.index == 6 ? 2 : 6;
    Screen s(d);
    s.screen.set_yaita_jk();
    s.screen.opt_gm8(r.index).SetValue(true);
    const SheetPileScreen& v = s.screen;
    EXPECT_EQ(GroupState(v, kSubtype), r.subtype);
    EXPECT_EQ(GroupState(v, kMaterial), r.material);
    // Compared apart from kMaterial: row 0 wants the material group on and this option off, row 2
    // wants both on.
    EXPECT_EQ(EnabledOf(v, "opt_gm8(18)"), r.syw430 == 1);
    EXPECT_EQ(GroupState(v, kJoint), r.joint);
    EXPECT_EQ(GroupState(v, kCorroded), r.corroded);
    EXPECT_EQ(GroupState(v, kYield), r.yield);
    EXPECT_EQ(GroupState(v, kSecondarySwitch), r.secondary);
    EXPECT_EQ(GroupState(v, kAlphaAndLoadSwitch), r.secondary);
    EXPECT_EQ(GroupState(v, kKh), r.secondary);
    // Off for all the forms, the pipe included, because the loaded model has the load computed and
    // not entered.
    EXPECT_EQ(GroupState(v, kLoadInputs), 0);
    EXPECT_EQ(v.tab_gm(3).TabEnabled(1), r.tab1);
    EXPECT_EQ(v.tab_gm(3).TabEnabled(2), r.tab2);
    EXPECT_EQ(v.tab_gm(3).TabEnabled(3), r.tab3);
    EXPECT_EQ(v.tab_gm(3).TabEnabled(4), r.tab4);
    EXPECT_EQ(GroupState(v, kReduction), r.reduction);
  }
}

// The kKh group needs the persistent study, a computed load and embedment method 2 or 4. The cases
// break one condition at a time; an entered load swaps kKh for kLoadInputs, while method 3 leaves
// both off.
TEST(SheetPileForms, SecondaryStressFollowsStudyMethodAndOptions) {
  DesignData d = AllStudies();
  d.SheetPileConditions.PileType = 3;
  struct Case {
    const char* name;
    int method;
    bool permanent;
    int load_option;  // 15 計算する, 16 入力値
    int kh, inputs;
  };
  const Case cases[] = {
      {"C-type, computed", 2, true, 15, 1, 0},
      {"S-type, computed", 4, true, 15, 1, 0},
      {"multi-layer C-type, computed", 3, true, 15, 0, 0},
      {"entered load", 2, true, 16, 0, 1},
      {"no persistent study", 2, false, 15, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    d.DesignConditions.EmbedmentMethod = c.method;
    d.CompletedStateConditions.CheckPermanent = c.permanent ? 1 : 0;
    Screen s(d);
    s.screen.set_yaita_jk();
    // Chosen after the load, which has set "計算する" from the model. Option 16 thus reaches the
    // screen by a click alone, and the following click of the pipe form has to respect it.
    s.screen.opt_gm8(c.load_option).SetValue(true);
    // The load has already chosen the pipe form. It is switched off first, so that switching it on
    // again is a real change and its click runs with the load option now in place.
    s.screen.opt_gm8(3).SetValue(false);
    s.screen.opt_gm8(3).SetValue(true);  // the click of the pipe form
    EXPECT_EQ(GroupState(s.screen, kSecondarySwitch), c.permanent ? 1 : 0);
    EXPECT_EQ(GroupState(s.screen, kKh), c.kh);
    EXPECT_EQ(GroupState(s.screen, kLoadInputs), c.inputs);
  }
  // "検討しない" takes everything below the switch away; the switch stays.
  Screen s(d);
  // `d` still carries the last case, which had no persistent study. Both fields are set back and
  // loaded again; otherwise the switch would be off before "検討しない" is even chosen.
  d.DesignConditions.EmbedmentMethod = 2;
  d.CompletedStateConditions.CheckPermanent = 1;
  s.Load(d);
  s.screen.opt_gm8(12).SetValue(true);
  EXPECT_EQ(GroupState(s.screen, kSecondarySwitch), 1);
  EXPECT_EQ(GroupState(s.screen, kAlphaAndLoadSwitch), 0);
  EXPECT_EQ(GroupState(s.screen, kKh), 0);
  EXPECT_EQ(GroupState(s.screen, kLoadInputs), 0);
}

// Forms 0, 1 and 2 enable tab 4 when all studies are on, so each click here could bring it back.
// Option 8 is a subtype and not a form, which shows that its click does not enable the tab either.
TEST(SheetPileForms, ConstructionOnlyStudyKeepsCorrosionTabAwayAfterAnyClick) {
  DesignData d;
  d.DesignConditions.CheckConstruction = 1;
  d.SheetPileConditions.PileType = 0;
  Screen s(d);
  s.screen.set_yaita_jk();
  EXPECT_FALSE(s.screen.tab_gm(3).TabEnabled(4));
  for (int i : {1, 0, 8, 2}) {
    s.screen.opt_gm8(i).SetValue(true);
    EXPECT_FALSE(s.screen.tab_gm(3).TabEnabled(4)) << i;
  }
  // Only the construction row of the yield stress after a steel form.
  EXPECT_TRUE(EnabledOf(s.screen, "fra_gm8(4)"));
  // The last option clicked is form 2, a steel form, so the rows are off because of the studies
  // and not because of the form. The frame stays enabled as long as one of its rows is in use.
  EXPECT_FALSE(EnabledOf(s.screen, "txt_gm8(5)"));
  EXPECT_FALSE(EnabledOf(s.screen, "txt_gm8(6)"));
  EXPECT_TRUE(EnabledOf(s.screen, "txt_gm8(7)"));
}

// Grades 0 and 1 load as options 9 and 10, and LastMaterialOption holds the option index, not the
// grade. The warning comes when the option now chosen differs from the remembered one, unless that
// is -1.
TEST(SheetPileMaterial, WarnsOnEveryChangeButNotOnTheLoad) {
  DesignData d = AllStudies();
  d.SheetPileConditions.SteelGrade = 0;
  Screen s(d);
  s.screen.set_yaita_jk();  // -1 before: no box
  EXPECT_EQ(Module1::LastMaterialOption, 9);
  // A box has to be scripted before the action that shows it, so each Expect stands ahead of its
  // click or load.
  s.boxes.Expect(kMaterialWarning, BoxAnswer::Ok, "確認");
  s.screen.opt_gm8(10).SetValue(true);
  EXPECT_EQ(s.boxes.shown().size(), 1u);
  EXPECT_EQ(s.boxes.shown()[0].icon, platform::qt::BoxIcon::Exclamation);
  // The handler is called directly, because setting an option that is already on would be no
  // change. No box is scripted here, so a repeated warning would be noticed as well as counted.
  s.screen.opt_gm8_Click(10);  // the same material again
  EXPECT_EQ(s.boxes.shown().size(), 1u);
  s.boxes.Expect(kMaterialWarning, BoxAnswer::Ok, "確認");
  s.screen.opt_gm8(9).SetValue(true);
  EXPECT_EQ(s.boxes.shown().size(), 2u);
  EXPECT_EQ(Module1::LastMaterialOption, 9);
  // A load of another material within the same project warns as a change.
  d.SheetPileConditions.SteelGrade = 1;
  s.boxes.Expect(kMaterialWarning, BoxAnswer::Ok, "確認");
  s.Load(d);
  EXPECT_EQ(Module1::LastMaterialOption, 10);
}

// ---- load and store ----

TEST(SheetPileLoad, OptionCodesLoadAndStoreBack) {
  // PileType 9 is the hat form with the whole material group.
  DesignData d = AllStudies();
  // The code and the option index differ for this form: 9 loads as opt_gm8(17) and must be stored
  // as 9 again. Grade 2 is opt_gm8(18), which this form offers.
  d.SheetPileConditions.PileType = 9;
  d.SheetPileConditions.SteelGrade = 2;
  Screen s(d);
  s.screen.set_yaita_jk();
  EXPECT_TRUE(s.screen.opt_gm8(17).Value());
  EXPECT_EQ(GroupState(s.screen, kMaterial), 1);
  EXPECT_TRUE(EnabledOf(s.screen, "opt_gm8(18)"));
  EXPECT_EQ(s.Store().SheetPileConditions.PileType, 9);

  // U form with SYW430 (a project read, so no material is remembered): the
  // material the form does not offer, and the calculation refuses, becomes
  // the first one, and the host is told.
  d.SheetPileConditions.PileType = 0;
  Module1::LastMaterialOption = -1;
  s.Load(d);
  EXPECT_FALSE(s.screen.opt_gm8(18).Value());
  EXPECT_TRUE(s.screen.opt_gm8(9).Value());
  EXPECT_FALSE(EnabledOf(s.screen, "opt_gm8(18)"));
  EXPECT_EQ(s.host.hint, MaterialFallbackNote("Ｕ形矢板"));
  EXPECT_EQ(s.Store().SheetPileConditions.SteelGrade, 0);

  // A code without an option keeps the form chosen before.
  d.SheetPileConditions.PileType = 7;
  // `d` still holds grade 2, which form 0 does not offer, so the material is forgotten again
  // before the load. The store must write 0, the code of the form still chosen, over the 7 that
  // Load() put into Design.
  Module1::LastMaterialOption = -1;
  s.Load(d);
  EXPECT_TRUE(s.screen.opt_gm8(0).Value());
  EXPECT_EQ(s.Store().SheetPileConditions.PileType, 0);
}

// The study in use is the variable one, so its displacement text txt_gm8(3) is on, while
// txt_gm8(2) is off without the persistent study.
TEST(SheetPileLoad, DisplacementAndYieldRowsFollowTheStudies) {
  DesignData d;
  d.DesignConditions.CheckCompleted = 1;
  d.CompletedStateConditions.CheckVariable = 1;
  Screen s(d);
  s.screen.set_yaita_jk();
  EXPECT_TRUE(EnabledOf(s.screen, "txt_gm8(3)"));
  EXPECT_TRUE(EnabledOf(s.screen, "txt_gm8(13)"));
  EXPECT_FALSE(EnabledOf(s.screen, "txt_gm8(2)"));
  EXPECT_FALSE(EnabledOf(s.screen, "txt_gm8(5)"));  // the completed-state row follows the persistent study
  // This decision takes frame 1 and its texts out of use, though the study that had enabled
  // txt_gm8(3) is still on. txt_gm8(13) does not depend on it and must stay enabled.
  d.DesignConditions.DecideByTopDisplacement = 1;
  s.Load(d);
  EXPECT_FALSE(EnabledOf(s.screen, "fra_gm8(1)"));
  EXPECT_FALSE(EnabledOf(s.screen, "txt_gm8(3)"));
  EXPECT_TRUE(EnabledOf(s.screen, "txt_gm8(13)"));
}

TEST(SheetPileLoad, SecondaryStressOfAPipeStudyOnLoad) {
  DesignData d = AllStudies();
  d.SheetPileConditions.PileType = 3;
  Screen s(d);
  s.screen.set_yaita_jk();
  EXPECT_EQ(GroupState(s.screen, kSecondarySwitch), 1);
  EXPECT_EQ(GroupState(s.screen, kAlphaAndLoadSwitch), 1);
  EXPECT_EQ(GroupState(s.screen, kKh), 1);
  EXPECT_EQ(GroupState(s.screen, kLoadInputs), 0);
  // A method outside the C-type and S-type ones turns kKh off although the load is still computed
  // and the pipe form still chosen. Here the load alone has to do it, with no click in between.
  d.DesignConditions.EmbedmentMethod = 0;
  s.Load(d);
  EXPECT_EQ(GroupState(s.screen, kKh), 0);
  // Another form with "検討しない" twice in a row: all five groups away.
  d.SheetPileConditions.PileType = 1;
  d.SheetPileConditions.SecondaryStressCheck = 2;
  s.Load(d);
  // The second load starts with the groups already off and must leave them so. Code that flipped
  // their state, or worked only on a change of form, would show here.
  s.Load(d);
  for (const auto* g : {&kSecondarySwitch, &kAlphaAndLoadSwitch, &kKh, &kLoadInputs})
    EXPECT_EQ(GroupState(s.screen, *g), 0);
}

// The flag is 1 when the form has joint inputs and a value lies below 1. Form 0 with 0.95 gives 1;
// form 1 gives 0 even with 0.50, since its joint group is off; 1.20 gives 0, so being different
// from 1 is not enough.
TEST(SheetPileStore, JointEfficiencyFlagByFormAndValues) {
  struct Case {
    int form;
    const char* e1;
    const char* e2;
    const char* e3;
    Integer flag;
  };
  const Case cases[] = {{0, "1.00", "1.00", "0.95", 1}, {0, "1.00", "1.00", "1.00", 0},
                        {1, "0.50", "0.50", "0.50", 0}, {2, "1.20", "1.00", "1.00", 0},
                        {2, "1.00", "0.99", "1.00", 1}};
  for (const Case& c : cases) {
    Screen s(AllStudies());
    s.screen.set_yaita_jk();
    s.screen.opt_gm8(c.form).SetValue(true);
    s.screen.txt_gm8(9).SetText(c.e1);
    s.screen.txt_gm8(10).SetText(c.e2);
    s.screen.txt_gm8(11).SetText(c.e3);
    EXPECT_EQ(s.Store().SheetPileConditions.JointEfficiencyFlag, c.flag) << c.form << " " << c.e1 << c.e2 << c.e3;
  }
}

TEST(SheetPileStore, TextsAreNumbersAsAWholeAndWholeFieldsRoundHalfToEven) {
  Screen s(AllStudies());
  s.screen.set_yaita_jk();
  // The text shown after the load, taken before it is overwritten. The refused "abc" must leave
  // this value in the model, not 0.
  const std::string young = s.screen.txt_gm8(0).Text();
  // Blanks around a number are accepted, so this stores 12. An empty text, as in txt_gm12(7)
  // below, counts as 0 and shows no box.
  s.screen.txt_gm8(17).SetText(" 12 ");
  s.screen.txt_gm8(0).SetText("abc");
  s.screen.txt_gm12(7).SetText("");
  // The tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -4.5 gives -4. Rounding away
  // from zero would give 3, 4 and -5, so the first and the last value tell the two rules apart.
  s.screen.txt_gm12(8).SetText("2.5");   // half to even
  s.screen.txt_gm12(9).SetText("3.5");
  s.screen.txt_gm12(10).SetText("-4.5");
  // A text that is not a number is refused: the value before is stored,
  // and the text stays in its box for the user to correct.
  s.boxes.Expect("「ヤング係数（kN/mm2）」に入力された「abc」は数値ではありません。数値を入力してください。",
                 BoxAnswer::Ok, platform::qt::kNotANumberCaption);
  // The store still succeeds after the refused text: the other fields are written and only the
  // field of "abc" keeps its value. A whole number out of range, in the next test, stops the store
  // instead.
  const DesignData d = s.Store();
  EXPECT_EQ(s.screen.txt_gm8(0).Text(), "abc");
  EXPECT_EQ(d.SheetPileConditions.PileLengthRoundingUnit, 12);
  EXPECT_EQ(d.SheetPileConditions.YoungModulus, std::stod(young));
  EXPECT_EQ(d.CorrosionConditions.ServiceLife, 0);
  EXPECT_EQ(d.CorrosionConditions.ReductionRate[0], 2);
  EXPECT_EQ(d.CorrosionConditions.ReductionRate[1], 4);
  EXPECT_EQ(d.CorrosionConditions.SignificantDigits, -4);
}

TEST(SheetPileStore, WholeNumberBeyondItsFieldIsRefusedAndNothingStored) {
  for (const char* text : {"32768", "9e9", "-32769"}) {
    DesignData d = AllStudies();
    // The 60 is there to be recognised afterwards: txt_gm12(9) belongs to ReductionRate[1], so
    // finding 60 in it shows that the refused text changed nothing.
    d.CorrosionConditions.ReductionRate = {50, 60, 0};
    Screen s(d);
    s.screen.set_yaita_jk();
    // A valid entry in another field, which would round to 4. It must not be stored either, so the
    // range has to be checked before Design is written; the 0 expected below is the value from the
    // model.
    s.screen.txt_gm8(17).SetText("3.5");
    s.screen.txt_gm12(9).SetText(text);
    s.boxes.Expect("「矢板の低減率（%） 海底泥層中」の値は -32768 ～ 32767 の範囲で入力してください。",
                   BoxAnswer::Ok, "確認");
    EXPECT_FALSE(s.screen.put_yaita_jk());
    EXPECT_EQ(Module1::Design.CorrosionConditions.ReductionRate[1], 60) << text;
    EXPECT_EQ(Module1::Design.SheetPileConditions.PileLengthRoundingUnit, 0) << text;
  }
  // The limits themselves fit (a retention, a share of the section, takes
  // no more than 100 %).
  Screen s(AllStudies());
  s.screen.set_yaita_jk();
  s.screen.txt_gm8(1).SetText("32767");
  s.screen.txt_gm12(10).SetText("-32768");
  const DesignData d = s.Store();
  EXPECT_EQ(d.SheetPileConditions.YoungModulusExponent, 32767);
  EXPECT_EQ(d.CorrosionConditions.SignificantDigits, -32768);
}

TEST(SheetPileStore, CorrosionZonesMergeIntoTheSeaWaterRate) {
  DesignData d = AllStudies();
  d.CorrosionConditions.SeaCorrosionRate = {0.05, 0.04, 0.03, 0.02, 0};
  d.CorrosionConditions.LandCorrosionRate = {0.1, 0.03, 0.02, 0};
  Screen s(d);
  s.screen.set_yaita_jk();
  EXPECT_EQ(s.screen.txt_gm12(2).Text(), "0.030");
  EXPECT_EQ(s.screen.txt_gm12(3).Text(), "0.020");
  EXPECT_EQ(s.screen.txt_gm12(0).Text(), "0.030");  // hidden zone boxes show the merged rate
  const DesignData out = s.Store();
  EXPECT_EQ(out.CorrosionConditions.SeaCorrosionRate, (std::array<double, 5>{0.03, 0.03, 0.03, 0.02, 0}));
  EXPECT_EQ(out.CorrosionConditions.LandCorrosionRate, (std::array<double, 4>{0.03, 0.03, 0.02, 0}));
  // A changed sea-water rate reaches every merged zone; the hidden boxes
  // are never read.
  s.screen.txt_gm12(2).SetText("0.05");
  // A value that would stand out if the hidden box were read. Index 0 must come out as 0.05, taken
  // from txt_gm12(2).
  s.screen.txt_gm12(0).SetText("9");
  s.screen.txt_gm12(5).SetText("0.04");
  const DesignData again = s.Store();
  EXPECT_EQ(again.CorrosionConditions.SeaCorrosionRate, (std::array<double, 5>{0.05, 0.05, 0.05, 0.02, 0}));
  EXPECT_EQ(again.CorrosionConditions.LandCorrosionRate, (std::array<double, 4>{0.04, 0.04, 0.02, 0}));
}

// ---- catalogue lists ----

SteelPileRow SteelRow(Integer no, Integer user, const char* name) {
  // `user` is 0 for a shipped row and 1 for a user row. A number identifies a row only together
  // with this flag: the lists below hold a shipped 7 and a user 7.
  SteelPileRow r;
  r.No = no;
  r.UserFlag = user;
  r.Name = name;
  r.I = 10000;
  r.Z = 1000;
  return r;
}

// The catalogues are global, so they are emptied before and after a test; otherwise rows would
// pass from one test to the next. Declared ahead of the Screen, the guard clears them after the
// screen is gone.
struct Catalogues {
  Catalogues() {
    basNYaita::SteelPiles.Clear();
    basNYaita::PcPiles.Clear();
  }
  ~Catalogues() {
    basNYaita::SteelPiles.Clear();
    basNYaita::PcPiles.Clear();
  }
};

// Line numbers count from 0 and come in list order, whatever the order in which the lines were
// selected.
std::vector<int> ChosenLines(const platform::qt::ListBox& list) {
  std::vector<int> v;
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.Selected(i)) v.push_back(i);
  return v;
}

TEST(SheetPileLists, SelectionsByKindInCatalogueOrder) {
  Catalogues guard;
  for (auto [no, user, name] : std::vector<std::tuple<Integer, Integer, const char*>>{
           {5, 0, "SP-5"}, {7, 0, "SP-7"}, {12, 0, "SP-12"}, {7, 1, "USER-7"}, {8, 1, "USER-8"}})
    basNYaita::SteelPiles.Append(SteelRow(no, user, name));
  DesignData d = AllStudies();
  d.SheetPileConditions.PileType = 2;
  d.SelectedSteelPiles.Id[0] = 12;
  d.SelectedSteelPiles.Id[1] = 5;
  d.SelectedSteelPiles.Id[2] = 99;  // no such shipped row
  d.SelectedSteelPiles.Count = 3;
  d.SelectedUserSteelPiles.Id[0] = 7;
  d.SelectedUserSteelPiles.Count = 1;
  d.CorrosionConditions.ReductionRate = {60, 60, 0};  // the user section is corroded: a retention above 0
  Screen s(d);
  // The list is filled before the load, because the load marks the chosen sections on lines that
  // must already be there.
  s.screen.FillSteelPileList();
  s.screen.set_yaita_jk();
  EXPECT_EQ(ChosenLines(s.screen.lst_gm10(0)), (std::vector<int>{0, 2, 3}));  // the user 7, not the shipped 7
  DesignData out = s.Store();
  EXPECT_EQ(out.SelectedSteelPiles.Count, 2);
  EXPECT_EQ(out.SelectedSteelPiles.Id[0], 5);
  EXPECT_EQ(out.SelectedSteelPiles.Id[1], 12);
  EXPECT_EQ(out.SelectedSteelPiles.Id[2], 0);
  EXPECT_EQ(out.SelectedUserSteelPiles.Count, 1);
  EXPECT_EQ(out.SelectedUserSteelPiles.Id[0], 7);
  // Choosing the shipped 7 as well gives 7 in both selections.
  s.screen.lst_gm10(0).SetSelected(1, true);
  out = s.Store();
  EXPECT_EQ(out.SelectedSteelPiles.Count, 3);
  EXPECT_EQ(out.SelectedSteelPiles.Id[1], 7);
  EXPECT_EQ(out.SelectedUserSteelPiles.Id[0], 7);
}

TEST(SheetPileLists, ARowWithoutALineShiftsNoSelection) {
  Catalogues guard;
  basNYaita::SteelPiles.Append(SteelRow(1, 0, "SP-1"));
  basNYaita::SteelPiles.Append(SteelRow(0, 1, "USER-0"));  // gets no line
  basNYaita::SteelPiles.Append(SteelRow(2, 1, "USER-2"));
  basNYaita::SteelPiles.Append(SteelRow(3, 1, "USER-3"));
  DesignData d = AllStudies();
  d.SelectedUserSteelPiles.Id[0] = 3;
  d.SelectedUserSteelPiles.Count = 1;
  Screen s(d);
  s.screen.FillSteelPileList();
  ASSERT_EQ(s.screen.lst_gm10(0).ListCount(), 3);
  s.screen.set_yaita_jk();
  EXPECT_EQ(ChosenLines(s.screen.lst_gm10(0)), (std::vector<int>{2}));
  EXPECT_NE(s.screen.lst_gm10(0).List(2).find("USER-3"), std::string::npos);
  s.screen.lst_gm10(0).SetSelected(1, true);  // the line of USER-2
  const DesignData out = s.Store();
  EXPECT_EQ(out.SelectedUserSteelPiles.Count, 2);
  EXPECT_EQ(out.SelectedUserSteelPiles.Id[0], 2);
  EXPECT_EQ(out.SelectedUserSteelPiles.Id[1], 3);
}

// ---- whole round trips ----

// A model in the form a store writes back on its own terms: one rate for
// the zones above the seabed mud of each side (checked on its own above),
// and the unused pipe-pile rows as the pipe grid's read clears them (joint
// type 1).
DesignData AsStoredBack(DesignData model) {
  auto& k = model.CorrosionConditions;
  // The assignment runs from right to left: index 1 takes the rate of index 2, then index 0 takes
  // the same. This must follow the merge that the store does, or the round trips would report
  // these rates as different.
  k.SeaCorrosionRate[0] = k.SeaCorrosionRate[1] = k.SeaCorrosionRate[2];
  k.LandCorrosionRate[0] = k.LandCorrosionRate[1];
  // A row counts as unused when its outer diameter or its thickness is below 0.001. The whole
  // record is replaced, so a leftover value in a half-filled row is reset to its default too.
  for (int r = 0; r < 10; ++r)
    if (model.PipePiles[r].OuterDiameter < 0.001 || model.PipePiles[r].Thickness < 0.001)
      model.PipePiles[r] = PipePileRecord{.JointType = 1};
  return model;
}

// The lines of two project files that differ, for a readable failure.
std::string DifferingLines(const std::string& a, const std::string& b) {
  auto lines = [](const std::string& text) {
    std::vector<std::string> v;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) v.push_back(line);
    return v;
  };
  const auto la = lines(a), lb = lines(b);
  std::string out;
  // Lines are compared by position, and the shorter text is filled up with empty ones. A differing
  // third line gives "3: old | new"; an inserted line makes the lines after it show up as well.
  for (size_t n = 0; n < std::max(la.size(), lb.size()); ++n) {
    const std::string x = n < la.size() ? la[n] : "", y = n < lb.size() ? lb[n] : "";
    if (x != y) out += std::to_string(n + 1) + ": " + x + " | " + y + "\n";
  }
  return out;
}

// A catalogue holding every section that the fixtures choose.
void FixtureCatalogues() {
  // Rows are added to whatever the catalogues hold, so a Catalogues guard must have emptied them
  // first. A section chosen by a fixture but missing here would be dropped by the store, and the
  // round trip would fail. A new fixture id may need a wider range.
  for (Integer no = 1; no <= 30; ++no) basNYaita::SteelPiles.Append(SteelRow(no, 0, "SP"));
  for (Integer no = 1; no <= 3; ++no) basNYaita::SteelPiles.Append(SteelRow(no, 1, "USER"));
  auto pc = [](Integer no, Integer user) {
    PcPileRow r;
    r.No = no;
    r.UserFlag = user;
    r.Name = "PC";
    return r;
  };
  for (Integer no = 1; no <= 10; ++no) basNYaita::PcPiles.Append(pc(no, 0));
  for (Integer no = 100; no <= 149; ++no) basNYaita::PcPiles.Append(pc(no, 0));
  for (Integer no = 1; no <= 5; ++no) basNYaita::PcPiles.Append(pc(no, 1));
}

TEST(SheetPileRoundTrip, LoadThenStoreKeepsTheTemplate) {
  Catalogues guard;
  // The working directory is noted here and set again after the tables are read, so that a change
  // made during the reads does not last beyond them.
  const auto here = std::filesystem::current_path();
  const auto shipped = std::filesystem::path(VKS_SOURCE_DIR) / "shipped";
  ASSERT_FALSE(basNYaita::ReadSteelPileTables(shipped, basNYaita::SteelPiles).refused());
  ASSERT_FALSE(basNYaita::ReadPcPileTables(shipped, basNYaita::PcPiles).refused());
  std::filesystem::current_path(here);
  // The model is normalised before it is loaded, and the same copy is used for the comparison.
  // What differs afterwards was therefore changed by the load or the store, not by the known
  // clean-up.
  const DesignData model = AsStoredBack(TemplateModel());
  Screen s(model);
  s.screen.FillSteelPileList();
  s.screen.FillPcPileList();
  s.screen.set_yaita_jk();
  EXPECT_EQ(DifferingLines(ProjectBytes(s.Store(), "t"), ProjectBytes(model, "t")), "");
}

TEST(SheetPileRoundTrip, LoadThenStoreKeepsTheRichModels) {
  Catalogues guard;
  FixtureCatalogues();
  for (const DesignData& model : {AsStoredBack(fixtures::port_model()), AsStoredBack(fixtures::river_model())}) {
    // A new screen for each model forgets the material, so a different grade in the second model
    // brings no warning. The catalogues stay as they are; only the lists of the new screen are
    // filled again.
    Screen s(model);
    s.screen.FillSteelPileList();
    s.screen.FillPcPileList();
    s.screen.set_yaita_jk();
    EXPECT_EQ(DifferingLines(ProjectBytes(s.Store(), "t"), ProjectBytes(model, "t")), "");
  }
}

// ---- corrosion options, hints and formats ----

TEST(SheetPileCorrosion, ProtectionInputsFollowTheKindOfProtection) {
  // Kind 0 is no protection and turns these inputs off, while kinds 1, 2 and 3 turn them on. They
  // are tried by click and by load, since both paths have to set the same state.
  const std::vector<std::string> inputs = {"lbl_gm12(12)", "lbl_gm12(13)", "txt_gm12(11)", "txt_gm12(12)"};
  DesignData d = AllStudies();
  d.CorrosionConditions.CathodicProtection = 0;
  d.CorrosionConditions.ProtectionRate = 0.9;
  Screen s(d);
  s.screen.set_yaita_jk();
  EXPECT_EQ(GroupState(s.screen, inputs), 0);
  s.screen.opt_gm12(5).SetValue(true);
  EXPECT_EQ(GroupState(s.screen, inputs), 1);
  s.screen.opt_gm12(4).SetValue(true);
  EXPECT_EQ(GroupState(s.screen, inputs), 0);
  // Turning the inputs off does not empty them: the rate loaded as 0.9 is still shown, with two
  // decimals.
  EXPECT_EQ(s.screen.txt_gm12(11).Text(), "0.90");
  for (Integer kind : {1, 2, 3}) {
    d.CorrosionConditions.CathodicProtection = kind;
    s.Load(d);
    EXPECT_EQ(GroupState(s.screen, inputs), 1) << kind;
    EXPECT_EQ(s.Store().CorrosionConditions.CathodicProtection, kind);
  }
}

TEST(SheetPileFocus, HintsOfTextsAndOptions) {
  Screen s;
  // A marker that is not one of the expected hints. It separates a handler that leaves the hint
  // alone from one that clears it: txt_gm12(3) keeps "earlier", while txt_gm8(3) sets an empty
  // hint.
  const std::string kept = "earlier";
  struct Case {
    std::function<void(SheetPileScreen&)> focus;
    std::string hint;
  };
  const Case cases[] = {
      {[](SheetPileScreen& v) { v.txt_gm8_GotFocus(0); }, kHintYoungModulus},
      {[](SheetPileScreen& v) { v.txt_gm8_GotFocus(1); }, kHintYoungModulus},
      {[](SheetPileScreen& v) { v.txt_gm8_GotFocus(6); }, kHintYieldStress},
      {[](SheetPileScreen& v) { v.txt_gm8_GotFocus(3); }, ""},
      {[](SheetPileScreen& v) { v.txt_gm12_GotFocus(9); }, kHintReductionRate},
      {[](SheetPileScreen& v) { v.txt_gm12_GotFocus(10); }, kHintSignificantDigits},
      {[](SheetPileScreen& v) { v.txt_gm12_GotFocus(3); }, kept},
      {[](SheetPileScreen& v) { v.opt_gm12_GotFocus(4); }, kHintAllowanceNoProtection},
      {[](SheetPileScreen& v) { v.opt_gm12_GotFocus(6); }, kHintAllowanceProtection},
      {[](SheetPileScreen& v) { v.opt_gm12_GotFocus(0); }, kept},
      {[](SheetPileScreen& v) { v.opt_gm12_LostFocus(2); }, ""},
      {[](SheetPileScreen& v) { v.txt_gm8_LostFocus(15); }, ""},
      {[](SheetPileScreen& v) { v.txt_gm12_LostFocus(7); }, ""},
  };
  for (const Case& c : cases) {
    // Set anew for each case, so that a case expecting "earlier" does not see the hint of the one
    // before.
    s.host.hint = kept;
    c.focus(s.screen);
    EXPECT_EQ(s.host.hint, c.hint);
  }
  // Entering a text selects all of it.
  s.screen.txt_gm8(2).SetText("123.45");
  s.screen.txt_gm8_GotFocus(2);
  EXPECT_EQ(s.screen.txt_gm8(2).SelStart(), 0);
  // "123.45" has six characters, so start 0 and length 6 cover the whole text.
  EXPECT_EQ(s.screen.txt_gm8(2).SelLength(), 6);
}

TEST(SheetPileFocus, LeavingATextFormatsATypedNumberOnly) {
  struct Case {
    bool tab0;
    int index;
    const char* typed;
    const char* shown;
  };
  // The format belongs to the box: txt_gm8(2) shows two decimals, txt_gm12(2) three, and
  // txt_gm12(8) none, so 50.6 becomes 51. txt_gm8(8), (15) and (16) keep the text as typed, and an
  // empty text stays empty instead of becoming 0.000.
  const Case cases[] = {
      {true, 2, "5", "5.00"},          {true, 2, "12.3", "12.30"},     {true, 2, "-1.5", "-1.50"},
      {true, 8, "1234567.8", "1234567.8"}, {true, 15, "0.5", "0.5"},    {true, 16, "1", "1"},
      {true, 0, "205.06", "205.1"},    {false, 3, "", ""},             {false, 8, "50.6", "51"},
      {false, 10, "3", "3"},           {false, 13, "2", "2.0"},        {false, 2, "0.03", "0.030"},
      {false, 11, "0.5", "0.50"},
  };
  Screen s;
  for (const Case& c : cases) {
    platform::qt::TextBox& box = c.tab0 ? s.screen.txt_gm8(c.index) : s.screen.txt_gm12(c.index);
    // Setting the text does not format it; that is left to the LostFocus handler, called directly
    // below. Each case writes its own text first, so one screen can serve them all.
    box.SetText(c.typed);
    if (c.tab0)
      s.screen.txt_gm8_LostFocus(c.index);
    else
      s.screen.txt_gm12_LostFocus(c.index);
    EXPECT_EQ(box.Text(), c.shown) << (c.tab0 ? "txt_gm8(" : "txt_gm12(") << c.index << ") " << c.typed;
  }
}

}  // namespace
