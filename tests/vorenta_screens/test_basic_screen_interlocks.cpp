// The interlocks of the basic-conditions screen: what a click on a study
// box or an option switches, on the screen and on the main window.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "screen_fixture.h"

namespace {

using namespace vorenta;
using namespace screentest;

// Every enabled state of the screen and of the main-window entries it
// switches, by name.
std::map<std::string, bool> AllStates(const BasicScreen& s) {
  // Main-window entries get a key once a setter of the host has been called, so comparing two of
  // these maps also shows an entry switched for the first time in between.
  std::map<std::string, bool> out;
  auto add = [&](const std::string& array, const auto& controls) {
    // Indexes() gives the numbers the array really holds, so gaps in the numbering need no special
    // case here.
    for (int i : controls.Indexes()) out[array + "(" + std::to_string(i) + ")"] = controls(i).Enabled();
  };
  const auto& c = s.screen;
  add("txt_gm1", c.txt_gm1);
  add("txt_gm2", c.txt_gm2);
  add("opt_gm1", c.opt_gm1);
  add("opt_gm2", c.opt_gm2);
  add("fra_gm1", c.fra_gm1);
  add("fra_gm2", c.fra_gm2);
  add("lbl_gm1", c.lbl_gm1);
  add("lbl_gm2", c.lbl_gm2);
  add("chk_gm1", c.chk_gm1);
  for (int i : {0, 1}) out["grid(" + std::to_string(i) + ")"] = c.zubflg_optposM(i).GridEnabled();
  for (auto [screen, on] : s.host.entries) out["menu(" + std::to_string(screen) + ")"] = on;
  if (s.host.k_kekka) out["k_kekka"] = *s.host.k_kekka;
  if (s.host.s_kekka) out["s_kekka"] = *s.host.s_kekka;
  return out;
}

// Flips the box: a value of 0 becomes 1 and any other value becomes 0. Two clicks on the same box
// therefore test that the handler restores what it took away.
void Click(BasicScreen& s, int box) { s.screen.chk_gm1(box).SetValue(s.screen.chk_gm1(box).Value() ? 0 : 1); }
// Options 2 to 6 stand for EmbedmentMethod 0 to 4, so Select(s, 5) chooses method 3. The cases
// start from a model with another option of the group selected, so that the call is a real change.
void Select(BasicScreen& s, int option) { s.screen.opt_gm1(option).SetValue(true); }

// The rich model already studies the completed state, so setting CheckConstruction is enough to
// have both studies on.
DesignData BothStudies() {
  DesignData d = RichModel();
  d.DesignConditions.EmbedmentMethod = 0;  // ﾁｬﾝの方式
  d.DesignConditions.CheckConstruction = 1;
  // The rich model uses rule 2, which opens the residual input txt_gm2(5). Rule 0 starts it
  // closed, so that the case selecting opt_gm2(2) has something to switch on.
  d.HeightConditions.ResidualLevelRule = 0;
  d.ConstructionStageConditions.CheckTide = {0, 1, 0, 0, 0};  // H.W.L. only
  d.ConstructionStageConditions.DrawTide = {0, 0, 0, 0, 0};
  return d;
}

// One click scenario: `model` is loaded, `act` runs, then the names in `on` must be enabled and
// those in `off` disabled. A control in neither list is not checked.
struct Interlock {
  const char* what;
  DesignData model;
  std::function<void(BasicScreen&)> act;
  std::vector<std::string> on, off;
  std::vector<int> untouched_screens{};  // selector entries no call may reach
};

TEST(BasicScreenInterlocks, ClicksSwitchWhatTheChoicesServe) {
  DesignData construction_only = BothStudies();
  construction_only.DesignConditions.CheckCompleted = 0;
  construction_only.ConstructionStageConditions.CheckTide = {0, 1, 0, 0, 0};
  // Element 3 is the arbitrary tide, here drawn but not examined. Either mark is enough to open
  // its inputs, the level txt_gm2(3) and the name txt_gm2(4), while element 1 opens H.W.L. through
  // CheckTide.
  construction_only.ConstructionStageConditions.DrawTide = {0, 0, 0, 1, 0};
  DesignData c_type = BothStudies();
  c_type.DesignConditions.EmbedmentMethod = 2;
  // With the construction box clear, a later change to Chang's method must open grid(0) and leave
  // grid(1) closed, which shows that each grid follows its own box.
  c_type.DesignConditions.CheckConstruction = 0;
  DesignData s_type = BothStudies();
  // Method 4 is option 6. It gives the Chang case a different starting selection, and it is one of
  // the methods that 漁港基準 disables.
  s_type.DesignConditions.EmbedmentMethod = 4;
  DesignData fishing_port = BothStudies();
  fishing_port.DesignConditions.DesignStandard = 1;
  fishing_port.DesignConditions.EmbedmentMethod = 0;

  // What follows the completed-state box. The first case expects these off and the second expects
  // them on, each after editing a copy for the controls that a second condition also governs.
  const std::vector<std::string> completed_only = {
      "menu(1)",    "menu(4)",    "menu(6)",    "k_kekka",    "fra_gm1(7)", "lbl_gm1(2)", "lbl_gm1(5)",
      "txt_gm1(2)", "txt_gm1(3)", "txt_gm1(4)", "txt_gm1(5)", "lbl_gm1(9)", "txt_gm1(9)", "fra_gm1(8)",
      "fra_gm1(9)", "lbl_gm1(6)", "lbl_gm1(8)", "txt_gm1(6)", "txt_gm1(7)", "txt_gm1(8)", "fra_gm2(1)",
      "opt_gm2(0)", "opt_gm2(1)", "opt_gm2(2)", "txt_gm2(5)", "lbl_gm2(5)", "txt_gm2(6)", "lbl_gm2(7)",
      "txt_gm2(8)", "lbl_gm2(12)", "txt_gm2(13)", "grid(0)", "fra_gm1(18)", "lbl_gm1(14)"};

  const Interlock cases[] = {
      {"clearing 完成時の検討",
       BothStudies(),
       [](BasicScreen& s) { Click(s, 0); },
       // The superstructure top stays open: it bounds the construction
       // stage too.
       {"txt_gm2(1)", "lbl_gm2(1)", "menu(2)", "s_kekka", "txt_gm2(9)", "grid(1)", "txt_gm2(6)", "lbl_gm2(5)"},
       [&] {
         // Both names belong to the superstructure top: its label is number 5 although its text
         // box is number 6, so the two indexes must not be assumed equal.
         auto v = completed_only;
         std::erase(v, "txt_gm2(6)");
         std::erase(v, "lbl_gm2(5)");
         // With the completed state gone, a tide input needs a mark of the construction stage.
         // CheckTide {0, 1, 0, 0, 0} keeps txt_gm2(1) open and closes txt_gm2(2).
         v.insert(v.end(), {"txt_gm2(2)", "lbl_gm2(2)"});
         return v;
       }(),
       {0, 3, 5, 7}},
      {"checking it again (residual rule 入力値を使用 not selected)",
       BothStudies(),
       [](BasicScreen& s) {
         Click(s, 0);
         Click(s, 0);
       },
       [&] {
         auto v = completed_only;
         // The residual input depends on its rule as well as on the study. Rule 0 is selected, so
         // checking the box again must not open it.
         std::erase(v, "txt_gm2(5)");
         v.insert(v.end(), {"txt_gm2(1)", "txt_gm2(2)"});
         return v;
       }(),
       {"txt_gm2(5)", "txt_gm2(0)", "txt_gm2(3)"},
       {0, 3, 5, 7}},
      {"only 施工時, H.W.L. and 任意潮位 marked",
       construction_only,
       [](BasicScreen& s) { Click(s, 1), Click(s, 1); },
       {"txt_gm2(1)", "lbl_gm2(1)", "txt_gm2(3)", "lbl_gm2(3)", "txt_gm2(4)", "lbl_gm2(4)"},
       {"txt_gm2(0)", "lbl_gm2(0)", "txt_gm2(2)", "lbl_gm2(2)"},
       {0, 3, 5, 7}},
      {"clearing both boxes, box 0 first",
       BothStudies(),
       [](BasicScreen& s) {
         Click(s, 0);
         // The first click leaves open what the construction stage still needs, such as txt_gm2(1)
         // and txt_gm2(9); the second has to close those too.
         Click(s, 1);
       },
       {},
       {"txt_gm2(0)", "txt_gm2(1)", "txt_gm2(2)", "txt_gm2(3)", "txt_gm2(4)", "txt_gm2(5)", "fra_gm2(1)",
        "opt_gm2(0)", "txt_gm2(8)", "txt_gm2(9)", "txt_gm2(13)", "k_kekka", "s_kekka", "menu(1)", "menu(2)",
        "menu(4)", "menu(6)", "grid(0)", "grid(1)"},
       {0, 3, 5, 7}},
      {"Ｃ型地盤: the study boxes leave both moment-depth groups off",
       c_type,
       [](BasicScreen& s) {
         // Turns the construction study on, then the completed one off and on again. Each click
         // has a chance to open a moment-depth grid wrongly, since the C-type method needs both
         // closed.
         Click(s, 1);
         Click(s, 0);
         Click(s, 0);
       },
       {},
       {"grid(0)", "fra_gm1(18)", "lbl_gm1(14)", "grid(1)", "fra_gm1(19)", "lbl_gm1(13)"}},
      {"ﾁｬﾝの方式 after Ｃ型地盤: each group follows its box",
       c_type,
       [](BasicScreen& s) { Select(s, 2); },
       {"grid(0)", "fra_gm1(18)", "lbl_gm1(14)"},
       {"grid(1)", "fra_gm1(19)", "lbl_gm1(13)"}},
      {"ﾁｬﾝの方式（多層地盤）",
       BothStudies(),
       [](BasicScreen& s) { Select(s, 3); },
       {"fra_gm1(10)", "fra_gm1(11)", "opt_gm1(13)", "opt_gm1(14)", "opt_gm1(15)", "txt_gm2(11)", "lbl_gm2(10)",
        "grid(0)", "grid(1)"},
       {"txt_gm1(11)", "lbl_gm1(11)", "fra_gm1(12)", "fra_gm1(13)", "opt_gm1(16)", "opt_gm1(17)", "fra_gm1(20)",
        "opt_gm1(24)", "opt_gm1(25)", "txt_gm1(12)", "lbl_gm1(12)", "fra_gm1(14)", "fra_gm1(15)", "opt_gm1(18)"}},
      {"Ｃ型地盤（多層地盤）",
       BothStudies(),
       [](BasicScreen& s) { Select(s, 5); },
       {"fra_gm1(10)", "opt_gm1(13)", "txt_gm1(11)", "lbl_gm1(11)", "txt_gm2(11)", "grid(0)", "grid(1)"},
       {"fra_gm1(12)", "txt_gm1(12)", "fra_gm1(14)"}},
      {"ﾁｬﾝの方式",
       s_type,
       [](BasicScreen& s) { Select(s, 2); },
       {"fra_gm1(12)", "fra_gm1(13)", "opt_gm1(16)", "opt_gm1(17)", "fra_gm1(20)", "opt_gm1(24)", "opt_gm1(25)",
        "txt_gm1(12)", "lbl_gm1(12)", "grid(0)", "grid(1)"},
       {"fra_gm1(10)", "opt_gm1(13)", "txt_gm1(11)", "txt_gm2(11)", "fra_gm1(14)", "opt_gm1(18)", "opt_gm1(19)"}},
      {"Ｃ型地盤 and Ｓ型地盤: the 港研方式 frame",
       BothStudies(),
       [](BasicScreen& s) { Select(s, 4); },
       {"fra_gm1(14)", "fra_gm1(15)", "opt_gm1(18)", "opt_gm1(19)"},
       {"fra_gm1(12)", "fra_gm1(10)", "txt_gm1(11)", "txt_gm1(12)", "txt_gm2(11)", "grid(0)", "grid(1)"}},
      {"漁港基準 while Ｓ型地盤 is selected",
       s_type,
       [](BasicScreen& s) { Select(s, 1); },
       {"fra_gm1(14)", "fra_gm1(15)", "opt_gm1(18)", "opt_gm1(2)"},
       {"opt_gm1(4)", "opt_gm1(5)", "opt_gm1(6)", "grid(0)", "grid(1)"}},
      {"river mode selects 港湾基準",
       fishing_port,
       [](BasicScreen& s) { s.screen.ApplyCalMode(1); },
       {"opt_gm1(4)", "opt_gm1(5)", "opt_gm1(6)", "opt_gm1(16)", "opt_gm1(17)"},
       {"fra_gm1(14)", "opt_gm1(18)", "opt_gm1(19)"}},
      {"入力値を使用 turns the residual input on",
       BothStudies(),
       [](BasicScreen& s) { s.screen.opt_gm2(2).SetValue(true); },
       {"txt_gm2(5)", "fra_gm2(1)"},
       {}},
      {"another rule turns it off",
       RichModel(),
       [](BasicScreen& s) { s.screen.opt_gm2(1).SetValue(true); },
       {"fra_gm2(1)", "opt_gm2(2)"},
       {"txt_gm2(5)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BasicScreen s(c.model);
    // The load brings the controls in line with the model, so the states checked below start from
    // a known point.
    s.screen.set_sekkei_jk();
    // The load may have reported these entries itself. Erasing them makes a later presence in the
    // map proof that `act` called the host for that screen.
    for (int screen : c.untouched_screens) s.host.entries.erase(screen);
    c.act(s);
    for (const auto& n : c.on) EXPECT_TRUE(EnabledOf(s, n)) << n;
    for (const auto& n : c.off) EXPECT_FALSE(EnabledOf(s, n)) << n;
    for (int screen : c.untouched_screens) EXPECT_EQ(s.host.entries.count(screen), 0u) << "screen " << screen;
  }
}

TEST(BasicScreenCalMode, RiverModeFixesItsRulesAndWording) {
  // This model has the fishing-port standard, so DesignStandard has to change for the first
  // expectation below to hold.
  BasicScreen s(RichModelConstruction());
  auto& c = s.screen;
  c.set_sekkei_jk();
  c.ApplyCalMode(1);
  // No store runs before these checks: ApplyCalMode has to write the three codes into the design
  // itself as well as select the matching options.
  const DesignConditionsGroup& dc = Module1::Design.DesignConditions;
  EXPECT_EQ(dc.DesignStandard, 0);
  EXPECT_EQ(dc.CorrodedSectionForDisplacement, 1);
  EXPECT_EQ(dc.InWaterStressMoment, 1);
  EXPECT_TRUE(c.opt_gm1(0).Value());
  EXPECT_TRUE(c.opt_gm1(17).Value());
  EXPECT_TRUE(c.opt_gm1(19).Value());
  for (int i : {0, 13, 14}) EXPECT_FALSE(c.fra_gm1(i).Visible()) << i;
  EXPECT_EQ(c.fra_gm1(17).Caption(), "仮想地盤面位置変位量");
  EXPECT_EQ(c.fra_gm2(0).Caption(), "設計水位（m）");
  EXPECT_EQ(c.fra_gm2(3).Caption(), "設計河床面高（m）");
  // The way back to port mode is checked for frames and captions. The three codes set by river
  // mode are not looked at again, so this test says nothing about their being restored.
  c.ApplyCalMode(0);
  for (int i : {0, 13, 14}) EXPECT_TRUE(c.fra_gm1(i).Visible()) << i;
  EXPECT_EQ(c.fra_gm1(17).Caption(), "仮想海底面位置変位量");
  EXPECT_EQ(c.fra_gm2(0).Caption(), "設計潮位（m）");
  EXPECT_EQ(c.fra_gm2(3).Caption(), "設計海底面高（m）");
}

TEST(BasicScreenInterlocks, HandlersChangeNoValue) {
  BasicScreen s(BothStudies());
  s.screen.set_sekkei_jk();
  // TideLevel[4] is the value behind txt_gm2(5). Changing it after the load makes model and screen
  // differ, so a handler that reloaded the box would replace the typed 8.88 and be noticed.
  Module1::Design.HeightConditions.TideLevel[4] = 7.77;  // not on the screen
  const DesignData before = Module1::Design;
  s.screen.txt_gm2(5).SetText("8.88");
  s.screen.opt_gm2(1).SetValue(true);
  Click(s, 0);
  Select(s, 6);
  Select(s, 1);  // 漁港基準 leaves Ｓ型地盤 selected
  EXPECT_TRUE(s.screen.opt_gm2(1).Value());
  EXPECT_EQ(s.screen.txt_gm2(5).Text(), "8.88");
  EXPECT_TRUE(s.screen.opt_gm1(6).Value());
  EXPECT_EQ(s.screen.chk_gm1(1).Value(), 1);
  // The same empty title goes into both files, so a difference can come from the design alone. The
  // choices made above must stay on the screen until a store.
  EXPECT_EQ(ProjectBytes(Module1::Design, ""), ProjectBytes(before, ""));
}

TEST(BasicScreenInterlocks, OptionsSevenOnwardsChangeNothingElse) {
  for (int option = 7; option <= 27; ++option) {
    // A new screen for each option keeps the choice of one round from affecting the next.
    BasicScreen s(BothStudies());
    s.screen.set_sekkei_jk();
    // Start from the other option of a pair so that the selection changes.
    for (int i = 7; i <= 27; ++i)
      if (i != option) s.screen.opt_gm1(i).SetValue(false);
    // Cleared after all the others, so that none of options 7 to 27 is selected when the snapshot
    // is taken and Select goes from false to true.
    s.screen.opt_gm1(option).SetValue(false);
    const auto before = AllStates(s);
    Select(s, option);
    // The maps must agree in keys as well as values, so a main-window entry that first appears
    // through this option fails too.
    EXPECT_EQ(AllStates(s), before) << "opt_gm1(" << option << ")";
  }
}

}  // namespace
