#pragma once
// Project files of the old layouts (codes 0 to 8), written line by line from
// the layouts of those versions, for the reader and command tests.
#include <string>
#include <vector>

namespace oldfiles {

// The lines of a file of `code`: the mandatory body, then the first `groups`
// optional groups (B26, B27, O1..O3, A1..A21) in their order.
std::vector<std::string> old_file(int code, int groups);
inline constexpr int kAllGroups = 26;
inline constexpr int kThroughA4 = 9;

// The lines as a CP932 file with CR LF line ends.
std::string bytes_of(const std::vector<std::string>& lines);

}  // namespace oldfiles
