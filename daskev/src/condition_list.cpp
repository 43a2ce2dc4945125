#include "daskev/condition_list.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "daskev/condition_pages.h"
#include "englib/frame.h"
#include "englib/inputscope.h"
#include "englib/resultcheck.h"
#include "englib/recordline.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace daskev {
namespace {

constexpr const char* kTempFile = "PFMTEMP.TMP";
constexpr const char* kCountFile = "PFMCNT.TMP";
constexpr const char* kTitleFile = "PFMTITLE.TMP";
constexpr const char* kDocumentFile = "JD000JKN.PDT";

// The states examined as the list prints them: 1 persistent only, 2
// variable only, 3 both (any other switch value runs both states).
int states_examined(const englib::CalInput& in) {
  int s = in.swdat.situations;
  return s == 1 || s == 2 ? s : 3;
}
bool persistent_examined(const englib::CalInput& in) { return states_examined(in) != 2; }
bool variable_examined(const englib::CalInput& in) { return states_examined(in) != 1; }
bool river_mode(const englib::CalInput& in) { return in.swdat.mode != 0; }

// Steel sheet piles and steel pipe sheet piles print their yield stress.
using englib::steel_pile;

// The four check switches as digits: seabed reaction, pile-head
// displacement, stress, virtual-seabed displacement.
std::string check_item_digits(const englib::CalInput& in) {
  return platform::cformat("%04d", in.swdat.deciding_checks);
}
bool check_decides(const std::string& digits, std::size_t index) {
  return digits.size() == 4 && digits[index] == '1';
}

class Sections {
 public:
  Sections(ReportFile& f, const ConditionListInput& d) : f_(f), in_(d.in), sj_(d.sjoken), sea_(d.sea) {}

  void dimensions() {
    f_.line("@-2 形状寸法");
    f_.linef("    上部工天端高                                     %+7.2lf m", in_.tjkn1.superstructure_top);
    f_.linef("    矢板天端高                                       %+7.2lf m", in_.tjkn1.pile_top);
    if (persistent_examined(in_))
      f_.linef("    前面設計地盤高[永続状態]                         %+7.2lf m", in_.joken.design_seabed[0]);
    if (variable_examined(in_))
      f_.linef("    前面設計地盤高[変動状態]                         %+7.2lf m", in_.joken.design_seabed[1]);
    f_.line("");
  }

  void tide_levels() {
    f_.line(river_mode(in_) ? "@-3 設計水位" : "@-3 設計潮位");
    f_.linef("    H.W.L.                                           %+7.2lf m", in_.joken.hwl);
    f_.linef("    L.W.L.                                           %+7.2lf m", in_.joken.lwl);
    f_.line("");
  }

  void residual_water() {
    const auto& j = in_.joken;
    f_.line("@-4 残留水位");
    if (j.residual_level_rule == 1)
      f_.linef("%8s2/3x(%5.2lf-%5.2lf)+%5.2lf", "", j.hwl, j.lwl, j.lwl);
    else if (j.residual_level_rule == 2)
      f_.linef("%8s  1x(%5.2lf-%5.2lf)+%5.2lf", "", j.hwl, j.lwl, j.lwl);
    else
      f_.line("");
    f_.linef("    R.W.L.                                           %+7.2lf m", j.residual_water_level);
    f_.line("");
  }

  void cohesion_base() {
    f_.line("@-5 粘着基準線");
    f_.line(std::string(53, ' ') + f_.format("%+7.2lf m", in_.tjkn1.cohesion_reference_level));
    f_.line("");
  }

  void water_weight() {
    f_.line("@-6 水の単位体積重量");
    f_.line(std::string(53, ' ') + f_.format("%7.2lf kN/m$U3$Z", in_.joken.water_unit_weight));
    f_.line("");
  }

  void surcharge() {
    const auto& j = in_.joken;
    const auto& a = in_.add3;
    const int st = states_examined(in_);
    const bool sea = a.sea_surcharge[0] > 0 || a.sea_surcharge[1] > 0;
    if (in_.swdat.ground_shape == 1) {
      if (!(j.land_surcharge[0] > 0 || j.land_surcharge[1] > 0 || sea)) return;
      f_.line("@-7 上載荷重");
      straight_line("(主働側)", j.land_surcharge, st);
      straight_line("(受働側)", a.sea_surcharge, st);
      f_.line("");
      return;
    }
    if (in_.josai.count > 0 || sea) f_.line("@-7 上載荷重");
    for (int i = 0; i < in_.josai.count; ++i) {
      const auto& row = in_.josai.rows[static_cast<std::size_t>(i)];
      std::string head;
      if (i == 0)
        head = f_.format(st == 1 ? "%39s(主働側)  " : st == 2 ? "%38s(主働側)  " : "%19s(主働側)  ", "");
      else
        head = f_.format(st == 1 ? "%49s" : st == 2 ? "%48s" : "%29s", "");
      const int n = i + 1;
      if (st == 1)
        head += f_.format("w$S%d$Z = %6.2lf kN/m$U2$Z", n, row.surcharge[0]);
      else if (st == 2)
        head += f_.format("w$S%d$Z' = %6.2lf kN/m$U2$Z", n, row.surcharge[1]);
      else
        head += f_.format("w$S%d$Z = %6.2lf kN/m$U2$Z  w$S%d$Z' = %6.2lf kN/m$U2$Z", n, row.surcharge[0], n,
                          row.surcharge[1]);
      f_.line(head);
    }
    if (sea) {
      if (st == 1)
        f_.linef("%39s(受働側)  w$S $Z = %6.2lf kN/m$U2$Z", "", a.sea_surcharge[0]);
      else if (st == 2)
        f_.linef("%38s(受働側)  w$S $Z' = %6.2lf kN/m$U2$Z", "", a.sea_surcharge[1]);
      else
        f_.linef("%19s(受働側)  w$S $Z = %6.2lf kN/m$U2$Z  w$S $Z' = %6.2lf kN/m$U2$Z", "", a.sea_surcharge[0],
                 a.sea_surcharge[1]);
    }
    // Without any surcharge the closing line is written alone and falls to
    // the section before.
    f_.line("");
  }

  void seismic_coefficient() {
    if (!variable_examined(in_)) return;
    const auto& n = in_.neire;
    f_.line("@-8 照査用震度");
    if (in_.swdat.design_standard == 1 && n.seismic_input_rule == 1) {
      double product = n.regional_seismic_coefficient * n.ground_type_factor * n.importance_factor;
      if (in_.add3.seismic_decimals == 2)
        f_.linef("                     %5.2lf x %5.2lf x %5.2lf = %6.3lf = %6.2lf", n.regional_seismic_coefficient,
                 n.ground_type_factor, n.importance_factor, product, n.design_seismic_coefficient);
      else
        f_.linef("                     %5.2lf x %5.2lf x %5.2lf = %6.3lf", n.regional_seismic_coefficient,
                 n.ground_type_factor, n.importance_factor, n.design_seismic_coefficient);
    } else {
      f_.line(std::string(55, ' ') + f_.format("%5.*lf", in_.add3.seismic_decimals, n.design_seismic_coefficient));
    }
    f_.line("");
  }

  void corrosion() {
    if (sj_.corrosion_case_count < 0 || sj_.pile_flag != 0) return;
    const auto& c = in_.fsyok;
    f_.line(in_.joken.pile_kind == 4 ? "@-9 腐食しろ（鋼管矢板）" : "@-9 腐食しろ（鋼矢板）");
    if (river_mode(in_)) {
      f_.linef("                （水側）                            = %4.1lf  mm", c.allowance_water_side);
      f_.linef("                （陸側）                            = %4.1lf  mm", c.allowance_land_side);
    } else {
      const double life = c.service_life;
      f_.linef("%16s耐用年数%31s%5.1lf 年", "", "", life);
      f_.line("");
      if (sj_.corrosion_case_count != 1) {
        double sea_rate = std::max(c.sea_rate_tidal, c.sea_rate_in_water);
        f_.linef("%16s[海  中  部] （海側） tc=%5.3lfx%5.1lf 年 = %4.2lf mm", "", sea_rate, life, sea_rate * life);
        f_.linef("%16s             （陸側） tc=%5.3lfx%5.1lf 年 = %4.2lf mm", "", c.land_rate_in_water, life,
                 c.land_rate_in_water * life);
        f_.line("");
      }
      f_.linef("%16s[海底泥層中] （海側） tc=%5.3lfx%5.1lf 年 = %4.2lf mm", "", c.sea_rate_in_mud, life,
               c.sea_rate_in_mud * life);
      f_.linef("%16s             （陸側） tc=%5.3lfx%5.1lf 年 = %4.2lf mm", "", c.land_rate_in_mud, life,
               c.land_rate_in_mud * life);
    }
    f_.line("");
  }

  void subgrade_reaction() {
    const int m = in_.swdat.embedment_method;
    f_.line(m == 1 || m == 2 ? "@-10 横方向地盤反力係数" : "@-10 横抵抗定数");
    if (m == 3)
      constant_lines(sj_.n_c_type, "(N=%5.1lf) kc =%8.1lf kN/m$U2.5$Z", "kc =%8.1lf kN/m$U2.5$Z");
    else if (m == 5)
      constant_lines(sj_.n_s_type, "(N=%5.2lf) ks =%8.1lf kN/m$U3.5$Z", "ks =%8.1lf kN/m$U3.5$Z");
    else if (m == 1 || m == 2 || m == 4)
      layer_lines(m);
    f_.line("");
  }

  void yield_stress(const std::string& digits) {
    if (!check_decides(digits, 2)) return;
    if (!steel_pile(in_)) {
      // The closing line alone: it falls to the section before.
      f_.line("");
      return;
    }
    const int kind = in_.joken.pile_kind;
    const int grade = in_.joken.steel_grade;
    const char* text = kind == 4 ? (grade == 1 ? "（鋼管矢板[SKY400]）" : "（鋼管矢板[SKY490]）")
                       : grade == 1 ? "（鋼矢板[SYW295]）"
                       : grade == 2 ? "（鋼矢板[SYW390]）"
                                    : "（鋼矢板[SYW430]）";
    f_.line(std::string("@-11 降伏応力度") + text);
    f_.linef("%38s                %6.1lf N/mm$U2$Z", "", sj_.yield_strength[0]);
    f_.line("");
  }

  void top_displacement(const std::string& digits) {
    if (!check_decides(digits, 1)) return;
    f_.line("@-12 矢板天端許容変位量");
    displacement_lines(sj_.allowable_head_displacement);
  }

  void seabed_displacement(const std::string& digits) {
    if (!check_decides(digits, 3)) return;
    f_.line(river_mode(in_) ? "@-13 仮想地盤面許容変位量" : "@-13 仮想海底面許容変位量");
    displacement_lines(sj_.allowable_seabed_displacement);
  }

 private:
  void straight_line(const char* side, const std::array<double, 2>& w, int st) {
    if (st == 1)
      f_.linef("%40s%s  w = %6.2lf kN/m$U2$Z", "", side, w[0]);
    else if (st == 2)
      f_.linef("%39s%s  w' = %6.2lf kN/m$U2$Z", "", side, w[1]);
    else
      f_.linef("%21s%s  w = %6.2lf kN/m$U2$Z  w' = %6.2lf kN/m$U2$Z", "", side, w[0], w[1]);
  }

  // One constant for the whole run (kc or ks), or one per state.
  // `with_n` prints N and the constant, `plain` the constant alone; both
  // follow the state word or the blanks of the single line.
  void constant_lines(const std::array<double, 2>& n, const char* with_n, const char* plain) {
    const int st = states_examined(in_);
    // Without N the constant stands where "(N=...) " would begin: ten
    // blanks after the single line's lead, eight after a state word.
    int blanks = 10;
    auto one = [&](const char* lead, int s) {
      if (sj_.n_given != 0)
        f_.line(f_.format(lead, "") + f_.format(with_n, n[static_cast<std::size_t>(s)],
                                                sj_.ground_constant[static_cast<std::size_t>(s)]));
      else
        f_.line(f_.format(lead, "") + std::string(blanks, ' ') +
                f_.format(plain, sj_.ground_constant[static_cast<std::size_t>(s)]));
    };
    if (st == 1 || in_.add3.liquefaction != 1) {
      one("%38s", 0);
    } else if (st == 2) {
      one("%38s", 1);
    } else {
      blanks = 8;
      one("%28s[永続状態]", 0);
      one("%28s[変動状態]", 1);
    }
  }

  void layer_lines(int m) {
    const int st = states_examined(in_);
    for (int s = 0; s < 2; ++s) {
      if ((s == 0 && st == 2) || (s == 1 && st == 1)) continue;
      if (st == 3) f_.linef(s == 0 ? "%24s[永続状態]" : "%24s[変動状態]", "");
      const auto& rows = sea_.last_rows;
      int number = 1;
      for (int r = sea_.passive_dl_row; r <= rows.count - 2; ++r, ++number) {
        check_capacity(r + 1, grulen::kMaxRows, "受働側土層");
        const auto& row = rows.rows[static_cast<std::size_t>(r)];
        const std::size_t su = static_cast<std::size_t>(s), ru = static_cast<std::size_t>(r);
        const double input = sea_.input[su][ru], kh = sea_.kh[su][ru], e0 = sea_.e0[su][ru];
        std::string text = f_.format("%24s土層(%3d) ", "", number);
        if (m == 4) {
          if (row.kh_method == 4)
            text += f_.format(row.n_from_cohesion != 0 ? "(N=%5.3lf) kc =%8.1lf kN/m$U2.5$Z"
                                                       : "(N=%5.1lf) kc =%8.1lf kN/m$U2.5$Z",
                              input, kh);
          else
            text += f_.format("          kc =%8.1lf kN/m$U2.5$Z", kh);
        } else {
          switch (row.kh_method) {
            case 2: case 3: case 5: case 7: case 8:
              text += f_.format(row.n_from_cohesion != 0 ? "(N =%8.3lf) kh =%8.1lf kN/m$U3$Z"
                                                         : "(N =%8.1lf) kh =%8.1lf kN/m$U3$Z",
                                input, kh);
              break;
            case 6:
              text += f_.format("(E0=%8.1lf) kh =%8.1lf kN/m$U3$Z", e0, kh);
              break;
            default:
              // Given kh, and any code the list has no form for: the value
              // still stands on its own line.
              text += f_.format("              kh =%8.1lf kN/m$U3$Z", kh);
              break;
          }
        }
        f_.line(text);
      }
    }
  }

  void displacement_lines(const std::array<double, 2>& v) {
    if (persistent_examined(in_)) f_.linef("%38s(永続状態)      %6.2lf cm", "", v[0]);
    if (variable_examined(in_)) f_.linef("%38s(変動状態)      %6.2lf cm", "", v[1]);
    f_.line("");
  }

  ReportFile& f_;
  const englib::CalInput& in_;
  const SjokenData& sj_;
  const SeaLayerValues& sea_;
};

}  // namespace

void SeaLayerValues::take(int state, const grulen::PassiveRowTable& rows, int dl_row) {
  const std::size_t s = static_cast<std::size_t>(state);
  const int n = std::min(rows.count, grulen::kMaxRows);
  for (int r = 0; r < n; ++r) {
    const auto& row = rows.rows[static_cast<std::size_t>(r)];
    input[s][static_cast<std::size_t>(r)] = row.kh_input;
    kh[s][static_cast<std::size_t>(r)] = row.kh_raw;
    e0[s][static_cast<std::size_t>(r)] = row.e0;
  }
  last_rows = rows;
  passive_dl_row = dl_row;
}

SjokenData read_design_summary() {
  platform::LineReader reader(kSjokenFile);
  if (!reader.is_open()) englib::fatal_error(-1, std::string("印字用ファイル(") + kSjokenFile + ")がオープンできません.");
  if (!reader.ends_with_line_end()) englib::result_file_cut(kSjokenFile);
  englib::SplitLine line[4];
  std::size_t line_number[4] = {};
  static constexpr int kFields[4] = {6, 7, 2, 4};
  for (int i = 0; i < 4; ++i) {
    line[i].clear();
    int r;
    do {
      r = englib::read_record_line(reader, kSjokenFile, line[i]);
    } while (r == 1);
    if (r < 0)
      englib::fatal_error(-1, platform::cformat("(ERROR)-設計値ファイル(%s)が途中で終わっています(%d行目).",
                                                kSjokenFile, i + 1));
    englib::check_line_numbers(line[i], kFields[i], kSjokenFile);
    line_number[i] = reader.line_number();
  }
  // The flags and the count are written as whole numbers ("%d"): 0.7 is
  // none of them. The curve-constant switch is the input's code as typed.
  auto whole = [&](int i, int k, long long low, long long high) {
    return englib::checked_whole(line[i].field(k), low, high, "設計値ファイル", kSjokenFile,
                                 line_number[i]);
  };
  SjokenData d;
  d.yield_strength = {line[0].real(0), line[0].real(1)};
  d.allowable_head_displacement = {line[0].real(2), line[0].real(3)};
  d.allowable_seabed_displacement = {line[0].real(4), line[0].real(5)};
  d.n_given = whole(1, 0, -2147483648LL, 2147483647LL);
  d.n_c_type = {line[1].real(1), line[1].real(4)};
  d.n_s_type = {line[1].real(2), line[1].real(5)};
  d.ground_constant = {line[1].real(3), line[1].real(6)};
  d.corrosion_case_count = whole(2, 0, -1, 1);
  d.pile_flag = whole(2, 1, 0, 1);
  for (int i = 0; i < 4; ++i) d.corrosion_allowance[static_cast<std::size_t>(i)] = line[3].real(i);
  return d;
}

int write_design_condition_document(const ConditionListInput& data) {
  const englib::CalInput& in = data.in;
  const std::string digits = check_item_digits(in);

  ReportFile temp = open_work_file(kTempFile);
  Sections sections(temp, data);
  sections.dimensions();
  sections.tide_levels();
  sections.residual_water();
  sections.cohesion_base();
  sections.water_weight();
  sections.surcharge();
  sections.seismic_coefficient();
  sections.corrosion();
  sections.subgrade_reaction();
  sections.yield_stress(digits);
  sections.top_displacement(digits);
  sections.seabed_displacement(digits);
  temp.close();

  const std::vector<std::string> titles =
      cut_condition_sections(kTempFile, kCountFile, kTitleFile, "DSKLST%d.PFM");

  ReportFile doc = open_report_file(kDocumentFile);
  doc.title(report_title(kCompletedStage, "設計条件"));
  doc.header();
  doc.part("-----[完成時]-----");
  doc.spacer();
  doc.heading(0, "設計条件");
  doc.spacer();
  for (std::size_t i = 0; i < titles.size(); ++i) {
    doc.heading(1, titles[i]);
    doc.place(0, platform::cformat("DSKLST%zu.PFM", i));
  }
  const int st = states_examined(in);
  if (st == 1 || st == 3) doc.figure(1, "JOKEN_Z0.PZK");
  if (st == 2 || st == 3) doc.figure(1, "JOKEN_Z1.PZK");
  doc.close();
  return 0;
}

}  // namespace daskev
