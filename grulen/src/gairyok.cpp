#include "grulen/gairyok.h"

#include <cmath>

#include "englib/filenames.h"
#include "englib/frame.h"
#include "platform/numeric.h"

namespace grulen {

namespace {

constexpr int kExternalForceFileError = 70;

constexpr const char* kHeadings[2][2] = {
    {"#  常  時(根入れ長・変位量)\n", "#  常  時(応力計算)\n"},
    {"#  地震時(根入れ長・変位量)\n", "#  地震時(応力計算)\n"},
};

// The passive row at the virtual seabed: that row when a row level lies at
// it, else the row whose layer holds it.
int passive_row_at(const PassiveRowTable& rows, double vs) {
  for (int i = 0; i < rows.count; ++i) {
    if (rows.rows[i].level <= vs + 0.0001) {
      return std::fabs(rows.rows[i].level - vs) < 0.0001 ? i : i - 1;
    }
  }
  return rows.count - 1;
}

}  // namespace

GairyokFileWriter::GairyokFileWriter()
    : file_(englib::hold_until_run_ends(englib::kExternalForceFileName, englib::HeldKind::Result)) {
  // Written from the start under the run's own name, so that a folder that
  // cannot take it is reported before anything is computed; it takes the
  // place of an earlier run's file only when the whole run has ended well.
  if (englib::place_taken_by_folder(englib::kExternalForceFileName)) englib::fatal_error(kExternalForceFileError);
  append("0\n");
}

GairyokFileWriter::~GairyokFileWriter() = default;

void GairyokFileWriter::append(const std::string& text) {
  // Each block is written whole: the file always holds the finished cases,
  // in Shift-JIS, and never a half-written one.
  file_.text(text);
  if (!file_.commit(platform::Durability::RenameOnly)) englib::fatal_error(kExternalForceFileError);
}

void GairyokFileWriter::close() {}

std::string gairyok_block_text(const englib::CalInput& in, int s, int k, int factored, const CaseTables& t,
                               const PassTables& p) {
  using platform::cformat;
  std::string o = kHeadings[s][k];
  const PassiveRowTable& rows = t.passive_layer_rows;
  const int pieces = p.earth_piece_count[s];
  o += cformat("%d,%d,%d\n", passive_row_at(rows, p.seabed.level[s]), rows.count, pieces);
  for (int i = 0; i < rows.count; ++i) {
    const PassiveLayerRow& r = rows.rows[i];
    o += cformat("%lf,%lf,%d,%lf,%d\n", r.level, r.thickness, r.soil_type, r.friction_angle, r.kh_method);
    o += cformat("%lf,%d,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", r.kh_input, r.n_from_cohesion, r.kh_raw, r.kh_factor,
                 r.kh_design, r.kh_reduced, r.e0_input, r.mid_cohesion, r.e0);
  }
  for (int i = 0; i < pieces; ++i) o += cformat("%lf,%lf\n", p.earth_pieces[i].arm, p.earth_pieces[i].force);
  o += cformat("%lf,%lf,%lf\n", p.totals.total_force[s], p.totals.total_moment[s], p.totals.action_height[s]);
  o += cformat("%lf,%lf\n", p.seabed.level[s], p.seabed.passive_at_level[s]);

  const bool dynamic_water =
      s == 1 && in.nirt.hydrodynamic_pressure == 1 && in.joken.lwl > in.joken.design_seabed[1];
  if (dynamic_water) {
    o += cformat("%d\n", p.water.segment_count);
    for (int i = 0; i < p.water.segment_count; ++i) {
      o += cformat("%lf,%lf\n", p.water_pieces[i].arm, p.water_pieces[i].force);
    }
  }

  // The active list, then the passive values level for level: zeros above
  // DL, where the passive list has no entries.
  const int n = p.active_list.count;
  const int first = t.rows.active_seabed_level_index;
  const int m = p.passive_list.count;
  if (first < 0 || first + m != n) {
    englib::fatal_error(-1, "(ERROR)-主働側と受働側の土圧強度の出力行が対応しません.");
  }
  o += cformat("%d,%d\n", n, first);
  for (int i = 0; i < n; ++i) {
    const auto& e = p.active_list.rows[i];
    o += cformat("%lf,%lf,%lf\n", e.level, e.value_top, e.value_bottom);
  }
  for (int i = 0; i < first; ++i) o += cformat("%lf,0.0,0.0\n", p.active_list.rows[i].level);
  for (int i = 0; i < m; ++i) {
    const auto& e = p.passive_list.rows[i];
    o += cformat("%lf,%lf,%lf\n", e.level, e.value_top, e.value_bottom);
  }

  const int segments = p.net_list.count > 0 ? p.net_list.count - 1 : 0;
  o += cformat("%d\n", segments);
  for (int r = 0; r < segments; ++r) {
    const auto& a = p.net_list.rows[r];
    o += cformat("%lf,%lf,%lf,%lf\n", a.level, p.net_list.rows[r + 1].level, a.value_top, a.value_bottom);
  }

  const int others = (s == 0 ? in.etcjo : in.etcjs).count;
  o += cformat("%d\n", others);
  for (int i = 0; i < others; ++i) o += cformat("%lf,%lf\n", p.other_forces[i].level, p.other_forces[i].force);

  if (dynamic_water) {
    const int q = p.water.point_count > 0 ? p.water.point_count - 1 : 0;
    o += cformat("%d\n", q);
    const double lwl = in.joken.lwl;
    for (int r = 0; r < q; ++r) {
      o += cformat("%lf,%lf,%lf,%lf\n", lwl - p.water.depth[r], lwl - p.water.depth[r + 1], p.water.pressure[r],
                   p.water.pressure[r + 1]);
    }
  } else {
    o += "0\n";
  }
  o += cformat("%d\n", factored);
  return o;
}

int write_gairyok_block(GairyokFileWriter& file, const englib::CalInput& in, int s, int k, int factored,
                        const CaseTables& t, const PassTables& p) {
  file.append(gairyok_block_text(in, s, k, factored, t, p));
  return 0;
}

}  // namespace grulen
