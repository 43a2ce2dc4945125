#include "grulen/forces.h"

#include <cmath>
#include <system_error>

#include "englib/frame.h"
#include "grulen/force_pieces.h"
#include "grulen/guard.h"
#include "grulen/kubrin.h"
#include "platform/process.h"
#include "platform/text.h"

namespace grulen {

namespace {

constexpr double kLookupTolerance = 0.0001;
constexpr double kCandidateTolerance = 0.001;

constexpr const char* kKubrinNotStarted = "(ERROR)-仮想海底面選択プログラム(KUBRIN)が起動できません.";
constexpr const char* kKubrinAbnormalEnd =
    "(ERROR)-仮想海底面選択プログラム(KUBRIN)が正常に終了しませんでした.";
constexpr const char* kKubrinCannotWrite = "(ERROR)-仮想海底面選択ファイル(KUBRIN.DAT)が作成できません.";
constexpr const char* kKubrinCannotOpen = "(ERROR)-仮想海底面選択ファイル(KUBRIN.DAT)がオープンできません.";
constexpr const char* kKubrinNoAnswer = "(ERROR)-仮想海底面が選択されませんでした.";
constexpr const char* kKubrinBadReply =
    "(ERROR)-仮想海底面選択ファイル(KUBRIN.DAT)の選択結果が正しくありません.";
constexpr const char* kSeabedOutsideTables = "(ERROR)-仮想海底面が土圧強度表の範囲にありません.";

double r3(double v, const char* step) { return round_checked(v, 3, step); }

// The level lists add the reserved columns (always 0) to the active sums.
double level_top_sum(const ActivePressureLevel& r) { return active_top_sum(r) + r.reserved_top; }
double level_bottom_sum(const ActivePressureLevel& r) { return active_bottom_sum(r) + r.reserved_bottom; }

// The user's choice among the candidates through KUBRIN.
int ask_seabed_choice(int situation, int request_value, const VirtualSeabedData& v, int count) {
  SeabedChoiceRequest request;
  request.situation = situation;
  request.request_value = request_value;
  for (int i = 0; i < count; ++i) request.levels.push_back(v.candidate_level[i]);
  const std::string text = seabed_request_text(request);

  // An answer left from an earlier case must never stand for this one.
  std::error_code ec;
  std::filesystem::remove(kKubrinFile, ec);
  if (!platform::write_file_atomic(kKubrinFile, text, platform::Durability::RenameOnly))
    englib::fatal_error(-1, kKubrinCannotWrite);

  const platform::ChildResult child = platform::run_program(kKubrinProgram);
  if (!child.started) englib::fatal_error(-1, kKubrinNotStarted);
  if (!child.exited) englib::fatal_error(-1, kKubrinAbnormalEnd);

  int index = -1;
  switch (read_seabed_reply(kKubrinFile, text, count, index)) {
    case SeabedReplyStatus::Ok: return index;
    case SeabedReplyStatus::Missing: englib::fatal_error(-1, kKubrinCannotOpen);
    case SeabedReplyStatus::Unanswered: englib::fatal_error(-1, kKubrinNoAnswer);
    case SeabedReplyStatus::Malformed: break;
  }
  englib::fatal_error(-1, kKubrinBadReply);
}

// The first row at VS (within 0.0001) or below it.
template <typename Table>
int row_at_or_below(const Table& t, double vs) {
  for (int j = 0; j < t.count; ++j) {
    if (std::fabs(t.rows[j].level - vs) < kLookupTolerance || t.rows[j].level < vs) return j;
  }
  return -1;
}

void add_piece(int s, int kind, const ForceSegment& piece, int& counter, PassTables& p) {
  require_capacity(counter + 1, kMaxForcePieces,
                   kind == kPieceEarth ? "土圧・残留水圧の分割要素" : "動水圧の分割要素");
  if (kind == kPieceEarth) {
    p.earth_pieces[counter] = piece;
    p.totals.earth_force[s] += piece.force;
    p.totals.earth_moment[s] += piece.moment;
  } else {
    p.water_pieces[counter] = piece;
    p.water_totals.force[s] += piece.force;
    p.water_totals.moment[s] += piece.moment;
  }
  ++counter;
}

// A triangle: which 1 on the top width, 0 on the bottom width.
void add_force_piece(int s, int kind, int which, const double c[3], const double l[3], double vs,
                     int& counter, PassTables& p) {
  ForceSegment f;
  f.shape = kPieceTriangle;
  compute_piece_centroid(c, l, f.centroid_x, f.centroid_level);
  f.arm = r3(f.centroid_level - vs, "作用位置");
  f.width = which == 1 ? c[1] - c[0] : c[1] - c[2];
  f.height = l[0] - l[2];
  f.force = compute_piece_force(kPieceTriangle, f.width, f.height);
  f.moment = compute_piece_moment(f.force, f.arm);
  add_piece(s, kind, f, counter, p);
}

}  // namespace

double active_top_sum(const ActivePressureLevel& r) {
  return r.adopted_top + r.residual_water_top + r.front_flow_dynamic_top;
}
double active_bottom_sum(const ActivePressureLevel& r) {
  return r.adopted_bottom + r.residual_water_bottom + r.front_flow_dynamic_bottom;
}

int find_pressure_crossing(double level, double dz, double a1, double a2, double p1, double p2,
                           double& out_level, double& out_active, double& out_passive) {
  if ((p1 < a1 && p2 < a2) || (p1 > a1 && p2 > a2)) return -1;
  double z = level, a = 0, p = 0;
  if (dz != 0) {
    const double den = (a2 - a1) - (p2 - p1);
    if (den == 0) {
      // The two lines coincide over the step: they meet at its top.
      z = level;
      a = a1;
      p = p1;
    } else {
      z = level - dz * (p1 - a1) / den;
      a = a1 + (a2 - a1) * (level - z) / dz;
      p = p1 + (p2 - p1) * (level - z) / dz;
    }
  } else {
    a = a1 > a2 ? a1 : a2;
    p = p1 > p2 ? p1 : p2;
  }
  out_level = r3(z, "仮想海底面");
  out_active = r3(a, "仮想海底面");
  out_passive = r3(p, "仮想海底面");
  return 0;
}

void find_virtual_seabed_candidates(int given, PassTables& p, CaseRows& rows) {
  const auto& at = p.active_table;
  const auto& pt = p.passive_table;
  VirtualSeabedData& v = p.seabed;
  int count = 0;
  int ia = rows.active_seabed_level_index;
  int ip = rows.passive_seabed_level_index < 0 ? 0 : rows.passive_seabed_level_index;
  if (ia >= 0 && ia < at.count - 1 && ip < pt.count - 1) {
    double level = at.rows[ia].level, dz = 0;
    // Above DL the active value comes from the row above; at the first row
    // of the table there is none and the row's own top value stands.
    double a1 = ia > 0 ? active_bottom_sum(at.rows[ia - 1]) : active_top_sum(at.rows[ia]);
    double a2 = active_top_sum(at.rows[ia]);
    double p1 = 0, p2 = pt.rows[ip].adopted_top;
    bool segment = false;
    while (true) {
      double z, a, q;
      if (find_pressure_crossing(level, dz, a1, a2, p1, p2, z, a, q) == 0) {
        if (count == 0 || std::fabs(v.candidate_level[count - 1] - z) >= kCandidateTolerance) {
          require_capacity(count + 1, kMaxCandidates, "仮想海底面の候補");
          v.candidate_level[count] = z;
          v.candidate_active[count] = a;
          v.candidate_passive[count] = q;
          ++count;
        }
      }
      if (segment) {
        ++ia;
        ++ip;
      }
      if (ia >= at.count - 1 || ip >= pt.count - 1) break;
      level = at.rows[ia].level;
      a1 = a2;
      p1 = p2;
      if (!segment) {
        dz = level - at.rows[ia + 1].level;
        a2 = active_bottom_sum(at.rows[ia]);
        p2 = pt.rows[ip].adopted_bottom;
      } else {
        dz = 0;
        a2 = active_top_sum(at.rows[ia]);
        p2 = pt.rows[ip].adopted_top;
      }
      segment = !segment;
    }
  }
  rows.virtual_seabed_candidate_count = count;
  if (count == 0 && given == 0) englib::fatal_error(-1, kNoSeabedFound);
}

void choose_virtual_seabed(int situation, int given, int given_index, int request_value,
                           PassTables& p, CaseRows& rows) {
  const int count = rows.virtual_seabed_candidate_count;
  for (int i = 0; i < count && i < kMaxCandidates; ++i) p.seabed.chosen[i] = 0;
  int index = 0;
  if (count >= 2) {
    index = given != 0 ? given_index : ask_seabed_choice(situation, request_value, p.seabed, count);
  }
  if (index < 0 || index >= count) englib::fatal_error(-1, kKubrinBadReply);
  store_virtual_seabed(situation, index, p, rows);
}

void store_virtual_seabed(int s, int index, PassTables& p, CaseRows& rows) {
  VirtualSeabedData& v = p.seabed;
  const double vs = v.candidate_level[index];
  v.level[s] = vs;
  v.active_at_level[s] = v.candidate_active[index];
  v.passive_at_level[s] = v.candidate_passive[index];
  v.chosen[index] = 1;

  const auto& at = p.active_table;
  const auto& pt = p.passive_table;
  const int ja = row_at_or_below(at, vs);
  const int jp = row_at_or_below(pt, vs);
  if (ja < 0 || jp < 0) englib::fatal_error(-1, kSeabedOutsideTables);
  const bool a_exact = std::fabs(at.rows[ja].level - vs) < kLookupTolerance;
  const bool p_exact = std::fabs(pt.rows[jp].level - vs) < kLookupTolerance;
  if ((!a_exact && ja == 0) || (!p_exact && jp == 0)) englib::fatal_error(-1, kSeabedOutsideTables);

  double a_upper = at.rows[ja].level, a_lower = at.rows[ja].level;
  rows.active_vs_row[s] = ja;
  if (a_exact) {
    v.active_upper[s] = ja > 0 ? active_bottom_sum(at.rows[ja - 1]) : 0.0;
    v.active_lower[s] = active_top_sum(at.rows[ja]);
  } else {
    a_upper = at.rows[ja - 1].level;
    rows.active_vs_row[s] = ja - 1;
    v.active_upper[s] = active_top_sum(at.rows[ja - 1]);
    v.active_lower[s] = active_bottom_sum(at.rows[ja - 1]);
  }
  double p_upper = pt.rows[jp].level, p_lower = pt.rows[jp].level;
  rows.passive_vs_row[s] = jp;
  if (p_exact) {
    v.passive_upper[s] = jp > 0 ? pt.rows[jp - 1].adopted_bottom : 0.0;
    v.passive_lower[s] = pt.rows[jp].adopted_top;
  } else {
    p_upper = pt.rows[jp - 1].level;
    rows.passive_vs_row[s] = jp - 1;
    v.passive_upper[s] = pt.rows[jp - 1].adopted_top;
    v.passive_lower[s] = pt.rows[jp - 1].adopted_bottom;
  }
  v.upper_level[s] = p_upper < a_upper ? p_upper : a_upper;
  v.lower_level[s] = p_lower > a_lower ? p_lower : a_lower;
}

namespace {

// Entries of one table with the candidate levels inserted inside its rows.
template <typename Table, typename Top, typename Bottom, typename Value>
void build_list(const Table& t, const VirtualSeabedData& v, int candidates, const char* what, Top top,
                Bottom bottom, Value value, PressureLevelList& list) {
  list.count = 0;
  auto add = [&](double level, double first) -> PressureLevelEntry& {
    require_capacity(list.count + 1, kMaxLevelEntries, what);
    PressureLevelEntry& e = list.rows[list.count++];
    e = PressureLevelEntry{level, first, 0.0};
    return e;
  };
  if (t.count == 0) return;
  for (int i = 0; i + 1 < t.count; ++i) {
    PressureLevelEntry* cur = &add(t.rows[i].level, top(t.rows[i]));
    for (int c = 0; c < candidates; ++c) {
      const double z = v.candidate_level[c];
      if (z < t.rows[i].level - kLookupTolerance && z > t.rows[i + 1].level + kLookupTolerance) {
        cur->value_bottom = value(c);
        cur = &add(z, value(c));
      }
    }
    cur->value_bottom = bottom(t.rows[i]);
  }
  const auto& last = t.rows[t.count - 1];
  PressureLevelEntry& e = add(last.level, top(last));
  e.value_bottom = bottom(last);
}

}  // namespace

void build_pressure_level_lists(PassTables& p, const CaseRows& rows) {
  const int n = rows.virtual_seabed_candidate_count;
  const VirtualSeabedData& v = p.seabed;
  build_list(
      p.active_table, v, n, "主働側土圧強度の出力行",
      [](const ActivePressureLevel& r) { return level_top_sum(r); },
      [](const ActivePressureLevel& r) { return level_bottom_sum(r); },
      [&](int c) { return v.candidate_active[c]; }, p.active_list);
  build_list(
      p.passive_table, v, n, "受働側土圧強度の出力行", [](const PassivePressureLevel& r) { return r.adopted_top; },
      [](const PassivePressureLevel& r) { return r.adopted_bottom; },
      [&](int c) { return v.candidate_passive[c]; }, p.passive_list);
}

void build_net_pressure_list(int cap, int first, PassTables& p) {
  const PressureLevelList& a = p.active_list;
  const PressureLevelList& q = p.passive_list;
  PressureLevelList& net = p.net_list;
  net.count = a.count;
  for (int i = 0; i < a.count; ++i) {
    double qt = 0, qb = 0;
    const int k = i - first;
    if (i >= first && k < q.count) {
      qt = q.rows[k].value_top;
      qb = q.rows[k].value_bottom;
    }
    if (cap == 0) {
      if (qt > a.rows[i].value_top) qt = a.rows[i].value_top;
      if (qb > a.rows[i].value_bottom) qb = a.rows[i].value_bottom;
    }
    net.rows[i] = PressureLevelEntry{a.rows[i].level, a.rows[i].value_top - qt, a.rows[i].value_bottom - qb};
  }
}

void compute_other_forces(const englib::CalInput& in, int s, double factor, PassTables& p) {
  p.totals.total_force[s] = 0;
  p.totals.total_moment[s] = 0;
  const auto& list = s == 0 ? in.etcjo : in.etcjs;
  require_capacity(list.count, kMaxOtherForceRows, "その他外力");
  p.other_force_count = list.count;
  for (int i = 0; i < list.count; ++i) {
    OtherForce& f = p.other_forces[i];
    f.level = list.rows[i].height;
    f.arm = r3(f.level - p.seabed.level[s], "その他外力");
    f.force = r3(factor * list.rows[i].force, "その他外力");
    f.moment = r3(f.force * f.arm, "その他外力");
    p.totals.total_force[s] += f.force;
    p.totals.total_moment[s] += f.moment;
  }
}

void compute_earth_water_resultant(int s, PassTables& p) {
  ForceTotals& t = p.totals;
  t.earth_force[s] = 0;
  t.earth_moment[s] = 0;
  int counter = 0;
  const double vs = p.seabed.level[s];
  const PressureLevelList& net = p.net_list;
  for (int i = 0; i + 1 < net.count; ++i) {
    double x[4] = {0, net.rows[i].value_top, 0, net.rows[i].value_bottom};
    double y[4] = {net.rows[i].level, net.rows[i].level, net.rows[i + 1].level, net.rows[i + 1].level};
    if (vs > net.rows[i + 1].level) {
      x[3] = 0;
      y[2] = y[3] = vs;
    }
    split_force_segment(s, kPieceEarth, x, y, vs, counter, p);
    if (vs >= net.rows[i + 1].level) break;
  }
  t.total_force[s] += t.earth_force[s];
  t.total_moment[s] += t.earth_moment[s];
  t.total_force[s] = r3(t.total_force[s], "水平力");
  t.total_moment[s] = r3(t.total_moment[s], "モーメント");
  // No force acts at no height.
  t.action_height[s] = t.total_force[s] == 0 ? 0.0 : r3(t.total_moment[s] / t.total_force[s], "作用高さ");
  p.earth_piece_count[s] = counter;
}

void split_force_segment(int s, int kind, const double x[4], const double y[4], double vs,
                         int& counter, PassTables& p) {
  const double wt = r3(x[1] - x[0], "水平力");
  const double wb = r3(x[3] - x[2], "水平力");
  if (wt == 0 && wb == 0) return;
  if (wt != wb) {
    if (wt != 0) {
      const double c[3] = {x[0], x[1], x[2]};
      const double l[3] = {y[0], y[1], y[2]};
      add_force_piece(s, kind, 1, c, l, vs, counter, p);
    }
    if (wb != 0) {
      const double c[3] = {x[1], x[3], x[2]};
      const double l[3] = {y[1], y[3], y[2]};
      add_force_piece(s, kind, 0, c, l, vs, counter, p);
    }
    return;
  }
  ForceSegment f;
  f.shape = kPieceRectangle;
  f.centroid_x = (x[0] + x[1] + x[2] + x[3]) / 4;
  f.centroid_level = (y[0] + y[2]) * 0.5;
  f.arm = r3(f.centroid_level - vs, "作用位置");
  f.width = x[3] - x[2];
  f.height = y[0] - y[2];
  f.force = compute_piece_force(kPieceRectangle, f.width, f.height);
  f.moment = compute_piece_moment(f.force, f.arm);
  add_piece(s, kind, f, counter, p);
}

void reset_pass_tables(PassTables& p) {
  p.active_table.count = 0;
  p.passive_table.count = 0;
  p.active_list.count = 0;
  p.passive_list.count = 0;
  p.net_list.count = 0;
  p.other_force_count = 0;
}

}  // namespace grulen
