#include "grulen/arbitrary.h"

#include <cmath>

#include "designrules/virtual_seabed.h"
#include "englib/frame.h"
#include "grulen/forces.h"
#include "grulen/guard.h"
#include "platform/numeric.h"

namespace grulen {

namespace {

constexpr double kTolerance = 0.001;
constexpr double kLookupTolerance = 0.0001;

template <typename Rows, typename Pressures>
void map_table(int first_row, int count, Rows& rows, Pressures& pressures, const englib::NdatTable& table,
               const std::string& name) {
  int i = first_row < 0 ? 0 : first_row;
  for (int p = 0; p < table.count; ++p) {
    const auto& t = table.rows[p];
    const double top = t.level[0], bottom = t.level[1];
    if (i >= count || std::fabs(rows.rows[i].level - top) >= kTolerance) {
      englib::fatal_error(-1, kArbitraryTopMismatch);
    }
    if (std::fabs(top - bottom) < kTolerance) {
      englib::fatal_error(-1, "(ERROR)-" + name + "の上端と下端が同じ標高です.");
    }
    pressures[i].intensity_top = t.strength[0];
    int j = i + 1;
    for (; j < count; ++j) {
      if (std::fabs(rows.rows[j].level - bottom) < kTolerance) break;
    }
    if (j >= count) {
      // A bottom between the row levels would leave the rows below it with
      // pressures of a line the table never gave.
      englib::fatal_error(-1, "(ERROR)-" + name + "の下端標高" + platform::cformat("%.3lf", bottom) +
                                  "が、通常の土層データに存在しません.");
    }
    double depth = 0;
    for (int k = i + 1; k < j; ++k) {
      depth += rows.rows[k - 1].thickness;
      const double v = round_checked(t.strength[0] + (t.strength[1] - t.strength[0]) * depth / (top - bottom),
                                     3, "任意土圧");
      pressures[k - 1].intensity_bottom = v;
      pressures[k].intensity_top = v;
    }
    pressures[j - 1].intensity_bottom = t.strength[1];
    i = j;
  }
}

// Intensity at V in one table: at a row level the larger of the two values
// meeting there, inside a row the straight line. A V above the table is
// refused naming the situation (`seabed`: the situation and the mode).
template <typename Table, typename Top, typename Bottom>
double value_at(const Table& t, double v, const GivenSeabed& seabed, Top top, Bottom bottom) {
  const double highest = t.count > 0 ? t.rows[0].level : v;
  if (t.count == 0 || designrules::GivenSeabedAboveLayers(v, highest))
    englib::fatal_error(-1, designrules::GivenSeabedTooHighMessage(seabed.situation, seabed.river, v, highest));
  int i = -1;
  for (int r = 0; r < t.count; ++r) {
    if (std::fabs(t.rows[r].level - v) < kLookupTolerance || t.rows[r].level < v) { i = r; break; }
  }
  if (i < 0) englib::fatal_error(-1, kGivenSeabedNotFound);
  if (std::fabs(t.rows[i].level - v) < kLookupTolerance) {
    const double above = i > 0 ? bottom(t.rows[i - 1]) : 0.0;
    const double here = top(t.rows[i]);
    return above > here ? above : here;
  }
  const auto& r = t.rows[i - 1];
  return top(r) + (bottom(r) - top(r)) * (r.level - v) / (r.level - t.rows[i].level);
}

}  // namespace

int arbitrary_table_index(int side, int situation, int kind) { return side * 2 + situation + 4 * kind; }

std::string arbitrary_table_name(int side, int situation, int kind) {
  return std::string(side == 0 ? "陸側" : "海側") + "-任意土圧" + (kind == 0 ? "【特性値】" : "【設計用値】") +
         (situation == 0 ? "(常時)" : "(地震時)");
}

void check_arbitrary_table(const englib::NdatTable& table, double lower_limit, const std::string& name) {
  for (int p = 0; p < table.count; ++p) {
    if (std::fabs(table.rows[p].level[0] - table.rows[p].level[1]) < kTolerance) {
      englib::fatal_error(-1, "(ERROR)-" + name + "の上端と下端が同じ標高です.");
    }
  }
  if (table.count > 0 && std::fabs(table.rows[table.count - 1].level[1] - lower_limit) >= kTolerance) {
    englib::fatal_error(-1, "(ERROR)-" + name + "が計算範囲の下限まで入力されていません.");
  }
}

int map_arbitrary_pressure_active(int first_row, int count, ActiveRowTable& rows,
                                  std::array<ActiveLayerPressure, kMaxRows>& pressures,
                                  const englib::NdatTable& table, const std::string& name) {
  map_table(first_row, count, rows, pressures, table, name);
  return 0;
}

int map_arbitrary_pressure_passive(int count, PassiveRowTable& rows,
                                   std::array<PassiveLayerPressure, kMaxRows>& pressures,
                                   const englib::NdatTable& table, const std::string& name) {
  map_table(0, count, rows, pressures, table, name);
  return 0;
}

void find_specified_virtual_seabed(double v, const GivenSeabed& seabed, int& count, int& given_index,
                                   PassTables& p) {
  const double a = value_at(
      p.active_table, v, seabed, [](const ActivePressureLevel& r) { return active_top_sum(r); },
      [](const ActivePressureLevel& r) { return active_bottom_sum(r); });
  const double q = value_at(
      p.passive_table, v, seabed, [](const PassivePressureLevel& r) { return r.adopted_top; },
      [](const PassivePressureLevel& r) { return r.adopted_bottom; });
  VirtualSeabedData& s = p.seabed;
  given_index = count;
  for (int k = 0; k < count; ++k) {
    if (std::fabs(s.candidate_level[k] - v) < kLookupTolerance) {
      given_index = k;
      return;
    }
    if (s.candidate_level[k] < v) {
      given_index = k;
      break;
    }
  }
  require_capacity(count + 1, kMaxCandidates, "仮想海底面の候補");
  for (int k = count - 1; k >= given_index; --k) {
    s.candidate_level[k + 1] = s.candidate_level[k];
    s.candidate_active[k + 1] = s.candidate_active[k];
    s.candidate_passive[k + 1] = s.candidate_passive[k];
  }
  s.candidate_level[given_index] = v;
  s.candidate_active[given_index] = round_checked(a, 3, "仮想海底面");
  s.candidate_passive[given_index] = round_checked(q, 3, "仮想海底面");
  count += 1;
}

}  // namespace grulen
