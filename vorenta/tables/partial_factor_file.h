#pragma once
// The partial-factor file of a project (base name + ".QMG", the template
// "新規.qmg", the work file "EDT_GMMA.DAT", the snapshot "ORG_GMMA.DAT" and
// the files the factor editor exports and imports).
//
// CP932 text, lines ended by CR LF, 19 lines:
//   1       the quoted tag "<2.00>"
//   2..8    PartialFactors rows 0..6: columns 0, 1, 2
//   9       PartialFactors row 7: its single value
//   10..12  PartialFactors rows 8..10: columns 0, 1, 2
//   13..16  ConstructionPartialFactors [0..3], one a line
//   17, 18  CombinedStressFactors [0], [1]
//   19      CombinedStressFactors [2], [3]
// Column 3 of PartialFactors and CombinedStressFactors [4] are not in the
// file. Files of version 1 kept the permanent-state factors in column 0 only;
// they are converted on reading. Files of version 3 and later are refused.
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "data/design_data.h"
#include "platform/text.h"
#include "tables/table_messages.h"

namespace vorenta::basGamma {

inline constexpr const char* kFactorTag = "<2.00>";
inline constexpr const char* kEditFactorFile = "EDT_GMMA.DAT";
inline constexpr const char* kSnapshotFactorFile = "ORG_GMMA.DAT";
inline constexpr const char* kTemplateFactorFile = "新規.qmg";
inline constexpr const char* kFactorCompanionExt = ".QMG";

// Shown when a file of a later version is refused (caption "エラー"). The
// command that read it ends; the program goes on.
std::string LaterVersionMessage(const std::filesystem::path& path);
// Shown after a file of an earlier version was read and converted (caption
// "確認", warning icon).
inline constexpr const char* kConvertedNotice =
    "以前の部分係数データを応力度用部分係数に設定しました。部分係数の確認／修正を行ってください。";
inline constexpr const char* kConvertedCaption = "確認";

// Reads the file into the three tables; the values the file holds are
// replaced, column 3 and CombinedStressFactors [4] keep theirs. A file of
// version below 2 is converted: with ground class 0 (sandy ground) column 0
// of the ten three-column rows is copied into column 1; column 0 becomes 1.
// Missing file: nothing changes (Missing). A damaged file or one of version
// 3 or later is refused with a message and nothing changes (Refused).
tables::ReadResult ReadPartialFactorFile(const std::filesystem::path& path, PartialFactorTable& factors,
                                         std::array<double, 4>& construction, std::array<double, 5>& combined,
                                         Integer ground_class);
// The same into the design model, with its ground class.
tables::ReadResult ReadPartialFactorFile(const std::filesystem::path& path, DesignData& data);

// Creates or replaces the file; a failure leaves the old file as it was.
// A file the engineer keeps (a project's companion, an export) is flushed,
// a work file is not.
tables::WriteResult WritePartialFactorFile(const std::filesystem::path& path, const PartialFactorTable& factors,
                                           const std::array<double, 4>& construction,
                                           const std::array<double, 5>& combined, platform::Durability durability);
tables::WriteResult WritePartialFactorFile(const std::filesystem::path& path, const DesignData& data,
                                           platform::Durability durability);

// The bytes the writer puts in the file; nullopt when a value is not finite.
std::optional<std::string> PartialFactorBytes(const PartialFactorTable& factors,
                                              const std::array<double, 4>& construction,
                                              const std::array<double, 5>& combined);

}  // namespace vorenta::basGamma
