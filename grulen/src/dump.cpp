#include "grulen/dump.h"

#include <bit>
#include <cstring>
#include <type_traits>
#include <vector>

#include "englib/filenames.h"
#include "englib/frame.h"
#include "englib/resultcheck.h"
#include "grulen/guard.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace grulen {

static_assert(std::endian::native == std::endian::little, "the dumps are little-endian memory images");

namespace {

constexpr const char* kPrintFileError = "(ERROR)-部分係数印刷用ファイルがオープンできません.";

// Walks the blocks of a dump in their order; the writer and the reader use
// the same walk, so they cannot disagree on the order.
template <typename Io>
void walk_dump(int situation, DumpTables& d, Io& io) {
  CaseTables& t = d.tables;
  PassTables& p = d.pass;
  CaseRows& r = t.rows;
  io.block(t.surface_profile.points);
  io.block(t.active_layer_rows.rows);
  io.block(t.passive_layer_rows.rows);
  io.block(t.active_layer_pressures);
  io.block(t.passive_layer_pressures);
  io.block(r.active_seabed_level_index);
  io.block(r.passive_seabed_level_index);
  io.rows(p.active_table, "主働側土圧強度表の行");
  io.rows(p.passive_table, "受働側土圧強度表の行");
  io.rows(p.active_list, "主働側土圧強度の出力行");
  io.rows(p.passive_list, "受働側土圧強度の出力行");
  io.rows(p.net_list, "差引き土圧強度の出力行");
  io.block(p.earth_pieces);
  io.block(p.water_pieces);
  io.block(p.other_forces);
  if (situation == 1) {
    io.block(d.areas.land_layers);
    io.block(d.areas.sea_layers);
    io.block(d.areas.land_table);
    io.block(d.areas.sea_table);
    io.block(d.land_seismic);
    io.block(d.sea_seismic);
  }
  io.block(r.virtual_seabed_candidate_count);
  io.block(r.active_dl_row);
  io.block(r.residual_water_row);
  io.block(r.superstructure_top_row);
  io.block(r.ground_top_row);
  io.block(r.passive_dl_row);
  io.block(r.passive_water_row);
  io.block(r.active_vs_row);
  io.block(r.passive_vs_row);
  io.block(t.active_layer_rows.count);
  io.block(t.passive_layer_rows.count);
  io.block(t.surface_profile.count);
  io.block(p.earth_piece_count);
  io.block(p.totals);
  io.block(p.water_totals);
  io.block(p.seabed);
  io.block(p.water);
}

struct DumpWriter {
  std::string out;
  template <typename T> void block(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  // The count and every row a table or list can hold.
  template <typename Table> void rows(const Table& t, const char* what) {
    require_capacity(t.count, Table::kCapacity, what);
    block(t.count);
    block(t.rows);
  }
};

struct DumpReader {
  const std::string& in;
  std::size_t at = 0;
  template <typename T> void block(T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(&v, in.data() + at, sizeof v);
    at += sizeof v;
  }
  template <typename Table> void rows(Table& t, const char*) {
    block(t.count);
    block(t.rows);
  }
};

// Every double of a block made of doubles only.
template <typename T>
void check_doubles(const T& v, const std::string& name) {
  static_assert(sizeof(T) % sizeof(double) == 0);
  double d[sizeof(T) / sizeof(double)];
  std::memcpy(d, &v, sizeof v);
  englib::check_values(d, sizeof(T) / sizeof(double), name);
}

template <typename Table>
int checked_rows(const Table& t, const std::string& name, const char* what) {
  const int n = englib::checked_count(t.count, 0, Table::kCapacity, name, what);
  for (int i = 0; i < n; ++i) check_doubles(t.rows[static_cast<std::size_t>(i)], name);
  return n;
}

// An angle of the layer rows (radians): at most a full turn. The report
// turns the wedge angles into whole degrees, minutes and seconds.
constexpr double kFullTurn = 2.0 * 3.141592653589793;

// The values of the layer rows the report prints and draws: levels and
// lengths, angles, and the rest, each within what a wall can have.
void check_layer_row(const ActiveLayerRow& r, const std::string& name) {
  using englib::checked_value;
  using englib::kMaxResultLength;
  for (double v : {r.level, r.thickness, r.wedge_width[0], r.wedge_width[1], r.surface_hit_x[0], r.surface_hit_x[1],
                   r.surface_hit_level[0], r.surface_hit_level[1], r.zero_level})
    checked_value(v, name, kMaxResultLength);
  englib::check_values(r.embankment_point_x.data(), r.embankment_point_x.size(), name, kMaxResultLength);
  englib::check_values(r.embankment_point_level.data(), r.embankment_point_level.size(), name, kMaxResultLength);
  for (double v : {r.ground_slope, r.friction_angle, r.wall_friction[0], r.wall_friction[1], r.wall_angle,
                   r.collapse_angle_top, r.collapse_angle_bottom, r.layer_wedge_angle, r.seismic_angle[0],
                   r.seismic_angle[1], r.dl_seismic_angle[0], r.dl_seismic_angle[1]})
    checked_value(v, name, kFullTurn);
  englib::check_values(r.wedge_angle.data(), r.wedge_angle.size(), name, kFullTurn);
  for (double v : {r.unit_weight, r.saturated_weight, r.overburden[0], r.overburden[1], r.dl_overburden[0],
                   r.dl_overburden[1], r.seismic_coefficient[0], r.seismic_coefficient[1],
                   r.dl_seismic_coefficient[0], r.dl_seismic_coefficient[1], r.cohesion[0], r.cohesion[1],
                   r.dl_cohesion[0], r.dl_cohesion[1], r.surcharge_load[0], r.surcharge_load[1],
                   r.embankment_weight[0], r.embankment_weight[1], r.surcharge[0], r.surcharge[1],
                   r.slurry_unit_weight})
    checked_value(v, name);
}

void check_layer_row(const PassiveLayerRow& r, const std::string& name) {
  using englib::checked_value;
  for (double v : {r.level, r.thickness}) checked_value(v, name, englib::kMaxResultLength);
  for (double v : {r.ground_slope, r.friction_angle, r.wall_friction[0], r.wall_friction[1], r.wall_angle,
                   r.collapse_angle_top, r.collapse_angle_bottom, r.seismic_angle[0], r.seismic_angle[1]})
    checked_value(v, name, kFullTurn);
  for (double v : {r.unit_weight, r.saturated_weight, r.overburden[0], r.overburden[1], r.seismic_coefficient[0],
                   r.seismic_coefficient[1], r.surcharge[0], r.surcharge[1], r.cohesion[0], r.cohesion[1],
                   r.kh_input, r.kh_raw, r.kh_factor, r.kh_design, r.kh_reduced, r.e0_input, r.mid_cohesion, r.e0,
                   r.slurry_unit_weight})
    checked_value(v, name);
}

// The counts and row indices the report builder walks its tables with, and
// the values it prints from them: a dump that no run of the calculator
// could have written is refused before any page is built from it.
void validate_dump(int situation, const DumpTables& d, const std::string& name) {
  using englib::checked_count;
  const CaseTables& t = d.tables;
  const PassTables& p = d.pass;
  const CaseRows& r = t.rows;
  const int land = checked_count(t.active_layer_rows.count, 0, kMaxRows, name, "主働側土層の数");
  const int sea = checked_count(t.passive_layer_rows.count, 0, kMaxRows, name, "受働側土層の数");
  for (int i = 0; i < land; ++i) check_layer_row(t.active_layer_rows.rows[static_cast<std::size_t>(i)], name);
  for (int i = 0; i < sea; ++i) check_layer_row(t.passive_layer_rows.rows[static_cast<std::size_t>(i)], name);
  for (int i = 0; i < land; ++i) check_doubles(t.active_layer_pressures[static_cast<std::size_t>(i)], name);
  for (int i = 0; i < sea; ++i) check_doubles(t.passive_layer_pressures[static_cast<std::size_t>(i)], name);
  checked_count(t.surface_profile.count, 0, kMaxProfilePoints, name, "地表面の点の数");
  // A row index is -1 when there is no such row, else a row of its table.
  for (int i : {r.active_dl_row, r.residual_water_row, r.superstructure_top_row, r.ground_top_row})
    checked_count(i, -1, land, name, "主働側土層の行");
  for (int i : {r.passive_dl_row, r.passive_water_row}) checked_count(i, -1, sea, name, "受働側土層の行");
  checked_count(r.virtual_seabed_candidate_count, 0, kMaxCandidates, name, "仮想海底面の候補の数");
  const int active = checked_rows(p.active_table, name, "主働側土圧強度表の行数");
  const int passive = checked_rows(p.passive_table, name, "受働側土圧強度表の行数");
  // The virtual seabed's rows are rows of the pressure tables, which hold the
  // levels of both sides: with many layers on one side they lie beyond the
  // other side's layer count.
  for (int i : r.active_vs_row) checked_count(i, -1, active - 1, name, "主働側土圧強度表の仮想海底面の行");
  for (int i : r.passive_vs_row) checked_count(i, -1, passive - 1, name, "受働側土圧強度表の仮想海底面の行");
  checked_rows(p.active_list, name, "主働側の位置の数");
  checked_rows(p.passive_list, name, "受働側の位置の数");
  checked_rows(p.net_list, name, "差し引きの位置の数");
  // The seabed rows of the pressure tables; the count itself when DL is not
  // a row of the table.
  checked_count(r.active_seabed_level_index, -1, active, name, "海底面の位置");
  checked_count(r.passive_seabed_level_index, -1, passive, name, "海底面の位置");
  const auto check_pieces = [&](const std::array<ForceSegment, kMaxForcePieces>& pieces, int n) {
    for (int i = 0; i < n; ++i) {
      const ForceSegment& f = pieces[static_cast<std::size_t>(i)];
      for (double v : {f.centroid_x, f.centroid_level, f.arm, f.width, f.height, f.force, f.moment})
        englib::checked_value(v, name);
    }
  };
  // The earth pieces of this pass are counted under its situation; the
  // dynamic water pieces (two per step of the pressure at most) under the
  // dynamic water table.
  for (int n : p.earth_piece_count) checked_count(n, 0, kMaxForcePieces, name, "外力の区間の数");
  check_pieces(p.earth_pieces, p.earth_piece_count[situation == 1 ? 1 : 0]);
  const DynamicWaterTable& w = p.water;
  check_pieces(p.water_pieces, checked_count(w.segment_count, 0, kMaxForcePieces, name, "動水圧の区間の数"));
  for (const OtherForce& f : p.other_forces) check_doubles(f, name);
  check_doubles(p.totals, name);
  check_doubles(p.water_totals, name);
  englib::check_values(p.seabed.candidate_level.data(), kMaxCandidates, name);
  for (const Pair* v : {&p.seabed.level, &p.seabed.active_at_level, &p.seabed.passive_at_level,
                        &p.seabed.upper_level, &p.seabed.lower_level, &p.seabed.active_upper,
                        &p.seabed.active_lower, &p.seabed.passive_upper, &p.seabed.passive_lower})
    englib::check_values(v->data(), v->size(), name);
  const int points = checked_count(w.point_count, 0, kMaxWaterPoints, name, "動水圧の点の数");
  for (double v : {w.force, w.arm, w.moment, w.force_above, w.arm_above, w.moment_above, w.seabed_pressure,
                   w.step, w.top_level})
    englib::checked_value(v, name);
  englib::check_values(w.depth.data(), static_cast<std::size_t>(points), name);
  englib::check_values(w.pressure.data(), static_cast<std::size_t>(points), name);
  if (situation != 1) return;
  for (const LiquefactionArea* a : {&d.areas.land_layers, &d.areas.sea_layers, &d.areas.land_table,
                                    &d.areas.sea_table}) {
    checked_count(a->row_count, 0, kMaxAreaRows, name, "液状化の土層の数");
    checked_count(a->first_row, -1, kMaxAreaRows, name, "液状化の土層の行");
  }
  for (const ApparentSeismicRecord* a : {&d.land_seismic, &d.sea_seismic}) {
    const int n = checked_count(a->layer_count, 0, kMaxRows, name, "見かけの震度の土層の数");
    checked_count(a->ground_layer, -1, n, name, "見かけの震度の土層の行");
    checked_count(a->water_layer, -1, n, name, "見かけの震度の土層の行");
    // The decimals of the coefficients set a print precision.
    checked_count(a->digits, 0, 9, name, "見かけの震度の桁数");
  }
}

std::string open_error(const std::string& name) {
  return "(ERROR)-外力計算結果ファイル(" + name + ")がオープンできません.";
}

}  // namespace

std::string dump_file_name(int situation, int kind) {
  return platform::cformat(situation == 0 ? englib::kPersistentDumpFormat : englib::kVariableDumpFormat, kind);
}

std::string partial_factor_print_file_name(int situation, int kind) {
  return platform::cformat(englib::kPartialFactorPrintFormat, situation, kind);
}

std::string force_tables_dump_bytes(int situation, const DumpTables& d) {
  DumpWriter w;
  walk_dump(situation, const_cast<DumpTables&>(d), w);
  return w.out;
}

bool read_force_tables_dump_bytes(int situation, const std::string& bytes, DumpTables& d) {
  if (bytes.size() != (situation == 0 ? kPersistentDumpSize : kVariableDumpSize)) return false;
  DumpReader r{bytes};
  walk_dump(situation, d, r);
  return true;
}

void write_force_tables_dump(int situation, int kind, const DumpTables& d) {
  const std::string name = dump_file_name(situation, kind);
  // Held until the run ends, as every result file of the run.
  if (englib::place_taken_by_folder(name) ||
      !platform::write_file_atomic(englib::hold_until_run_ends(name, englib::HeldKind::Result),
                                   force_tables_dump_bytes(situation, d), platform::Durability::RenameOnly)) {
    englib::fatal_error(-1, open_error(name));
  }
}

void read_force_tables_dump(int situation, int kind, DumpTables& d) {
  const std::string name = dump_file_name(situation, kind);
  std::string bytes;
  if (!platform::read_file_bytes(name, bytes)) englib::fatal_error(-1, open_error(name));
  if (!read_force_tables_dump_bytes(situation, bytes, d)) {
    englib::fatal_error(-1, "(ERROR)-外力計算結果ファイル(" + name + ")の大きさが正しくありません.");
  }
  validate_dump(situation, d, name);
}

std::string partial_factor_print_text(const PartialFactorSet& s, const PartialFactorPrintBody& body) {
  using platform::cformat;
  std::string o = cformat("%lf %lf %lf %lf %lf\n", s.tan_phi_factor, s.cohesion_factor, s.unit_weight_factor,
                          s.wall_friction_factor[0], s.wall_friction_factor[1]);
  o += cformat("%lf %lf %lf %lf %lf\n", s.surcharge_factor[0], s.surcharge_factor[1], s.residual_water_factor,
               s.seismic_factor, s.other_force_factor);
  o += cformat("%d\n", s.factored);
  for (const PartialFactorPrintRecord* r : {&body.land, &body.sea}) {
    o += cformat("%d %d %lf %lf %d\n", r->layer_count, r->surcharge_count, r->wall_friction_input,
                 r->wall_friction_factored, r->first_layer_row);
    for (int i = 0; i < r->layer_count; ++i) {
      o += cformat("%lf %lf %d\n", r->levels[i][0], r->levels[i][1], r->soil_type[i]);
      const auto& u = r->unit_weight_input[i];
      const auto& uf = r->unit_weight_factored[i];
      o += cformat("%lf %lf %lf\n", u[0], u[1], u[2]);
      o += cformat("%lf %lf %lf\n", uf[0], uf[1], uf[2]);
      o += cformat("%lf %lf %lf\n", r->friction_angle_input[i], r->tan_phi_factored[i],
                   r->friction_angle_factored[i]);
      o += cformat("%lf %lf %lf %lf\n", r->cohesion_input[i][0], r->cohesion_input[i][1],
                   r->cohesion_factored[i][0], r->cohesion_factored[i][1]);
    }
    for (int i = 0; i < r->surcharge_count; ++i) {
      o += cformat("%lf %lf %lf %lf\n", r->surcharge_unfactored[i][0], r->surcharge_unfactored[i][1],
                   r->surcharge_factored[i][0], r->surcharge_factored[i][1]);
    }
    o += cformat("%lf %lf %lf %lf\n", body.common[0], body.common[1], body.common[2], body.common[3]);
  }
  return o;
}

void write_partial_factor_print(int situation, int kind, const PartialFactorSet& set,
                                const PartialFactorPrintBody& body) {
  const std::string name = partial_factor_print_file_name(situation, kind);
  if (englib::place_taken_by_folder(name) ||
      !platform::write_file_atomic(englib::hold_until_run_ends(name, englib::HeldKind::Result),
                                   partial_factor_print_text(set, body), platform::Durability::RenameOnly)) {
    englib::fatal_error(-1, kPrintFileError);
  }
}

namespace {

enum class ValueLine { kRead, kMissing, kShort };

// The blank-separated values of the next line: kMissing when the file has
// no more lines, kShort when the line has fewer values.
ValueLine next_values(platform::LineReader& in, std::size_t n, std::vector<std::string>& out) {
  std::string line;
  if (!in.next(line)) return ValueLine::kMissing;
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  out.clear();
  std::string token;
  while (out.size() < n) {
    take_next_token(line, token);
    if (token.empty()) return ValueLine::kShort;
    out.push_back(token);
  }
  return ValueLine::kRead;
}

constexpr const char* kPrintFileKind = "部分係数印刷用ファイル";

[[noreturn]] void print_file_incomplete(const std::string& name, const platform::LineReader& in) {
  englib::result_file_ends_before(kPrintFileKind, name, in.line_number() + 1);
}
[[noreturn]] void print_file_mismatched(const std::string& name, const platform::LineReader& in) {
  englib::result_file_line_mismatch(kPrintFileKind, name, in.line_number());
}

}  // namespace

void read_partial_factor_print(int situation, int kind, PartialFactorSet& s, PartialFactorPrintBody& body) {
  const std::string name = partial_factor_print_file_name(situation, kind);
  platform::LineReader in(name);
  if (!in.is_open()) englib::fatal_error(-1, kPrintFileError);
  // The calculator ends every line: a last line without its end was cut.
  if (!in.ends_with_line_end()) englib::result_file_cut(name);
  std::vector<std::string> v;
  auto need = [&](std::size_t n) {
    switch (next_values(in, n, v)) {
      case ValueLine::kRead: return;
      case ValueLine::kMissing: print_file_incomplete(name, in);
      case ValueLine::kShort: print_file_mismatched(name, in);
    }
  };
  // Every field is one number and nothing else.
  auto number = [&](std::size_t i) -> const std::string& {
    if (!platform::is_number_text(v[i])) englib::result_file_broken(name, "数値");
    return v[i];
  };
  auto d = [&](std::size_t i) { return englib::checked_value(platform::c_atof(number(i)), name); };
  // Flags, counts and rows are written as whole numbers ("%d"): 7.9 is none,
  // and none of them is outside [low, high].
  auto n = [&](std::size_t i, long long low, long long high) {
    return englib::checked_whole(v[i], low, high, kPrintFileKind, name, in.line_number());
  };
  need(5);
  s.tan_phi_factor = d(0); s.cohesion_factor = d(1); s.unit_weight_factor = d(2);
  s.wall_friction_factor = {d(3), d(4)};
  need(5);
  s.surcharge_factor = {d(0), d(1)};
  s.residual_water_factor = d(2); s.seismic_factor = d(3); s.other_force_factor = d(4);
  need(1);
  s.factored = n(0, 0, 1);
  for (PartialFactorPrintRecord* r : {&body.land, &body.sea}) {
    need(5);
    const auto layer_capacity = static_cast<long long>(r->levels.size());
    const auto surcharge_capacity = static_cast<long long>(r->surcharge_unfactored.size());
    r->layer_count = n(0, 0, layer_capacity);
    r->surcharge_count = n(1, 0, surcharge_capacity);
    r->wall_friction_input = d(2);
    r->wall_friction_factored = d(3);
    r->first_layer_row = n(4, -1, r->layer_count);
    for (int i = 0; i < r->layer_count; ++i) {
      need(3);
      r->levels[i] = {d(0), d(1)};
      r->soil_type[i] = n(2, 0, 3);
      need(3);
      r->unit_weight_input[i] = {d(0), d(1), d(2)};
      need(3);
      r->unit_weight_factored[i] = {d(0), d(1), d(2)};
      need(3);
      r->friction_angle_input[i] = d(0); r->tan_phi_factored[i] = d(1); r->friction_angle_factored[i] = d(2);
      need(4);
      r->cohesion_input[i] = {d(0), d(1)};
      r->cohesion_factored[i] = {d(2), d(3)};
    }
    for (int i = 0; i < r->surcharge_count; ++i) {
      need(4);
      r->surcharge_unfactored[i] = {d(0), d(1)};
      r->surcharge_factored[i] = {d(2), d(3)};
    }
    need(4);
    body.common = {d(0), d(1), d(2), d(3)};
  }
  // Nothing may follow: more would be the data of another input.
  std::string rest;
  while (in.next(rest))
    if (rest.find_first_not_of(" \t\r") != std::string::npos) englib::result_file_mismatch(name);
}

}  // namespace grulen
