#pragma once
// Runs a written figure through the figure checker pzk2svg, as the STIBOR
// tests do: the figure must keep the figure format and stay on its page.
#include <filesystem>
#include <string>

#include "test_support.h"

namespace wospeltest {

// What the checker reports about `file` (exit code and messages); empty
// when it finds nothing, not even a note.
inline std::string figure_checker_report(const std::string& file) {
  const std::filesystem::path checker = PZK2SVG_PATH;
  if (!std::filesystem::exists(checker)) return "build the pzk2svg target";
  const std::string svg = file + ".svg";
  const auto r = vkstest::run_capture(checker, {file, svg});
  std::filesystem::remove(svg);
  if (r.exit_code == 0 && r.err.empty()) return "";
  return "exit " + std::to_string(r.exit_code) + "\n" + r.err;
}

}  // namespace wospeltest
