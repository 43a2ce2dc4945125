// The calculation run with scripted programs: their order by the studied
// states, the stop at a failing program, the files written before the
// programs start, and the run information file byte for byte.
#include <gtest/gtest.h>

#include <functional>

#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include "data/design_data.h"
#include "data/project_commands.h"
#include "main/form2.h"
#include "platform/qt/runtime.h"
#include "main/run_calculation.h"
#include "main_fixture.h"
#include "screens/basic_conditions_screen.h"
#include "test_run_fixture.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
using platform::qt::BoxAnswer;
using Program = vkstest::ScriptedProcesses::Program;

using CalculationRun = MainWindowTest;

using Names = std::vector<std::string>;

// Studies the given states on the basic-conditions screen.
void Study(app::Form1& f, bool completed, bool construction) {
  f.BasicScreen().chk_gm1(0).SetValue(completed ? 1 : 0);
  f.BasicScreen().chk_gm1(1).SetValue(construction ? 1 : 0);
}

// Programs that all end with 0; NEMRAT writes the result files of both
// states, as its two runs would.
void ScriptPrograms(vkstest::ScriptedProcesses& p, const fs::path& folder) {
  for (const char* name : {"PRAVEL.EXE", "GRULEN.EXE", "DASKEV.EXE", "STIBOR.EXE", "HUVRAX.EXE", "WOSPEL.EXE"})
    p.Set(name, Program{0, 2});
  Program nemrat{0, 1};
  nemrat.on_start = [folder] {
    WriteSteelCompleted(folder);
    WritePcConstruction(folder);
  };
  p.Set("NEMRAT.EXE", nemrat);
}

// The decision dialog is accepted as proposed; records its mode.
void AcceptDialogs(vkstest::ScriptedForms& forms, int count, std::vector<int>* modes) {
  for (int i = 0; i < count; ++i)
    forms.Expect("Form2", [modes](QWidget&) {
      modes->push_back(Module2::ResultDialogMode);
      Form2::Open()->Command1->Press();
      return 0;
    });
}

TEST_F(CalculationRun, ProgramsFollowTheStudiedStates) {
  struct Case {
    bool completed, construction;
    Names programs;
    std::vector<int> dialogs;
  };
  const Case cases[] = {
      {true, false, {"PRAVEL.EXE", "GRULEN.EXE", "NEMRAT.EXE", "DASKEV.EXE", "STIBOR.EXE"}, {1}},
      {false, true, {"PRAVEL.EXE", "HUVRAX.EXE", "NEMRAT.EXE", "WOSPEL.EXE", "STIBOR.EXE"}, {2}},
      {true, true,
       {"PRAVEL.EXE", "GRULEN.EXE", "NEMRAT.EXE", "DASKEV.EXE", "STIBOR.EXE", "HUVRAX.EXE", "NEMRAT.EXE", "WOSPEL.EXE",
        "STIBOR.EXE"},
       {1, 2}},
      {false, false, {"PRAVEL.EXE"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.completed << c.construction);
    vkstest::AllDoubles d(program(), "Quorvane5(部分係数法)");
    auto f = start();
    const bool template_completed = Module1::Design.DesignConditions.CheckCompleted != 0;
    const bool template_construction = Module1::Design.DesignConditions.CheckConstruction != 0;
    Study(*f, c.completed, c.construction);
    if (c.completed != template_completed || c.construction != template_construction)
      d.boxes.Expect(kSaveBeforeRunQuestion, BoxAnswer::No, "保存確認");
    ScriptPrograms(d.processes, program());
    std::vector<int> modes;
    AcceptDialogs(d.forms, static_cast<int>(c.dialogs.size()), &modes);
    f->run_Click();
    EXPECT_EQ(d.processes.started(), c.programs);
    for (const auto& args : d.processes.arguments()) EXPECT_TRUE(args.empty());
    EXPECT_EQ(modes, c.dialogs);
    EXPECT_TRUE(f->form.Enabled());
    EXPECT_TRUE(LastRunCompleted(program()));
    fs::remove(program() / kRunCompleteFile);
  }
}

TEST_F(CalculationRun, AFailingProgramEndsTheRun) {
  struct Case {
    const char* failing;
    Program how;
    Names programs;
    const char* message;  // the run's own message, or none after exit code 1
  };
  Program missing;
  missing.missing = true;
  Program crash;
  crash.crash = true;
  const Case cases[] = {
      {"PRAVEL.EXE", Program{1, 3}, {"PRAVEL.EXE"}, nullptr},
      {"NEMRAT.EXE", Program{1, 0}, {"PRAVEL.EXE", "GRULEN.EXE", "NEMRAT.EXE"}, nullptr},
      {"HUVRAX.EXE", Program{1, 0},
       {"PRAVEL.EXE", "GRULEN.EXE", "NEMRAT.EXE", "DASKEV.EXE", "STIBOR.EXE", "HUVRAX.EXE"}, nullptr},
      {"STIBOR.EXE", missing, {"PRAVEL.EXE", "GRULEN.EXE", "NEMRAT.EXE", "DASKEV.EXE", "STIBOR.EXE"},
       "プログラム「STIBOR.EXE」を起動できません。計算を中断します。"},
      {"GRULEN.EXE", crash, {"PRAVEL.EXE", "GRULEN.EXE"},
       "プログラム「GRULEN.EXE」が異常終了しました。計算を中断します。"},
      {"DASKEV.EXE", Program{3, 0}, {"PRAVEL.EXE", "GRULEN.EXE", "NEMRAT.EXE", "DASKEV.EXE"},
       "プログラム「DASKEV.EXE」が終了コード 3 で終了しました。計算を中断します。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    vkstest::AllDoubles d(program(), "Quorvane5(部分係数法)");
    auto f = start();
    if (!Module1::Design.DesignConditions.CheckCompleted || !Module1::Design.DesignConditions.CheckConstruction) {
      Study(*f, true, true);
      d.boxes.Expect(kSaveBeforeRunQuestion, BoxAnswer::No, "保存確認");
    }
    // Outputs of an earlier run, which the run deletes before it starts.
    for (const char* old : {"OLD.PDT", "KEKKA1.DAT", "KEKKA4.DAT", "KAITEI.DAT", kRunCompleteFile})
      vkstest::write_bytes(program() / old, "x");
    ScriptPrograms(d.processes, program());
    d.processes.Set(c.failing, c.how);
    std::vector<int> modes;
    if (std::find(c.programs.begin(), c.programs.end(), "DASKEV.EXE") != c.programs.end())
      AcceptDialogs(d.forms, 1, &modes);
    if (c.message) d.boxes.Expect(c.message, BoxAnswer::Ok);
    f->run_Click();
    EXPECT_EQ(d.processes.started(), c.programs);
    EXPECT_TRUE(f->form.Enabled());
    EXPECT_FALSE(LastRunCompleted(program()));
    for (const char* old : {"OLD.PDT", "KAITEI.DAT"}) EXPECT_FALSE(fs::exists(program() / old)) << old;
    for (const char* kept : {"CAL_FILE.DAT", "CAL.DAT", "KOUYAITA.APD", "PCYAITA.APD", "CAL_FILE.INF"})
      EXPECT_TRUE(fs::exists(program() / kept)) << kept;
  }
}

TEST_F(CalculationRun, CancelAtTheSaveQuestionStartsNothingAndDeletesNothing) {
  auto f = start();
  edit_title(*f, "変更した業務");
  vkstest::write_bytes(program() / "OLD.PDT", "x");
  doubles->boxes.Expect(kSaveBeforeRunQuestion, BoxAnswer::Cancel, "保存確認");
  f->run_Click();
  EXPECT_TRUE(doubles->processes.started().empty());
  EXPECT_TRUE(fs::exists(program() / "OLD.PDT"));
  EXPECT_FALSE(fs::exists(program() / kRunInfoFile));
}

TEST_F(CalculationRun, YesOnAnUntitledProjectOpensSaveAsAndACancelGoesOn) {
  auto f = start();
  Study(*f, false, false);
  doubles->boxes.Expect(kSaveBeforeRunQuestion, BoxAnswer::Yes, "保存確認");
  doubles->files.ExpectSave(std::nullopt);
  doubles->processes.Set("PRAVEL.EXE", Program{});
  f->run_Click();
  EXPECT_EQ(doubles->processes.started(), Names{"PRAVEL.EXE"});
}

TEST_F(CalculationRun, AChangeOfTheAdoptedValuesAloneAsksNothing) {
  auto f = start();
  const auto& states = Module1::Design.DesignConditions;
  // Deeper and longer than both fixture results: the dialogs ask nothing.
  Module1::Design.AdoptedEmbedmentDepth = -16;
  Module1::Design.AdoptedPileLength = 25;
  ScriptPrograms(doubles->processes, program());
  std::vector<int> modes;
  AcceptDialogs(doubles->forms, (states.CheckCompleted != 0) + (states.CheckConstruction != 0), &modes);
  f->run_Click();
  EXPECT_TRUE(doubles->boxes.shown().empty());
  EXPECT_EQ(vkstest::read_bytes(program() / kAdoptedValuesFile), "-16.000\r\n25.000\r\n");
}

// The decision dialog minimized, as the window manager minimizes it, is
// still the engineer's decision to make: the run waits with nothing adopted
// or written and no report program started. Decided, the dialog closes and
// the report programs run with what was adopted.
TEST_F(CalculationRun, AMinimizedDecisionDialogHoldsTheRun) {
  auto f = start();
  Study(*f, true, false);
  if (Module1::Design.DesignConditions.CheckConstruction != 0)
    doubles->boxes.Expect(kSaveBeforeRunQuestion, BoxAnswer::No, "保存確認");
  ScriptPrograms(doubles->processes, program());
  fs::remove(program() / kAdoptedValuesFile);
  platform::qt::QtModalForms real_forms;
  platform::qt::Services real;
  real.forms = &real_forms;
  platform::qt::ServicesScope scope(real);

  Names started_while_minimized;
  bool open_while_minimized = false, written_while_minimized = true;
  // Once the dialog is on show: minimize it, look a while later, then
  // decide (the proposed values) with OK.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [&, poll] {
    Form2* d = Form2::Open();
    if (!d || !d->form.window()->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    QWidget* window = d->form.window();
    window->windowHandle()->setWindowStates(Qt::WindowMinimized);
    QTimer::singleShot(100, window, [&, d, window] {
      open_while_minimized = window->isVisible() && window->isMinimized();
      started_while_minimized = doubles->processes.started();
      written_while_minimized = fs::exists(program() / kAdoptedValuesFile);
      window->showNormal();
      QTest::mouseClick(d->Command1->widget(), Qt::LeftButton);
    });
  });
  poll->start(10);
  f->run_Click();

  EXPECT_TRUE(open_while_minimized);
  EXPECT_EQ(started_while_minimized, (Names{"PRAVEL.EXE", "GRULEN.EXE", "NEMRAT.EXE"}));
  EXPECT_FALSE(written_while_minimized);
  EXPECT_EQ(doubles->processes.started(),
            (Names{"PRAVEL.EXE", "GRULEN.EXE", "NEMRAT.EXE", "DASKEV.EXE", "STIBOR.EXE"}));
  EXPECT_EQ(vkstest::read_bytes(program() / kAdoptedValuesFile), "-15.500\r\n20.000\r\n");
  EXPECT_DOUBLE_EQ(Module1::Design.AdoptedEmbedmentDepth, -15.5);
  EXPECT_TRUE(LastRunCompleted(program()));
}

TEST_F(CalculationRun, FreeSectionChoiceNotices) {
  struct Case {
    Integer type, grade, flag;
    double efficiency;
    Names notices;
  };
  const Case cases[] = {
      {2, 2, 1, 0.8, {kSyw430Notice, kJointEfficiencyNotice}},
      {2, 0, 1, 0.8, {kJointEfficiencyNotice}},
      {2, 2, 1, 1.0, {kSyw430Notice}},
      // The screen sets the flag only for an efficiency under 1.
      {2, 0, 0, 1.0, {}},
      {0, 2, 1, 0.8, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << c.grade << c.flag << c.efficiency);
    vkstest::AllDoubles d(program(), "Quorvane5(部分係数法)");
    auto f = start();
    Study(*f, false, false);
    // The values go in through the sheet-pile screen, whose store the run
    // makes first; as after a project read, no earlier material choice is
    // remembered, so loading them warns of no material change.
    auto& pile = Module1::Design.SheetPileConditions;
    pile.PileType = c.type;
    pile.SteelGrade = c.grade;
    pile.JointEfficiencyFlag = c.flag;
    pile.JointEfficiencyEmbedmentI = pile.JointEfficiencySectionZ = 1.0;
    pile.JointEfficiencySectionI = c.efficiency;
    Module1::LastMaterialOption = -1;
    f->set_yaita_jk();
    d.boxes.Expect(kSaveBeforeRunQuestion, BoxAnswer::No, "保存確認");
    for (const std::string& n : c.notices) d.boxes.Expect(n, BoxAnswer::Ok, kRunNoticeCaption);
    d.processes.Set("PRAVEL.EXE", Program{});
    f->run_Click();
  }
}

// 計算 refuses what the programs would get other than typed, before any
// file is written or any program started: a title Shift-JIS cannot hold
// (as the save refuses it, in the words of 計算: it would be "?" in
// "CAL_FILE.DAT", "CAL_FILE.INF" and the report), and a layer whose weight is not above the water's, from
// which a submerged weight of 0 or less would be computed.
TEST_F(CalculationRun, WhatTheProgramsWouldGetOtherThanTypedIsRefusedBeforeAnythingIsWritten) {
  const std::string water = "kN/m3 が、水中単位体積重量の計算に使う水の単位体積重量 ";
  const std::string end = " kN/m3 以下です。水中単位体積重量が 0 以下になるため計算できません。";
  struct Case {
    const char* name;
    std::function<void(app::Form1&, DesignData&)> edit;
    std::string message;
  };
  const Case cases[] = {
      {"title",
       [](app::Form1&, DesignData&) { Module1::ProjectTitle = "岸壁é改良"; },
       "「業務名称」の文字「é」は計算用のファイルに書き込めません（Shift-JIS にない文字です）。別の文字に直してから"
       "計算してください。"},
      {"sea layer below water",
       [](app::Form1&, DesignData& d) {
         d.SeaSoilLayers[0] = {-4, {18, 10.0, 0}, 0, {30, 0, 0, 0}};
         d.SeaSoilLayers[0].CoefficientByMethod[0] = 20000;  // it holds the pile
       },
       "海側土層 1 層目の単位体積重量[飽和] 10.000 " + water + "10.100" + end},
      {"land layer as heavy as water",
       [](app::Form1&, DesignData& d) { d.LandSoilLayers[1].UnitWeight[1] = 10.1; },
       "陸側土層 2 層目の単位体積重量[飽和] 10.100 " + water + "10.100" + end},
      {"river mode: the wet weight",
       [](app::Form1& f, DesignData& d) {
         f.mode_menu_Click(1);
         d.LandSoilLayers[0].UnitWeight[0] = 9.5;
       },
       "陸側土層 1 層目の単位体積重量[湿潤] 9.500 " + water + "9.800" + end},
      {"embankment of the arbitrary ground shape",
       [](app::Form1&, DesignData& d) {
         d.CompletedStateConditions.GroundShape = 1;
         d.GroundSurface.Arbitrary.EmbankmentTop[0] = 3;
         d.GroundSurface.Arbitrary.EmbankmentWetWeight[0] = 18;
         d.GroundSurface.Arbitrary.EmbankmentSatWeight[0] = 9;
       },
       "陸側-任意形状の盛土 1 層目の単位体積重量[飽和] 9.000 " + water + "10.100" + end},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vkstest::AllDoubles d(program(), "Quorvane5(部分係数法)");
    auto f = start();
    fs::remove(program() / kCalcWorkFile);
    c.edit(*f, Module1::Design);
    f->LoadAllScreens();
    d.boxes.Expect(c.message, BoxAnswer::Ok, "エラー");
    f->run_Click();
    EXPECT_TRUE(d.processes.started().empty());
    for (const char* file : {kCalcWorkFile, kRunInfoFile}) EXPECT_FALSE(fs::exists(program() / file)) << file;
  }
}

TEST(RunInfo, FileBytes) {
  const std::string title32 = "岸壁改良設計　第二工区の矢板式係船岸の検討その一二三四五";  // more than 32
  struct Case {
    std::string project, title, line1, line2;
  };
  const Case cases[] = {
      {"plan.rev", "業務", "plan", "業務" + std::string(34, ' ')},
      {"無題", "", "無題", std::string(36, ' ')},
      {"C:\\data\\quay", "A", "quay", "A" + std::string(35, ' ')},
      {"岸壁", title32, "岸壁", platform::qt::fixed_text(title32, 32) + "    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.project);
    std::string expected = c.line1 + "\r\n" + c.line2 + "\r\n";
    for (int i = 0; i < 6; ++i) expected += " 0 \r\n";
    EXPECT_EQ(RunInfoBytes(c.project, c.title), platform::utf8_to_cp932(expected));
  }
}

TEST_F(CalculationRun, TheRunInformationFileAndTheProjectName) {
  auto f = start();
  Study(*f, false, false);
  Module1::ProjectName = "plan.rev";
  edit_title(*f, "桟橋");
  doubles->boxes.Expect(kSaveBeforeRunQuestion, BoxAnswer::No, "保存確認");
  doubles->processes.Set("PRAVEL.EXE", Program{});
  f->run_Click();
  EXPECT_EQ(vkstest::read_bytes(program() / kRunInfoFile), RunInfoBytes("plan", "桟橋"));
  EXPECT_EQ(Module1::ProjectName, "plan.rev");
  EXPECT_EQ(vkstest::read_bytes(program() / "CAL.DAT"), vkstest::read_bytes(program() / "CAL_FILE.DAT"));
}

}  // namespace
}  // namespace maintest
