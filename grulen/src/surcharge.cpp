#include "grulen/surcharge.h"

#include <cmath>
#include <vector>

#include "englib/frame.h"
#include "englib/messages.h"
#include "grulen/guard.h"
#include "grulen/seismic.h"

namespace grulen {
namespace {

constexpr const char* kZeroWedgeAngle =
    "(ERROR)-主働崩壊角が0.0のため、上載荷重換算のための計算が実行できません.";
constexpr const char* kNotSettled = "(ERROR)-上載荷重の換算で崩壊角の変動が大きいため収束できません.";
constexpr const char* kNoLayerAboveSeabed =
    "(ERROR)-陸側地表面天端と海底面の間に土層がないため、海底面の上載荷重を換算できません.";
constexpr const char* kStep = "上載荷重の換算";
constexpr int kNoSurfaceHit = 5;          // message: the face meets no ground-surface segment
constexpr double kTrialSurcharge = 50.0;  // start of the variable iteration (kN/m2)
constexpr int kIterations = 50;           // per attempt, two attempts
constexpr int kMaxEmbankmentRows = 5;
constexpr double kCutLength = 100.0;      // reach of the horizontal cut of the embankment

double whole_second(double angle) { return round_angle_degrees(angle, 0); }
double tenth_degree(double angle) { return round_angle_degrees(angle, 1); }

double default_variable_angle(const englib::CalInput& in) {
  return to_radians(in.add2.clay_collapse_angle_variable[0]);
}

bool is_sandy(int soil_type) { return soil_type == 0 || soil_type == 3; }

// Land layers of a case are the rows from the ground top down to the one
// before the closing row; sea layers the rows from DL down.
int land_end(const CaseTables& t) { return t.active_layer_rows.count - 1; }
int sea_end(const CaseTables& t) { return t.passive_layer_rows.count - 1; }

void store_end(ActiveLayerRow& row, int e, const WedgeEnd& w) {
  row.surcharge[e] = w.surcharge;
  row.surcharge_load[e] = w.load;
  row.embankment_weight[e] = w.weight;
  row.wedge_width[e] = w.width;
  row.surface_hit_x[e] = w.hit_x;
  row.surface_hit_level[e] = w.hit_level;
}

WedgeEnd stored_end(const ActiveLayerRow& row, int e) {
  return {row.surcharge[e], row.surcharge_load[e], row.embankment_weight[e],
          row.wedge_width[e], row.surface_hit_x[e], row.surface_hit_level[e]};
}

// Surcharge at the seabed for all layers on an arbitrary ground: every land
// layer carries the bottom values of the last layer above DL at both ends.
bool seabed_surcharge_for_all(const englib::CalInput& in) {
  return in.swdat.ground_shape == 2 && in.swdat.surcharge_method == 1;
}

// The last layer above DL, whose bottom surcharge the other layers take.
int last_layer_above_dl(const CaseTables& t) {
  const int row = t.rows.active_dl_row - 1;
  if (row < t.rows.ground_top_row) englib::fatal_error(-1, kNoLayerAboveSeabed);
  return row;
}

void spread_seabed_surcharge(CaseTables& t) {
  auto& rows = t.active_layer_rows.rows;
  const WedgeEnd at_dl = stored_end(rows[last_layer_above_dl(t)], 1);
  for (int L = t.rows.ground_top_row; L < land_end(t); ++L) {
    store_end(rows[L], 0, at_dl);
    store_end(rows[L], 1, at_dl);
  }
}

// Collapse angle of a cohesive layer at one end in the variable situation
// with seismic angle theta and surcharge w, to the whole second. Near DL the
// values at DL (top, rule 4) or at DL - 10 m (bottom, rules 1 and 4) apply.
// A failed root falls back as the input says; fallback 0 keeps the negative
// value, which the averaging replaces by the default angle.
double cohesive_end_angle(const englib::CalInput& in, const ActiveLayerRow& row, int e, double theta,
                          double w, double dl, int dl_rule) {
  const double d10 = dl - 10.0;
  const double z = e == 0 ? row.level : row.level - row.thickness;
  const bool near_dl = d10 < z && z < dl && (e == 0 ? dl_rule == 4 : dl_rule == 1 || dl_rule == 4);
  const double s = near_dl ? row.dl_overburden[e] : row.overburden[e];
  const double c = near_dl ? row.dl_cohesion[e] : row.cohesion[e];
  const int choice = in.swdat.clay_formula_variable;
  const double given = in.add2.clay_collapse_angle_variable[0];
  double zeta = compute_cohesive_collapse_angle_seismic(nullptr, 0, z, s, w, c, theta, 0, choice, given);
  if (zeta < 0.0) {
    switch (in.nirt.negative_root_rule) {
      case 1: zeta = compute_cohesive_collapse_angle_seismic(nullptr, 0, z, s, w, c, theta, 1, choice, given); break;
      case 2:
      case 3: zeta = kHalfPi / 2.0; break;
      default: break;
    }
  }
  return whole_second(zeta);
}

// The wedge angle of layer L inside row t for the trial surcharge g.
double trial_wedge_angle(const englib::CalInput& in, CaseState& st, int t, double g) {
  const auto& rows = st.tables.active_layer_rows.rows;
  const ActiveLayerRow& row = rows[t];
  ApparentSeismicRecord& rec = st.active_seismic;
  // Work values only: the record keeps g as the layer's surcharge until the
  // final seismic coefficients are computed.
  const LayerSeismicValues v = compute_apparent_seismic_coefficient(row.level, rows[t + 1].level, rec, -1, {g, g});
  if (is_sandy(row.soil_type)) {
    return whole_second(compute_sandy_collapse_angle(row.ground_slope, row.friction_angle, row.wall_friction[1],
                                                     row.wall_angle, v.angle[1], kActiveSide, row.level));
  }
  if (row.soil_type == 1) {
    const double top = cohesive_end_angle(in, row, 0, v.angle[0], g, rec.dl, rec.dl_rule);
    const double bottom = cohesive_end_angle(in, row, 1, v.angle[1], g, rec.dl, rec.dl_rule);
    double angle = 0;
    int which = 0;
    average_collapse_angles(top, bottom, default_variable_angle(in), angle, which);
    return angle;
  }
  // c-phi: the row's own stored seismic angle and surcharge.
  return whole_second(compute_modified_okabe_collapse_angle(row, 1, 1));
}

// What the variable iteration keeps of one attempt's value of layer L.
struct Snapshot {
  WedgeEnd end;
  std::vector<double> angles;  // wedge_angle[L] of the rows from the ground top to L
};

Snapshot take_snapshot(const CaseTables& t, int L, const WedgeEnd& end) {
  Snapshot s{end, {}};
  for (int r = t.rows.ground_top_row; r <= L; ++r) s.angles.push_back(t.active_layer_rows.rows[r].wedge_angle[L]);
  return s;
}

void restore_snapshot(CaseTables& t, int L, const Snapshot& s) {
  for (int r = t.rows.ground_top_row; r <= L; ++r) {
    t.active_layer_rows.rows[r].wedge_angle[L] = s.angles[r - t.rows.ground_top_row];
  }
}

// The unfactored surcharges recorded by the characteristic pass back into
// the rows of both sides.
void restore_unfactored_surcharges(CaseState& st) {
  CaseTables& t = st.tables;
  for (int L = t.rows.ground_top_row, r = 0; L < land_end(t); ++L, ++r) {
    const auto& v = st.land_print.surcharge_unfactored[r];
    t.active_layer_rows.rows[L].surcharge = {v[0], v[1]};
  }
  for (int L = t.rows.passive_dl_row, r = 0; L < sea_end(t); ++L, ++r) {
    const auto& v = st.sea_print.surcharge_unfactored[r];
    t.passive_layer_rows.rows[L].surcharge = {v[0], v[1]};
  }
}

// Records the unfactored surcharges of one side, applies the factor (kept
// unrounded in the row) and records the factored ones to 2 decimals.
template <typename Row>
void apply_surcharge_factor(RowTable<Row>& table, int first, double factor, PartialFactorPrintRecord& rec) {
  int r = 0;
  for (int L = first; L < table.count - 1; ++L, ++r) {
    Pair& w = table.rows[L].surcharge;
    rec.surcharge_unfactored[r] = {w[0], w[1]};
    w = {w[0] * factor, w[1] * factor};
    rec.surcharge_factored[r] = {round_checked(w[0], 2, kStep), round_checked(w[1], 2, kStep)};
  }
  rec.surcharge_count = r;
}

void apply_surcharge_factors(CaseState& st, double factor) {
  apply_surcharge_factor(st.tables.active_layer_rows, st.tables.rows.ground_top_row, factor, st.land_print);
  apply_surcharge_factor(st.tables.passive_layer_rows, st.tables.rows.passive_dl_row, factor, st.sea_print);
}

void set_sea_surcharge(CaseTables& t, double w) {
  for (int L = t.rows.passive_dl_row; L < sea_end(t); ++L) t.passive_layer_rows.rows[L].surcharge = {w, w};
}

// The embankment between the wall and the wedge face, as a closed outline,
// cut into the embankment rows.
class EmbankmentOutline {
 public:
  void add(Point p) { points_.push_back(p); }

  // Inserts the crossings of the outline's edges (the closing edge left
  // out) with the level, unless one lies at an end of its edge already.
  void cut_at(double level) {
    const Point a{0.0, level}, b{kCutLength, level};
    for (std::size_t k = 0; k + 1 < points_.size(); ++k) {
      const Point p = points_[k], q = points_[k + 1];
      Point c;
      if (intersect_segments(p, q, a, b, c.x, c.y) != 0) continue;
      if (!(apart(c, p) && apart(c, q))) continue;
      points_.insert(points_.begin() + static_cast<std::ptrdiff_t>(k) + 1, c);
      ++k;
    }
  }

  // Area and reference point of the piece between two levels.
  double piece(double bottom, double top, Point& reference) const {
    std::vector<double> x, y;
    for (const Point& p : points_) {
      if (bottom - 0.001 < p.y && p.y < top + 0.001) {
        x.push_back(p.x);
        y.push_back(p.y);
      }
    }
    return compute_polygon_area_centroid(x.data(), y.data(), static_cast<int>(x.size()), reference.x,
                                         reference.y);
  }

 private:
  static bool apart(Point c, Point end) {
    return std::fabs(c.x - end.x) > 0.001 || std::fabs(c.y - end.y) > 0.001;
  }
  std::vector<Point> points_;
};

}  // namespace

void average_collapse_angles(double a, double b, double e, double& angle, int& which_case) {
  if (a < 0.0 && b < 0.0) {
    angle = e;
    which_case = 0;
  } else if (a < 0.0) {
    angle = (b + e) * 0.5;
    which_case = 1;
  } else if (b < 0.0) {
    angle = (a + e) * 0.5;
    which_case = 2;
  } else {
    angle = (a + b) * 0.5;
    which_case = 3;
  }
}

Point clip_wedge_to_surface_profile(CaseTables& t, int L, int vertical, double x, double z, double& weight) {
  auto& rows = t.active_layer_rows.rows;
  ActiveLayerRow& row = rows[L];
  const int ground = t.rows.ground_top_row;
  if (std::fabs(rows[0].level - z) < 0.0001) return {x, z};

  const double a = vertical != 0 ? kHalfPi : rows[ground].wedge_angle[L];
  const Point from{x, z};
  const Point to{x + (rows[0].level - z) / std::tan(a), rows[0].level};
  const SurfaceProfile& profile = t.surface_profile;
  int segment = -1;
  Point hit;
  for (int i = 0; i + 1 < profile.count; ++i) {
    const Point p{profile.points[i].x, profile.points[i].level};
    const Point q{profile.points[i + 1].x, profile.points[i + 1].level};
    if (intersect_segments(from, to, p, q, hit.x, hit.y) == 0) {
      segment = i;
      break;
    }
  }
  if (segment < 0) englib::fatal_error(kNoSurfaceHit);

  EmbankmentOutline outline;
  for (int i = 0; i <= segment; ++i) outline.add({profile.points[i].x, profile.points[i].level});
  outline.add(hit);
  outline.add(from);

  require_capacity(ground, kMaxEmbankmentRows, "盛土の土層");
  int piece = 0;
  for (int j = ground - 1; j >= 0; --j, ++piece) {
    outline.cut_at(rows[j].level);
    Point reference;
    const double area = outline.piece(rows[j + 1].level, rows[j].level, reference);
    row.embankment_point_x[piece] = reference.x;
    row.embankment_point_level[piece] = reference.y;
    weight += area * rows[j].unit_weight;
  }
  return hit;
}

WedgeEnd convert_surcharge_for_layer(const englib::CalInput& in, CaseTables& t, int L, int at_bottom, int s) {
  const auto& rows = t.active_layer_rows.rows;
  const int ground = t.rows.ground_top_row;
  const SurfaceProfile& profile = t.surface_profile;
  WedgeEnd out;
  if (at_bottom == 0) {
    if (L > ground) return stored_end(rows[L - 1], 1);
    for (int i = 0; i < profile.count; ++i) {
      const SurfaceProfilePoint& p = profile.points[i];
      if (std::fabs(p.x) < 0.0001 && std::fabs(p.level - in.joken.land_layer_top) < 0.0001) {
        out.surcharge = p.surcharge[s];
        break;
      }
    }
    return out;
  }

  // Width of the wedge at the ground top, row by row up from the layer bottom.
  double z = rows[L + 1].level;
  double x = 0.0;
  for (int p = L; p >= ground; --p) {
    const double a = rows[p].wedge_angle[L];
    if (a < 0.001) englib::fatal_error(-1, kZeroWedgeAngle);
    x += (rows[p].level - z) / std::tan(a);
    z = rows[p].level;
  }

  double weight = 0.0;
  const Point hit = clip_wedge_to_surface_profile(t, L, in.add3.embankment_collapse_angle, x, z, weight);

  // Surcharge of the ground surface from the wall to the hit point.
  double load = 0.0;
  for (int i = 0; i + 1 < profile.count; ++i) {
    const double x0 = profile.points[i].x;
    const double x1 = profile.points[i + 1].x;
    const double q = profile.points[i].surcharge[s];
    if (x0 <= hit.x && hit.x < x1) {
      load += q * (hit.x - x0);
      break;
    }
    load += q * (x1 - x0);
  }

  out.width = x;
  out.load = load;
  out.weight = weight;
  out.surcharge = finite_or_fatal((weight + load) / x, kStep);
  out.hit_x = hit.x;
  out.hit_level = hit.y;
  return out;
}

void compute_collapse_angles_permanent(const englib::CalInput& in, int s, int k, CaseState& st) {
  if (s != 0) return;
  CaseTables& t = st.tables;
  auto& rows = t.active_layer_rows.rows;
  const int ground = t.rows.ground_top_row;
  if (k == 1) {
    restore_unfactored_surcharges(st);
  } else {
    if (in.swdat.ground_shape == 1) {
      const double w = in.joken.land_surcharge[0];
      for (int L = ground; L < land_end(t); ++L) {
        rows[L].surcharge = {w, w};
        rows[L].layer_wedge_angle = rows[L].collapse_angle_top = rows[L].collapse_angle_bottom = 0.0;
      }
    } else {
      // With the surcharge at the seabed only the layers above DL need a
      // wedge; deeper ones take the seabed value, so a deeper wedge that
      // would miss the ground surface must not stop the run.
      const bool at_seabed = seabed_surcharge_for_all(in);
      const int converted_end = at_seabed ? last_layer_above_dl(t) + 1 : land_end(t);
      for (int L = ground; L < land_end(t); ++L) {
        ActiveLayerRow& row = rows[L];
        if (is_sandy(row.soil_type) || row.soil_type == 1) {
          const double zeta =
              is_sandy(row.soil_type)
                  ? compute_sandy_collapse_angle(row.ground_slope, row.friction_angle, row.wall_friction[0],
                                                 row.wall_angle, 0.0, kActiveSide, row.level)
                  : to_radians(in.add2.clay_collapse_angle_persistent[0]);
          row.layer_wedge_angle = whole_second(zeta);
          row.collapse_angle_top = row.collapse_angle_bottom = tenth_degree(zeta);
        } else {
          // The row's own surcharge is not converted yet at this point.
          const double top = compute_modified_okabe_collapse_angle(row, 0, 0);
          const double bottom = compute_modified_okabe_collapse_angle(row, 0, 1);
          row.layer_wedge_angle = whole_second(bottom);
          row.collapse_angle_top = tenth_degree(top);
          row.collapse_angle_bottom = tenth_degree(bottom);
        }
        for (int j = ground; j <= L; ++j) rows[j].wedge_angle[L] = row.layer_wedge_angle;
        if (L >= converted_end) continue;
        store_end(row, 0, convert_surcharge_for_layer(in, t, L, 0, 0));
        store_end(row, 1, convert_surcharge_for_layer(in, t, L, 1, 0));
      }
      if (at_seabed) spread_seabed_surcharge(t);
    }
    set_sea_surcharge(t, in.add3.sea_surcharge[0]);
    for (int L = t.rows.passive_dl_row; L < sea_end(t); ++L) {
      PassiveLayerRow& row = t.passive_layer_rows.rows[L];
      row.collapse_angle_top = row.collapse_angle_bottom = row.spare3 = 0.0;
    }
  }
  apply_surcharge_factors(st, st.values.set.surcharge_factor[0]);
}

void convert_surcharge_seismic(const englib::CalInput& in, CaseState& st, const SurchargeChooser& ask) {
  CaseTables& t = st.tables;
  auto& rows = t.active_layer_rows.rows;
  const int ground = t.rows.ground_top_row;
  if (in.swdat.ground_shape == 1) {
    const double w = in.joken.land_surcharge[1];
    for (int L = ground; L < land_end(t); ++L) rows[L].surcharge = {w, w};
    return;
  }
  const bool at_seabed = seabed_surcharge_for_all(in);
  const int asking_layer = at_seabed ? last_layer_above_dl(t) : -1;
  const int last = at_seabed ? t.rows.active_dl_row : land_end(t);
  SurchargeChoiceMemory& memory = st.surcharge_choice;

  for (int L = ground; L < last; ++L) {
    const WedgeEnd top = convert_surcharge_for_layer(in, t, L, 0, 1);
    // Only the layer whose value is used asks; with the surcharge at the
    // seabed the layers above it take the largest value unasked.
    const bool may_ask = !at_seabed || L == asking_layer;
    double g = kTrialSurcharge;
    WedgeEnd bottom;
    bool settled = false;
    // The largest and the smallest value of the second attempt, each
    // starting from the first value that attempt computes.
    bool seen = false;
    Snapshot largest, smallest;
    for (int attempt = 0; attempt < 2 && !settled; ++attempt) {
      for (int i = 0; i < kIterations; ++i) {
        for (int r = ground; r <= L; ++r) rows[r].wedge_angle[L] = trial_wedge_angle(in, st, r, g);
        bottom = convert_surcharge_for_layer(in, t, L, 1, 1);
        const double w = bottom.surcharge;
        if (attempt == 1) {
          if (!seen || w > largest.end.surcharge) largest = take_snapshot(t, L, bottom);
          if (!seen || w < smallest.end.surcharge) smallest = take_snapshot(t, L, bottom);
          seen = true;
        }
        if (std::fabs(g - w) < 0.001) {
          settled = true;
          break;
        }
        g = w;
      }
      if (settled) break;
      if (attempt == 0) {
        if (!memory.apply_all && may_ask) englib::show_error(-1, kNotSettled);
        continue;
      }
      bool take_largest = true;
      if (memory.apply_all) {
        take_largest = memory.takes_largest;
      } else if (may_ask) {
        const kolbex::SurchargeChoiceReply reply =
            ask({rows[L + 1].level, largest.end.surcharge, smallest.end.surcharge});
        take_largest = reply.takes_largest();
        memory.takes_largest = take_largest;
        memory.apply_all = reply.applies_to_all();
      }
      const Snapshot& chosen = take_largest ? largest : smallest;
      restore_snapshot(t, L, chosen);
      bottom = chosen.end;
    }
    store_end(rows[L], 0, top);
    store_end(rows[L], 1, bottom);
  }
  if (at_seabed) spread_seabed_surcharge(t);
}

void compute_layer_collapse_angles_seismic(const englib::CalInput& in, CaseState& st, int L) {
  ActiveLayerRow& row = st.tables.active_layer_rows.rows[L];
  if (is_sandy(row.soil_type)) {
    double zeta[2];
    for (int e = 0; e < 2; ++e) {
      zeta[e] = compute_sandy_collapse_angle(row.ground_slope, row.friction_angle, row.wall_friction[1],
                                             row.wall_angle, row.seismic_angle[e], kActiveSide, row.level);
    }
    row.collapse_angle_top = tenth_degree(zeta[0]);
    row.collapse_angle_bottom = tenth_degree(zeta[1]);
    row.layer_wedge_angle = whole_second(zeta[1]);
  } else if (row.soil_type == 1) {
    const ApparentSeismicRecord& rec = st.active_seismic;
    row.collapse_angle_top = cohesive_end_angle(in, row, 0, row.seismic_angle[0], row.surcharge[0], rec.dl, rec.dl_rule);
    row.collapse_angle_bottom =
        cohesive_end_angle(in, row, 1, row.seismic_angle[1], row.surcharge[1], rec.dl, rec.dl_rule);
    average_collapse_angles(row.collapse_angle_top, row.collapse_angle_bottom, default_variable_angle(in),
                            row.layer_wedge_angle, row.wedge_angle_case);
  } else {
    const double bottom = compute_modified_okabe_collapse_angle(row, 1, 1);
    row.collapse_angle_top = tenth_degree(compute_modified_okabe_collapse_angle(row, 1, 0));
    row.collapse_angle_bottom = tenth_degree(bottom);
    row.layer_wedge_angle = whole_second(bottom);
  }
}

void compute_collapse_angles_seismic(const englib::CalInput& in, int s, int k, CaseState& st,
                                     const SurchargeChooser& ask) {
  if (s != 1) return;
  CaseTables& t = st.tables;
  if (k == 1) {
    restore_unfactored_surcharges(st);
  } else {
    convert_surcharge_seismic(in, st, ask);
    set_sea_surcharge(t, in.add3.sea_surcharge[1]);
  }
  apply_surcharge_factors(st, st.values.set.surcharge_factor[1]);

  auto& land = t.active_layer_rows.rows;
  for (int L = t.rows.ground_top_row; L < land_end(t); ++L) {
    ActiveLayerRow& row = land[L];
    const Pair w{round_checked(row.surcharge[0], 2, kStep), round_checked(row.surcharge[1], 2, kStep)};
    const LayerSeismicValues v =
        compute_apparent_seismic_coefficient(row.level, land[L + 1].level, st.active_seismic, 1, w);
    row.seismic_coefficient_kind = v.kind;
    row.seismic_coefficient = v.coefficient;
    row.seismic_angle = v.angle;
    row.dl_seismic_coefficient = v.dl_coefficient;
    row.dl_seismic_angle = v.dl_angle;
    compute_layer_collapse_angles_seismic(in, st, L);
  }
  auto& sea = t.passive_layer_rows.rows;
  for (int L = t.rows.passive_dl_row; L < sea_end(t); ++L) {
    PassiveLayerRow& row = sea[L];
    const LayerSeismicValues v =
        compute_apparent_seismic_coefficient(row.level, sea[L + 1].level, st.passive_seismic, 1, row.surcharge);
    row.seismic_coefficient = v.coefficient;
    row.seismic_angle = v.angle;
  }
}

void compute_collapse_angles_and_surcharges(const englib::CalInput& in, int s, int k, CaseState& st,
                                            const SurchargeChooser& ask) {
  compute_collapse_angles_permanent(in, s, k, st);
  compute_collapse_angles_seismic(in, s, k, st, ask);
}

}  // namespace grulen
