#pragma once
// The project as a set of files: the project file with its three companions
// (user steel piles ".KYT", user PC piles ".PCY", partial factors ".QMG"),
// the templates of a new project, and the work files and snapshots that tell
// whether the open project has unsaved changes or has changed since the last
// calculation. The dialogs, screens and menus that call these come later;
// every message goes through the table library's message-box service.
//
// Unsaved changes are found by writing what a save would write now (the
// project file and the companions) and comparing it line by line with what
// was written at New, Open or Save. The calculation input is not used for
// this: it leaves out saved values (tide levels that are not examined, the
// Hiroi waves under Goda's formula, ...), whose edits would go unnoticed.
// The calculation input stays the measure of "changed since the last run".
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "data/design_data.h"
#include "tables/template_files.h"

namespace vorenta {

inline constexpr const char* kTemplateProjectFile = tables::kTemplateProjectFile;
inline constexpr const char* kUntitledProject = "無題";
inline constexpr const char* kProjectFileExt = ".qm3";

// Work files and snapshots, bare names in the program folder.
inline constexpr const char* kCalcWorkFile = "CAL_FILE.DAT";
inline constexpr const char* kCalcRunFile = "CAL.DAT";
inline constexpr const char* kCalcSnapshotFile = "ORG.DAT";  // no longer written; removed at start-up
inline constexpr const char* kProjectWorkFile = "EDT_QM3.DAT";
inline constexpr const char* kProjectSnapshotFile = "ORG_QM3.DAT";

// Suffix of the files a save writes before it puts them in place.
inline constexpr const char* kSaveTempSuffix = ".vks-new";

// Result of comparing two work files.
inline constexpr Integer kFilesEqual = 0;
inline constexpr Integer kFilesDiffer = 1;
inline constexpr Integer kOnlyAdoptedValuesDiffer = 2;  // "caldt" lines / the adopted depth and length

// Caption and texts of the messages of this module.
inline constexpr const char* kErrorCaption = "エラー";
inline constexpr const char* kConfirmCaption = "確認";
// Shown when a project has no partial-factor file beside it.
std::string MissingFactorFileNotice(std::string_view file_name);

namespace Form1 {

// Compares two calculation input files line by line: 0 the same lines,
// 1 a pair of lines differs that are not both "caldt" lines or the numbers
// of lines differ, 2 equal numbers of lines and only "caldt" lines differ.
// A file that cannot be read counts as different.
Integer CompareWorkFiles(const std::filesystem::path& first, const std::filesystem::path& second);

// The same for two project files, where the line of the adopted embedment
// depth and pile length takes the place of the "caldt" lines.
Integer CompareProjectFiles(const std::filesystem::path& first, const std::filesystem::path& second);

// Writes the open project to `path` alone (the companions are not written);
// the previous file stays when the write fails. False after the message.
bool WriteProjectFile(const std::filesystem::path& path);

// Reads a project file into the open project. A file that cannot be read
// whole is refused with a message and the open project stays as it was;
// after a read the conversion notices are shown in their order.
bool ReadProjectFile(const std::filesystem::path& path);

// The command that writes the typed texts into files: a save, or the
// calculation, whose input and report carry the title and the names.
enum class TextCommand { Save, Calculate };

// Texts typed by the user that go into the project's files (the title, the
// arbitrary tide name, the names of the other forces and of the user
// sheet piles) must be texts of code page 932: a character it cannot hold
// would be written as "?". The message names the first such text by the
// name the screens give it and the characters, in the words of the command
// refused; empty when every text can be written.
std::string UnsavableTextMessage(TextCommand command = TextCommand::Save);
// Shows that message and answers false, or answers true.
bool CheckSavableTexts(TextCommand command = TextCommand::Save);

// A save whose project file or a companion would replace a template of a
// new project in the program folder is refused: the message says why and
// the answer is false. True when the save may go ahead.
bool CheckSaveTarget(const std::filesystem::path& project_path);

// The project file Save As writes for a name chosen in its dialog: the name
// itself when it ends in ".qm3" (in any letter case), else the name with
// ".qm3" appended. Nothing for a name ending in the extension of a
// companion (".KYT", ".PCY", ".QMG" in any letter case): its project would
// share a name with its own companion, which on a disk that does not tell
// letter cases apart is one file.
std::optional<std::filesystem::path> ProjectFileForName(const std::filesystem::path& chosen);
// The refusal of such a name.
std::string CompanionNameRefusal(const std::filesystem::path& chosen);
// Open and the recent files: a file that is not a project, and a project
// file that is no longer there.
std::string NotAProjectMessage(const std::filesystem::path& chosen);
std::string MissingProjectMessage(const std::filesystem::path& listed);

// Save and Save As: the project file and its three companions are written
// beside each other under temporary names and put in place only when all
// four were written; on any failure the previous files stay, a message is
// shown and nothing else changes. A companion held in another letter case
// is saved over under its own name. After a save the snapshot is renewed.
bool SaveProjectFiles(const std::filesystem::path& project_path);

// Open: the project file, its factor file (the template factors and a
// notice when it has none), the shipped sheet piles and the project's user
// piles; only when all were read does the project replace the open one.
// Then the snapshot is taken, and a project of the three oldest layouts is
// converted to SI units, so that it counts as changed.
bool OpenProjectFiles(const std::filesystem::path& project_path);

// New: the templates "新規.qm3" and "新規.qmg" and the shipped sheet piles;
// the mode read at start-up is restored; the snapshot is taken.
bool NewProjectFiles();

// Writes the snapshot set into the program folder.
bool TakeSnapshot();
// True when a snapshot set exists (it does after the first New).
bool HasSnapshot();

// Results for the project file, the user steel piles, the user PC piles and
// the partial factors; the first is 2 when only the adopted embedment
// depth or pile length changed. The caller stores the screens first.
std::array<Integer, 4> CheckUnsavedChanges();
// The same; `written` is false when the work files could not be written
// (every result is then 1), so a caller can stop instead of asking.
std::array<Integer, 4> CheckUnsavedChanges(bool& written);
// Results for the calculation input, the user steel piles and the user PC
// piles against the copies of the last run; changed when any is 1.
std::array<Integer, 3> CheckChangedSinceRun();

// Removes the work files and snapshots left by an earlier run of the
// program (at start-up, before the first New).
void DeleteStaleWorkFiles();

}  // namespace Form1

}  // namespace vorenta
