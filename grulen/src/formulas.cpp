#include "grulen/formulas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "englib/rounding.h"
#include "grulen/guard.h"
#include "platform/box.h"
#include "platform/numeric.h"

namespace grulen {
namespace {

constexpr const char* kWarningCaption = "waring";
constexpr const char* kCohesiveSeismicCaption = "（地震時）粘性土崩壊角計算";

double sq(double v) { return v * v; }

// The root of the passive coefficient is taken as 1 within this distance:
// trigonometric rounding alone moves an exact 1 by a few units of 1e-16.
constexpr double kUnitRootTolerance = 1e-9;
// (1 - sqrt v)^2 below this (v within about 0.2 % of 1) would give a passive
// coefficient of a million and more, a value no wall can take.
constexpr double kSmallestPassiveDivisor = 1e-6;

// The placeholder of the cohesive warnings holds the level as "%1.3lf".
std::string with_level(const char* before, double z, const char* after) {
  return std::string(before) + platform::cformat("%1.3f", z) + after;
}

// The values of a c-phi layer row at its top (e 0) or bottom (e 1) that the
// wedge formulas use.
struct WedgeEnd {
  double delta, beta, theta, psi, phi, c, s, w;
};

WedgeEnd wedge_end(const ActiveLayerRow& row, int state, int e) {
  return {row.wall_friction[state], row.ground_slope, row.seismic_angle[e], row.wall_angle,
          row.friction_angle,       row.cohesion[e],  row.overburden[e],   row.surcharge[e]};
}

// An angle of the formulas as the screens give it, in degrees.
std::string degrees_text(const char* name, double radians) {
  return platform::cformat("%s(%.1f度)", name, to_degrees(radians));
}

constexpr const char* kFriction = "内部摩擦角φ";
constexpr const char* kWallFriction = "壁面摩擦角δ";
constexpr const char* kWallAngle = "壁面が鉛直となす角ψ";
constexpr const char* kSeismicAngle = "地震時合成角θ";

// The slope of the side as its screen calls it.
const char* slope_name(int side) {
  if (side == kActiveSide) return "陸側-直線形状の地表面傾斜角";
  return englib::cal_input.swdat.mode != 0 ? "海側の設計河床面傾斜角" : "海側の設計海底面傾斜角";
}

// "【陸側 土層 2.500m】\n", or nothing for a level not given.
std::string layer_heading(int side, double level) {
  if (std::isnan(level)) return {};
  return platform::cformat("【%s 土層 %1.3fm】\n", side == kActiveSide ? "陸側" : "海側", level);
}

// Why a root of the sandy formulas has no value, in the angles the
// engineer typed (the rows of the passive side hold the seabed slope and the
// wall angle with their signs reversed: they are said as typed). The root
// sin(phi + delta) sin(phi - beta - theta) / (cos(delta + psi + theta)
// cos(psi - beta)) of the active side, with delta and theta of the other
// sign on the passive side, turns negative with one of its factors.
std::string sandy_root_cause(int side, double beta, double phi, double delta, double psi, double theta) {
  const bool active = side == kActiveSide;
  const double slope = active ? beta : -beta;     // as typed
  const double wall = active ? psi : -psi;        // as typed
  const double s = active ? 1.0 : -1.0;           // the passive rows' sign of delta and theta
  const std::string with_theta =
      theta != 0.0 ? "と" + degrees_text(kSeismicAngle, theta) + "の和" : std::string();
  if (std::sin(phi - slope - theta) < 0.0) {
    const std::string angles = slope == 0.0 ? degrees_text(kSeismicAngle, theta)
                                            : degrees_text(slope_name(side), slope) + with_theta;
    return angles + "が、この層の" + degrees_text(kFriction, phi) + "を超えています.";
  }
  if (std::sin(phi + s * delta) < 0.0)
    return degrees_text(kWallFriction, delta) + "の大きさが、この層の" + degrees_text(kFriction, phi) + "を超えています.";
  if (std::cos(delta + psi + s * theta) < 0.0)
    return degrees_text(kWallFriction, delta) + "、" + degrees_text(kWallAngle, wall) +
           (theta != 0.0 ? "、" + degrees_text(kSeismicAngle, theta) : std::string()) + "の和が90度を超えています.";
  if (std::cos(psi - beta) < 0.0)
    return degrees_text(kWallAngle, wall) + "と" + degrees_text(slope_name(side), slope) + "の差が90度を超えています.";
  // The passive root at 1 and beyond: (1 - sqrt v)^2 is 0 or meaningless.
  return "この層の" + degrees_text(kFriction, phi) + "、" + degrees_text(kWallFriction, delta) + "と" +
         degrees_text(slope_name(side), slope) + "の組合せでは、土圧係数の式が値を持ちません.";
}

// The question of a root that has no value: where, why, then the formula's
// own words.
std::string sandy_root_question(int side, double level, double beta, double phi, double delta, double psi,
                                double theta, const char* formula_text) {
  return layer_heading(side, level) + sandy_root_cause(side, beta, phi, delta, psi, theta) + "\n\n" + formula_text;
}

}  // namespace

double compute_sandy_collapse_angle(double beta, double phi, double delta, double psi, double theta,
                                    int side, double level) {
  double v, o, t;
  if (side == kActiveSide) {
    v = std::sin(phi + delta) * std::cos(delta + psi + theta) /
        (std::sin(phi - beta - theta) * std::cos(psi - beta));
    o = phi + delta + psi - beta;
    t = -std::tan(o);
  } else {
    v = std::sin(phi - delta) * std::cos(psi + delta - theta) /
        (std::sin(phi + beta - theta) * std::cos(psi - beta));
    o = phi - delta - psi + beta;
    t = std::tan(o);
  }
  if (v < 0.0) {
    englib::ask_or_exit(kWarningCaption,
                        sandy_root_question(side, level, beta, phi, delta, psi, theta,
                                            side == kActiveSide
                                                ? "砂質土主働崩壊角計算式の√内が負の値になりました．\n\n        "
                                                  "主働崩壊角を0.0として計算を続行しますか？"
                                                : "砂質土受働崩壊角計算式の√内が負の値になりました．\n\n        "
                                                  "受働崩壊角を0.0として計算を続行しますか？"));
    return 0.0;
  }
  const double zeta = beta + std::atan(1.0 / (std::sqrt(v) / std::cos(o) + t));
  return finite_or_fatal(zeta, "砂質土崩壊角");
}

double compute_active_earth_pressure_coefficient(double beta, double phi, double delta, double psi,
                                                 double theta, double level) {
  double v = std::sin(phi + delta) * std::sin(phi - beta - theta) /
             (std::cos(delta + psi + theta) * std::cos(psi - beta));
  if (v < 0.0) {
    englib::ask_or_exit(kWarningCaption, sandy_root_question(kActiveSide, level, beta, phi, delta, psi, theta,
                                                             "主働土圧係数計算式の√内が負の値になりました．\n\n      "
                                                             "0.0として計算を続行しますか？"));
    v = 0.0;
  }
  const double ka = sq(std::cos(phi - psi - theta)) /
                    (sq(std::cos(psi)) * std::cos(theta) * std::cos(delta + psi + theta) *
                     sq(1.0 + std::sqrt(v)));
  return round_checked(std::cos(delta + psi) * ka, 4, "主働土圧係数");
}

double compute_passive_earth_pressure_coefficient(double beta, double phi, double delta, double psi,
                                                  double theta, double level) {
  double v = std::sin(phi - delta) * std::sin(phi + beta - theta) /
             (std::cos(delta + psi - theta) * std::cos(psi - beta));
  // (1 - sqrt v)^2 vanishes at v = 1 and the formula has no meaning beyond
  // it: such a root is treated like a negative one. v = 1 itself rarely
  // comes out exact (phi 45 and delta -45 give 0.9999999999999999), so
  // values within rounding of 1, and divisors too small to give a passive
  // value that means anything, count as 1.
  if (v < 0.0 || !std::isfinite(v) || v >= 1.0 - kUnitRootTolerance ||
      sq(1.0 - std::sqrt(v)) < kSmallestPassiveDivisor) {
    englib::ask_or_exit(kWarningCaption, sandy_root_question(kPassiveSide, level, beta, phi, delta, psi, theta,
                                                             "受働土圧係数計算式の√内が負の値になりました．\n\n      "
                                                             "0.0として計算を続行しますか？"));
    v = 0.0;
  }
  const double kp = sq(std::cos(phi + psi - theta)) /
                    (sq(std::cos(psi)) * std::cos(theta) * std::cos(delta + psi - theta) *
                     sq(1.0 - std::sqrt(v)));
  return round_checked(std::cos(delta + psi) * kp, 4, "受働土圧係数");
}

double compute_earth_pressure_intensity(double k, double s, double w, double /*delta*/, double psi,
                                        double beta) {
  return round_checked(k * (s + w * std::cos(psi) / std::cos(psi - beta)), 3, "土圧強度");
}

double compute_passive_cohesive_intensity(double s, double w, double c) {
  return round_checked(s + w + 2.0 * c, 3, "受働土圧強度");
}

double compute_cohesive_collapse_angle_seismic(std::string* negative_root_log, int ask, double z,
                                               double s, double w, double c, double theta,
                                               int method, int seismic_choice,
                                               double given_angle_degrees) {
  if (method == 0) {
    if (seismic_choice == 3) return given_angle_degrees * kPi / 180.0;
    if (c < 0.00001) return -1.0;
    const double v = finite_or_fatal(1.0 - std::tan(theta) * (s + 2.0 * w) / (2.0 * c),
                                     "粘性土崩壊角");
    if (v >= 0.0) return std::atan(std::sqrt(v));
    if (ask == 1) {
      // The root is 1 - tan(theta) (S + 2w) / (2c): the clay's cohesion
      // cannot carry the seismic share of its overburden and surcharge.
      const std::string cause = platform::cformat(
          "この深さの粘着力c(%.3fkN/m2)の2倍が、有効上載圧と上載荷重の2倍の和(%.3fkN/m2)に地震時合成角θ(%.1f度)の"
          "正接を乗じた値(%.3fkN/m2)より小さくなっています.",
          c, s + 2.0 * w, to_degrees(theta), std::tan(theta) * (s + 2.0 * w));
      const std::string text = with_level("【土層 ", z,
                                          ("m】\n" + cause +
                                           "\n\n基準の方法による計算式の√内が負の値になりました．\n"
                                           "港湾基準では地盤改良を行うなどの対策が必要とされています．\n\n"
                                           "指定の崩壊角計算方法で処理を続行しますか？")
                                              .c_str());
      if (!platform::yes_no_box(kCohesiveSeismicCaption, text, platform::BoxIcon::Exclamation)) {
        englib::exit_program(1);
      }
      if (negative_root_log != nullptr) *negative_root_log += platform::cformat("%1.3f\n", z);
    }
    return v;
  }
  if (c < 0.00001) return -1.0;
  // With neither overburden nor surcharge the root grows without bound and
  // the angle reaches its limit of 45 degrees.
  if (s + w == 0.0) return kHalfPi / 2.0;
  const double r = 2.0 * c * std::cos(theta) / (s + w) + std::sin(theta);
  const double v = finite_or_fatal(sq(r) - sq(std::sin(theta)), "粘性土崩壊角");
  if (v >= 0.0) {
    // v = 0 (only with theta = 0 and no cohesion term) gives atan(+inf) = pi/2.
    return (kHalfPi - std::atan(std::sin(theta) / std::sqrt(v))) / 2.0;
  }
  if (ask == 1) {
    platform::notice_box(kCohesiveSeismicCaption,
                         with_level("【土層 ", z,
                                    "m】\n\n岡部の式による計算式の√内が負の値になりました．\n\n"
                                    "      指定の崩壊角計算方法で処理を続行します．"),
                         platform::BoxIcon::Exclamation);
  }
  return v;
}

double compute_cohesive_earth_pressure(int state, double depth_below_dl, double s, double w,
                                       double c, double zeta, double theta, int at_bottom,
                                       int persistent_choice, double k2, int seismic_choice,
                                       int dl_rule, double f, double& part1, double& part2) {
  const double f1 = (s + w) - 2.0 * c;
  const double f2 = (s + w) * k2;
  double result;
  // Chooses between formula 1 (a) and formula 2 (b) by a 1/2/other choice.
  auto choose = [&](int choice, double a) {
    if (choice == 1) {
      part1 = a;
      part2 = f2;
      result = std::max(a, f2);  // formula 1 on a tie
    } else if (choice == 2) {
      part1 = a;
      part2 = kNotComputed;
      result = a;
    } else {
      part1 = kNotComputed;
      part2 = f2;
      result = f2;
    }
  };
  if (state == 0) {
    // The persistent choice counts 0 compare, 1 formula 1, other formula 2.
    choose(persistent_choice == 0 ? 1 : persistent_choice == 1 ? 2 : 3, f1);
  } else {
    const bool deep = depth_below_dl >= 10.0;
    const bool bottom_in_band = at_bottom == 1 && depth_below_dl > 0.0001 &&
                                depth_below_dl < 10.0 && (dl_rule == 1 || dl_rule == 4);
    if (deep || bottom_in_band) {
      choose(seismic_choice, f1);
    } else {
      if (zeta < 0.0001) {
        englib::fatal_error(-1,
                            "地震時粘性土の崩壊角が0.0のため土圧が計算できません.\n\n"
                            "崩壊角既定値が0.0の可能性があります.");
      }
      const double f1s = (s + w) * std::sin(zeta + theta) / (std::cos(theta) * std::sin(zeta)) -
                         f * c / (std::sin(zeta) * std::cos(zeta));
      choose(seismic_choice, f1s);
    }
  }
  if (part1 != kNotComputed) part1 = round_checked(part1, 3, "粘性土土圧強度");
  if (part2 != kNotComputed) part2 = round_checked(part2, 3, "粘性土土圧強度");
  return round_checked(result, 3, "粘性土土圧強度");
}

void apply_dl_rule_to_cohesive_pressure(int state, double z_top, double h, double& p0, double& p1,
                                        double p_dl, double dl, int dl_rule, int compare_near,
                                        int compare_deep) {
  if (state == 0) return;
  const double bottom = z_top - h;
  const double d10 = dl - 10.0;
  if (std::fabs(bottom - dl) < 0.0001 || bottom > dl) return;
  if (std::fabs(bottom - d10) >= 0.0001 && d10 > bottom) {
    if (compare_deep == 1 && p1 < p0) p1 = p0;
    return;
  }
  switch (dl_rule) {
    case 1:
      p1 = round_checked(p0 + (p1 - p0) * h / (z_top - d10), 3, "粘性土土圧強度の補間");
      if (compare_near == 1 && p1 < p0) p1 = p0;
      break;
    case 2:
      if (std::fabs(bottom - d10) < 0.0001 && compare_near == 1 && p1 < p0) p1 = p0;
      break;
    case 3:
      if (compare_near == 1) {
        if (p0 < p_dl) p0 = p_dl;
        if (p1 < p0) p1 = p0;
      }
      break;
    case 4: {
      const double d = 10.0;
      const double old0 = p0;
      const double old1 = p1;
      p0 = round_checked(old0 + (old1 - old0) * (dl - z_top) / d, 3, "粘性土土圧強度の補間");
      p1 = round_checked(old0 + (old1 - old0) * (dl - bottom) / d, 3, "粘性土土圧強度の補間");
      if (compare_near == 1) {
        if (p0 < p_dl) p0 = p_dl;
        if (p1 < p_dl) p1 = p_dl;
      }
      break;
    }
    default:
      break;
  }
}

double compute_modified_okabe_collapse_angle(const ActiveLayerRow& row, int state, int at_bottom) {
  const auto [delta, beta, theta, psi, phi, c, s, w] = wedge_end(row, state, at_bottom ? 1 : 0);

  const double s1 = std::sin(delta + beta + theta);
  const double a = std::sin(psi + phi + delta - beta) * std::cos(theta) -
                   std::sin(psi - phi + theta) * std::cos(delta + beta);
  const double b = std::sin(psi + phi + delta - beta) * std::sin(theta) +
                   std::sin(psi - phi + theta) * std::sin(delta + beta);
  double cc = 0.0, cs = 0.0;
  if (std::fabs(s + w) >= 0.0001) {
    const double d = s * std::cos(psi - beta) / (2.0 * std::cos(psi)) + w;
    cc = 2.0 * c * std::cos(psi - beta) * std::cos(phi) * std::cos(delta + beta) * std::cos(theta) / d;
    cs = 2.0 * c * std::cos(psi - beta) * std::cos(phi) * std::sin(delta + beta) * std::cos(theta) / d;
  }
  const double p = a + cc;
  const double q = b - cs;
  const double v = finite_or_fatal(sq(p) - sq(s1) + sq(q), "修正岡部式の崩壊角");
  if (v < 0.0) {
    // The slope, the wall friction and the earthquake ask more than the
    // layer's friction and cohesion can hold (the c-phi counterpart of a
    // sandy root turning negative).
    const std::string loads = degrees_text(slope_name(kActiveSide), beta) + "、" +
                              degrees_text(kWallFriction, delta) +
                              (theta != 0.0 ? "、" + degrees_text(kSeismicAngle, theta) : std::string());
    englib::fatal_error(-1, "(ERROR)-" + layer_heading(kActiveSide, row.level) + loads + "に対し、この層の" +
                                degrees_text(kFriction, phi) + platform::cformat("と粘着力c(%.3fkN/m2)", c) +
                                "では崩壊角が求まりません(修正岡部式μの計算でルートの中がマイナス値になりました).");
  }
  const double x = sq(p) - sq(s1);
  const double mu = std::fabs(x) < 0.0001 ? kHalfPi : std::atan2(p * q + s1 * std::sqrt(v), x);
  return finite_or_fatal((psi + phi - mu + kHalfPi) / 2.0, "修正岡部式の崩壊角");
}

void compute_wedge_earth_pressure_intensity(const ActiveLayerRow& row, ActiveLayerPressure& pressure,
                                            int state, int at_bottom) {
  const int e = at_bottom ? 1 : 0;
  double& part1 = e ? pressure.part1_bottom : pressure.part1_top;
  double& part2 = e ? pressure.part2_bottom : pressure.part2_top;
  double& intensity = e ? pressure.intensity_bottom : pressure.intensity_top;
  part1 = part2 = intensity = 0.0;
  const double zeta = e ? row.collapse_angle_bottom : row.collapse_angle_top;
  if (zeta < 0.0001) return;

  const auto [delta, beta, theta, psi, phi, c, s, w] = wedge_end(row, state, e);
  const double a = s * std::cos(psi - beta) / std::cos(psi) + w;
  const double denominator = std::cos(psi - zeta + phi + delta) * std::sin(zeta - beta);
  part1 = round_checked(a * std::sin(zeta - phi + theta) * std::cos(psi - zeta) / std::cos(theta) /
                            denominator,
                        3, "c-φ土の土圧強度");
  part2 = round_checked(c * std::cos(psi - beta) * std::cos(phi) / denominator, 3, "c-φ土の土圧強度");
  intensity = round_checked(std::cos(delta + psi) * (part1 - part2), 3, "c-φ土の土圧強度");
}

double compute_polygon_area_centroid(const double* x, const double* y, int n, double& px,
                                     double& py) {
  px = py = 0.0;
  if (n < 3) return 0.0;
  double a = 0.0, sx = 0.0, sy = 0.0;
  for (int i = 0; i < n; ++i) {
    const double x_prev = x[i == 0 ? n - 1 : i - 1];
    const double x_next = x[i == n - 1 ? 0 : i + 1];
    const double t = (x_prev - x_next) * y[i];
    a += t;
    sx += (x_prev + x_next) * 0.5 * t;
    sy += y[i] * 0.5 * t;
  }
  const double area = std::fabs(a) * 0.5;
  if (area > 0.0) {
    px = sx / a;
    py = sy / a;
  }
  return area;
}

double compute_polygon_area_term(const double* x, const double* y, int n, int i) {
  const double x_prev = x[i == 0 ? n - 1 : i - 1];
  const double x_next = x[i == n - 1 ? 0 : i + 1];
  return englib::round_digits((x_prev - x_next) * y[i], 8);
}

double compute_cross_product(Point a, Point b, Point c, Point d) {
  return (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
}

int intersect_segments(Point p1, Point p2, Point p3, Point p4, double& x, double& y) {
  const double d = compute_cross_product(p1, p2, p3, p4);
  x = y = 0.0;
  if (std::fabs(d) < 1e-10) return -1;
  const double t = compute_cross_product(p1, p3, p3, p4) / d;
  const double u = compute_cross_product(p3, p1, p1, p2) / compute_cross_product(p3, p4, p1, p2);
  if (std::fabs(u) >= std::fabs(t)) {
    x = p1.x + t * (p2.x - p1.x);
    y = p1.y + t * (p2.y - p1.y);
  } else {
    x = p3.x + u * (p4.x - p3.x);
    y = p3.y + u * (p4.y - p3.y);
  }
  int result = 0;
  if (t < 0.0 || t > 1.0) result += 1;
  if (u < 0.0 || u > 1.0) result += 2;
  return result;
}

}  // namespace grulen
