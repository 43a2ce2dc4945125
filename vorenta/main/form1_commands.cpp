// Print, the version check, the help pages, the manuals and the update
// history of the main window.
#include "main/form1_commands.h"

#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

#include "data/calc_input_writer.h"
#include "data/design_data.h"
#include "data/project_commands.h"
#include "main/form1.h"
#include "main/main_globals.h"
#include "main/run_calculation.h"
#include "platform/qt/process_runner.h"
#include "platform/qt/services.h"
#include "platform/text.h"
#include "tables/user_pile_files.h"

namespace pq = platform::qt;
namespace fs = std::filesystem;

namespace vorenta::app {

namespace {

namespace files = ::vorenta::Form1;

fs::path ProgramFolder() { return fs::path(Module1::AppPath); }

void ChangeToProgramFolder() {
  std::error_code ec;
  fs::current_path(ProgramFolder(), ec);
}

// Starts `program` and waits for its end, letting the window repaint
// between two looks at its state. Any ending ends the wait, whatever the
// code, so the window never stays waiting for a program that is gone.
pq::RunOutcome StartAndWait(const std::string& program, const std::vector<std::string>& args, int pause_ms) {
  pq::ProcessRunner& runner = *pq::services().processes;
  pq::RunOutcome out;
  const int handle = runner.Start(program, args, out.error);
  pq::DoEvents();
  if (handle < 0) return out;
  out.started = true;
  for (;;) {
    const pq::ProcessStatus s = runner.Poll(handle);
    pq::DoEvents();
    if (s.running) {
      QThread::msleep(static_cast<unsigned long>(pause_ms));
      continue;
    }
    if (s.crashed)
      out.crashed = true;
    else
      out.exit_code = s.code;
    return out;
  }
}

void Reactivate(Form1& f) {
  f.form.SetEnabled(true);
  f.form.window()->activateWindow();
}

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The one way the manuals and the help pages are opened: a document the
// desktop cannot open, for want of the document or of a program for it,
// is told.
void OpenDocumentOrTell(const fs::path& document) {
  if (!pq::services().shell->OpenDocument(document))
    pq::MsgBox(NoViewerMessage(document), pq::BoxButtons::Ok, pq::BoxIcon::Exclamation);
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// True when `inner` lies inside `folder` (both canonical or both lexical).
bool Inside(const fs::path& folder, const fs::path& inner) {
  auto f = folder.begin(), i = inner.begin();
  for (; f != folder.end(); ++f, ++i) {
    if (f->empty()) continue;  // a trailing separator
    if (i == inner.end() || *f != *i) return false;
  }
  return i != inner.end();
}

}  // namespace

std::optional<fs::path> HelpPagePath(const fs::path& program_folder, int index) {
  if (index < 0 || index >= kHelpPageCount) return std::nullopt;
  return program_folder / kHelpFolder / fs::path(kHelpPages[static_cast<std::size_t>(index)]);
}

std::string NoViewerMessage(const fs::path& document) {
  std::string kind = document.extension().string();
  if (!kind.empty()) kind.erase(0, 1);
  return Lower(kind) + kNoViewerMessageTail;
}

HistoryDocument FindHistoryDocument(const fs::path& program_folder) {
  HistoryDocument doc;
  std::string bytes;
  if (!platform::read_file_bytes(program_folder / kUpdaterInfoFile, bytes)) return doc;
  const std::string text = platform::cp932_to_utf8(bytes);
  std::size_t from = 0;
  for (int n = 1; n < kHistoryLine; ++n) {
    from = text.find('\n', from);
    if (from == std::string::npos) return doc;
    ++from;
  }
  if (from >= text.size()) return doc;
  doc.info_read = true;
  doc.name = Trim(text.substr(from, text.find('\n', from) - from));

  std::string name = doc.name;
  std::replace(name.begin(), name.end(), '\\', '/');
  const fs::path given(name);
  // A drive ("C:") or a stream name has no place in a file of the folder.
  if (name.empty() || name.find(':') != std::string::npos || given.is_absolute() || given.has_root_name() ||
      !given.has_filename())
    return doc;
  const std::string ext = Lower(given.extension().string());
  if (std::find_if(kHistoryExtensions.begin(), kHistoryExtensions.end(),
                   [&](const char* e) { return ext == e; }) == kHistoryExtensions.end())
    return doc;
  // No way out of the folder, neither by ".." nor through a link.
  std::error_code ec;
  const fs::path folder = fs::weakly_canonical(program_folder, ec);
  if (ec) return doc;
  const fs::path lexical = (folder / given).lexically_normal();
  if (!Inside(folder, lexical)) return doc;
  const fs::path real = fs::weakly_canonical(lexical, ec);
  if (ec || !Inside(folder, real)) return doc;
  doc.path = lexical;
  return doc;
}

void Form1::file_print_Click() {
  ChangeToProgramFolder();
  if (!StoreAllScreens()) return;
  // A calculation input that cannot be written is told and the command goes
  // on: the report printed is that of the last run in any case.
  if (auto r = Module2::WriteCalcInputFile(kCalcWorkFile); !r) pq::MsgBox(r.message);

  // Only a run that ended complete has a report to print; the input of the
  // run, kept beside it, is what the current data are measured against.
  const fs::path folder = ProgramFolder();
  if (!LastRunCompleted(folder) || !IsFile(folder / kCalcRunFile)) {
    pq::MsgBox(kNotCalculatedMessage, pq::BoxButtons::Ok, pq::BoxIcon::Information, kPrintCaption);
    return;
  }
  for (const char* kept : {basNYaita::kRunSteelFile, basNYaita::kRunPcFile}) {
    if (!IsFile(folder / kept)) {
      pq::MsgBox(std::string("前回の計算の入力ファイル「") + kept + "」が見つかりません。印刷を中断します。",
                 pq::BoxButtons::Ok, pq::BoxIcon::Exclamation, kPrintCaption);
      return;
    }
  }
  const std::array<Integer, 3> since = files::CheckChangedSinceRun();
  if (std::find(since.begin(), since.end(), kFilesDiffer) != since.end())
    pq::MsgBox(kPrintChangedNotice, pq::BoxButtons::Ok, pq::BoxIcon::Information, kPrintCaption);

  // The viewer reads the page data of the program folder; while it runs the
  // window only repaints.
  ChangeToProgramFolder();
  form.SetEnabled(false);
  const pq::RunOutcome r = StartAndWait(kViewerProgram, {kViewerArgument}, kViewerPollPauseMs);
  Reactivate(*this);
  if (!r.started)
    pq::MsgBox(kViewerNotStartedMessage, pq::BoxButtons::Ok, pq::BoxIcon::Exclamation, kPrintCaption);
  else if (r.crashed)
    pq::MsgBox(kViewerCrashedMessage, pq::BoxButtons::Ok, pq::BoxIcon::Exclamation, kPrintCaption);
}

void Form1::update_Click() {
  ChangeToProgramFolder();
  if (!StoreAllScreens()) return;
  bool written = false;
  const std::array<Integer, 4> changed = files::CheckUnsavedChanges(written);
  if (!written) {
    // The data cannot be compared with the saved project: the check is
    // refused, the program stays.
    pq::MsgBox(kWorkFileFailedMessage);
    return;
  }
  if (changed != std::array<Integer, 4>{kFilesEqual, kFilesEqual, kFilesEqual, kFilesEqual}) {
    pq::MsgBox(kUpdateNeedsSaveMessage, pq::BoxButtons::Ok, pq::BoxIcon::Exclamation, kUpdateCaption);
    return;
  }

  // The updater may replace the program's files: nothing of the window may
  // change while it runs.
  form.SetEnabled(false);
  const pq::RunOutcome r = StartAndWait(kUpdaterProgram, {kUpdateArgument}, kUpdaterPollPauseMs);
  Reactivate(*this);
  if (!r.started) {
    pq::MsgBox(kUpdaterNotStartedMessage, pq::BoxButtons::Ok, pq::BoxIcon::Exclamation, kUpdateCaption);
  } else if (r.crashed) {
    pq::MsgBox(kUpdaterCrashedMessage, pq::BoxButtons::Ok, pq::BoxIcon::Exclamation, kUpdateCaption);
  } else if (r.exit_code == kUpdaterEndsProgram) {
    // The updater takes over: the data were saved before it started, so
    // the window closes without its question.
    Module1::SessionReady = 0;
    form.Unload();
  }
}

void Form1::help_Click() { OpenDocumentOrTell(ProgramFolder() / kOperationManual); }

void Form1::helps_Click() { OpenDocumentOrTell(ProgramFolder() / kProductOverview); }

void Form1::revrec_Click() {
  const HistoryDocument doc = FindHistoryDocument(ProgramFolder());
  if (!doc.info_read) {
    pq::MsgBox(kUpdaterInfoMissingMessage, pq::BoxButtons::Ok, pq::BoxIcon::Exclamation, kHistoryCaption);
    return;
  }
  if (doc.path.empty()) {
    pq::MsgBox(kHistoryRefusedHead + doc.name + kHistoryRefusedTail, pq::BoxButtons::Ok, pq::BoxIcon::Exclamation,
               kHistoryCaption);
    return;
  }
  // A document that does not open is not told: the history is only a look.
  pq::services().shell->OpenDocument(doc.path);
}

void Form1::cmdHelp_Click(int Index) {
  if (const auto page = HelpPagePath(ProgramFolder(), Index)) OpenDocumentOrTell(*page);
}

// The entry stands in the menu and has no effect.
void Form1::edit_option_Click() {}

}  // namespace vorenta::app
