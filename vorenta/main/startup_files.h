#pragma once
// The two shipped files the main window reads once at start-up: the version
// text "SYSVER.DAT" and the unit weights of water "Furyoku.dat".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorenta {

// The first item of a line by list-input rules: leading blanks skipped; a
// quoted item runs to its closing quote, any other item to the first comma
// or the end of the line, without its trailing blanks. UTF-8 in and out.
std::string FirstListItem(std::string_view line);

// The version text: the first item of the first line of `file`; nothing when
// the file cannot be read.
std::optional<std::string> ReadVersionText(const std::filesystem::path& file);

// Shown when "Furyoku.dat" is missing or not in its layout: the submerged
// unit weights would otherwise be computed with water of weight 0.
std::string BuoyancyFileMessage(const std::filesystem::path& file);

namespace Module6 {

// Makes `dir` the current folder and reads "Furyoku.dat" there into
// Module1::BuoyancyPort, BuoyancyPortClay, BuoyancyRiver, BuoyancyRiverClay:
// lines 2, 3, 5 and 6 hold a label and the value; lines 1 and 4 are
// headings. False, with the four values left as they were, when the file is
// missing or a value line does not hold a number as its second item.
bool ReadFuryokuFile(const std::filesystem::path& dir);

}  // namespace Module6

}  // namespace vorenta
