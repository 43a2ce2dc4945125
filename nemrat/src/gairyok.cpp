#include "nemrat/gairyok.h"

#include <climits>
#include <cmath>
#include <string>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "englib/recordline.h"
#include "englib/resultcheck.h"
#include "englib/textutil.h"
#include "nemrat/runstate.h"
#include "platform/numeric.h"

namespace nemrat {

GairyokWork gairyok_work;

namespace {

constexpr int kGairyokError = 70;

constexpr const char* kExternalForceKind = "外力計算結果ファイル";

[[noreturn]] void cut_short(const platform::LineReader& in) {
  englib::result_file_ends_before(kExternalForceKind, kExternalForceFile, in.line_number() + 1);
}

[[noreturn]] void mismatched(const platform::LineReader& in) {
  englib::result_file_line_mismatch(kExternalForceKind, kExternalForceFile, in.line_number());
}

// Reads the next data line with at least `values` values, each a number.
const englib::SplitLine& data_line(platform::LineReader& in, int values) {
  static englib::SplitLine line;
  line.clear();
  const int r = englib::read_record_line(in, kExternalForceFile, line);
  if (r == -1) cut_short(in);
  if (r != 0 || line.field_count < values || line.text_count != 0) mismatched(in);
  for (int k = 0; k < values; ++k)
    if (line.empty(k)) mismatched(in);
  for (int k = 0; k < line.field_count; ++k)
    if (!line.empty(k)) englib::checked_value(line.real(k), kExternalForceFile, HUGE_VAL);
  return line;
}

// Field k of the line just read as a value no wall exceeds (a force,
// moment, pressure, coefficient, angle).
double value(const platform::LineReader& in, const englib::SplitLine& l, int k) {
  return englib::checked_size(l.real(k), englib::kMaxResultValue, kExternalForceKind, kExternalForceFile,
                              in.line_number(), l.field(k));
}

// Field k of the line just read as a level, a depth or a length (m): the
// embedment methods count their steps over such lengths, so one beyond any
// wall ends the program here, naming the line and the value.
double metres(const platform::LineReader& in, const englib::SplitLine& l, int k) {
  return englib::checked_size(l.real(k), englib::kMaxResultLength, kExternalForceKind, kExternalForceFile,
                              in.line_number(), l.field(k));
}

// Field k of the line just read as the whole number the writer prints
// there, within [low, high].
int whole(const platform::LineReader& in, const englib::SplitLine& l, int k, long long low = INT_MIN,
          long long high = INT_MAX) {
  return englib::checked_whole(l.field(k), low, high, kExternalForceKind, kExternalForceFile, in.line_number());
}

// A count of the line just read: a negative one belongs to no case; one
// beyond the table that holds the rows names that table.
int section_count(const platform::LineReader& in, int n, int capacity, const char* table) {
  if (n < 0) mismatched(in);
  if (n > capacity)
    englib::fatal_error(-1, platform::cformat("(ERROR)-外力計算結果ファイル(%s)の%zu行目の%sの数が上限(%d件)を超えています.",
                                              kExternalForceFile, in.line_number(), table, capacity));
  return n;
}

int count_line(platform::LineReader& in, int capacity, const char* table) {
  const auto& l = data_line(in, 1);
  return section_count(in, whole(in, l, 0), capacity, table);
}

void read_diagram(platform::LineReader& in, LoadDiagram& d, int capacity, const char* table) {
  d = LoadDiagram{};
  const int n = count_line(in, capacity, table);
  for (int r = 0; r < n; ++r) {
    const auto& l = data_line(in, 4);
    const auto k = static_cast<std::size_t>(r);
    d.depth[k] = {metres(in, l, 0), metres(in, l, 1)};
    d.pressure[k] = {value(in, l, 2), value(in, l, 3)};
  }
  d.segment_count = n;
}

void read_segments(platform::LineReader& in, int n, std::array<ArmForce, kMaxForceSegments>& to) {
  for (int r = 0; r < n; ++r) {
    const auto& l = data_line(in, 2);
    to[static_cast<std::size_t>(r)] = {metres(in, l, 0), value(in, l, 1)};
  }
}

}  // namespace

GairyokFile::GairyokFile() : in_(kExternalForceFile) {}

void check_gairyok_end(GairyokFile& file) {
  std::string line;
  while (file.reader().next(line))
    if (line.find_first_not_of(" \t\r") != std::string::npos) englib::result_file_mismatch(kExternalForceFile);
}

int read_gairyok_stage() {
  GairyokFile file;
  if (!file.is_open()) englib::fatal_error(kGairyokError);
  std::string line;
  if (!file.reader().next(line)) cut_short(file.reader());
  if (line.size() > 79) line.resize(79);
  englib::strip_newline(line);
  // 0 from the earth-pressure calculator, 1 or 2 from the wave calculator;
  // the stage names the files of the run and the pages.
  return englib::checked_whole(line, 0, 2, kExternalForceKind, kExternalForceFile, 1);
}

int skip_gairyok_stage_line(GairyokFile& file) {
  if (!file.is_open()) englib::fatal_error(kGairyokError);
  std::string line;
  if (!file.reader().next(line)) cut_short(file.reader());
  return 0;
}

int read_gairyok_section(GairyokFile& file, LoadDiagram& first_diagram, LoadDiagram& second_diagram,
                         int s, int p) {
  platform::LineReader& in = file.reader();
  GairyokWork& w = gairyok_work;
  const englib::CalInput& input = englib::cal_input;
  const auto si = static_cast<std::size_t>(s);

  // 1. The heading: a remark, not interpreted; anything else means the
  // sections are out of step with the cases.
  std::string heading;
  if (!in.next(heading)) cut_short(in);
  if (heading.empty() || heading[0] != '#') mismatched(in);

  // 2. Counts.
  {
    const auto& l = data_line(in, 3);
    w.work_layer_count = section_count(in, whole(in, l, 1), kMaxWorkLayers, "受働側土層");
    // One of the rows, or the row above the first (a virtual seabed above
    // every row): what the writers give. The methods refuse those they
    // cannot start from, naming the ground.
    w.seabed_layer_row = whole(in, l, 0, -1, w.work_layer_count - 1);
    w.force_segment_count = section_count(in, whole(in, l, 2), kMaxForceSegments, "外力の分割");
  }

  // 3. Layer rows, two lines each.
  for (int r = 0; r < w.work_layer_count; ++r) {
    WorkLayerRow& row = w.work_layers[static_cast<std::size_t>(r)];
    {
      const auto& l = data_line(in, 5);
      row.level = metres(in, l, 0);
      row.thickness = metres(in, l, 1);
      row.soil_type = whole(in, l, 2);
      row.friction_angle = value(in, l, 3);
      row.kh_method = whole(in, l, 4);
    }
    const auto& l = data_line(in, 9);
    row.kh_input[si] = value(in, l, 0);
    row.n_from_cohesion[si] = whole(in, l, 1);
    row.kh_raw[si] = value(in, l, 2);
    row.kh_factor[si] = value(in, l, 3);
    row.kh_design[si] = value(in, l, 4);
    row.kh_reduced[si] = value(in, l, 5);
    row.e0_input[si] = value(in, l, 6);
    row.mid_cohesion[si] = value(in, l, 7);
    row.e0[si] = value(in, l, 8);
  }

  // 4. Force segments above the virtual seabed.
  read_segments(in, w.force_segment_count, w.force_segments);

  // 5. Resultant.
  {
    const auto& l = data_line(in, 3);
    w.force_resultant = {value(in, l, 0), value(in, l, 1), metres(in, l, 2)};
  }

  // 6. Virtual seabed.
  {
    const auto& l = data_line(in, 2);
    w.virtual_seabed_level[si] = metres(in, l, 0);
    w.seabed_reaction_limit[si] = value(in, l, 1);
    if (p == 0) w.characteristic_seabed_level[si] = w.virtual_seabed_level[si];
  }

  // 7. The group that depends on the form.
  if (stage != 0) {
    w.dynamic_water_count = 0;
    if (input.wavt.still_water_pressure == 1) {
      const auto& l = data_line(in, 2);
      w.hydrostatic_resultant = {metres(in, l, 0), value(in, l, 1)};
    }
  } else {
    if (s == 1 && input.nirt.hydrodynamic_pressure == 1 && input.joken.lwl > input.joken.design_seabed[1]) {
      w.dynamic_water_count = count_line(in, kMaxForceSegments, "動水圧の分割");
      read_segments(in, w.dynamic_water_count, w.dynamic_water_segments);
    }
    {
      const auto& l = data_line(in, 2);
      w.active_level_count = section_count(in, whole(in, l, 0), kMaxLevelRows, "土圧強度の出力行");
      w.active_seabed_index = whole(in, l, 1, 0, w.active_level_count);
    }
    for (int r = 0; r < w.active_level_count; ++r) {
      const auto& l = data_line(in, 3);
      w.active_levels[static_cast<std::size_t>(r)] = {metres(in, l, 0), {value(in, l, 1), value(in, l, 2)}};
    }
    for (int r = 0; r < w.active_level_count; ++r) {
      const auto& l = data_line(in, 3);
      metres(in, l, 0);
      w.passive_level_values[static_cast<std::size_t>(r)] = {value(in, l, 1), value(in, l, 2)};
    }
  }

  // 8. First diagram.
  read_diagram(in, first_diagram, kMaxFirstDiagramRows,
               stage != 0 ? "波圧の荷重分布の区間" : "外力の荷重分布の区間");

  // 9. Other forces.
  {
    OtherForceList& f = w.other_forces;
    const double ref = f.reference_level;
    f = OtherForceList{};
    f.reference_level = ref;
    const int n = count_line(in, kMaxOtherForces, "その他の外力");
    for (int r = 0; r < n; ++r) {
      const auto& l = data_line(in, 2);
      f.level[static_cast<std::size_t>(r)] = metres(in, l, 0);
      f.force[static_cast<std::size_t>(r)] = value(in, l, 1);
    }
    f.count = n;
  }

  // 10. Second diagram.
  read_diagram(in, second_diagram, kMaxSecondDiagramRows,
               stage != 0 ? "静水圧の荷重分布の区間" : "動水圧の荷重分布の区間");

  // 11. Factor flag.
  {
    const auto& l = data_line(in, 1);
    w.section_factor_flag = whole(in, l, 0, 0, 1);
  }
  return 0;
}

int clear_work_layers() {
  gairyok_work.work_layers.fill(WorkLayerRow{});
  return 0;
}

}  // namespace nemrat
