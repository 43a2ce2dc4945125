// The calculation run.
#include "main/run_calculation.h"

#include <QWidget>
#include <algorithm>
#include <array>
#include <system_error>
#include <vector>

#include "data/calc_input_writer.h"
#include "data/project_commands.h"
#include "main/form1.h"
#include "main/form2.h"
#include "platform/qt/process_runner.h"
#include "platform/qt/runtime.h"
#include "platform/qt/services.h"
#include "platform/text.h"
#include "tables/partial_factor_file.h"
#include "tables/pile_catalog.h"
#include "tables/user_pile_files.h"

namespace pq = platform::qt;
namespace fs = std::filesystem;

namespace vorenta::app {

namespace {

namespace files = ::vorenta::Form1;

constexpr Integer kFreeSectionChoice = 2;  // "矢板任意指定"
constexpr Integer kSyw430 = 2;

void ChangeToProgramFolder() {
  std::error_code ec;
  fs::current_path(Module1::AppPath, ec);
}

// "*.PDT", "KEKKA?.DAT", "KAITEI.DAT" and the completion mark of the last
// run.
void DeleteLastRunOutputs() {
  std::error_code ec;
  std::vector<fs::path> doomed;
  for (fs::directory_iterator it(fs::current_path(ec), ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    const bool pdt = name.size() > 4 && name.compare(name.size() - 4, 4, ".PDT") == 0;
    const bool kekka = name.size() == 10 && name.compare(0, 5, "KEKKA") == 0 && name.compare(6, 4, ".DAT") == 0;
    if (pdt || kekka || name == "KAITEI.DAT" || name == kRunCompleteFile) doomed.push_back(it->path());
  }
  for (const fs::path& p : doomed) fs::remove(p, ec);
}

void Show(const std::string& text, pq::BoxIcon icon = pq::BoxIcon::Stop, const std::string& caption = {}) {
  pq::MsgBox(text, pq::BoxButtons::Ok, icon, caption);
}

// Runs one program and waits for it: true when it ended with 0. Exit code
// 1 means the program has told the user why; any other ending is told here
// so that the run never stops without a word.
bool RunStep(const char* program) {
  const pq::RunOutcome r = pq::RunAndWait(program);
  if (r.succeeded()) return true;
  if (!r.started)
    Show(std::string("プログラム「") + program + "」を起動できません。計算を中断します。");
  else if (r.crashed)
    Show(std::string("プログラム「") + program + "」が異常終了しました。計算を中断します。");
  else if (r.exit_code != 1)
    Show(std::string("プログラム「") + program + "」が終了コード " + std::to_string(r.exit_code) +
         " で終了しました。計算を中断します。");
  return false;
}

bool RunSequence(std::initializer_list<const char*> programs) {
  for (const char* p : programs)
    if (!RunStep(p)) return false;
  return true;
}

void Reactivate(Form1& f) {
  f.form.SetEnabled(true);
  f.form.window()->activateWindow();
}

bool WriteRunInput() {
  if (auto r = Module2::WriteCalcInputFile(kCalcRunFile); !r) {
    Show(r.message);
    return false;
  }
  // The embedment calculator reads the user piles of this run; without
  // them it would calculate with those of an earlier one.
  constexpr auto kWorkFile = platform::Durability::RenameOnly;
  for (const tables::WriteResult& w :
       {basNYaita::WriteUserSteelPiles(basNYaita::kRunSteelFile, basNYaita::SteelPiles, kWorkFile),
        basNYaita::WriteUserPcPiles(basNYaita::kRunPcFile, basNYaita::PcPiles, kWorkFile)}) {
    if (!w) {
      Show(w.message.empty() ? kCalcInputWriteFailedMessage : w.message);
      return false;
    }
  }
  return true;
}

}  // namespace

std::string RunDataName(const std::string& project_name) {
  std::string name = project_name;
  if (const auto slash = name.find_last_of('\\'); slash != std::string::npos) name.erase(0, slash + 1);
  if (const auto dot = name.find_last_of('.'); dot != std::string::npos) name.erase(dot);
  return name;
}

std::string RunInfoBytes(const std::string& project_name, const std::string& project_title) {
  std::string text = RunDataName(project_name) + "\r\n" + pq::fixed_text(pq::fixed_text(project_title, 32), 36) + "\r\n";
  for (int i = 0; i < 6; ++i) text += " 0 \r\n";
  return platform::utf8_to_cp932(text);
}

bool LastRunCompleted(const fs::path& program_folder) {
  std::error_code ec;
  return fs::is_regular_file(program_folder / kRunCompleteFile, ec);
}

void RunCalculation(Form1& f) {
  ChangeToProgramFolder();
  if (!f.StoreAllScreens()) return;
  // What a save refuses would reach the programs and the report as "?".
  if (!files::CheckSavableTexts(files::TextCommand::Calculate)) return;
  // Values the programs get without the engineer having typed them.
  if (const std::string fault = Module2::SubmergedWeightFault(Module1::Design, CalcInputContext::FromGlobals());
      !fault.empty()) {
    Show(fault, pq::BoxIcon::Stop, kErrorCaption);
    return;
  }
  if (auto r = Module2::WriteCalcInputFile(kCalcWorkFile); !r) {
    Show(r.message);
    return;
  }
  bool written = false;
  const std::array<Integer, 4> changed = files::CheckUnsavedChanges(written);
  if (std::find(changed.begin(), changed.end(), kFilesDiffer) != changed.end()) {
    switch (pq::MsgBox(kSaveBeforeRunQuestion, pq::BoxButtons::YesNoCancel, pq::BoxIcon::Information, "保存確認", 1)) {
      case pq::BoxAnswer::Yes:
        // The run goes on whether or not the save was completed.
        if (f.ProjectPath() == kUntitledProject)
          f.file_add_Click();
        else
          f.file_save_Click();
        break;
      case pq::BoxAnswer::No: break;
      default: return;
    }
  }

  const auto& pile = Module1::Design.SheetPileConditions;
  if (pile.PileType == kFreeSectionChoice) {
    if (pile.SteelGrade == kSyw430) Show(kSyw430Notice, pq::BoxIcon::Exclamation, kRunNoticeCaption);
    if (pile.JointEfficiencyFlag == 1 && (pile.JointEfficiencyEmbedmentI < 1.0 || pile.JointEfficiencySectionI < 1.0 ||
                                          pile.JointEfficiencySectionZ < 1.0))
      Show(kJointEfficiencyNotice, pq::BoxIcon::Exclamation, kRunNoticeCaption);
  }

  ChangeToProgramFolder();
  if (!WriteRunInput()) return;
  DeleteLastRunOutputs();
  ChangeToProgramFolder();
  if (!platform::write_file_atomic(kRunInfoFile, RunInfoBytes(Module1::ProjectName, Module1::ProjectTitle),
                                   platform::Durability::RenameOnly)) {
    Show(kCalcInputWriteFailedMessage);
    return;
  }

  QWidget* owner = f.form.window();
  f.form.SetEnabled(false);
  if (!RunStep("PRAVEL.EXE")) return Reactivate(f);
  const auto& design = Module1::Design.DesignConditions;
  if (design.CheckCompleted != 0) {
    f.form.SetEnabled(false);
    if (!RunSequence({"GRULEN.EXE", "NEMRAT.EXE"})) return Reactivate(f);
    ShowResultDialog(1, owner);
    if (!RunSequence({"DASKEV.EXE", "STIBOR.EXE"})) return Reactivate(f);
    f.form.SetEnabled(true);
  }
  if (design.CheckConstruction != 0) {
    f.form.SetEnabled(false);
    if (!RunSequence({"HUVRAX.EXE", "NEMRAT.EXE"})) return Reactivate(f);
    ShowResultDialog(2, owner);
    if (!RunSequence({"WOSPEL.EXE", "STIBOR.EXE"})) return Reactivate(f);
  }
  platform::write_file_atomic(kRunCompleteFile, "", platform::Durability::RenameOnly);
  Reactivate(f);
}

void ShowLastResults(Form1& f, Integer mode) {
  Module2::ResultDialogMode = mode;
  ChangeToProgramFolder();
  const bool completed = mode == -1;
  std::error_code ec;
  for (const char* name : {completed ? "KEKKA1.DAT" : "KEKKA3.DAT", completed ? "KEKKA2.DAT" : "KEKKA4.DAT"}) {
    if (!fs::is_regular_file(name, ec)) {
      Show(kNoResultsMessage, pq::BoxIcon::Information, kResultViewTitle);
      return;
    }
  }
  if (!f.StoreAllScreens()) return;
  const std::array<Integer, 3> since = files::CheckChangedSinceRun();
  if (std::find(since.begin(), since.end(), kFilesDiffer) != since.end())
    Show(kChangedSinceRunNotice, pq::BoxIcon::Information, kResultViewTitle);
  ShowResultDialog(mode, f.form.window());
}

}  // namespace vorenta::app
