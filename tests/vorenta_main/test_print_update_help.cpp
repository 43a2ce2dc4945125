// Print through the report viewer, the version check through the updater,
// the help pages of the tabs, the manuals and the update history; with the
// desktop doubles, and print and update once more with the stand-ins of the
// two outside programs.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>

#include "data/design_data.h"
#include "data/project_commands.h"
#include "main/form1_commands.h"
#include "main/form2.h"
#include "main/main_globals.h"
#include "main/run_calculation.h"
#include "main_fixture.h"
#include "platform/qt/process_runner.h"
#include "platform/text.h"
#include "screens/basic_conditions_screen.h"
#include "screens/completed_state_screen.h"
#include "screens/construction_stage_screen.h"
#include "screens/ground_surface_screen.h"
#include "schematic/schematic_screen.h"
#include "screens/other_forces_screen.h"
#include "screens/sheet_pile_screen.h"
#include "screens/soil_layer_screen.h"
#include "tables/pile_catalog.h"
#include "test_run_fixture.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
using platform::qt::BoxAnswer;
using platform::qt::BoxIcon;
using Program = vkstest::ScriptedProcesses::Program;
using Names = std::vector<std::string>;

// A program that answers "still running" `polls` times, then ends with `code`.
Program Ends(int code, int polls) {
  Program p;
  p.exit_code = code;
  p.running_polls = polls;
  return p;
}

// A whole run with scripted programs that all end with 0: the completion
// mark and the input of the run stand afterwards, as after a real run.
void CompleteRun(app::Form1& f, vkstest::AllDoubles& d, const fs::path& folder) {
  for (const char* name : {"PRAVEL.EXE", "GRULEN.EXE", "DASKEV.EXE", "STIBOR.EXE", "HUVRAX.EXE", "WOSPEL.EXE"})
    d.processes.Set(name, Ends(0, 1));
  Program nemrat = Ends(0, 1);
  nemrat.on_start = [folder] {
    WriteSteelCompleted(folder);
    WritePcConstruction(folder);
  };
  d.processes.Set("NEMRAT.EXE", nemrat);
  const auto& design = Module1::Design.DesignConditions;
  const int dialogs = (design.CheckCompleted != 0) + (design.CheckConstruction != 0);
  for (int i = 0; i < dialogs; ++i)
    d.forms.Expect("Form2", [](QWidget&) {
      Form2::Open()->Command1->Press();
      return 0;
    });
  f.run_Click();
  ASSERT_TRUE(LastRunCompleted(folder));
}

// The viewer, noting whether the window could be used while it ran.
Program Viewer(const app::Form1& f, bool* enabled_while_running, int exit_code = 0) {
  Program p = Ends(exit_code, 3);
  p.on_start = [&f, enabled_while_running] { *enabled_while_running = f.form.Enabled(); };
  return p;
}

using PrintCommand = MainWindowTest;

TEST_F(PrintCommand, WithoutACompleteRunThereIsNothingToPrint) {
  // No run at all; a run that stopped half-way (input, no mark); the mark of
  // a run before the program was started again, whose input start-up removed.
  struct Case {
    const char* what;
    bool run_input, mark;
  };
  for (const Case& c : {Case{"none", false, false}, Case{"stopped", true, false}, Case{"restarted", false, true}}) {
    SCOPED_TRACE(c.what);
    vkstest::AllDoubles d(program(), kAppTitle);
    auto f = start();
    for (const char* name : {"CAL.DAT", "KOUYAITA.APD", "PCYAITA.APD"})
      if (c.run_input) vkstest::write_bytes(program() / name, "x\r\n");
    if (c.mark) vkstest::write_bytes(program() / kRunCompleteFile, "");
    d.boxes.Expect(kNotCalculatedMessage, BoxAnswer::Ok, kPrintCaption);
    f->Toolbar1_ButtonClick(6);
    EXPECT_TRUE(d.processes.started().empty());
    ASSERT_EQ(d.boxes.shown().size(), 1u);
    EXPECT_EQ(d.boxes.shown()[0].icon, BoxIcon::Information);
    EXPECT_TRUE(f->form.Enabled());
    for (const char* name : {"CAL.DAT", kRunCompleteFile}) fs::remove(program() / name);
  }
}

TEST_F(PrintCommand, TheViewerShowsTheLastRunWithTheWindowDisabled) {
  // After the run: unchanged data, then a changed title, then a changed
  // user steel-pile table; only the last two are told before the viewer.
  auto f = start();
  CompleteRun(*f, *doubles, program());
  const std::size_t run = doubles->processes.started().size();
  bool enabled = true;
  doubles->processes.Set(kViewerProgram, Viewer(*f, &enabled));
  fs::current_path(work());
  f->file_print_Click();
  ASSERT_EQ(doubles->processes.started().size(), run + 1);
  EXPECT_EQ(doubles->processes.started().back(), kViewerProgram);
  EXPECT_EQ(doubles->processes.arguments().back(), Names{"/PDTOPEN"});
  EXPECT_FALSE(enabled);
  EXPECT_TRUE(f->form.Enabled());
  EXPECT_EQ(fs::current_path(), program());
  EXPECT_TRUE(doubles->boxes.shown().empty());

  edit_title(*f, "変更後の件名");
  doubles->boxes.Expect(kPrintChangedNotice, BoxAnswer::Ok, kPrintCaption);
  f->file_print_Click();
  EXPECT_EQ(doubles->processes.started().size(), run + 2);
  edit_title(*f, Module1::ProjectTitle);  // the stored title again

  basNYaita::SteelPiles.Append(SteelPileRow{1, "追加矢板", 1000, 20000, 0, 400, 100, 1});
  doubles->boxes.Expect(kPrintChangedNotice, BoxAnswer::Ok, kPrintCaption);
  f->file_print_Click();
  EXPECT_EQ(doubles->processes.started().size(), run + 3);
}

TEST_F(PrintCommand, OnlyTheAdoptedValuesChangedIsNoNotice) {
  auto f = start();
  CompleteRun(*f, *doubles, program());
  // The dialog's adopted depth and length differ from those of the input
  // the run wrote first; the copy of the run still counts as the same.
  Module1::Design.AdoptedEmbedmentDepth += 1.0;
  const std::size_t run = doubles->processes.started().size();
  bool enabled = true;
  doubles->processes.Set(kViewerProgram, Viewer(*f, &enabled));
  f->file_print_Click();
  EXPECT_EQ(vorenta::Form1::CompareWorkFiles(program() / kCalcWorkFile, program() / kCalcRunFile),
            kOnlyAdoptedValuesDiffer);
  EXPECT_TRUE(doubles->boxes.shown().empty());
  EXPECT_EQ(doubles->processes.started().size(), run + 1);
}

TEST_F(PrintCommand, EveryEndOfTheViewerGivesTheWindowBack) {
  struct Case {
    const char* what;
    Program how;
    const char* message;
  };
  Program missing;
  missing.missing = true;
  Program crash;
  crash.crash = true;
  crash.running_polls = 2;
  const Case cases[] = {
      {"0", Ends(0, 2), nullptr},
      {"1", Ends(1, 0), nullptr},
      {"other code", Ends(42, 1), nullptr},
      {"missing", missing, kViewerNotStartedMessage},
      {"crash", crash, kViewerCrashedMessage},
  };
  auto f = start();
  CompleteRun(*f, *doubles, program());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::AllDoubles d(program(), kAppTitle);
    d.processes.Set(kViewerProgram, c.how);
    if (c.message) d.boxes.Expect(c.message, BoxAnswer::Ok, kPrintCaption);
    f->file_print_Click();
    EXPECT_EQ(d.processes.started(), Names{kViewerProgram});
    EXPECT_TRUE(f->form.Enabled());
  }
}

TEST_F(PrintCommand, AMissingUserPileCopyOfTheRunStopsThePrint) {
  auto f = start();
  CompleteRun(*f, *doubles, program());
  const std::size_t run = doubles->processes.started().size();
  fs::remove(program() / "PCYAITA.APD");
  doubles->boxes.Expect("前回の計算の入力ファイル「PCYAITA.APD」が見つかりません。印刷を中断します。", BoxAnswer::Ok,
                        kPrintCaption);
  f->file_print_Click();
  EXPECT_EQ(doubles->processes.started().size(), run);
}

using UpdateCommand = MainWindowTest;

TEST_F(UpdateCommand, EndingWithZeroKeepsTheCloseQuestion) {
  auto f = start();
  bool enabled = true;
  Program updater = Ends(0, 2);
  updater.on_start = [&] { enabled = f->form.Enabled(); };
  doubles->processes.Set(kUpdaterProgram, updater);
  f->update_Click();
  EXPECT_EQ(doubles->processes.started(), Names{kUpdaterProgram});
  EXPECT_EQ(doubles->processes.arguments().back(), Names{"/update"});
  EXPECT_FALSE(enabled);
  EXPECT_TRUE(f->form.Enabled());
  EXPECT_EQ(fs::current_path(), program());

  // Work after the check is still guarded when the window closes.
  edit_title(*f, "確認後の変更");
  doubles->boxes.Expect(kCloseChangedQuestion, BoxAnswer::Cancel, kSaveCaption);
  EXPECT_FALSE(f->form.Unload());
}

TEST_F(UpdateCommand, ExitCodeThreeEndsTheProgramWithoutAQuestion) {
  auto f = start();
  f->newver_Click();  // the switch is still saved as the window unloads
  doubles->processes.Set(kUpdaterProgram, Ends(3, 1));
  bool unloaded = false;
  auto unload = f->form.Unloaded;
  f->form.Unloaded = [&] {
    unloaded = true;
    unload();
  };
  f->update_Click();
  EXPECT_TRUE(unloaded);
  EXPECT_TRUE(doubles->boxes.shown().empty());
  EXPECT_EQ(doubles->settings.sections["Settings"]["VerCheckFlag"], "True");
}

TEST_F(UpdateCommand, ChangedDataMustBeSavedFirst) {
  // A changed input and changed partial factors alike keep the updater from
  // starting; so does an adopted value changed since the save.
  struct Case {
    const char* what;
    std::function<void(app::Form1&)> change;
  };
  const Case cases[] = {
      {"title", [](app::Form1& f) { MainWindowTest::edit_title(f, "未保存の件名"); }},
      {"partial factors", [](app::Form1&) { Module1::Design.PartialFactors.Values[0][0] += 0.1; }},
      {"adopted depth", [](app::Form1&) { Module1::Design.AdoptedEmbedmentDepth += 1.0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::AllDoubles d(program(), kAppTitle);
    auto f = start();
    c.change(*f);
    d.boxes.Expect(kUpdateNeedsSaveMessage, BoxAnswer::Ok, kUpdateCaption);
    f->update_Click();
    EXPECT_TRUE(d.processes.started().empty());
    ASSERT_EQ(d.boxes.shown().size(), 1u);
    EXPECT_EQ(d.boxes.shown()[0].icon, BoxIcon::Exclamation);
    EXPECT_EQ(Module1::SessionReady, -1);
  }
}

TEST_F(UpdateCommand, FailuresEndOnlyTheCommand) {
  Program missing;
  missing.missing = true;
  Program crash;
  crash.crash = true;
  struct Case {
    const char* what;
    Program how;
    const char* message;
  };
  for (const Case& c : {Case{"missing", missing, kUpdaterNotStartedMessage},
                        Case{"crash", crash, kUpdaterCrashedMessage}, Case{"other code", Ends(2, 0), nullptr}}) {
    SCOPED_TRACE(c.what);
    vkstest::AllDoubles d(program(), kAppTitle);
    auto f = start();
    d.processes.Set(kUpdaterProgram, c.how);
    if (c.message) d.boxes.Expect(c.message, BoxAnswer::Ok, kUpdateCaption);
    f->update_Click();
    EXPECT_TRUE(f->form.Enabled());
    EXPECT_EQ(Module1::SessionReady, -1);
  }

  // The work files cannot be written: told, and the program goes on.
  auto f = start();
  fs::remove(program() / kProjectWorkFile);
  fs::create_directory(program() / kProjectWorkFile);
  doubles->boxes.Expect(kWorkFileFailedMessage, BoxAnswer::Ok);
  f->update_Click();
  EXPECT_TRUE(doubles->processes.started().empty());
  EXPECT_EQ(Module1::SessionReady, -1);
  fs::remove(program() / kProjectWorkFile);
}

using HelpCommands = MainWindowTest;

// The tab each help button stands on.
const char* const kTabCaptions[kHelpPageCount] = {
    "設計条件", "根入れ部条件", "高さ条件",     "完成時",       "変動状態１",   "変動状態２",
    "施工時",   "合田式",       "黒田",         "矢板",         "矢板任意",     "鋼管指定",
    "ＰＣ矢板任意", "腐食",     "陸側-直線形状", "陸側-任意形状", "海側",       "陸側土層",
    "海側土層", "陸側-任意土圧", "海側-任意土圧", "その他の外力", "模式図"};

TEST_F(HelpCommands, EveryHelpIndexOpensAShippedPageOfItsTab) {
  fs::copy(fs::path(VKS_PROGRAM_DIR) / kHelpFolder, program() / kHelpFolder, fs::copy_options::recursive);
  auto f = start();
  fs::current_path(work());  // the pages are found wherever the current folder is
  for (int i = 0; i < kHelpPageCount; ++i) {
    SCOPED_TRACE(i);
    f->cmdHelp_Click(i);
    ASSERT_EQ(doubles->shell.opened.size(), static_cast<std::size_t>(i + 1));
    const fs::path page = doubles->shell.opened.back();
    EXPECT_EQ(page, program() / "help" / kHelpPages[i]);
    // A page of ours, in the code page the system writes, about its tab.
    const std::string text = platform::cp932_to_utf8(vkstest::read_bytes(page));
    EXPECT_NE(text.find("charset=Shift_JIS"), std::string::npos);
    const std::size_t title = text.find("<title>");
    ASSERT_NE(title, std::string::npos);
    EXPECT_NE(text.substr(title, text.find("</title>") - title).find(kTabCaptions[i]), std::string::npos);
  }
  EXPECT_EQ(doubles->shell.opened[8].filename().string(), "第３タブ（黒田_広井（森平））.htm");
  doubles->shell.opened.clear();
  for (int outside : {-1, kHelpPageCount}) f->cmdHelp_Click(outside);
  EXPECT_TRUE(doubles->shell.opened.empty());

  // One button a tab on the screens, captioned "ﾍﾙﾌﾟ", each reaching the
  // page of its own index.
  std::vector<platform::qt::ControlArray<platform::qt::CommandButton>*> arrays = {
      &f->BasicScreen().cmdHelp,   &f->CompletedScreen().cmdHelp, &f->ConstructionScreen().cmdHelp,
      &f->PileScreen().cmdHelp,    &f->SurfaceScreen().cmdHelp,   &f->SoilScreen().cmdHelp,
      &f->ForcesScreen().cmdHelp,  &f->Schematic().cmdHelp};
  std::vector<int> seen;
  for (auto* buttons : arrays) {
    for (int i : buttons->Indexes()) {
      SCOPED_TRACE(i);
      seen.push_back(i);
      EXPECT_EQ((*buttons)(i).Caption(), "ﾍﾙﾌﾟ");
      doubles->shell.opened.clear();
      (*buttons)(i).Click();  // as a click; the screen need not be on show
      ASSERT_EQ(doubles->shell.opened.size(), 1u);
      EXPECT_EQ(doubles->shell.opened[0].filename().string(), kHelpPages[i]);
    }
  }
  std::sort(seen.begin(), seen.end());
  std::vector<int> every(kHelpPageCount);
  for (int i = 0; i < kHelpPageCount; ++i) every[static_cast<std::size_t>(i)] = i;
  EXPECT_EQ(seen, every);
}

TEST_F(HelpCommands, ManualsAndHelpPagesOpenFromTheProgramFolderOrSaySo) {
  auto f = start();
  fs::current_path(work());
  f->Toolbar1_ButtonClick(8);
  f->helps_Click();
  EXPECT_EQ(doubles->shell.opened, (std::vector<fs::path>{program() / "操作説明.pdf", program() / "商品概説.pdf"}));
  for (const char* manual : {kOperationManual, kProductOverview})
    EXPECT_EQ(vkstest::read_bytes(fs::path(VKS_PROGRAM_DIR) / manual).substr(0, 5), "%PDF-") << manual;

  // No program for PDF documents, or no document: the one message, under
  // the application title; a help button says the same of its page.
  doubles->shell.result = false;
  const char* const no_pdf_viewer = "pdfファイルに関連づけられたアプリケーションが見つかりません";
  doubles->boxes.Expect(no_pdf_viewer, BoxAnswer::Ok);
  f->help_Click();
  doubles->boxes.Expect(no_pdf_viewer, BoxAnswer::Ok);
  f->helps_Click();
  doubles->boxes.Expect("htmファイルに関連づけられたアプリケーションが見つかりません", BoxAnswer::Ok);
  f->SoilScreen().cmdHelp(18).Click();
  ASSERT_EQ(doubles->shell.opened.size(), 5u);
  EXPECT_EQ(doubles->shell.opened.back().filename().string(), kHelpPages[18]);
  ASSERT_EQ(doubles->boxes.shown().size(), 3u);
  for (const auto& box : doubles->boxes.shown()) {
    EXPECT_EQ(box.icon, BoxIcon::Exclamation);
    EXPECT_EQ(box.caption, "");  // the application title
  }
}

using UpdateHistory = MainWindowTest;

void WriteUpdaterInfo(const fs::path& folder, const std::string& seventh, int lines = 7) {
  std::string text;
  for (int n = 1; n <= lines; ++n) text += (n == 7 ? seventh : "line " + std::to_string(n)) + "\r\n";
  vkstest::write_bytes(folder / kUpdaterInfoFile, platform::utf8_to_cp932(text));
}

TEST_F(UpdateHistory, OnlyADocumentInsideTheProgramFolderOpens) {
  fs::create_directories(program() / "history");
  fs::create_directories(dir.path() / "outside");
  vkstest::write_bytes(dir.path() / "outside" / "secret.txt", "x");
  fs::create_symlink(dir.path() / "outside" / "secret.txt", program() / "link.txt");
  struct Case {
    const char* seventh;
    const char* opened;  // relative to the program folder; none: refused
  };
  const Case cases[] = {
      {"更新履歴.txt", "更新履歴.txt"},
      {"  history\\Rev.HTM ", "history/Rev.HTM"},
      {"history\\..\\notes.pdf", "notes.pdf"},
      {"..\\secret.txt", nullptr},
      {"history\\..\\..\\outside\\secret.txt", nullptr},
      {"/etc/hosts.txt", nullptr},
      {"C:\\Windows\\history.txt", nullptr},
      {"link.txt", nullptr},
      {"setup.exe", nullptr},
      {"update.bat", nullptr},
      {"history.txt.sh", nullptr},
      {"history\\", nullptr},
      {"", nullptr},
  };
  auto f = start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seventh);
    vkstest::AllDoubles d(program(), kAppTitle);
    WriteUpdaterInfo(program(), c.seventh);
    if (!c.opened) {
      const HistoryDocument doc = FindHistoryDocument(program());
      d.boxes.Expect(kHistoryRefusedHead + doc.name + kHistoryRefusedTail, BoxAnswer::Ok, kHistoryCaption);
    }
    f->revrec_Click();
    if (c.opened)
      EXPECT_EQ(d.shell.opened, std::vector<fs::path>{program() / c.opened});
    else
      EXPECT_TRUE(d.shell.opened.empty());
  }
}

TEST_F(UpdateHistory, AnUnreadableUpdaterFileIsTold) {
  auto f = start();
  for (int lines : {0, 6}) {
    SCOPED_TRACE(lines);
    if (lines) WriteUpdaterInfo(program(), "更新履歴.txt", lines);
    doubles->boxes.Expect(kUpdaterInfoMissingMessage, BoxAnswer::Ok, kHistoryCaption);
    f->revrec_Click();
  }
  EXPECT_TRUE(doubles->shell.opened.empty());
  // A document that does not open is not told.
  WriteUpdaterInfo(program(), "なし.txt");
  doubles->shell.result = false;
  f->revrec_Click();
  EXPECT_EQ(doubles->shell.opened.size(), 1u);
}

// ---- with the stand-ins of the outside programs ----

using WithStandIns = MainWindowTest;

// The stand-ins of the built program folder in the scratch one, and the
// process services that really start them, noting how the last one ended.
class RealPrograms : public platform::qt::PosixProcessRunner {
 public:
  explicit RealPrograms(const fs::path& folder) {
    for (const char* name : {"PAGLOOM", "UPLARK"})
      fs::copy_file(fs::path(VKS_PROGRAM_DIR) / name, folder / name, fs::copy_options::overwrite_existing);
    platform::qt::Services s;
    s.processes = this;
    scope_ = std::make_unique<platform::qt::ServicesScope>(s);
  }
  ~RealPrograms() override { ::unsetenv("VKS_HEADLESS_ANSWERS"); }
  platform::qt::ProcessStatus Poll(int handle) override {
    const platform::qt::ProcessStatus s = PosixProcessRunner::Poll(handle);
    if (!s.running) last = s;
    return s;
  }
  platform::qt::ProcessStatus last;

 private:
  std::unique_ptr<platform::qt::ServicesScope> scope_;
};

TEST_F(WithStandIns, PrintOpensTheViewerOnThePagesOfTheRun) {
  auto f = start();
  CompleteRun(*f, *doubles, program());
  RealPrograms real(program());
  // The scripted run wrote no pages: the viewer has nothing to show and
  // ends with 1, which gives the window back all the same.
  f->file_print_Click();
  EXPECT_EQ(real.last.code, 1);
  EXPECT_TRUE(f->form.Enabled());
  vkstest::write_bytes(program() / "DSK001.PDT", "page\r\n");
  f->file_print_Click();
  EXPECT_FALSE(real.last.crashed);
  EXPECT_EQ(real.last.code, 0);  // it found the pages of the run
  EXPECT_TRUE(f->form.Enabled());
  EXPECT_TRUE(doubles->boxes.shown().empty());
}

TEST_F(WithStandIns, UpdateEndsWithZeroOrThree) {
  {
    auto f = start();
    RealPrograms real(program());
    ::setenv("VKS_HEADLESS_ANSWERS", "", 1);
    f->update_Click();
    EXPECT_EQ(real.last.code, 0);
    EXPECT_EQ(Module1::SessionReady, -1);
    EXPECT_TRUE(f->form.Enabled());
    // The updater keeps its file, whose seventh line names the history.
    EXPECT_TRUE(FindHistoryDocument(program()).info_read);
  }
  {
    auto f = start();
    RealPrograms real(program());
    ::setenv("VKS_HEADLESS_ANSWERS", "update", 1);
    f->update_Click();
    EXPECT_EQ(real.last.code, 3);
    EXPECT_EQ(Module1::SessionReady, 0);
    EXPECT_EQ(doubles->settings.sections["Settings"].count("VerCheckFlag"), 1u);
  }
  EXPECT_TRUE(doubles->boxes.shown().empty());
}

}  // namespace
}  // namespace maintest
