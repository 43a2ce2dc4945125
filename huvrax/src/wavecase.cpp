#include "huvrax/wavecase.h"

#include <cmath>
#include <string>

#include "englib/frame.h"
#include "englib/tidelevel.h"
#include "grulen/force_pieces.h"
#include "grulen/guard.h"
#include "huvrax/formulas.h"

namespace huvrax {
namespace {

constexpr const char* kPressureRows = "波圧強度の層分割";
constexpr const char* kForcePieces = "波圧の水平力";
constexpr const char* kDiagramOutsideRows =
    "(ERROR)-天端又は波圧の作用下限(h')が波圧強度の範囲にありません.";
constexpr const char* kTideAboveCrest = "天端より、潮位が上です.静水圧は考慮できません.";

double r3(double x, const char* step) { return grulen::round_checked(x, 3, step); }

// One segment of the diagram, its corners given as (0, top) at the top
// level and (0, bottom) at the bottom level. A trapezoid is cut along a
// diagonal into a triangle on the top width and one on the bottom width;
// the diagonal runs from (0, top) to (bottom, bottom) at or below the still
// water level and from (top, top) to (0, bottom) above it. `pending` says
// that the bottom triangle of the same segment is still to come.
void compute_wave_segment_forces(WaveCase& c, const double x[4], const double fx[4],
                                 const double y[4], double seabed, int& row_flag, int& pending) {
  const double wt = std::fabs(x[1] - x[0]);
  const double wb = std::fabs(x[3] - x[2]);
  if (wt < 0.001 && wb < 0.001) return;

  WaveForce piece;
  if (std::fabs(wt - wb) >= 0.0001) {
    if (wt == 0.0) pending = 1;
    if (wb == 0.0) pending = 0;
    int apex = 0, edge0 = 0, edge1 = 0;
    if (pending == 0) {
      edge0 = 0;
      edge1 = 1;
      apex = row_flag == 0 ? 3 : 2;
      if (wb != 0.0) pending = 1;
    } else {
      edge0 = 3;
      edge1 = 2;
      apex = row_flag == 0 ? 0 : 1;
      pending = 0;
    }
    const double cx[3] = {fx[apex], fx[edge0], fx[edge1]};
    const double cy[3] = {y[apex], y[edge0], y[edge1]};
    piece.shape = grulen::kPieceTriangle;
    grulen::compute_piece_centroid(cx, cy, piece.centroid_x, piece.centroid_level);
    piece.arm = piece.centroid_level - seabed;
    piece.factored_width = std::fabs(fx[edge0] - fx[edge1]);
    piece.width = std::fabs(x[edge0] - x[edge1]);
    piece.height = std::fabs(y[apex] - y[edge0]);
  } else {
    row_flag = -1;
    piece.shape = grulen::kPieceRectangle;
    piece.centroid_x = (fx[0] + fx[1] + fx[2] + fx[3]) / 4.0;
    piece.centroid_level = (y[0] + y[2]) * 0.5;
    piece.arm = piece.centroid_level - seabed;
    piece.factored_width = std::fabs(fx[3] - fx[2]);
    piece.width = std::fabs(x[3] - x[2]);
    piece.height = y[0] - y[2];
  }
  piece.force = grulen::compute_piece_force(piece.shape, piece.factored_width, piece.height);
  piece.moment = grulen::compute_piece_moment(piece.force, piece.arm);

  grulen::require_capacity(c.force_count + 1, kMaxForcePieces, kForcePieces);
  c.forces[static_cast<std::size_t>(c.force_count)] = piece;
  ++c.force_count;
  c.resultant.wave_force += piece.force;
  c.resultant.wave_moment += piece.moment;
}

}  // namespace

void require_positive_wave_value(const englib::CalInput& in, int tide, double value, const char* what) {
  if (value >= 0.0001) return;
  englib::fatal_error(-1, "(ERROR)-潮位[" + englib::tide_level_label(in, tide) + "]" + what +
                              "が0.0以下となっています.入力データを確認してください.");
}

void set_wave_conditions(const englib::CalInput& in, int tide, int formula, double wave_factor,
                         int factored, WaveCase& c) {
  const auto& wave = in.tide_wave[static_cast<std::size_t>(tide)];
  WaveCommonData& d = c.common;
  c.formula = formula;
  d.significant_wave_height = wave.significant_height;
  d.tide_level = englib::tide_level_elevation(in, tide);
  d.depth_h = d.tide_level - in.wlvl.front_ground_level;
  d.depth_h_prime = d.tide_level - in.wlvl.pressure_lower_limit;
  d.depth_d = d.tide_level - in.wlvl.mound_top;
  d.incident_angle = wave.incident_angle;
  d.wave_length = wave.wave_length;
  d.water_unit_weight = in.joken.water_unit_weight;
  d.wave_factor = wave_factor;
  d.factored = factored;
  if (formula == kFormulaGoda) {
    set_goda_conditions(in, tide, c);
  } else {
    set_kuroda_conditions(in, tide, c);
  }
}

void append_pressure_row(WaveCase& c, double level, double thickness, double p_top,
                         double p_bottom) {
  grulen::require_capacity(c.pressure_row_count + 2, kMaxPressureRows, kPressureRows);
  WavePressureRow& r = c.rows[static_cast<std::size_t>(c.pressure_row_count)];
  r = WavePressureRow{};
  r.level = level;
  r.thickness = thickness;
  r.p_top = p_top;
  r.p_bottom = p_bottom;
  ++c.pressure_row_count;
}

void set_terminal_row(WaveCase& c, double level, double p) {
  WavePressureRow& r = c.rows[static_cast<std::size_t>(c.pressure_row_count)];
  r = WavePressureRow{};
  r.level = level;
  r.p_top = p;
  r.p_bottom = p;
}

int insert_wave_pressure_level(WaveCase& c, double level) {
  auto& rows = c.rows;
  const int n = c.pressure_row_count;
  int i = 0;
  while (i < n && !(rows[i].level >= level && level > rows[i + 1].level)) ++i;
  if (i == n) return -1;
  if (std::fabs(level - rows[i].level) < 0.0001) return i;
  if (std::fabs(level - rows[i + 1].level) < 0.0001) return i + 1;

  grulen::require_capacity(n + 2, kMaxPressureRows, kPressureRows);
  for (int r = n; r >= i + 1; --r) rows[r + 1] = rows[r];
  WavePressureRow& above = rows[i];
  const double p = r3(above.p_top + (above.level - level) / above.thickness *
                                        (above.p_bottom - above.p_top),
                      kPressureRows);
  WavePressureRow& added = rows[i + 1];
  added = WavePressureRow{};
  added.level = level;
  added.thickness = level - rows[i + 2].level;
  added.p_top = p;
  added.p_bottom = above.p_bottom;
  above.thickness = above.level - level;
  above.p_bottom = p;
  ++c.pressure_row_count;
  return i + 1;
}

int find_wave_pressure_level(const WaveCase& c, double level) {
  for (int i = 0; i <= c.pressure_row_count; ++i) {
    if (std::fabs(c.rows[i].level - level) < 0.0001) return i;
  }
  return -1;
}

int find_first_positive_wave_pressure(const WaveCase& c) {
  for (int i = 0; i <= c.pressure_row_count; ++i) {
    if (c.rows[i].p_top > 0) return i;
  }
  return -1;
}

void require_diagram_rows(const WaveCase& c) {
  if (c.crest_row < 0 || c.lower_row < 0 || c.crest_row > c.lower_row) {
    englib::fatal_error(-1, kDiagramOutsideRows);
  }
}

void apply_wave_partial_factor(WaveCase& c) {
  const double f = c.common.wave_factor;
  for (int i = 0; i <= c.pressure_row_count; ++i) {
    c.rows[i].fp_top = r3(c.rows[i].p_top * f, "波圧");
    c.rows[i].fp_bottom = r3(c.rows[i].p_bottom * f, "波圧");
  }
}

void compute_hydrostatic_pressure(const englib::CalInput& in, double crest_level, WaveCase& c) {
  c.resultant.total_force = 0;
  c.resultant.total_moment = 0;
  if (in.wavt.still_water_pressure == 0) return;

  const double tide = c.common.tide_level;
  if (tide > crest_level) englib::fatal_wave_error(-1, kTideAboveCrest);
  const double lower = in.wlvl.pressure_lower_limit;
  HydrostaticPressure& h = c.hydrostatic;
  const double ph = r3((tide - lower) * c.common.water_unit_weight, "静水圧");
  // The triangle: 0 at the tide level, 0 and ph at h'.
  const double x[3] = {0.0, 0.0, ph};
  const double level[3] = {tide, lower, lower};
  grulen::compute_piece_centroid(x, level, h.centroid_x, h.centroid_level);
  h.arm = h.centroid_level - in.tjkn1.construction_seabed;
  h.pressure = ph;
  h.factored_pressure = r3(ph * c.common.wave_factor, "静水圧");
  h.height = std::fabs(tide - lower);
  h.force = grulen::compute_piece_force(grulen::kPieceTriangle, h.factored_pressure, h.height);
  h.moment = grulen::compute_piece_moment(h.force, h.arm);
  c.resultant.total_force += h.force;
  c.resultant.total_moment += h.moment;
}

void compute_wave_resultant(const englib::CalInput& in, WaveCase& c) {
  for (int i = 0; i < c.pressure_row_count; ++i) c.rows[i].row_flag = -1;
  const int first = c.crest_row < 0 ? 0 : c.crest_row;
  const int end = c.lower_row < 0 ? c.pressure_row_count : c.lower_row;
  const double seabed = in.tjkn1.construction_seabed;
  WaveResultant& res = c.resultant;
  res.wave_force = 0;
  res.wave_moment = 0;
  c.force_count = 0;
  int pending = 0;
  for (int j = first; j < end;) {
    const WavePressureRow& top = c.rows[j];
    const WavePressureRow& next = c.rows[j + 1];
    const double x[4] = {0.0, top.p_top, 0.0, top.p_bottom};
    const double fx[4] = {0.0, top.fp_top, 0.0, top.fp_bottom};
    const double y[4] = {top.level, top.level, next.level, next.level};
    c.rows[j].row_flag = top.level > c.common.tide_level ? 1 : 0;
    compute_wave_segment_forces(c, x, fx, y, seabed, c.rows[j].row_flag, pending);
    if (pending != 1) ++j;
  }
  res.total_force += res.wave_force;
  res.total_moment += res.wave_moment;
  // Without any pressure the diagram has no line of action; 0 is stored.
  res.action_height =
      res.total_force == 0.0 ? 0.0 : r3(res.total_moment / res.total_force, "合力の作用位置");
}

}  // namespace huvrax
