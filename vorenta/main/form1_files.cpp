// The File menu: New, Open, the recent files, Save and Save As, with the
// question about unsaved changes, and the recent-file list in the settings.
#include <algorithm>
#include <cctype>
#include <system_error>

#include <QDir>

#include "data/project_commands.h"
#include "main/form1.h"
#include "main/main_globals.h"
#include "platform/file_names.h"
#include "platform/qt/services.h"

namespace pq = platform::qt;
namespace fs = std::filesystem;

namespace vorenta::app {

namespace files = ::vorenta::Form1;

namespace {

std::string RecentKey(int position) { return kRecentKeyPrefix + std::to_string(position); }

// ".QM3" or ".QM2" as the last four characters, in any letter case.
bool IsProjectFileName(const std::string& path, bool& old_layout) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
  old_layout = ext == ".QM2";
  return ext == ".QM3" || old_layout;
}

// Where Open and Save As start: the folder of the open project, else of the
// last project used, else the user's home folder; never the program folder
// for want of a better one, where a save could take a template's place.
fs::path DialogFolder(const std::string& project_path) {
  std::error_code ec;
  if (project_path != kUntitledProject) {
    const fs::path folder = fs::path(project_path).parent_path();
    if (!folder.empty() && fs::is_directory(folder, ec)) return folder;
  }
  fs::path last(Module1::LastDir);
  if (!last.has_filename()) last = last.parent_path();  // held with its final separator
  if (!last.empty() && fs::is_directory(last, ec)) return last;
  return fs::path(QDir::homePath().toStdString());
}

// The name Open proposes: the open project's file, which the dialog
// starts beside; none for a project without a file there.
std::string ProposedOpenName(const std::string& project_path) {
  std::error_code ec;
  if (project_path == kUntitledProject || !fs::is_regular_file(project_path, ec)) return {};
  return fs::path(project_path).filename().string();
}

void Refuse(const std::string& text, const char* caption = kErrorCaption) {
  pq::MsgBox(text, pq::BoxButtons::Ok, pq::BoxIcon::Exclamation, caption);
}

void ChangeToProgramFolder() {
  std::error_code ec;
  fs::current_path(Module1::AppPath, ec);
}

// The outputs of the last calculation: "*.PDT" and "KEKKA?.DAT".
void DeleteRunOutputs() {
  std::error_code ec;
  const fs::path app = Module1::AppPath.empty() ? fs::current_path(ec) : fs::path(Module1::AppPath);
  std::vector<fs::path> doomed;
  for (fs::directory_iterator it(app, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    const bool pdt = name.size() > 4 && name.compare(name.size() - 4, 4, ".PDT") == 0;
    const bool kekka = name.size() == 10 && name.compare(0, 5, "KEKKA") == 0 && name.compare(6, 4, ".DAT") == 0;
    if (pdt || kekka) doomed.push_back(it->path());
  }
  for (const fs::path& p : doomed) fs::remove(p, ec);
}

}  // namespace

// ---- recent files ----

void Form1::UpdateFileMenu(const std::string& filename) {
  Integer npos = 0;
  OnRecentFilesList(filename, npos);
  WriteRecentFiles(filename, npos);
  GetRecentFiles();
}

bool Form1::OnRecentFilesList(const std::string& filename, Integer& npos) {
  for (int i = 1; i <= kRecentFileCount; ++i) {
    if (mnuRecentFile(i).Caption() == filename) {
      npos = static_cast<Integer>(i);
      return true;
    }
  }
  npos = kRecentFileCount;
  return false;
}

void Form1::WriteRecentFiles(const std::string& OpenFileName, Integer npos) {
  for (int i = npos - 1; i >= 1; --i) {
    const std::string entry = pq::GetSetting(kRecentSection, RecentKey(i), "");
    if (!entry.empty()) pq::SaveSetting(kRecentSection, RecentKey(i + 1), entry);
  }
  pq::SaveSetting(kRecentSection, RecentKey(1), OpenFileName);
}

void Form1::GetRecentFiles() {
  if (pq::GetSetting(kRecentSection, RecentKey(1), "").empty()) return;
  int k = 0;
  for (const auto& [key, value] : pq::services().settings->GetAllSettings(kRecentSection)) {
    if (++k > 5) break;  // the menu has five places
    mnuRecentFile(0).SetVisible(true);
    mnuRecentFile(k).SetCaption(value);
    mnuRecentFile(k).SetVisible(true);
  }
}

// ---- the save question ----

bool Form1::ask_to_save(bool& written) {
  if (!StoreAllScreens()) return false;
  const std::array<Integer, 4> r = files::CheckUnsavedChanges(written);
  if (r == std::array<Integer, 4>{0, 0, 0, 0}) return true;
  const char* question = r[0] == kOnlyAdoptedValuesDiffer ? kAdoptedChangedQuestion : kUnsavedQuestion;
  switch (pq::MsgBox(question, pq::BoxButtons::YesNoCancel, pq::BoxIcon::Information, kSaveCaption, 1)) {
    case pq::BoxAnswer::Yes:
      // The command goes on only when the work is saved.
      return project_path_ == kUntitledProject ? file_add_Click() : file_save_Click();
    case pq::BoxAnswer::No: return true;
    default: return false;
  }
}

bool Form1::changes_allow_replacing() {
  ChangeToProgramFolder();
  if (!files::HasSnapshot()) return true;
  bool written = false;
  return ask_to_save(written);
}

// ---- New, Open, recent files ----

bool Form1::file_new_Click() {
  if (!changes_allow_replacing()) return false;
  ChangeNotes notes(*this);
  // A New that cannot read its templates leaves the open project, its
  // caption and its calculation as they were.
  if (!files::NewProjectFiles()) return false;
  DeleteRunOutputs();
  project_path_ = kUntitledProject;
  save_as_required_ = false;
  set_caption();
  FillPileLists();
  set_mode(Module1::CalMode, false);
  show_mode_marks();
  // The snapshot holds the project in the mode it starts in, before the
  // screens are filled: what the screens store differently from it later
  // counts as a change.
  files::TakeSnapshot();
  show_first_screen();
  return true;
}

void Form1::file_open_Click() {
  if (!changes_allow_replacing()) return;
  pq::FileDialogRequest request;
  request.filter = kOpenFilter;
  request.initial_dir = DialogFolder(project_path_);
  request.file_name = ProposedOpenName(project_path_);
  const std::optional<fs::path> chosen = pq::services().files->ShowOpen(request);
  ChangeToProgramFolder();
  if (!chosen) return;
  bool old_layout = false;
  if (!IsProjectFileName(chosen->string(), old_layout)) {
    Refuse(files::NotAProjectMessage(*chosen));
    return;
  }
  if (!load_project(*chosen, false)) return;
  UpdateFileMenu(chosen->string());
}

void Form1::mnuRecentFile_Click(int Index) {
  if (Index < 1 || Index > 5) return;
  const std::string listed = mnuRecentFile(Index).Caption();
  bool old_layout = false;
  if (!IsProjectFileName(listed, old_layout)) {
    Refuse(files::NotAProjectMessage(listed));
    return;
  }
  // A file renamed since only in the case of its letters is still the
  // project listed; the entry then takes the name the file has now. A file
  // that is gone is said so before the open project is put at stake; its
  // entry stays, as the list keeps every entry it shows.
  const fs::path listed_path(listed);
  const std::string path =
      platform::existing_spelling(listed_path.parent_path(), listed_path.filename().string()).string();
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    Refuse(files::MissingProjectMessage(listed));
    return;
  }
  if (!changes_allow_replacing()) return;
  if (!load_project(path, true)) return;
  if (path == listed) {
    UpdateFileMenu(path);
    return;
  }
  Integer npos = 0;
  if (!OnRecentFilesList(path, npos)) OnRecentFilesList(listed, npos);
  WriteRecentFiles(path, npos);
  GetRecentFiles();
}

bool Form1::load_project(const fs::path& path, bool recent_entry) {
  ChangeNotes notes(*this);
  // The snapshot is taken as the file was read: whatever the mode, the
  // screens or the conversion of an old layout change afterwards counts as
  // a change to be saved.
  if (!files::OpenProjectFiles(path)) return false;
  bool old_layout = false;
  IsProjectFileName(path.string(), old_layout);
  // An old "*.qm2" project is saved as ".qm3" beside it, never over itself.
  project_path_ = old_layout ? (path.parent_path() / (path.stem().string() + ".qm3")).string() : path.string();
  save_as_required_ = old_layout;
  set_caption();
  FillPileLists();
  set_mode(Module1::CalMode, false);
  show_mode_marks();
  if (recent_entry) {
    tab_gm(tab_no).SetVisible(false);
    tab_gm(tab_no).SetEnabled(false);
    opt_menu_Click(0);
  }
  show_first_screen();
  DeleteRunOutputs();
  return true;
}

// A project that has no snapshot yet (a start without templates): taken of
// the project as the screens hold it.
void Form1::snapshot_as_shown() {
  StoreAllScreens();
  files::TakeSnapshot();
}

void Form1::show_first_screen() {
  tab_gm(tab_no).SetVisible(false);
  tab_gm(tab_no).SetEnabled(false);
  tab_no = 0;
  LoadAllScreens();
  // Selecting the button runs the switcher when it was not selected; the
  // screen left is hidden, so nothing is stored.
  opt_menu(0).SetValue(true);
  tab_gm(0).SetEnabled(true);
  tab_gm(0).SetVisible(true);
  show_current_subframe(0);
}

// ---- Save, Save As ----

bool Form1::file_save_Click() {
  if (!store_screen(tab_no)) return false;
  std::error_code ec;
  if (project_path_ == kUntitledProject || save_as_required_ || !fs::exists(project_path_, ec)) return file_add_Click();
  const bool saved = files::SaveProjectFiles(project_path_);
  ChangeToProgramFolder();
  return saved;
}

bool Form1::file_add_Click() {
  if (!store_screen(tab_no)) return false;
  // A text that cannot be saved is told before a name is asked for.
  if (!files::CheckSavableTexts()) return false;
  pq::FileDialogRequest request;
  request.filter = kSaveFilter;
  request.default_ext = "qm3";
  request.initial_dir = DialogFolder(project_path_);
  request.file_name = Module1::ProjectName;
  fs::path chosen;
  for (;;) {
    const std::optional<fs::path> answer = pq::services().files->ShowSave(request);
    ChangeToProgramFolder();
    if (!answer) return false;
    // The project is a ".qm3" file; a companion's name is asked again.
    const std::optional<fs::path> project = files::ProjectFileForName(*answer);
    if (!project) {
      Refuse(files::CompanionNameRefusal(*answer), kSaveAsCaption);
      request.initial_dir = answer->parent_path();
      request.file_name = answer->stem().string();
      continue;
    }
    chosen = *project;
    // A name that would replace a template is refused before any question
    // about overwriting it, and another is asked for.
    if (!files::CheckSaveTarget(chosen)) {
      request.initial_dir = chosen.parent_path();
      continue;
    }
    std::error_code ec;
    if (!fs::exists(chosen, ec)) break;
    const pq::BoxAnswer a = pq::MsgBox("既存の " + chosen.filename().string() + " に上書きしますか？",
                                       pq::BoxButtons::YesNoCancel, pq::BoxIcon::Exclamation, kSaveAsCaption, 0);
    if (a == pq::BoxAnswer::Yes) break;
    if (a != pq::BoxAnswer::No) return false;
    request.initial_dir = chosen.parent_path();
    request.file_name = chosen.filename().string();
  }
  if (!save_to(chosen)) return false;
  UpdateFileMenu(chosen.string());
  return true;
}

bool Form1::save_to(const fs::path& path) {
  const bool saved = files::SaveProjectFiles(path);
  ChangeToProgramFolder();
  if (!saved) return false;
  project_path_ = path.string();
  save_as_required_ = false;
  set_caption();
  return true;
}

}  // namespace vorenta::app
