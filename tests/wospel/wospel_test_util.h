#pragma once
// Set-up shared by the in-process tests of the wave report: the program-wide
// records of a run, cleared for each test, and the lines of a written file.
#include <string>
#include <vector>

#include "englib/calinput.h"
#include "englib/runinfo.h"
#include "platform/text.h"
#include "test_support.h"
#include "wospel/report.h"

namespace wospeltest {

// A fresh run: default input, the given program switch, a known stamp and
// data name, an empty case.
inline englib::CalInput& fresh_run(int program_switch) {
  englib::cal_input = englib::CalInput{};
  englib::land_layers = englib::LayerTable{};
  englib::prg_switch = program_switch;
  englib::run_info = englib::RunInfo{};
  englib::run_info.data_name = "岸壁A";
  englib::run_info.stamp = {26, 12, 17, 4, 30, 0};
  wospel::wave_case = huvrax::WaveCase{};
  wospel::design_summary = wospel::WaveDesignSummary{};
  return englib::cal_input;
}

// A file of the current folder as UTF-8 text.
inline std::string text_of(const std::string& name) {
  return platform::cp932_to_utf8(vkstest::read_bytes(name));
}

inline std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

}  // namespace wospeltest
