#include "data/project_commands.h"

#include <functional>
#include <system_error>
#include <vector>

#include "data/calc_input_writer.h"
#include "data/numeric_helpers.h"
#include "data/project_file.h"
#include "platform/file_names.h"
#include "platform/text.h"
#include "tables/partial_factor_file.h"
#include "tables/pile_catalog.h"
#include "tables/table_messages.h"
#include "tables/table_text.h"
#include "tables/template_files.h"
#include "tables/user_pile_files.h"

namespace vorenta {

namespace fs = std::filesystem;

std::string MissingFactorFileNotice(std::string_view file_name) {
  return "部分係数ファイル「" + std::string(file_name) +
         "」がありません。新規作成時の部分係数を設定しました。部分係数の確認／修正を行ってください。";
}

namespace Form1 {

namespace {

fs::path AppFile(const char* name) {
  const fs::path bare = fs::path(name);
  return Module1::AppPath.empty() ? bare : fs::path(Module1::AppPath) / bare;
}

fs::path ProgramFolder() { return fs::path(Module1::AppPath); }

void ShowError(const std::string& text) { tables::ShowMessage({kErrorCaption, text, tables::MessageIcon::Stop}); }

void ShowNotices(const std::vector<std::string>& notices) {
  for (const std::string& n : notices) tables::ShowMessage({kConfirmCaption, n, tables::MessageIcon::Exclamation});
}

std::string DisplayName(const fs::path& p) { return p.filename().string(); }

// Lines without their line ends; a last line without one counts.
bool ReadLines(const fs::path& path, std::vector<std::string>& lines) {
  std::string bytes;
  if (!platform::read_file_bytes(path, bytes)) return false;
  lines.clear();
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    pos = end + 1;
  }
  return true;
}

// Line-by-line comparison where a pair of lines that `adopted` accepts on
// both sides counts as a change of the adopted values only.
Integer CompareLines(const fs::path& first, const fs::path& second,
                     const std::function<bool(std::size_t, const std::string&)>& adopted) {
  std::vector<std::string> a, b;
  if (!ReadLines(first, a) || !ReadLines(second, b)) return kFilesDiffer;
  if (a.size() != b.size()) return kFilesDiffer;
  Integer result = kFilesEqual;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    if (!adopted(i, a[i]) || !adopted(i, b[i])) return kFilesDiffer;
    result = kOnlyAdoptedValuesDiffer;
  }
  return result;
}

// The project file of the open project, built from a copy so that a check
// leaves the model as it was.
bool ProjectBytes(std::string& bytes, std::string& why) {
  DesignData copy = Module1::Design;
  try {
    bytes = BuildProjectFile(copy, Module1::ProjectTitle, Module1::CalMode);
    return true;
  } catch (const std::exception& e) {
    why = e.what();
    return false;
  }
}

// Writes the four files of a project set (project file and companions, or
// their work files and snapshots) to the given paths: a save flushes them,
// work files and snapshots are not flushed. A message names the file as
// `shown` gives it: a save writes under temporary names, but the user knows
// the files by their own.
bool WriteSet(const std::array<fs::path, 4>& paths, platform::Durability durability, std::string& why,
              const std::array<fs::path, 4>* shown = nullptr) {
  auto name = [&](int i) { return shown ? (*shown)[i] : paths[i]; };
  std::string bytes;
  if (!ProjectBytes(bytes, why)) return false;
  if (!platform::write_file_atomic(paths[0], bytes, durability)) {
    why = "「" + DisplayName(name(0)) + "」を書き込めません。";
    return false;
  }
  tables::WriteResult w = basNYaita::WriteUserSteelPiles(paths[1], basNYaita::SteelPiles, durability);
  int failed = 1;
  if (w) {
    failed = 2;
    w = basNYaita::WriteUserPcPiles(paths[2], basNYaita::PcPiles, durability);
  }
  if (w) {
    failed = 3;
    w = basGamma::WritePartialFactorFile(paths[3], Module1::Design, durability);
  }
  if (w) return true;
  why = w.message;
  // The table writers name the path they were given.
  const std::string given = paths[failed].string(), own = name(failed).string();
  for (std::size_t at = why.find(given); !given.empty() && at != std::string::npos; at = why.find(given, at + own.size()))
    why.replace(at, given.size(), own);
  return false;
}

// Removes a file this program wrote; never a folder of the same name.
void RemoveQuietly(const fs::path& p) {
  std::error_code ec;
  if (fs::is_regular_file(p, ec)) fs::remove(p, ec);
}

struct ProjectPaths {
  fs::path folder;
  std::string base;  // UTF-8
  std::array<fs::path, 4> files;
};

// The companions as the folder holds them: a companion in another letter
// case is read, and saved over, rather than passed by.
ProjectPaths PathsOf(const fs::path& project_path) {
  ProjectPaths p;
  p.folder = project_path.parent_path();
  p.base = project_path.stem().string();
  p.files[0] = project_path;
  p.files[1] = platform::existing_spelling(p.folder, p.base + basNYaita::kSteelCompanionExt);
  p.files[2] = platform::existing_spelling(p.folder, p.base + basNYaita::kPcCompanionExt);
  p.files[3] = platform::existing_spelling(p.folder, p.base + basGamma::kFactorCompanionExt);
  return p;
}

std::string FolderText(const fs::path& folder) {
  std::string s = folder.string();
  if (!s.empty() && s.back() != '/' && s.back() != '\\') s += '/';
  return s;
}

bool ReadCatalogues(const fs::path* project, SteelPileCatalog& steel, PcPileCatalog& pc) {
  const fs::path app = Module1::AppPath.empty() ? fs::current_path() : fs::path(Module1::AppPath);
  if (basNYaita::ReadSteelPileTables(app, steel).status != tables::ReadStatus::Read) return false;
  if (basNYaita::ReadPcPileTables(app, pc).status != tables::ReadStatus::Read) return false;
  if (project) {
    const ProjectPaths p = PathsOf(*project);
    if (basNYaita::ReadUserSteelPileFile(p.files[1], steel).refused()) return false;
    if (basNYaita::ReadUserPcPileFile(p.files[2], pc).refused()) return false;
  }
  return true;
}

}  // namespace

std::string UnsavableTextMessage(TextCommand command) {
  const DesignData& d = Module1::Design;
  std::vector<std::pair<std::string, std::string>> texts = {
      {"業務名称", Module1::ProjectTitle}, {"任意潮位の名称", d.HeightConditions.ArbitraryTideName}};
  for (int side = 0; side < 2; ++side) {
    const auto& forces = side == 0 ? d.PermanentOtherForces : d.VariableOtherForces;
    for (int i = 0; i < 5; ++i)
      texts.push_back({std::string("その他の外力（") + (side == 0 ? "永続状態" : "変動状態") + "）" +
                           std::to_string(i + 1) + " 行目の外力名称",
                       forces[i].Name});
  }
  for (const auto& r : basNYaita::SteelPiles.Rows())
    if (r.UserFlag == 1) texts.push_back({"追加した鋼矢板の矢板名称", r.Name});
  for (const auto& r : basNYaita::PcPiles.Rows())
    if (r.UserFlag == 1) texts.push_back({"追加したＰＣ矢板の矢板名称", r.Name});
  for (const auto& [place, text] : texts) {
    const std::string bad = tables::UnsavableCharacters(text);
    if (bad.empty()) continue;
    if (command == TextCommand::Calculate)
      return "「" + place + "」の文字「" + bad +
             "」は計算用のファイルに書き込めません（Shift-JIS にない文字です）。別の文字に直してから計算してください。";
    return "「" + place + "」の文字「" + bad +
           "」はファイルに保存できません（Shift-JIS にない文字です）。別の文字に直してから保存してください。";
  }
  return {};
}

bool CheckSavableTexts(TextCommand command) {
  const std::string message = UnsavableTextMessage(command);
  if (message.empty()) return true;
  ShowError(message);
  return false;
}

Integer CompareWorkFiles(const fs::path& first, const fs::path& second) {
  return CompareLines(first, second,
                      [](std::size_t, const std::string& line) { return line.compare(0, 5, "caldt") == 0; });
}

Integer CompareProjectFiles(const fs::path& first, const fs::path& second) {
  return CompareLines(first, second, [](std::size_t i, const std::string&) { return i == kAdoptedValuesLine; });
}

bool WriteProjectFile(const fs::path& path) {
  std::string bytes, why;
  if (!ProjectBytes(bytes, why) || !platform::write_file_atomic(path, bytes, platform::Durability::Flushed)) {
    ShowError("「" + DisplayName(path) + "」を保存できませんでした。" + why);
    return false;
  }
  // The sea-slope copies are refreshed by a save, as the file holds them.
  Module1::Design.GroundSurface.StraightSeaSlope = Module1::Design.GroundSurface.SeaSlopeAngle;
  Module1::Design.GroundSurface.Arbitrary.SeaSlope = Module1::Design.GroundSurface.SeaSlopeAngle;
  return true;
}

bool ReadProjectFile(const fs::path& path) {
  ProjectImage image = ProjectImage::FromGlobals();
  const ProjectReadResult r = ReadProjectImage(path, image);
  if (!r) {
    ShowError(r.message);
    return false;
  }
  image.ToGlobals();
  ShowNotices(r.notices);
  return true;
}

bool CheckSaveTarget(const fs::path& project_path) {
  for (const fs::path& f : PathsOf(project_path).files) {
    const std::string t = tables::TemplateReplacedBy(f, ProgramFolder());
    if (t.empty()) continue;
    ShowError(tables::TemplateSaveRefusal(t));
    return false;
  }
  return true;
}

namespace {

std::string UpperExtension(const fs::path& p) {
  std::string ext = p.extension().string();
  for (char& c : ext)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return ext;
}

}  // namespace

std::optional<fs::path> ProjectFileForName(const fs::path& chosen) {
  const std::string ext = UpperExtension(chosen);
  for (const char* companion :
       {basNYaita::kSteelCompanionExt, basNYaita::kPcCompanionExt, basGamma::kFactorCompanionExt})
    if (ext == companion) return std::nullopt;
  if (ext == ".QM3") return chosen;
  fs::path project = chosen;
  project += kProjectFileExt;
  return project;
}

std::string CompanionNameRefusal(const fs::path& chosen) {
  return "「" + DisplayName(chosen) + "」はプロジェクトファイルの名前にできません。拡張子 " +
         basNYaita::kSteelCompanionExt + "、" + basNYaita::kPcCompanionExt + "、" + basGamma::kFactorCompanionExt +
         " は、プロジェクトファイルと一緒に保存される追加矢板と部分係数のファイルのものです。別の名前を指定してください。";
}

std::string NotAProjectMessage(const fs::path& chosen) {
  return "「" + DisplayName(chosen) + "」はプロジェクトファイル（*.qm3、*.qm2）ではありません。開けるのはプロジェクトファイルだけです。";
}

std::string MissingProjectMessage(const fs::path& listed) {
  return "プロジェクトファイル「" + listed.string() + "」が見つかりません。移動または削除された可能性があります。";
}

bool SaveProjectFiles(const fs::path& project_path) {
  if (!CheckSaveTarget(project_path)) return false;
  const ProjectPaths p = PathsOf(project_path);
  std::array<fs::path, 4> temps, backups;
  for (int i = 0; i < 4; ++i) {
    temps[i] = p.files[i];
    temps[i] += kSaveTempSuffix;
    backups[i] = p.files[i];
    backups[i] += ".vks-old";
  }
  auto fail = [&](const std::string& why) {
    for (const fs::path& t : temps) RemoveQuietly(t);
    ShowError("「" + DisplayName(project_path) + "」を保存できませんでした。以前のファイルはそのまま残っています。\n" + why);
    return false;
  };
  for (const fs::path& f : p.files) {
    std::error_code ec;
    if (fs::exists(f, ec) && !fs::is_regular_file(f, ec))
      return fail("「" + DisplayName(f) + "」はファイルではありません。");
  }
  if (!CheckSavableTexts()) return false;
  std::string why;
  if (!WriteSet(temps, platform::Durability::Flushed, why, &p.files)) return fail(why);

  // Every file is written: the previous ones step aside, the new ones take
  // their place, and any step that fails puts the previous ones back.
  std::array<bool, 4> moved_aside{}, placed{};
  auto undo = [&]() {
    for (int i = 0; i < 4; ++i) {
      std::error_code ec;
      if (placed[i]) fs::remove(p.files[i], ec);
      if (moved_aside[i]) fs::rename(backups[i], p.files[i], ec);
    }
  };
  for (int i = 0; i < 4; ++i) {
    std::error_code ec;
    if (!fs::exists(p.files[i], ec)) continue;
    fs::rename(p.files[i], backups[i], ec);
    if (ec) {
      undo();
      return fail("「" + DisplayName(p.files[i]) + "」を置き換えられません。");
    }
    moved_aside[i] = true;
  }
  for (int i = 0; i < 4; ++i) {
    std::error_code ec;
    fs::rename(temps[i], p.files[i], ec);
    if (ec) {
      undo();
      return fail("「" + DisplayName(p.files[i]) + "」を置き換えられません。");
    }
    placed[i] = true;
  }
  // The new names reach the disk before the previous files go: after a
  // power loss either the new files or the previous ones are there.
  platform::sync_folder(p.folder);
  for (const fs::path& b : backups) RemoveQuietly(b);

  Module1::Design.GroundSurface.StraightSeaSlope = Module1::Design.GroundSurface.SeaSlopeAngle;
  Module1::Design.GroundSurface.Arbitrary.SeaSlope = Module1::Design.GroundSurface.SeaSlopeAngle;
  Module1::LastDir = FolderText(p.folder);
  Module1::ProjectName = p.base;
  TakeSnapshot();
  return true;
}

bool OpenProjectFiles(const fs::path& project_path) {
  ProjectImage image = ProjectImage::FromGlobals();
  const ProjectReadResult r = ReadProjectImage(project_path, image);
  if (!r) {
    ShowError(r.message);
    return false;
  }
  ShowNotices(r.notices);

  // The factors are read after the project: converting an old factor file
  // depends on the project's ground class.
  const ProjectPaths p = PathsOf(project_path);
  const tables::ReadResult factors = basGamma::ReadPartialFactorFile(p.files[3], image.Design);
  if (factors.refused()) return false;
  if (factors.status == tables::ReadStatus::Missing) {
    // Never the previous project's factors: the template's, and the user is told.
    const tables::ReadResult t = basGamma::ReadPartialFactorFile(
        tables::TemplateFile(ProgramFolder(), basGamma::kTemplateFactorFile), image.Design);
    if (t.status == tables::ReadStatus::Missing)
      ShowError(std::string("部分係数の初期値ファイル「") + basGamma::kTemplateFactorFile + "」がありません。");
    if (t.status != tables::ReadStatus::Read) return false;
    ShowNotices({MissingFactorFileNotice(DisplayName(p.files[3]))});
  }

  SteelPileCatalog steel;
  PcPileCatalog pc;
  if (!ReadCatalogues(&project_path, steel, pc)) return false;

  image.ToGlobals();
  basNYaita::SteelPiles = std::move(steel);
  basNYaita::PcPiles = std::move(pc);
  Module1::LastDir = FolderText(p.folder);
  Module1::ProjectName = p.base;

  TakeSnapshot();
  if (Module1::ProjectFileVersion <= 2) ConvertToSiUnits(Module1::Design, basMarume::RoundingMode);
  return true;
}

bool NewProjectFiles() {
  ProjectImage image = ProjectImage::FromGlobals();
  const ProjectReadResult r = ReadProjectImage(tables::TemplateFile(ProgramFolder(), kTemplateProjectFile), image);
  if (!r) {
    ShowError(r.message);
    return false;
  }
  const tables::ReadResult factors = basGamma::ReadPartialFactorFile(
      tables::TemplateFile(ProgramFolder(), basGamma::kTemplateFactorFile), image.Design);
  if (factors.status == tables::ReadStatus::Missing)
    ShowError(std::string("部分係数の初期値ファイル「") + basGamma::kTemplateFactorFile + "」がありません。");
  if (factors.status != tables::ReadStatus::Read) return false;

  SteelPileCatalog steel;
  PcPileCatalog pc;
  if (!ReadCatalogues(nullptr, steel, pc)) return false;

  image.ToGlobals();
  basNYaita::SteelPiles = std::move(steel);
  basNYaita::PcPiles = std::move(pc);
  Module1::ProjectName = kUntitledProject;
  // The template carries a mode of its own; a new project keeps the mode
  // the program started in.
  Module1::CalMode = Module1::StartupCalMode;
  ShowNotices(r.notices);
  TakeSnapshot();
  return true;
}

bool TakeSnapshot() {
  std::string why;
  if (WriteSet({AppFile(kProjectSnapshotFile), AppFile(basNYaita::kSnapshotSteelFile),
                AppFile(basNYaita::kSnapshotPcFile), AppFile(basGamma::kSnapshotFactorFile)},
               platform::Durability::RenameOnly, why))
    return true;
  ShowError("変更の確認に使うファイルを作成できませんでした。\n" + why);
  return false;
}

bool HasSnapshot() {
  std::error_code ec;
  return fs::exists(AppFile(kProjectSnapshotFile), ec);
}

std::array<Integer, 4> CheckUnsavedChanges() {
  bool written = false;
  return CheckUnsavedChanges(written);
}

std::array<Integer, 4> CheckUnsavedChanges(bool& written) {
  const std::array<fs::path, 4> work = {AppFile(kProjectWorkFile), AppFile(basNYaita::kEditSteelFile),
                                        AppFile(basNYaita::kEditPcFile), AppFile(basGamma::kEditFactorFile)};
  std::string why;
  written = WriteSet(work, platform::Durability::RenameOnly, why);
  if (!written) return {kFilesDiffer, kFilesDiffer, kFilesDiffer, kFilesDiffer};
  return {CompareProjectFiles(work[0], AppFile(kProjectSnapshotFile)),
          CompareWorkFiles(work[1], AppFile(basNYaita::kSnapshotSteelFile)),
          CompareWorkFiles(work[2], AppFile(basNYaita::kSnapshotPcFile)),
          CompareWorkFiles(work[3], AppFile(basGamma::kSnapshotFactorFile))};
}

std::array<Integer, 3> CheckChangedSinceRun() {
  std::array<Integer, 3> result{};
  // An input that cannot be written now cannot be the input of the last run.
  if (Module2::WriteCalcInputFile(AppFile(kCalcWorkFile)))
    result[0] = CompareWorkFiles(AppFile(kCalcWorkFile), AppFile(kCalcRunFile));
  else
    result[0] = kFilesDiffer;
  const bool steel = static_cast<bool>(basNYaita::WriteUserSteelPiles(
      AppFile(basNYaita::kEditSteelFile), basNYaita::SteelPiles, platform::Durability::RenameOnly));
  const bool pc = static_cast<bool>(basNYaita::WriteUserPcPiles(AppFile(basNYaita::kEditPcFile), basNYaita::PcPiles,
                                                                platform::Durability::RenameOnly));
  result[1] = steel ? CompareWorkFiles(AppFile(basNYaita::kEditSteelFile), AppFile(basNYaita::kRunSteelFile))
                    : kFilesDiffer;
  result[2] = pc ? CompareWorkFiles(AppFile(basNYaita::kEditPcFile), AppFile(basNYaita::kRunPcFile)) : kFilesDiffer;
  return result;
}

void DeleteStaleWorkFiles() {
  for (const char* name : {kCalcWorkFile, kCalcSnapshotFile, kCalcRunFile, kProjectWorkFile, kProjectSnapshotFile})
    RemoveQuietly(AppFile(name));
}

}  // namespace Form1

}  // namespace vorenta
