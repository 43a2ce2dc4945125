#include "daskev/formula_documents.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "daskev/elements.h"
#include "englib/frame.h"
#include "englib/rounding.h"
#include "grulen/formulas.h"

namespace daskev {
namespace {

using englib::round_digits;

bool river_mode(const englib::CalInput& in) { return in.swdat.mode != 0; }
const char* place_word(const englib::CalInput& in) { return river_mode(in) ? "河床面" : "海底面"; }

const grulen::ActiveLayerRow& row_at(const FormulaDocumentInput& d, int i) {
  if (i < 0 || i >= grulen::kMaxRows)
    englib::fatal_error(-1, report_format("(ERROR)-主働側の土層行(%d)がありません.", i));
  return d.t.active_layer_rows.rows[static_cast<std::size_t>(i)];
}
int row_count(const FormulaDocumentInput& d) { return d.t.active_layer_rows.count; }
int ground_top(const FormulaDocumentInput& d) { return d.t.rows.ground_top_row; }

// A c-phi layer among the land layers from the ground top down.
bool has_c_phi_layer(const FormulaDocumentInput& d) {
  for (int i = std::max(ground_top(d), 0); i < row_count(d) && i < grulen::kMaxRows; ++i)
    if (row_at(d, i).soil_type == 2) return true;
  return false;
}

// Results of the wedge of a layer: the bottom entries.
double wedge_load(const grulen::ActiveLayerRow& r) { return r.surcharge_load[1]; }
double wedge_embankment(const grulen::ActiveLayerRow& r) { return r.embankment_weight[1]; }
double wedge_width(const grulen::ActiveLayerRow& r) { return r.wedge_width[1]; }
double wedge_surcharge(const grulen::ActiveLayerRow& r) { return r.surcharge[1]; }
double reach_x(const grulen::ActiveLayerRow& r) { return r.surface_hit_x[1]; }
double reach_level(const grulen::ActiveLayerRow& r) { return r.surface_hit_level[1]; }

}  // namespace

// ------------------------------------------------------------ formulas

void write_apparent_seismic_formulas(ReportFile& f, const englib::CalInput& in) {
  f.heading(2, "見かけの震度計算式");
  switch (in.neire.apparent_seismic_rule) {
    case 0:
      f.place(0, "MIKAKE3.PFM");
      f.fieldf(98, "%6.*lf", in.add3.seismic_decimals, in.neire.apparent_seismic_coefficient);
      break;
    case 1:
      f.place(0, "MIKAKE2.PFM");
      break;
    case 2:
      f.place(0, in.cstm1.top_apparent_seismic_rule != 0 ? "MIKAKE1B.PFM" : "MIKAKE1A.PFM");
      f.field(98, in.cstm1.residual_side_water_level != 0 ? "天端位置からの深さ。" : "実残留水位位置からの深さ。");
      if (in.cstm1.front_side_water_level != 0)
        f.field(97, river_mode(in) ? "設計河床面位置からの深さ。" : "設計海底面位置からの深さ。");
      else
        f.field(97, "L.W.L位置からの深さ。");
      break;
    default:
      f.place(0, "MIKAKE4.PFM");
      break;
  }
  switch (in.swdat.clay_near_seabed_rule) {
    case 1: f.place(2, "SND_MSG2.PFM"); break;
    case 2: f.place(2, "SND_MSG1.PFM"); break;
    case 3: f.place(2, "SND_MSG3.PFM"); break;
    default: f.place(2, "SND_MSG4.PFM"); break;
  }
  f.field(77, place_word(in));
}

void write_active_pressure_formulas(ReportFile& f, int s, const FormulaDocumentInput& data) {
  const englib::CalInput& in = data.in;
  f.heading(2, "主働土圧計算式");
  if (s == 0) {
    f.place(0, "JO_DTS1.PFM", "JO_DTS1.PZK");
    const int rule = in.nirt.clay_formula_persistent;
    f.place(0, rule == 0 ? "JO_DTS2.PFM" : rule == 1 ? "JO_DTS3.PFM" : "JO_DTS4.PFM");
    if (has_c_phi_layer(data)) f.place(0, "JO_DTS5.PFM", "JO_DTS5.PZK");
    f.place(0, "JO_DTS6.PFM");
    f.fieldf(98, "%4.1lf", in.add2.consolidation_coefficient);
    return;
  }
  f.place(1, "JS_DTS1.PFM", "JS_DTS1.PZK");
  const int clay = in.swdat.clay_formula_variable;
  if (clay == 1)
    f.place(0, "JS_DTS2.PFM", "JS_DTS2.PZK");
  else if (clay == 2)
    f.place(0, "JS_DTS3.PFM", "JS_DTS3.PZK");
  else
    f.place(0, "JS_DTS30.PFM");
  const int root = in.nirt.negative_root_rule;
  if (clay != 3) {
    if (root == 0) {
      f.place(0, "JS_DTS10.PFM");
      f.fieldf(99, "%5.1lf", in.add2.clay_collapse_angle_variable[0]);
    } else if (root == 1) {
      f.place(0, "JS_DTS11.PFM", "JS_DTS11.PZK");
    } else {
      f.place(0, "JS_DTS12.PFM");
      if (root == 2) f.field(99, "-２ｃ");
    }
  }
  const bool a = in.add2.compare_clay_top_near_seabed != 1;
  switch (in.swdat.clay_near_seabed_rule) {
    case 1: f.place(0, a ? "JS_DTS18.PFM" : "JS_DTS5.PFM"); break;
    case 2: f.place(0, a ? "JS_DTS17.PFM" : "JS_DTS4.PFM"); break;
    case 3: f.place(0, a ? "JS_DTS19.PFM" : "JS_DTS13.PFM"); break;
    default: f.place(0, a ? "JS_DTS20.PFM" : "JS_DTS14.PFM"); break;
  }
  f.field(77, place_word(in));
  f.place(0, in.add2.compare_clay_top_deep == 1 ? "JS_DTS15.PFM" : "JS_DTS16.PFM");
  f.field(77, place_word(in));
  f.place(0, clay == 1 ? "JS_DTS7.PFM" : clay == 2 ? "JS_DTS8.PFM" : "JS_DTS31.PFM");
  if (has_c_phi_layer(data)) f.place(0, "JS_DTS40.PFM", "JS_DTS40.PZK");
  f.place(0, "JS_DTS6.PFM");
  f.field(99, root == 1 ? "α,ζ$Si$Z：土層の崩壊面が水平となす角(度)" : "   ζ$Si$Z：土層の崩壊面が水平となす角(度)");
  f.fieldf(98, "%4.1lf", in.add2.consolidation_coefficient);
}

void write_passive_pressure_formulas(ReportFile& f, int s) {
  f.heading(2, "受働土圧計算式");
  if (s == 0)
    f.place(0, "JO_DTJ.PFM", "JO_DTJ.PZK");
  else
    f.place(0, "JS_DTJ.PFM", "JS_DTJ.PZK");
}

void write_residual_water_formula(ReportFile& f) {
  f.heading(2, "残留水圧計算式");
  f.place(0, "RWL_KYO.PFM");
}

int write_formula_document(int s, const FormulaDocumentInput& data) {
  ReportFile f = open_report_file(report_format("JD%d00FOR.PDT", s + 1));
  f.title(report_title(kCompletedStage, kStateNames[s], "外力算出式"));
  f.header();
  f.heading(0, s == 0 ? "永続状態" : "レベル１地震動に関する変動状態");
  f.spacer();
  f.heading(1, "外力算出式");
  f.spacer();
  if (s == 1) write_apparent_seismic_formulas(f, data.in);
  write_active_pressure_formulas(f, s, data);
  write_passive_pressure_formulas(f, s);
  write_residual_water_formula(f);
  f.close();
  return 0;
}

// ------------------------------------------------------------ surcharges

void write_collapse_angle_rows(ReportFile& f, int layer, const FormulaDocumentInput& data) {
  const int g = ground_top(data);
  f.block(layer - g + 1 + 3);
  f.place(0, "JKJU_ZT1.PFM");
  for (int i = g; i <= layer; ++i) {
    const auto& r = row_at(data, i);
    f.place(0, "JKJU_ZT2.PFM");
    f.fieldf(0, "%10.2lf", r.level - r.thickness);
    const Dms a = radians_to_dms(r.wedge_angle[static_cast<std::size_t>(layer)]);
    f.fieldf(1, "%4d°%2d′%2d″", a.degrees, a.minutes, a.seconds);
  }
  f.spacer();
}

int find_load_row_at_level(int layer, const FormulaDocumentInput& data) {
  const double xr = reach_x(row_at(data, layer));
  const auto& josai = data.in.josai;
  for (int i = 0; i < josai.count; ++i) {
    const auto& j = josai.rows[static_cast<std::size_t>(i)];
    if (j.start_x <= xr && xr < j.end_x) return i + 1;
  }
  return josai.count;
}

void write_surcharge_load_rows(ReportFile& f, int layer, int s, const FormulaDocumentInput& data) {
  const auto& row = row_at(data, layer);
  const double q = wedge_load(row);
  if (q < 0.0001) {
    f.place(0, "JKJU_JS1.PFM");
    return;
  }
  const double xr = reach_x(row);
  f.block(find_load_row_at_level(layer, data) + 5);
  f.place(0, "JKJU_JS2.PFM");
  const auto& josai = data.in.josai;
  for (int i = 0; i < josai.count; ++i) {
    const auto& j = josai.rows[static_cast<std::size_t>(i)];
    const double load = j.surcharge[static_cast<std::size_t>(s)];
    f.place(0, "JKJU_JS3.PFM");
    f.fieldf(0, "%12.2lf", load);
    if (j.start_x <= xr && xr < j.end_x) {
      f.fieldf(1, "%12.4lf", xr - j.start_x);
      f.fieldf(2, "%12.4lf", round_digits(load * (xr - j.start_x), 4));
      break;
    }
    f.fieldf(1, "%12.4lf", j.end_x - j.start_x);
    f.fieldf(2, "%12.4lf", round_digits(load * (j.end_x - j.start_x), 4));
  }
  f.place(0, "JKJU_JS4.PFM");
  f.fieldf(0, "%12.4lf", q);
  f.spacer();
}

void LoadPolygon::add(double px, double py) { insert(count - 1, px, py); }

void LoadPolygon::insert(int after, double px, double py) {
  check_capacity(count + 1, kCapacity, "上載荷重の多角形の点");
  for (int i = count; i > after + 1; --i) {
    x[static_cast<std::size_t>(i)] = x[static_cast<std::size_t>(i - 1)];
    y[static_cast<std::size_t>(i)] = y[static_cast<std::size_t>(i - 1)];
  }
  x[static_cast<std::size_t>(after + 1)] = px;
  y[static_cast<std::size_t>(after + 1)] = py;
  ++count;
}

LoadPolygon collect_ground_points_to_layer(int layer, const FormulaDocumentInput& data) {
  const auto& row = row_at(data, layer);
  const double xr = reach_x(row);
  LoadPolygon p;
  const auto& profile = data.t.surface_profile;
  for (int i = 0; i < profile.count && i < grulen::kMaxProfilePoints; ++i) {
    const auto& pt = profile.points[static_cast<std::size_t>(i)];
    if (pt.x > xr) break;
    p.add(pt.x, pt.level);
  }
  p.add(xr, reach_level(row));
  p.add(wedge_width(row), data.in.joken.land_layer_top);
  // Cut the outline at the level of every embankment row.
  for (int r = ground_top(data) - 1; r >= 0; --r) {
    const double level = row_at(data, r).level;
    for (int k = 0; k < p.count - 1; ++k) {
      const std::size_t a = static_cast<std::size_t>(k), b = a + 1;
      double cx = 0, cy = 0;
      if (grulen::intersect_segments({p.x[a], p.y[a]}, {p.x[b], p.y[b]}, {0.0, level}, {100.0, level}, cx, cy) != 0)
        continue;
      cx = round_digits(cx, 4);
      cy = round_digits(cy, 4);
      auto near = [&](std::size_t e) { return std::fabs(cx - p.x[e]) < 0.0001 && std::fabs(cy - p.y[e]) < 0.0001; };
      if (near(a) || near(b)) continue;
      p.insert(k, cx, cy);
      ++k;
    }
  }
  return p;
}

LoadPolygon select_points_in_layer(int r, const LoadPolygon& outline, const FormulaDocumentInput& data) {
  const double upper = row_at(data, r).level + 0.001;
  const double lower = row_at(data, r + 1).level - 0.001;
  LoadPolygon out;
  for (int j = 0; j < outline.count; ++j) {
    const double y = outline.y[static_cast<std::size_t>(j)];
    if (lower < y && y < upper) out.add(outline.x[static_cast<std::size_t>(j)], y);
  }
  return out;
}

void write_distributed_load_rows(ReportFile& f, int layer, const FormulaDocumentInput& data) {
  const auto& row = row_at(data, layer);
  if (wedge_embankment(row) < 0.0001) {
    f.place(0, "JKJU_TT1.PFM");
    return;
  }
  const LoadPolygon outline = collect_ground_points_to_layer(layer, data);
  const int g = ground_top(data);
  constexpr int kAreaCapacity = 10;
  check_capacity(g, kAreaCapacity, "盛土の土層");
  std::array<double, kAreaCapacity> area{};
  int number = 1;
  for (int r = g - 1; r >= 0; --r) {
    const LoadPolygon poly = select_points_in_layer(r, outline, data);
    if (poly.count <= 2) continue;
    if (number == 1) {
      f.block(poly.count + 5);
      f.place(0, "JKJU_TTL.PFM");
    } else {
      f.block(poly.count + 4);
    }
    f.place(0, "JKJU_TT2.PFM");
    double sum = 0;
    for (int j = 0; j < poly.count; ++j) {
      if (j == 0) {
        f.place(0, "JKJU_TT3.PFM");
        f.fieldf(0, "%3d", number);
      } else {
        f.place(0, "JKJU_TT4.PFM");
      }
      const double term = grulen::compute_polygon_area_term(poly.x.data(), poly.y.data(), poly.count, j);
      f.fieldf(1, "%10.4lf", poly.x[static_cast<std::size_t>(j)]);
      f.fieldf(2, "%10.4lf", poly.y[static_cast<std::size_t>(j)]);
      f.fieldf(3, "%16.8lf", term);
      sum += term;
    }
    f.place(0, "JKJU_TT5.PFM");
    f.fieldf(0, "%16.8lf", std::fabs(sum));
    f.fieldf(1, "%16.9lf", std::fabs(sum) / 2);
    f.spacer();
    area[static_cast<std::size_t>(r)] = std::fabs(sum) / 2;
    ++number;
  }
  f.block(number + 3);
  f.place(0, "JKJU_TT6.PFM");
  int listed = 1;
  for (int r = g - 1; r >= 0; --r) {
    const double a = area[static_cast<std::size_t>(r)];
    if (!(a > 0)) continue;
    const double w = row_at(data, r).unit_weight;
    f.place(0, "JKJU_TT7.PFM");
    f.fieldf(0, "%4d", listed++);
    f.fieldf(1, "%16.9lf", a);
    f.fieldf(2, "%12.3lf", w);
    f.fieldf(3, "%10.4lf", round_digits(a * w, 4));
  }
  f.place(0, "JKJU_TT8.PFM");
  f.fieldf(0, "%10.4lf", wedge_embankment(row));
  f.spacer();
}

void write_uniform_load_result(ReportFile& f, int layer, const FormulaDocumentInput& data) {
  const auto& row = row_at(data, layer);
  if (wedge_load(row) < 0.0001 && wedge_embankment(row) < 0.0001) return;
  f.block(6);
  f.place(0, "JKJU_TU1.PFM");
  f.place(0, "JKJU_TU2.PFM");
  f.fieldf(0, "%10.4lf", wedge_embankment(row));
  f.fieldf(1, "%12.4lf", wedge_load(row));
  f.fieldf(2, "%8.4lf", wedge_width(row));
  f.fieldf(3, "%10.4lf", wedge_surcharge(row));
  f.place(0, "JKJU_TU3.PFM");
  f.fieldf(0, "%10.2lf", round_digits(wedge_surcharge(row), 2));
  f.spacer();
}

int write_surcharge_document(int s, const FormulaDocumentInput& data) {
  const englib::CalInput& in = data.in;
  if (in.swdat.ground_shape == 1) return 0;
  const char* mode = in.swdat.surcharge_method == 1 ? place_word(in) : "各土層";
  ReportFile f = open_report_file(report_format("JD%d01KJU.PDT", s + 1));
  f.title(report_title(kCompletedStage, kStateNames[s], report_format("上載荷重(%6s)", mode)));
  f.header();
  f.heading(1, "外力の算出(特性値)");
  f.spacer();
  f.heading(2, "上載荷重の算定");
  f.place(0, "JKJU_MDS.PFM");
  f.fieldf(99, "%6s", mode);
  f.heading(3, s == 1 ? "各土層の崩壊角及び、震度" : "各土層の崩壊角");
  f.spacer();

  const bool c_phi = has_c_phi_layer(data);
  const int root = in.nirt.negative_root_rule;
  const int clay = in.swdat.clay_formula_variable;
  if (s == 0) {
    f.place(2, "JKJU_TZ1.PFM", "JKJU_TZ1.PZK");
    f.place(2, "JKJU_TZ6.PFM");
    f.fieldf(99, "%5.1lf", in.add2.clay_collapse_angle_persistent[0]);
    if (c_phi) f.place(0, "JKJU_TZA.PFM", "JKJU_TZA.PZK");
    f.place(2, "JKJU_TZB.PFM");
  } else {
    f.place(2, "JKJU_TZ2.PFM", "JKJU_TZ2.PZK");
    if (clay == 3) {
      f.place(2, "JKJU_TZ6.PFM");
      f.fieldf(99, "%5.1lf", in.add2.clay_collapse_angle_variable[0]);
    } else {
      f.place(2, "JKJU_TZ7.PFM", "JKJU_TZ7.PZK");
      if (root == 0) {
        f.place(2, "JKJU_TZ3.PFM");
        f.fieldf(99, "%5.1lf", in.add2.clay_collapse_angle_variable[0]);
      } else if (root == 1) {
        f.place(2, "JKJU_TZ4.PFM", "JKJU_TZ4.PZK");
      } else {
        f.place(2, "JKJU_TZ5.PFM");
      }
    }
    if (c_phi) f.place(0, "JKJU_TZ9.PFM", "JKJU_TZ9.PZK");
    f.place(2, "JKJU_TZ8.PFM");
    f.field(99, clay != 3 && root == 1 ? "α$Si$Z,ζ$Si$Z：i層の崩壊面が水平となす角(度)"
                                       : "  $S $Z ζ$Si$Z：i層の崩壊面が水平となす角(度)");
    switch (in.neire.apparent_seismic_rule) {
      case 1: f.place(0, "SHINDO2.PFM"); break;
      case 2: f.place(0, "SHINDO1.PFM"); break;
      case 3: f.place(0, "SHINDO3.PFM"); break;
      default: break;
    }
  }
  f.heading(3, "作用する等分布荷重の算定");
  f.spacer(1);

  auto block = [&](int layer, char letter, const std::string& figure) {
    f.place(0, "JKJU_DSU.PFM");
    f.field(0, std::string("  ") + letter);
    const auto& r = row_at(data, layer);
    f.fieldf(1, "%7.3lf", r.level - r.thickness);
    write_collapse_angle_rows(f, layer, data);
    write_surcharge_load_rows(f, layer, s, data);
    write_distributed_load_rows(f, layer, data);
    write_uniform_load_result(f, layer, data);
    f.figure(1, figure);
  };
  if (in.swdat.surcharge_method == 1) {
    block(data.t.rows.active_dl_row - 1, 'a', report_format("JKJUZ%d00.PZK", s));
  } else {
    int n = 0;
    for (int layer = ground_top(data); layer <= row_count(data) - 2; ++layer, ++n) {
      check_capacity(n + 1, 26, "上載荷重の土層");
      block(layer, static_cast<char>('a' + n), report_format("JKJUZ%d%02d.PZK", s, n));
    }
  }
  f.close();
  return 0;
}

}  // namespace daskev
