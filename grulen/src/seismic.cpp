#include "grulen/seismic.h"

#include <algorithm>
#include <cmath>

#include "englib/frame.h"
#include "englib/rounding.h"
#include "grulen/guard.h"

namespace grulen {
namespace {

constexpr const char* kStep = "見かけの震度";

double r3(double v) { return round_checked(v, 3, kStep); }

double layer_top(const ApparentSeismicRecord& rec, int i) { return rec.layer_level[i][0]; }
double layer_bottom(const ApparentSeismicRecord& rec, int i) { return rec.layer_level[i][1]; }

// The value of the chosen formula, rounded as the record says.
double rounded(const ApparentSeismicRecord& rec, int flag, double v) {
  return round_seismic_coefficient(flag, rec.rounding, v, rec.digits);
}

}  // namespace

void fill_apparent_seismic_record(const englib::CalInput& in, double dl, double water_level,
                                  double design_kh, double given, ApparentSeismicRecord& rec,
                                  const englib::LayerTable& layers) {
  const bool land = rec.side == 0;
  rec.water_unit_weight = in.joken.water_unit_weight;
  rec.dl = dl;
  rec.air_coefficient = design_kh;
  rec.given_coefficient = given;
  rec.formula = in.neire.apparent_seismic_rule;
  rec.top_rule = in.cstm1.top_apparent_seismic_rule;
  rec.water_mode = land ? in.swdat.seismic_at_rwl : in.swdat.seismic_at_lwl;
  rec.dl_rule = land ? in.swdat.clay_near_seabed_rule : 2;
  rec.rounding = in.cstm1.apparent_seismic_rounding;
  rec.digits = in.add3.seismic_decimals;
  const int hw = land ? in.cstm1.residual_side_water_level : in.cstm1.front_side_water_level;

  // The record holds the layers of the list: one fewer than its rows.
  const int n = rec.layer_count;
  require_capacity(n + 1, layers.count, "見かけの震度の土層");
  for (int i = 0; i < n; ++i) {
    rec.layer_level[i] = {layers.rows[i].top_level, layers.rows[i + 1].top_level};
    rec.thickness[i] = layer_top(rec, i) - layer_bottom(rec, i);
    rec.soil_type[i] = layers.rows[i].soil_type;
    rec.saturated_unit_weight[i] = layers.rows[i].saturated_unit_weight;
  }

  rec.water_layer = find_seismic_record_layer(water_level, rec);
  rec.ground_layer = find_seismic_record_layer(land ? in.joken.land_layer_top : dl, rec);
  const int g = std::max(rec.water_layer, rec.ground_layer);
  // Depths are measured from the ground top instead of the water level when
  // the switch asks for it and the water stands at or above the ground.
  const bool from_ground = hw == 1 && rec.water_layer <= rec.ground_layer && rec.ground_layer >= 0;
  const double depth_origin = from_ground ? layer_top(rec, rec.ground_layer) : water_level;

  double running = 0.0;
  for (int i = 0; i < n; ++i) {
    rec.unit_weight[i] = i < rec.water_layer ? layers.rows[i].wet_unit_weight
                                             : layers.rows[i].submerged_unit_weight;
    rec.effective_overburden[i] = {0.0, 0.0};
    if (i >= rec.ground_layer) {
      const double bottom = r3(running + r3(rec.thickness[i] * rec.unit_weight[i]));
      rec.effective_overburden[i] = {running, bottom};
      running = bottom;
    }
    rec.depth_below_water[i] = {0.0, 0.0};
    rec.wet_weight_sum[i] = rec.saturated_weight_sum[i] = rec.submerged_weight_sum[i] = 0.0;
    if (i >= rec.water_layer && i >= rec.ground_layer) {
      rec.depth_below_water[i] = {depth_origin - layer_top(rec, i), depth_origin - layer_bottom(rec, i)};
      double wet = 0.0;
      for (int j = std::max(rec.ground_layer, 0); j < rec.water_layer; ++j) {
        wet += r3(rec.thickness[j] * rec.unit_weight[j]);
      }
      double sat = 0.0, sub = 0.0;
      for (int j = std::max(g, 0); j < i; ++j) {
        sat += r3(rec.thickness[j] * rec.saturated_unit_weight[j]);
        sub += r3(rec.thickness[j] * rec.unit_weight[j]);
      }
      rec.wet_weight_sum[i] = r3(wet);
      rec.saturated_weight_sum[i] = r3(sat);
      rec.submerged_weight_sum[i] = r3(sub);
    }
  }

  // Values at DL, taken from the layer that DL lies in.
  int d = 0;
  for (int i = 0; i < n; ++i) {
    if (layer_bottom(rec, i) <= dl - 0.001) {
      d = i;
      break;
    }
  }
  double sigma_d = 0.0, sat_d = 0.0, sub_d = 0.0;
  if (n > 0) {
    const double t = layer_top(rec, d) - dl;
    sigma_d = r3(r3(t * rec.unit_weight[d]) + rec.effective_overburden[d][0]);
    sat_d = r3(r3(t * rec.saturated_unit_weight[d]) + rec.saturated_weight_sum[d]);
    sub_d = r3(r3(t * rec.unit_weight[d]) + rec.submerged_weight_sum[d]);
  }
  const double d10 = dl - 10.0;
  for (int i = 0; i < n; ++i) {
    rec.thickness_at_dl[i] = 0.0;
    rec.effective_overburden_at_dl[i] = {0.0, 0.0};
    rec.depth_below_water_at_dl[i] = {0.0, 0.0};
    rec.saturated_weight_sum_at_dl[i] = rec.submerged_weight_sum_at_dl[i] = 0.0;
    const double top = layer_top(rec, i);
    const double bottom = layer_bottom(rec, i);
    const bool in_band = bottom <= dl && std::fabs(bottom - dl) >= 0.001 && top > d10 &&
                         std::fabs(top - d10) >= 0.001;
    if (!in_band) continue;
    if (top <= dl) {
      rec.saturated_weight_sum_at_dl[i] = sat_d;
      rec.submerged_weight_sum_at_dl[i] = sub_d;
      rec.thickness_at_dl[i] = bottom >= d10 ? 10.0 : dl - bottom;
    } else {
      rec.thickness_at_dl[i] = top - bottom;
      rec.saturated_weight_sum_at_dl[i] = rec.saturated_weight_sum[i];
      rec.submerged_weight_sum_at_dl[i] = rec.submerged_weight_sum[i];
    }
    rec.effective_overburden_at_dl[i] = {sigma_d,
                                         r3(sigma_d + r3(rec.thickness_at_dl[i] * rec.unit_weight[i]))};
    rec.depth_below_water_at_dl[i] = {depth_origin - dl, depth_origin - d10};
  }
}

int find_seismic_record_layer(double level, const ApparentSeismicRecord& rec) {
  for (int i = 0; i < rec.layer_count; ++i) {
    if (std::fabs(layer_top(rec, i) - level) < 0.0001) return i;
  }
  return -1;
}

LayerSeismicValues compute_apparent_seismic_coefficient(double level, double level2,
                                                        ApparentSeismicRecord& rec, int rounding_flag,
                                                        Pair w) {
  int i = find_seismic_record_layer(level, rec);
  if (i < 0) {
    for (int j = 0; j < rec.layer_count; ++j) {
      if (layer_bottom(rec, j) < level && level < layer_top(rec, j)) {
        i = j;
        break;
      }
    }
  }
  if (i < 0) englib::fatal_error(-1, "見かけの震度構造体に該当する土層がありません。");

  rec.surcharge[i] = w;
  compute_layer_apparent_seismic_coefficient(i, rec, rounding_flag);

  LayerSeismicValues out;
  const double dl = rec.dl;
  const bool air_at_water_top = i == rec.water_layer && rec.water_mode == 2;
  if (std::fabs(level - dl) < 0.001 && rec.formula == 3 && rec.dl_rule != 2 && air_at_water_top) {
    out.kind[0] = 2;
    out.coefficient[0] = out.dl_coefficient[0] = rec.dl_coefficient[i][0];
    out.angle[0] = out.dl_angle[0] = rec.dl_angle[i][0];
  } else if (std::fabs(level - (dl - 10.0)) < 0.001 && rec.formula == 3 && rec.soil_type[i] == 1) {
    out.kind[0] = rec.coefficient_kind[i][0];
  } else {
    out.kind[0] = rec.coefficient_kind[i][0];
    out.coefficient[0] = rec.coefficient[i][0];
    out.angle[0] = rec.angle[i][0];
    out.dl_coefficient[0] = rec.dl_coefficient[i][0];
    out.dl_angle[0] = rec.dl_angle[i][0];
  }

  const bool dl_inside = layer_bottom(rec, i) < dl && dl < layer_top(rec, i);
  if (dl_inside && std::fabs(level2 - dl) < 0.001 && rec.formula == 3 && rec.dl_rule != 2) {
    if (air_at_water_top) {
      out.kind[1] = 2;
      out.coefficient[1] = out.dl_coefficient[0];
      out.angle[1] = out.dl_angle[0];
    } else {
      out.kind[1] = out.kind[0];
      out.coefficient[1] = out.coefficient[0];
      out.angle[1] = out.angle[0];
    }
    out.dl_coefficient[1] = out.dl_coefficient[0];
    out.dl_angle[1] = out.dl_angle[0];
  } else {
    out.kind[1] = rec.coefficient_kind[i][1];
    out.coefficient[1] = rec.coefficient[i][1];
    out.angle[1] = rec.angle[i][1];
    out.dl_coefficient[1] = rec.dl_coefficient[i][1];
    out.dl_angle[1] = rec.dl_angle[i][1];
  }
  return out;
}

void compute_layer_apparent_seismic_coefficient(int i, ApparentSeismicRecord& rec, int a) {
  rec.dl_coefficient[i] = {0.0, 0.0};
  const double k = rec.air_coefficient;
  if (i < rec.water_layer) {
    rec.coefficient_kind[i] = {1, 1};
    rec.coefficient[i] = {k, k};
  } else {
    rec.coefficient_kind[i] = {2, 2};
    const double gamma_sat = rec.saturated_unit_weight[i];
    switch (rec.formula) {
      case 0:
        rec.coefficient[i] = {rec.given_coefficient, rec.given_coefficient};
        break;
      case 1: {
        const double v = rounded(rec, a, compute_apparent_seismic_simple(gamma_sat, k));
        rec.coefficient[i] = {v, v};
        break;
      }
      case 2:
        for (int e = 0; e < 2; ++e) {
          rec.coefficient[i][e] = rounded(
              rec, a,
              compute_apparent_seismic_with_surcharge(rec.effective_overburden[i][e],
                                                      rec.depth_below_water[i][e], rec.surcharge[i][e],
                                                      gamma_sat, rec.side, rec.top_rule, k,
                                                      rec.water_unit_weight));
        }
        break;
      case 3: {
        const double v = rounded(
            rec, a,
            compute_apparent_seismic_arai_yokoi(rec.wet_weight_sum[i], rec.saturated_weight_sum[i],
                                                rec.submerged_weight_sum[i], rec.surcharge[i][1],
                                                rec.thickness[i], gamma_sat, rec.unit_weight[i], k));
        rec.coefficient[i] = {v, v};
        break;
      }
      default:
        break;
    }
    apply_dl_rule_to_seismic_coefficient(i, rec, a);
    if (uses_air_seismic_coefficient(i, rec)) {
      rec.coefficient[i][0] = k;
      rec.coefficient_kind[i][0] = 1;
    }
  }
  for (int e = 0; e < 2; ++e) {
    rec.angle[i][e] = compute_seismic_angle(rec.coefficient[i][e], a);
    rec.dl_angle[i][e] = compute_seismic_angle(rec.dl_coefficient[i][e], a);
  }
}

int apply_dl_rule_to_seismic_coefficient(int i, ApparentSeismicRecord& rec, int a) {
  if (rec.side != 0 || rec.soil_type[i] != 1) return 0;
  const double dl = rec.dl;
  const double d10 = dl - 10.0;
  const double top = layer_top(rec, i);
  const double bottom = layer_bottom(rec, i);
  Pair& coefficient = rec.coefficient[i];
  Pair& at_dl = rec.dl_coefficient[i];
  if (bottom >= dl) return 0;
  if (d10 >= top) {
    coefficient = {0.0, 0.0};
    return 1;
  }
  if (bottom < d10) {
    at_dl[1] = 0.0;
    coefficient[1] = 0.0;
  }
  const int rule = rec.dl_rule;
  if (rule == 1 || (rule == 2 && std::fabs(bottom - d10) < 0.001)) {
    at_dl = {coefficient[0], 0.0};
    coefficient[1] = 0.0;
    return 1;
  }
  if (rule == 3) {
    // The coefficient falls linearly from its value at DL to 0 at DL - 10 m.
    at_dl = {coefficient[0], 0.0};
    const double c = at_dl[0];
    if (top < dl) coefficient[0] = round_seismic_coefficient(a, 0, (top - d10) * c / 10.0, rec.digits);
    coefficient[1] = bottom > d10 ? round_seismic_coefficient(a, 0, (bottom - d10) * c / 10.0, rec.digits)
                                  : 0.0;
    return 1;
  }
  if (rule == 4) {
    const double k = rec.air_coefficient;
    const double gamma_sat = rec.saturated_unit_weight[i];
    double v = 0.0;
    switch (rec.formula) {
      case 0:
        v = rec.given_coefficient;
        break;
      case 1:
        v = rounded(rec, a, compute_apparent_seismic_simple(gamma_sat, k));
        break;
      case 2:
        v = rounded(rec, a,
                    compute_apparent_seismic_with_surcharge(
                        rec.effective_overburden_at_dl[i][0], rec.depth_below_water_at_dl[i][0],
                        rec.surcharge[i][0], gamma_sat, rec.side, rec.top_rule, k, rec.water_unit_weight));
        break;
      case 3:
        v = rounded(rec, a,
                    compute_apparent_seismic_arai_yokoi(
                        rec.wet_weight_sum[i], rec.saturated_weight_sum_at_dl[i],
                        rec.submerged_weight_sum_at_dl[i], rec.surcharge[i][1], rec.thickness_at_dl[i],
                        gamma_sat, rec.unit_weight[i], k));
        break;
      default:
        break;
    }
    at_dl = {v, 0.0};
    coefficient = {v, 0.0};
    return 1;
  }
  return 0;
}

int uses_air_seismic_coefficient(int i, const ApparentSeismicRecord& rec) {
  return i == rec.water_layer && rec.water_mode == 2 ? 1 : 0;
}

double compute_apparent_seismic_simple(double gamma_sat, double k) {
  if (gamma_sat <= 10.0) englib::fatal_error(-1, "(ERROR)-震度の計算でγが 10.0 以下になっています.");
  return gamma_sat / (gamma_sat - 10.0) * k;
}

double compute_apparent_seismic_with_surcharge(double g, double b, double c, double gamma_sat,
                                               int side, int top_rule, double k, double gamma_w) {
  if (g >= 0.00001) return finite_or_fatal((g + gamma_w * b + c) / (g + c) * k, kStep);
  if (side == 1 || top_rule == 0) return compute_apparent_seismic_simple(gamma_sat, k);
  return k;
}

double compute_apparent_seismic_arai_yokoi(double a, double b, double c, double w, double h,
                                           double gamma_sat, double gamma_sub, double k) {
  return finite_or_fatal((2.0 * (a + b + w) + gamma_sat * h) / (2.0 * (a + c + w) + gamma_sub * h) * k,
                         kStep);
}

double round_seismic_coefficient(int rounding_flag, int halves, double v, int decimals) {
  finite_or_fatal(v, kStep);
  if (rounding_flag < 0) return v;
  if (halves != 0) return englib::round_digits(2.0 * v, decimals - 1) * 0.5;
  return englib::round_digits(v, decimals);
}

double compute_seismic_angle(double k, int rounding_flag) {
  if (rounding_flag < 0) return std::atan(k);
  return to_radians(englib::round_digits(to_degrees(std::atan(k)), 1));
}

double round_angle_degrees(double angle, int decimals) {
  const double m = decimals == 0 ? 3600.0 : 1.0;
  return englib::round_digits(finite_or_fatal(angle, "角度") * 180.0 / kPi * m, decimals) / m * kPi /
         180.0;
}

}  // namespace grulen
