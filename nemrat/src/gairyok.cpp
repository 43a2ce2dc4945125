#include "nemrat/gairyok.h"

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

// Reads the next data line with at least `values` values.
const englib::SplitLine& data_line(platform::LineReader& in, int values) {
  static englib::SplitLine line;
  line.clear();
  const int r = englib::read_record_line(in, kExternalForceFile, line);
  if (r == -1) cut_short(in);
  if (r != 0 || line.field_count < values || line.text_count != 0) mismatched(in);
  for (int k = 0; k < values; ++k)
    if (line.empty(k)) mismatched(in);
  for (int k = 0; k < line.field_count; ++k)
    if (!line.empty(k)) englib::checked_value(line.real(k), kExternalForceFile);
  return line;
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
  return section_count(in, data_line(in, 1).integer(0), capacity, table);
}

void read_diagram(platform::LineReader& in, LoadDiagram& d, int capacity, const char* table) {
  d = LoadDiagram{};
  const int n = count_line(in, capacity, table);
  for (int r = 0; r < n; ++r) {
    const auto& l = data_line(in, 4);
    const auto k = static_cast<std::size_t>(r);
    d.depth[k] = {l.real(0), l.real(1)};
    d.pressure[k] = {l.real(2), l.real(3)};
  }
  d.segment_count = n;
}

void read_segments(platform::LineReader& in, int n, std::array<ArmForce, kMaxForceSegments>& to) {
  for (int r = 0; r < n; ++r) {
    const auto& l = data_line(in, 2);
    to[static_cast<std::size_t>(r)] = {l.real(0), l.real(1)};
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
  return platform::c_atoi(line);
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
    w.seabed_layer_row = l.integer(0);
    w.work_layer_count = section_count(in, l.integer(1), kMaxWorkLayers, "受働側土層");
    w.force_segment_count = section_count(in, l.integer(2), kMaxForceSegments, "外力の分割");
  }

  // 3. Layer rows, two lines each.
  for (int r = 0; r < w.work_layer_count; ++r) {
    WorkLayerRow& row = w.work_layers[static_cast<std::size_t>(r)];
    {
      const auto& l = data_line(in, 5);
      row.level = l.real(0);
      row.thickness = l.real(1);
      row.soil_type = l.integer(2);
      row.friction_angle = l.real(3);
      row.kh_method = l.integer(4);
    }
    const auto& l = data_line(in, 9);
    row.kh_input[si] = l.real(0);
    row.n_from_cohesion[si] = l.integer(1);
    row.kh_raw[si] = l.real(2);
    row.kh_factor[si] = l.real(3);
    row.kh_design[si] = l.real(4);
    row.kh_reduced[si] = l.real(5);
    row.e0_input[si] = l.real(6);
    row.mid_cohesion[si] = l.real(7);
    row.e0[si] = l.real(8);
  }

  // 4. Force segments above the virtual seabed.
  read_segments(in, w.force_segment_count, w.force_segments);

  // 5. Resultant.
  {
    const auto& l = data_line(in, 3);
    w.force_resultant = {l.real(0), l.real(1), l.real(2)};
  }

  // 6. Virtual seabed.
  {
    const auto& l = data_line(in, 2);
    w.virtual_seabed_level[si] = l.real(0);
    w.seabed_reaction_limit[si] = l.real(1);
    if (p == 0) w.characteristic_seabed_level[si] = w.virtual_seabed_level[si];
  }

  // 7. The group that depends on the form.
  if (stage != 0) {
    w.dynamic_water_count = 0;
    if (input.wavt.still_water_pressure == 1) {
      const auto& l = data_line(in, 2);
      w.hydrostatic_resultant = {l.real(0), l.real(1)};
    }
  } else {
    if (s == 1 && input.nirt.hydrodynamic_pressure == 1 && input.joken.lwl > input.joken.design_seabed[1]) {
      w.dynamic_water_count = count_line(in, kMaxForceSegments, "動水圧の分割");
      read_segments(in, w.dynamic_water_count, w.dynamic_water_segments);
    }
    {
      const auto& l = data_line(in, 2);
      w.active_level_count = section_count(in, l.integer(0), kMaxLevelRows, "土圧強度の出力行");
      w.active_seabed_index = l.integer(1);
    }
    for (int r = 0; r < w.active_level_count; ++r) {
      const auto& l = data_line(in, 3);
      w.active_levels[static_cast<std::size_t>(r)] = {l.real(0), {l.real(1), l.real(2)}};
    }
    for (int r = 0; r < w.active_level_count; ++r) {
      const auto& l = data_line(in, 3);
      w.passive_level_values[static_cast<std::size_t>(r)] = {l.real(1), l.real(2)};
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
      f.level[static_cast<std::size_t>(r)] = l.real(0);
      f.force[static_cast<std::size_t>(r)] = l.real(1);
    }
    f.count = n;
  }

  // 10. Second diagram.
  read_diagram(in, second_diagram, kMaxSecondDiagramRows,
               stage != 0 ? "静水圧の荷重分布の区間" : "動水圧の荷重分布の区間");

  // 11. Factor flag.
  w.section_factor_flag = data_line(in, 1).integer(0);
  return 0;
}

int clear_work_layers() {
  gairyok_work.work_layers.fill(WorkLayerRow{});
  return 0;
}

}  // namespace nemrat
