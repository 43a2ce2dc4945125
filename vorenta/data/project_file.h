#pragma once
// The project file "*.qm3" (and the older "*.qm2"): the whole design model
// except the partial factors, the sheet-pile tables and a few screen-only
// values. The current layout begins with the tag "<11>"; files of the
// earlier layouts (no tag, "<1.01>", "<1.02>", "<2.00>", "<2.01>", "<5>" to
// "<8>", "<10>") are read and brought to the current meaning, and the three
// oldest are converted to SI units by the Open command. Saving always
// writes the current layout.
//
// A read never half-loads: the file is parsed into a copy of the open
// project (so whatever the file does not hold keeps its value), every count
// and index is checked, and only a complete, valid read replaces the open
// project.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/design_data.h"
#include "data/project_text.h"

namespace vorenta {

inline constexpr const char* kProjectTag = "<11>";
// Lines of a project file whose tables and depth lists are all empty (the
// last of them the number of ground points entered).
inline constexpr std::size_t kProjectFixedLines = 382;
// 0-based line of the adopted embedment depth and pile length: the only
// project line that a change after a calculation touches.
inline constexpr std::size_t kAdoptedValuesLine = 222;

// Notices of the conversion of old projects (caption "確認", warning icon,
// OK), in the order they are shown.
inline constexpr const char* kNoticeCaption = "確認";
inline constexpr const char* kRiverModeNotice = "本データは、河川モードのデータです。モードを切り替えました。";
inline constexpr const char* kSeismicInputNotice = "設計震度は直接入力のみ可能です。特性値を設定してください。";
inline constexpr const char* kApparentSeismicNotice =
    "見かけの震度式は、荒井・横井の提案式のみ設定可能です。設定を変更しました。";

// Everything a project read replaces: the design model and the program-wide
// values the file sets.
struct ProjectImage {
  DesignData Design;
  std::string ProjectTitle;
  Integer CalMode = 0;
  Integer ProjectFileVersion = 0;
  Integer RoundingMode = 0;
  Integer LastMaterialOption = 0;

  // The open project as it stands (Module1 and basMarume).
  static ProjectImage FromGlobals();
  // Makes this the open project.
  void ToGlobals() const;
};

struct ProjectReadResult {
  bool ok = false;
  std::string message;               // why the file was refused (UTF-8), empty when read
  std::vector<std::string> notices;  // conversion notices, in order, to show after a read
  explicit operator bool() const { return ok; }
};

namespace Form1 {

// The version code of a first item (blanks at both ends removed): 11, 10,
// 8 .. 5 for "<11>" .. "<5>", 4 "<2.01>", 3 "<2.00>", 2 "<1.02>", 1 "<1.01>",
// 0 anything else (the first item is then the title itself).
Integer ProjectVersionOfTag(std::string_view first_item);
// True for a first item that is the tag of a layout later than this
// program's: "<" and ">" around a version number above 11 ("<12>",
// "<11.5>"). Such a file is refused rather than read as an untagged one.
bool IsLaterVersionTag(std::string_view first_item);

// The bytes of the project file of the model (current layout, CP932, CR LF).
// Refreshes the two sea-slope copies of the model from SeaSlopeAngle, the
// only change a save makes to the model. Throws std::invalid_argument for a
// value that is not finite.
std::string BuildProjectFile(DesignData& data, std::string_view title, Integer cal_mode);

// Reads the bytes of a project file of any layout into `image`, which holds
// the open project when called. On failure `image` is left in an undefined
// state and the result says why; the caller discards it.
ProjectReadResult ParseProjectFile(std::string_view bytes, ProjectImage& image);

// The same from a file; a file that cannot be opened is refused too.
ProjectReadResult ReadProjectImage(const std::filesystem::path& path, ProjectImage& image);

// The message the user sees when a project file is refused.
std::string ProjectRefusalMessage(const std::filesystem::path& path, std::string_view why);

// Old layouts, codes 0 to 8 (used by ParseProjectFile; exposed for tests).
void ReadOldProjectBody(ProjectTextReader& in, ProjectImage& image);
void ReadOldProjectOptions(ProjectTextReader& in, ProjectImage& image);
void ReadOldProjectAdditions(ProjectTextReader& in, ProjectImage& image);
// Codes below 7: river mode, design standard, seismic rules and yield
// stresses that those versions allowed and this one does not; appends the
// notices shown for them.
void ConvertOldProjectData(ProjectImage& image, std::vector<std::string>& notices);
// Codes 0 to 9: the wave correction factors and the rounding unit of the
// pile length that those versions lack.
void SetDefaultsForOldProject(ProjectImage& image);

// Converts a project of codes 0, 1, 2 from gravitational to SI units (forces,
// unit weights, surcharges, the modulus, subgrade constants) under the
// rounding rule `rounding`. Not idempotent: the Open command runs it once,
// after the snapshot, so the converted project counts as changed.
void ConvertToSiUnits(DesignData& data, Integer rounding);

}  // namespace Form1

}  // namespace vorenta
