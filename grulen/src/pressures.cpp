#include "grulen/pressures.h"

#include <cmath>
#include <filesystem>

#include "englib/frame.h"
#include "englib/rounding.h"
#include "grulen/formulas.h"
#include "grulen/seismic.h"
#include "platform/text.h"

namespace grulen {
namespace {

constexpr const char* kLogOpenError = "(ERROR)-粘性土層レベルファイル(NENRTFU.DAT)がオープンできません.";
constexpr const char* kLogWriteError = "(ERROR)-粘性土層レベルファイル(NENRTFU.DAT)に書き込めません.";

// Levels of the DL band count as one within this distance, as the
// intensity rule near DL compares them.
constexpr double kLevelTolerance = 0.0001;

constexpr int kSandy = 0;
constexpr int kCohesive = 1;
constexpr int kCPhi = 2;
constexpr int kSolidified = 3;

// DL - 10 < z <= DL: a layer top in the band below the design seabed.
bool top_in_dl_band(double z, double dl) {
  return z > dl - 10.0 + kLevelTolerance && z < dl + kLevelTolerance;
}

// DL - 10 <= z < DL: a layer bottom in the band.
bool bottom_in_dl_band(double z, double dl) {
  return z > dl - 10.0 - kLevelTolerance && z < dl - kLevelTolerance;
}

// The values of one cohesive point.
struct CohesivePoint {
  double z;      // level
  double depth;  // below DL
  double s;      // overburden
  double w;      // surcharge, 2 decimals
  double c;      // cohesion
  double theta;  // seismic angle (the fallbacks may set it to 0)
  double f;      // weight of the cohesion term (fallback 3 sets it to 0)
};

// Collapse angle of a cohesive point: the default angle in the persistent
// situation; in the variable one the standard formula, and where its root
// fails the fallback the input chooses.
double cohesive_collapse_angle(NegativeRootLog* log, int situation, const ActivePressureInputs& p,
                               CohesivePoint& pt) {
  if (situation == 0) return to_radians(p.default_angle_persistent);
  std::string* file = log != nullptr ? log->lines() : nullptr;
  double zeta = compute_cohesive_collapse_angle_seismic(file, 1, pt.z, pt.s, pt.w, pt.c, pt.theta, 0,
                                                        p.seismic_choice, p.default_angle_variable);
  if (log != nullptr) log->check_written();
  if (zeta >= 0.0) return zeta;
  switch (p.negative_root_rule) {
    case 0:
      zeta = to_radians(p.default_angle_variable);
      break;
    case 1:
      // Okabe's formula; a failing root stays negative and the intensity
      // step refuses it.
      zeta = compute_cohesive_collapse_angle_seismic(file, 1, pt.z, pt.s, pt.w, pt.c, pt.theta, 1,
                                                     p.seismic_choice, p.default_angle_variable);
      break;
    case 2:
      zeta = kPi / 4.0;
      pt.theta = 0.0;
      break;
    case 3:
      zeta = kPi / 4.0;
      pt.theta = 0.0;
      pt.f = 0.0;
      break;
    default:
      break;
  }
  return zeta;
}

// Intensity of a cohesive point with its collapse angle `zeta` (rounded).
double cohesive_intensity(int situation, const ActivePressureInputs& p, const CohesivePoint& pt,
                          double zeta, int at_bottom, double& part1, double& part2) {
  return compute_cohesive_earth_pressure(situation, pt.depth, pt.s, pt.w, pt.c, zeta, pt.theta,
                                         at_bottom, p.persistent_choice, p.k2, p.seismic_choice,
                                         p.dl_rule, pt.f, part1, part2);
}

void sandy_active_layer(int s, ActiveLayerRow& row, ActiveLayerPressure& pr) {
  const double delta = row.wall_friction[s];
  const double beta = row.ground_slope, phi = row.friction_angle, psi = row.wall_angle;
  const double z = row.level;
  row.collapse_angle_top = round_angle_degrees(
      compute_sandy_collapse_angle(beta, phi, delta, psi, row.seismic_angle[0], kActiveSide, z), 1);
  pr.ka_top = compute_active_earth_pressure_coefficient(beta, phi, delta, psi, row.seismic_angle[0], z);
  row.collapse_angle_bottom = round_angle_degrees(
      compute_sandy_collapse_angle(beta, phi, delta, psi, row.seismic_angle[1], kActiveSide, z), 1);
  pr.ka_bottom = compute_active_earth_pressure_coefficient(beta, phi, delta, psi, row.seismic_angle[1], z);

  pr.part1_top = pr.part2_top = pr.part1_bottom = pr.part2_bottom = 0.0;
  pr.intensity_top = pr.intensity_bottom = 0.0;
  if (row.soil_type != kSandy) return;  // solidified soil carries no earth pressure
  pr.intensity_top = compute_earth_pressure_intensity(pr.ka_top, row.overburden[0],
                                                      englib::round_digits(row.surcharge[0], 2),
                                                      delta, psi, beta);
  pr.intensity_bottom = compute_earth_pressure_intensity(pr.ka_bottom, row.overburden[1],
                                                         englib::round_digits(row.surcharge[1], 2),
                                                         delta, psi, beta);
}

void cohesive_active_layer(NegativeRootLog* log, int s, const ActivePressureInputs& p,
                           ActiveLayerRow& row, ActiveLayerPressure& pr) {
  const double dl = p.dl;
  const bool variable = s == 1;

  // Top point; under rule 4 a top in the DL band takes the values at DL.
  CohesivePoint top{row.level, dl - row.level, row.overburden[0],
                    englib::round_digits(row.surcharge[0], 2), row.cohesion[0], row.seismic_angle[0],
                    1.0};
  const bool top_in_band = top_in_dl_band(row.level, dl);
  if (variable && p.dl_rule == 4 && top_in_band) {
    top.s = row.dl_overburden[0];
    top.c = row.dl_cohesion[0];
  }
  row.collapse_angle_top = round_angle_degrees(cohesive_collapse_angle(log, s, p, top), 1);
  pr.intensity_top =
      cohesive_intensity(s, p, top, row.collapse_angle_top, 0, pr.part1_top, pr.part2_top);

  // DL point: the lower limit of rules 3 and 4 for a top in the band.
  if (variable && (p.dl_rule == 3 || p.dl_rule == 4) && top_in_band &&
      !(p.dl_rule == 3 && p.compare_near == 0)) {
    CohesivePoint at_dl{row.level, top.depth,          row.dl_overburden[0], top.w,
                        row.dl_cohesion[0], row.dl_seismic_angle[0], 1.0};
    const double zeta_dl = round_angle_degrees(cohesive_collapse_angle(log, s, p, at_dl), 1);
    pr.dl_intensity = cohesive_intensity(s, p, at_dl, zeta_dl, 0, pr.dl_part1, pr.dl_part2);
  }

  // Bottom point; under rules 1 and 4 a bottom in the band takes the values
  // at DL - 10 m.
  const double zb = englib::round_digits(row.level - row.thickness, 3);
  CohesivePoint bottom{zb, dl - zb, row.overburden[1], englib::round_digits(row.surcharge[1], 2),
                       row.cohesion[1], row.seismic_angle[1], 1.0};
  if (variable && (p.dl_rule == 1 || p.dl_rule == 4) && bottom_in_dl_band(zb, dl)) {
    bottom.s = row.dl_overburden[1];
    bottom.c = row.dl_cohesion[1];
    row.dl_span_code = p.dl_rule == 1 ? 1 : 2;
  }
  row.collapse_angle_bottom = round_angle_degrees(cohesive_collapse_angle(log, s, p, bottom), 1);
  pr.intensity_bottom = cohesive_intensity(s, p, bottom, row.collapse_angle_bottom, 1,
                                           pr.part1_bottom, pr.part2_bottom);

  apply_dl_rule_to_cohesive_pressure(s, row.level, row.thickness, pr.intensity_top,
                                     pr.intensity_bottom, pr.dl_intensity, dl, p.dl_rule,
                                     p.compare_near, p.compare_deep);
}

// The wedge takes the surcharges as the row stores them (not rounded).
void c_phi_active_layer(int s, ActiveLayerRow& row, ActiveLayerPressure& pr) {
  row.collapse_angle_top = round_angle_degrees(compute_modified_okabe_collapse_angle(row, s, 0), 1);
  compute_wedge_earth_pressure_intensity(row, pr, s, 0);
  row.collapse_angle_bottom = round_angle_degrees(compute_modified_okabe_collapse_angle(row, s, 1), 1);
  compute_wedge_earth_pressure_intensity(row, pr, s, 1);
}

// The file is held until the run ends (englib::hold_until_run_ends): a run
// that stops leaves an earlier run's levels as they were and none of its own.
std::filesystem::path log_path() { return englib::hold_until_run_ends(kNenrtfuFile, englib::HeldKind::Result); }

}  // namespace

NegativeRootLog::NegativeRootLog() {
  // An earlier run's levels must never stand for this one: the run's file
  // exists from the start, empty until a level is written.
  if (englib::place_taken_by_folder(kNenrtfuFile) ||
      !platform::TextFileWriter(log_path()).commit(platform::Durability::RenameOnly))
    englib::fatal_error(-1, kLogOpenError);
}

void NegativeRootLog::check_written() {
  if (lines_.size() == written_) return;
  // The levels are plain numbers; written through the Shift-JIS writer like
  // every text file at a boundary.
  platform::TextFileWriter file(log_path());
  file.text(lines_);
  if (!file.commit(platform::Durability::RenameOnly)) englib::fatal_error(-1, kLogWriteError);
  written_ = lines_.size();
}

ActivePressureInputs active_pressure_inputs(const englib::CalInput& in, double dl) {
  ActivePressureInputs p;
  p.dl = dl;
  p.default_angle_persistent = in.add2.clay_collapse_angle_persistent[0];
  p.default_angle_variable = in.add2.clay_collapse_angle_variable[0];
  p.negative_root_rule = in.nirt.negative_root_rule;
  p.dl_rule = in.swdat.clay_near_seabed_rule;
  p.persistent_choice = in.nirt.clay_formula_persistent;
  p.k2 = in.add2.consolidation_coefficient;
  p.seismic_choice = in.swdat.clay_formula_variable;
  p.compare_near = in.add2.compare_clay_top_near_seabed;
  p.compare_deep = in.add2.compare_clay_top_deep;
  return p;
}

void compute_active_side_layers(NegativeRootLog* log, int situation, const ActivePressureInputs& p,
                                int first_row, ActiveRowTable& rows,
                                std::array<ActiveLayerPressure, kMaxRows>& pressures) {
  if (first_row < 0) return;
  for (int i = first_row; i < rows.count - 1; ++i) {
    ActiveLayerRow& row = rows.rows[i];
    ActiveLayerPressure& pr = pressures[i];
    row.dl_span_code = 0;
    switch (row.soil_type) {
      case kSandy:
      case kSolidified:
        sandy_active_layer(situation, row, pr);
        break;
      case kCohesive:
        cohesive_active_layer(log, situation, p, row, pr);
        break;
      case kCPhi:
        c_phi_active_layer(situation, row, pr);
        break;
      default:
        break;
    }
  }
}

void compute_passive_side_layers(int situation, double persistent_angle, double variable_angle,
                                 int first_row, PassiveRowTable& rows,
                                 std::array<PassiveLayerPressure, kMaxRows>& pressures) {
  if (first_row < 0) return;
  for (int i = first_row; i < rows.count - 1; ++i) {
    PassiveLayerRow& row = rows.rows[i];
    PassiveLayerPressure& pr = pressures[i];
    const double beta = row.ground_slope, phi = row.friction_angle, psi = row.wall_angle;
    const double delta = row.wall_friction[situation];
    switch (row.soil_type) {
      case kSandy:
      case kSolidified:
        row.collapse_angle_top = round_angle_degrees(
            compute_sandy_collapse_angle(beta, phi, delta, psi, row.seismic_angle[0], kPassiveSide, row.level), 1);
        row.collapse_angle_bottom = round_angle_degrees(
            compute_sandy_collapse_angle(beta, phi, delta, psi, row.seismic_angle[1], kPassiveSide, row.level), 1);
        pr.kp_top =
            compute_passive_earth_pressure_coefficient(beta, phi, delta, psi, row.seismic_angle[0], row.level);
        pr.kp_bottom =
            compute_passive_earth_pressure_coefficient(beta, phi, delta, psi, row.seismic_angle[1], row.level);
        pr.intensity_top = pr.intensity_bottom = 0.0;
        if (row.soil_type == kSandy) {
          pr.intensity_top =
              compute_earth_pressure_intensity(pr.kp_top, row.overburden[0], row.surcharge[0], delta, psi, beta);
          pr.intensity_bottom = compute_earth_pressure_intensity(pr.kp_bottom, row.overburden[1],
                                                                 row.surcharge[1], delta, psi, beta);
        }
        break;
      case kCohesive:
      case kCPhi: {
        const double angle = round_angle_degrees(
            to_radians(situation == 0 ? persistent_angle : variable_angle), 1);
        row.collapse_angle_top = row.collapse_angle_bottom = angle;
        pr.intensity_top =
            compute_passive_cohesive_intensity(row.overburden[0], row.surcharge[0], row.cohesion[0]);
        pr.intensity_bottom =
            compute_passive_cohesive_intensity(row.overburden[1], row.surcharge[1], row.cohesion[1]);
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace grulen
