#include "huvrax/results_read.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "englib/frame.h"
#include "englib/recordline.h"
#include "englib/resultcheck.h"
#include "huvrax/results.h"
#include "platform/numeric.h"

namespace huvrax {
namespace {

constexpr int kWaveFileError = 6;  // wave message: "WAV_DATA.PRN" cannot be opened

// The '#' lines the writer puts into a block of case (t, s, k) with the
// formula: counts, common data, case label, formula, pressure rows, forces,
// still water, resultant. Taken from the writer itself, so the two ends
// cannot disagree on a label.
std::vector<std::string> block_labels(int formula, int tide, int state, int kind) {
  WaveCase sample;
  sample.formula = formula;
  const std::string block = format_wav_data_block(sample, tide, state, kind);
  std::vector<std::string> labels;
  std::size_t start = 0;
  while (start < block.size()) {
    std::size_t end = block.find('\n', start);
    if (end == std::string::npos) end = block.size();
    if (block[start] == '#') labels.push_back(block.substr(start, end - start));
    start = end + 1;
  }
  return labels;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A field that is one whole number of the kind asked for.
bool parse_field(std::string_view field, char kind, double& value) {
  const std::string text(trim(field));
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  if (kind == 'i') {
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < -1000000 || v > 1000000) return false;
    value = static_cast<double>(v);
    return true;
  }
  // Only plain decimal notation, as the writer's "%lf" gives.
  if (text.find_first_not_of("+-.0123456789") != std::string::npos) return false;
  value = platform::c_atof(text);
  double check = std::strtod(text.c_str(), &end);
  return *end == '\0' && std::isfinite(check);
}

}  // namespace

WaveResultReader::WaveResultReader(const std::filesystem::path& path)
    : in_(path), file_name_(path.filename().string()) {
  if (!in_.is_open()) englib::fatal_wave_error(kWaveFileError);
  // The calculator ends every line: a last line without its end was cut
  // while the file was written, however whole its numbers look.
  if (!in_.ends_with_line_end())
    englib::fatal_wave_error(-1, platform::cformat("(ERROR)-波圧計算結果ファイル(%s)が途中で終わっています(最後の行).",
                                                   file_name_.c_str()));
}

std::string WaveResultReader::next_line() {
  std::string line;
  if (!in_.next(line)) {
    englib::fatal_wave_error(-1, platform::cformat("(ERROR)-波圧計算結果ファイル(%s)が途中で終わっています(%zu行目).",
                                                   file_name_.c_str(), in_.line_number() + 1));
  }
  return line;
}

void WaveResultReader::expect_label(const std::string& expected_utf8) {
  const std::string line = next_line();
  if (line != platform::utf8_to_cp932(expected_utf8)) {
    englib::fatal_wave_error(
        -1, platform::cformat("(ERROR)-波圧計算結果ファイル(%s)の%zu行目が計算のケースと合いません.\n"
                              "期待した行: %s",
                              file_name_.c_str(), in_.line_number(), expected_utf8.c_str()));
  }
}

void WaveResultReader::read_values(const char* kinds, double* values) {
  const std::string line = next_line();
  const std::size_t n = std::string_view(kinds).size();
  auto fail = [&]() {
    englib::fatal_wave_error(-1, platform::cformat("(ERROR)-波圧計算結果ファイル(%s)の%zu行目の数値が正しくありません"
                                                   "(%zu個の数値が必要です).",
                                                   file_name_.c_str(), in_.line_number(), n));
  };
  if (line.empty() || line[0] == '#') fail();
  englib::SplitLine split;
  split.clear();
  englib::split_record_line(line, file_name_, in_.line_number(), split);
  if (split.text_count != 0 || split.field_count != static_cast<int>(n)) fail();
  for (std::size_t i = 0; i < n; ++i) {
    const std::string_view field = split.field(static_cast<int>(i));
    if (!parse_field(field, kinds[i], values[i])) fail();
    // A number no wave on a wall gives is a damaged file: it ends the
    // program here rather than on a page.
    if (kinds[i] != 'i')
      englib::checked_size(values[i], kinds[i] == 'l' ? englib::kMaxResultLength : englib::kMaxResultValue,
                           "波圧計算結果ファイル", file_name_, in_.line_number(), field);
  }
}

void WaveResultReader::read_block(int formula, int tide, int state, int kind, WaveCase& c) {
  const std::vector<std::string> labels = block_labels(formula, tide, state, kind);
  double v[8] = {};
  c.formula = formula;

  expect_label(labels.at(0));
  read_values("iiiii", v);
  const std::size_t counts_line = in_.line_number();
  c.pressure_row_count = static_cast<int>(v[0]);
  c.force_count = static_cast<int>(v[1]);
  c.crest_row = static_cast<int>(v[2]);
  c.lower_row = static_cast<int>(v[3]);
  c.first_pressure_row = static_cast<int>(v[4]);
  const int rows = c.pressure_row_count;
  if (rows < 0 || rows + 1 > kMaxPressureRows || c.force_count < 0 || c.force_count > kMaxForcePieces ||
      c.crest_row < -1 || c.crest_row > rows || c.lower_row < -1 || c.lower_row > rows ||
      c.first_pressure_row > rows) {
    englib::fatal_wave_error(
        -1, platform::cformat("(ERROR)-波圧計算結果ファイル(%s)の%zu行目の個数が範囲を超えています"
                              "(波圧の行は%d行まで、水平力は%d個まで).",
                              file_name_.c_str(), counts_line, kMaxPressureRows, kMaxForcePieces));
  }

  expect_label(labels.at(1));
  WaveCommonData& d = c.common;
  read_values("lllll", v);
  d.design_wave_height = v[0];
  d.significant_wave_height = v[1];
  d.tide_level = v[2];
  d.depth_h = v[3];
  d.depth_h_prime = v[4];
  read_values("ldlddi", v);
  d.depth_d = v[0];
  d.incident_angle = v[1];
  d.wave_length = v[2];
  d.water_unit_weight = v[3];
  d.wave_factor = v[4];
  // A flag: the case works with the factor (1) or without it (0).
  d.factored = englib::checked_whole(std::to_string(static_cast<long long>(v[5])), 0, 1, "波圧計算結果ファイル",
                                     file_name_, in_.line_number());

  expect_label(labels.at(2));

  expect_label(labels.at(3));
  if (formula == kFormulaGoda) {
    GodaCoefficients& g = c.goda;
    read_values("llddd", v);
    g.hb = v[0];
    g.eta_star = v[1];
    g.p1 = v[2];
    g.p2 = v[3];
    g.p3 = v[4];
    read_values("ddddid", v);
    g.alpha1 = v[0];
    g.alpha2_first = v[1];
    g.alpha2_second = v[2];
    g.alpha2 = v[3];
    g.alpha2_choice = static_cast<int>(v[4]);
    g.alpha3 = v[5];
  } else {
    KurodaCoefficients& k = c.kuroda;
    read_values("iil", v);
    k.breaking_wave = static_cast<int>(v[0]);
    k.oblique_incidence = static_cast<int>(v[1]);
    k.formula_depth = v[2];
    read_values("dddl", v);
    k.hiroi_pressure = v[0];
    k.standing_p1 = v[1];
    k.standing_p2 = v[2];
    k.mean_level_rise = v[3];
  }

  expect_label(labels.at(4));
  for (int r = 0; r <= rows; ++r) {
    WavePressureRow& w = c.rows[static_cast<std::size_t>(r)];
    read_values("illdddd", v);
    w.row_flag = static_cast<int>(v[0]);
    w.level = v[1];
    w.thickness = v[2];
    w.p_top = v[3];
    w.p_bottom = v[4];
    w.fp_top = v[5];
    w.fp_bottom = v[6];
  }

  expect_label(labels.at(5));
  for (int p = 0; p < c.force_count; ++p) {
    WaveForce& f = c.forces[static_cast<std::size_t>(p)];
    read_values("idll", v);
    f.shape = static_cast<int>(v[0]);
    f.centroid_x = v[1];
    f.centroid_level = v[2];
    f.arm = v[3];
    read_values("ddldd", v);
    f.width = v[0];
    f.factored_width = v[1];
    f.height = v[2];
    f.force = v[3];
    f.moment = v[4];
  }

  expect_label(labels.at(6));
  HydrostaticPressure& h = c.hydrostatic;
  read_values("dlldddld", v);
  h.centroid_x = v[0];
  h.centroid_level = v[1];
  h.arm = v[2];
  h.pressure = v[3];
  h.factored_pressure = v[4];
  h.height = v[5];
  h.force = v[6];
  h.moment = v[7];

  expect_label(labels.at(7));
  WaveResultant& res = c.resultant;
  read_values("ddldd", v);
  res.total_force = v[0];
  res.total_moment = v[1];
  res.action_height = v[2];
  res.wave_force = v[3];
  res.wave_moment = v[4];
}

void WaveResultReader::expect_end() {
  std::string line;
  while (in_.next(line)) {
    if (!trim(line).empty()) {
      englib::fatal_wave_error(
          -1, platform::cformat("(ERROR)-波圧計算結果ファイル(%s)の%zu行目以降に、検討するケースにない結果があります.",
                                file_name_.c_str(), in_.line_number()));
    }
  }
}

}  // namespace huvrax
