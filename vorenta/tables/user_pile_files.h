#pragma once
// Files of the user-added sheet-pile sections. One text format per table,
// told apart only by the file name:
//   project companions  base name + ".KYT" (steel) / ".PCY" (PC)
//   work files          "EDT_KYT.DAT" / "EDT_PCYT.DAT"
//   snapshots           "ORG_KYT.DAT" / "ORG_PCYT.DAT"
//   last run's input    "KOUYAITA.APD" / "PCYAITA.APD" (read by NEMRAT)
// CP932 text, lines ended by CR LF: line 1 the quoted tag ("<2.00>" steel,
// "<3.00>" PC), line 2 the row count, then one row a line:
//   steel  No, "name", I, Z, 0, width, area
//   PC     No, "name", I, Z, cracking moment, width, kind, capacity 0,
//          capacity 1, area
// Only rows with UserFlag 1 and No > 0 are written, in table order.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"
#include "tables/pile_catalog.h"
#include "tables/table_messages.h"

namespace vorenta::basNYaita {

inline constexpr const char* kEditSteelFile = "EDT_KYT.DAT";
inline constexpr const char* kEditPcFile = "EDT_PCYT.DAT";
inline constexpr const char* kSnapshotSteelFile = "ORG_KYT.DAT";
inline constexpr const char* kSnapshotPcFile = "ORG_PCYT.DAT";
inline constexpr const char* kRunSteelFile = "KOUYAITA.APD";
inline constexpr const char* kRunPcFile = "PCYAITA.APD";
inline constexpr const char* kSteelCompanionExt = ".KYT";
inline constexpr const char* kPcCompanionExt = ".PCY";

// Writes the user rows of the table to `path` (a bare name is in the current
// folder), replacing the file there only when the whole file was written:
// flushed for a project's companion, not for a work file.
tables::WriteResult WriteUserSteelPiles(const std::filesystem::path& path, const SteelPileCatalog& catalog,
                                        platform::Durability durability);
tables::WriteResult WriteUserPcPiles(const std::filesystem::path& path, const PcPileCatalog& catalog,
                                     platform::Durability durability);

// The bytes those writers put in the file.
std::string UserSteelPileBytes(const SteelPileCatalog& catalog);
std::string UserPcPileBytes(const PcPileCatalog& catalog);

// The companion of a project: folder + base name + ".KYT" / ".PCY", or the
// file of that name in another letter case that the folder holds
// (platform::existing_spelling).
std::filesystem::path SteelCompanionPath(std::string_view folder, std::string_view base_name);
std::filesystem::path PcCompanionPath(std::string_view folder, std::string_view base_name);

// Appends the rows of a project companion (or of any file of this format) to
// the table as user rows. Accepted forms: the current tag; steel untagged
// (first item the count, rows without area); PC "<2.00>" (rows without
// area) and untagged (rows without kind, capacities and area); "<1.00>" as
// the tag of the untagged form. The fifth value of a steel row is not kept.
// A missing file changes nothing (Missing). A file that is damaged, whose
// count disagrees with its rows or whose rows do not fit the table is
// refused with a message and the table keeps its rows.
tables::ReadResult ReadUserSteelPileFile(const std::filesystem::path& path, SteelPileCatalog& catalog);
tables::ReadResult ReadUserPcPileFile(const std::filesystem::path& path, PcPileCatalog& catalog);
tables::ReadResult ReadUserSteelPiles(std::string_view folder, std::string_view base_name, SteelPileCatalog& catalog);
tables::ReadResult ReadUserPcPiles(std::string_view folder, std::string_view base_name, PcPileCatalog& catalog);

// The import of the table editors: the table becomes the shipped rows of
// `program_folder` followed by every row of the file (No <= 0 rows too).
// Besides the forms above it takes the old single table "kouyaita.apd" /
// "pcyaita.apd" (no tag, no count, a comma in the first line; rows No,
// "name", I, Z and a fifth value: kept as ImportValue for steel, as the
// cracking moment for PC), and a steel row's fifth value is kept as
// ImportValue. The table is replaced only when the file and the shipped
// tables were read whole and everything fits; else it keeps its rows.
tables::ReadResult ImportUserSteelPiles(const std::filesystem::path& path, const std::filesystem::path& program_folder,
                                        SteelPileCatalog& catalog);
tables::ReadResult ImportUserPcPiles(const std::filesystem::path& path, const std::filesystem::path& program_folder,
                                     PcPileCatalog& catalog);

}  // namespace vorenta::basNYaita
