// The summary of results: per tide level the switched-on checks with their
// allowable values and judgements, then the pile length when all passed.
#include <cmath>

#include "designrules/adopted_pile.h"
#include "englib/calinput.h"
#include "englib/frame.h"
#include "englib/tidelevel.h"
#include "nemrat/checks.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "stibor/stibor.h"

namespace stibor {
namespace {

// Writes the results summary as one table per check and tide level. For each table a form is
// placed, a writer fills the value rows of the examined situations, and a judge dashes the rows of
// the other situation and adds the marks. Writers and judges agree on row numbers computed from
// situation, corrosion case and a fixed offset, so a change in one must be made in the other. A
// failed mark sets one flag shared by all tables, and the closing pile length appears only while
// that flag is still 0. The pile functions choose between adopted and calculated dimensions and
// refuse an unusable adoption.
const char* const kDash = "─────";

void value_row(daskev::ReportFile& f, int row, const char* fmt, double v) { f.fieldf(row, fmt, v); }
void dash_row(daskev::ReportFile& f, int row) { f.field(row, kDash); }
// The flag is set here and never cleared, so one failed check at one tide level is enough to
// suppress the pile length.
void mark(daskev::ReportFile& f, int row, int out, int& failed) {
  f.line(daskev::report_format("%02d   %s", row, out ? "×" : "○"));
  if (out) failed = 1;
}
// Marks a case that was not examined; it leaves the failure flag alone.
void no_mark(daskev::ReportFile& f, int row) { f.line(daskev::report_format("%02d   ─", row)); }

// Situations of the completed state: 1 persistent, 2 variable, 3 both (any
// other slot value examines both, as the calculator loops).
int situation_choice() {
  // Stage 1 examines the persistent situation alone, whatever the input selects.
  if (nemrat::stage == 1) return 1;
  const int v = englib::cal_input.swdat.situations;
  return v == 1 || v == 2 ? v : 3;
}
// Choices count from 1 and situations from 0: choice 1 matches s = 0, choice 2 matches s = 1.
bool situation_written(int s, int choice) { return choice == 3 || choice == s + 1; }

// The rows of the situation that is not examined show dashes: with choice 1
// those of the variable situation (unless the form has none), with choice 2
// those of the persistent one. A table holds `per_situation` value rows per
// situation and its allowable values `allow_offset` rows further on.
void dash_unwritten(daskev::ReportFile& f, int k, bool variable_rows, int cases, int per_situation,
                    int allow_offset) {
  // For the stress table (3 cases, 3 rows per situation, offset 9) choice 1 dashes rows 3 to 5 and
  // 12 to 14. For a two-case table (offset 6) choice 2 dashes rows 0, 1, 6 and 7. Choice 3 gives
  // -1 and dashes nothing.
  const int base = k == 1 && variable_rows ? per_situation : k == 2 ? 0 : -1;
  if (base < 0) return;
  for (int c = 0; c < cases; ++c) {
    dash_row(f, base + c);
    dash_row(f, base + allow_offset + c);
  }
}

// The OUT flag shown for choice k: one situation's, or either one's.
int outcome(int k, int persistent, int variable) {
  // A flag left in the table for the situation that is not examined must not influence the mark.
  if (k == 1) return persistent;
  if (k == 2) return variable;
  return persistent || variable ? 1 : 0;
}

}  // namespace

// Values go to row 3s + case and their allowable value nine rows further on, so s = 1 fills rows 3
// to 5 and 12 to 14. Rows 6 to 8 between the two groups are left for judge_stress_rows. One design
// strength serves all corrosion cases of a situation.
int write_stress_rows(daskev::ReportFile& f, int s, int t) {
  const auto& v = nemrat::check_table.stress_value[static_cast<std::size_t>(t)][static_cast<std::size_t>(s)];
  const double allow = nemrat::design_values.design_strength[static_cast<std::size_t>(s)];
  const int mode = corrosion_mode();
  value_row(f, 3 * s, "%10.1lf", v[0]);
  value_row(f, 3 * s + 9, "%10.1lf", allow);
  if (mode < 0) return 0;
  // Mode 1 has no corroded case in sea water, but the form still has its column, which is dashed.
  if (mode == 1) {
    dash_row(f, 3 * s + 1);
    dash_row(f, 3 * s + 10);
  } else {
    value_row(f, 3 * s + 1, "%10.1lf", v[1]);
    value_row(f, 3 * s + 10, "%10.1lf", allow);
  }
  value_row(f, 3 * s + 2, "%10.1lf", v[2]);
  value_row(f, 3 * s + 11, "%10.1lf", allow);
  return 0;
}

// Uses the row layout of the stress table with the uncorroded case only. The capacity result is
// held in the same stress_value table, so nothing but the format and the form tells the two apart.
int write_capacity_rows(daskev::ReportFile& f, int s, int t) {
  value_row(f, 3 * s, "%10.3lf",
            nemrat::check_table.stress_value[static_cast<std::size_t>(t)][static_cast<std::size_t>(s)][0]);
  value_row(f, 3 * s + 9, "%10.3lf", nemrat::design_values.design_strength[static_cast<std::size_t>(s)]);
  return 0;
}

// Rows of a two-case table: the values at 2s (+1 after corrosion), their
// allowable value at 2s + 6 (+1).
void two_case_rows(daskev::ReportFile& f, int s, const char* fmt, const std::array<double, 2>& v, double allow) {
  // For s = 1 the values take rows 2 and 3 and the allowable value rows 8 and 9; rows 4 and 5 are
  // reserved for the marks. Without corrosion the second row of each pair is not written.
  value_row(f, 2 * s, fmt, v[0]);
  value_row(f, 2 * s + 6, fmt, allow);
  if (corrosion_mode() < 0) return;
  value_row(f, 2 * s + 1, fmt, v[1]);
  value_row(f, 2 * s + 7, fmt, allow);
}

// The joint results do not vary with the tide level. The unused t keeps the signature that rows_of
// expects of a writer.
int write_joint_rows(daskev::ReportFile& f, int s, int t) {
  (void)t;
  two_case_rows(f, s, "%10.1lf", nemrat::check_table.joint_stress_value[static_cast<std::size_t>(s)],
                nemrat::design_values.allowable_joint_stress);
  return 0;
}

int write_head_displacement_rows(daskev::ReportFile& f, int s, int t) {
  const auto si = static_cast<std::size_t>(s);
  two_case_rows(f, s, "%10.3lf", nemrat::check_table.head_displacement_value[static_cast<std::size_t>(t)][si],
                nemrat::design_values.allowable_head_displacement[si]);
  return 0;
}

int write_seabed_displacement_rows(daskev::ReportFile& f, int s, int t) {
  const auto si = static_cast<std::size_t>(s);
  two_case_rows(f, s, "%10.3lf", nemrat::check_table.seabed_displacement_value[static_cast<std::size_t>(t)][si],
                nemrat::design_values.allowable_seabed_displacement[si]);
  return 0;
}

// The stored value is a depth below the characteristic seabed level and is turned into a level:
// -5.000 with 4.200 prints -9.200. This table has no allowable value and no mark, so it cannot
// fail the summary.
int write_embedment_rows(daskev::ReportFile& f, int s, int t) {
  const auto si = static_cast<std::size_t>(s);
  const auto& e = nemrat::check_table.embedment_value[static_cast<std::size_t>(t)][si];
  const double level = nemrat::gairyok_work.characteristic_seabed_level[si];
  value_row(f, 2 * s, "%10.3lf", level - e[0]);
  if (corrosion_mode() >= 0) value_row(f, 2 * s + 1, "%10.3lf", level - e[1]);
  return 0;
}

// Call it after the values are written. In mode 1 it still counts three cases, so the dashes also
// cover the sea column of the situation that is not examined.
int judge_stress_rows(daskev::ReportFile& f, int t, int k, int& failed) {
  const auto& out = nemrat::check_table.stress_out[static_cast<std::size_t>(t)];
  const int mode = corrosion_mode();
  const int cases = mode < 0 ? 1 : 3;
  dash_unwritten(f, k, nemrat::stage != 1, cases, 3, 9);
  auto result = [&](int c) { return outcome(k, out[0][static_cast<std::size_t>(c)], out[1][static_cast<std::size_t>(c)]); };
  mark(f, 6, result(0), failed);
  if (mode < 0) return 0;
  if (mode == 1)
    no_mark(f, 7);
  else
    mark(f, 7, result(1), failed);
  mark(f, 8, result(2), failed);
  return 0;
}

// One case only, so choice 1 dashes rows 3 and 12 and choice 2 rows 0 and 9.
int judge_capacity_rows(daskev::ReportFile& f, int t, int k, int& failed) {
  const auto& out = nemrat::check_table.stress_out[static_cast<std::size_t>(t)];
  dash_unwritten(f, k, nemrat::stage != 1, 1, 3, 9);
  mark(f, 6, outcome(k, out[0][0], out[1][0]), failed);
  return 0;
}

// Judgement of a two-case table (rows 04 and 05) from its OUT flags.
void judge_two_case(daskev::ReportFile& f, const nemrat::Grid<std::int32_t, 2, 2>& out, int k, bool dash_first,
                    int& failed) {
  const int cases = corrosion_mode() < 0 ? 1 : 2;
  dash_unwritten(f, k, dash_first, cases, 2, 6);
  for (int c = 0; c < cases; ++c) {
    const auto ci = static_cast<std::size_t>(c);
    mark(f, 4 + c, outcome(k, out[0][ci], out[1][ci]), failed);
  }
}

int judge_head_displacement_rows(daskev::ReportFile& f, int t, int k, int& failed) {
  judge_two_case(f, nemrat::check_table.head_displacement_out[static_cast<std::size_t>(t)], k, nemrat::stage != 1,
                 failed);
  return 0;
}

int judge_seabed_displacement_rows(daskev::ReportFile& f, int t, int k, int& failed) {
  judge_two_case(f, nemrat::check_table.seabed_displacement_out[static_cast<std::size_t>(t)], k, nemrat::stage != 1,
                 failed);
  return 0;
}

// The summary calls this in the completed state only, whose form has rows for the variable
// situation; the dash switch is therefore always true.
int judge_joint_rows(daskev::ReportFile& f, int t, int k, int& failed) {
  (void)t;
  // The joint check has no variable-only form: both situations count.
  judge_two_case(f, nemrat::check_table.joint_stress_out, k == 1 ? 1 : 3, true, failed);
  return 0;
}

// Dashes for the embedment table, which has no allowable rows and so cannot use dash_unwritten.
int write_dash_rows(daskev::ReportFile& f, int k) {
  const bool two = corrosion_mode() >= 0;
  if (k == 1 && nemrat::stage != 1) {
    dash_row(f, 2);
    if (two) dash_row(f, 3);
  }
  if (k == 2) {
    dash_row(f, 0);
    if (two) dash_row(f, 1);
  }
  return 0;
}

// The length is rounded up first and the toe follows from it: a top at 3.000 and a rounded length
// of 12.500 put the toe at -9.500, at or below the required level.
ReportedPile calculated_pile() {
  const englib::CalInput& in = englib::cal_input;
  const double top = in.tjkn1.pile_top;
  const double length =
      nemrat::round_up_pile_length(top, nemrat::design_values.required_toe_level, in.cstm1.pile_length_unit);
  return {top - length, length};
}

ReportedPile reported_pile() {
  const nemrat::DesignValues& d = nemrat::design_values;
  // Both values zero means nothing was adopted. Despite its name, adopted_embedment_depth is used
  // as the toe level.
  if (d.adopted_embedment_depth != 0.0 || d.adopted_pile_length != 0.0)
    return {d.adopted_embedment_depth, d.adopted_pile_length};
  return calculated_pile();
}

// Gathers the limits for the current stage and passes the reason to fatal_error when the adopted
// pile is refused.
void refuse_unusable_adopted_pile() {
  const englib::CalInput& in = englib::cal_input;
  const nemrat::DesignValues& d = nemrat::design_values;
  const double toe = d.adopted_embedment_depth;
  const double length = d.adopted_pile_length;
  if (toe == 0.0 && length == 0.0) return;  // nothing adopted yet
  designrules::AdoptionLimits limits;
  limits.construction_stage = nemrat::stage == 1;
  limits.situations = in.swdat.situations;
  limits.design_seabed = {in.joken.design_seabed[0], in.joken.design_seabed[1]};
  limits.construction_seabed = in.tjkn1.construction_seabed;
  limits.river = in.swdat.mode != 0;
  limits.lower_limit = in.joken.calculation_lower_limit;
  // The calculated toe as the result dialog reads and proposes it.
  limits.calculated_toe = platform::c_atof(platform::cformat("%.3lf", calculated_pile().toe_level));
  if (const auto refusal = designrules::refuse_adopted_pile(toe, length, limits))
    englib::fatal_error(-1, std::string("(ERROR)-採用値ファイル(") + nemrat::kCalNeiFile + ")の" + refusal->reason);
}

// tide_count only decides whether headings are printed; the levels themselves are chosen by the
// loop.
int write_summary_report(int tide_count) {
  const englib::CalInput& in = englib::cal_input;
  const int stage = nemrat::stage;
  daskev::ReportFile f = daskev::open_report_file(stage == 0 ? "JD999MTM.PDT" : "JW999MTM.PDT");
  f.title(stage == 0 ? "完成時         :検討結果のまとめ"
                     : stage == 1 ? "施工時         :検討結果のまとめ" : "検討結果のまとめ");
  f.header();
  const std::string pile = nemrat::adopted_pile.name.data();
  const std::string pile_name = platform::cp932_to_utf8(pile);
  f.heading(0, "検討結果のまとめ");
  f.spacer(1);
  f.place(0, "MATOME1.PFM");
  f.field(0, pile_name);
  f.spacer();

  const int mode = corrosion_mode();
  const int k = situation_choice();
  const bool steel = pc_pile_flag == 0;
  static const char* const kNames[3] = {"H.H.W.L.", " H.W.L. ", " L.W.L. "};
  int failed = 0;
  // Counts the examined levels, not the loop index: with levels 0 and 2 examined, level 2 reads
  // the results stored at t = 1.
  int t = 0;
  for (int level = 0; level < 4; ++level) {
    // The completed state is summarised in a single pass without a tide level test.
    if (stage == 0 && level > 0) break;
    if (stage != 0 && !englib::tide_level_examined(in, level)) continue;
    if (tide_count > 1) {
      // The fourth level has no fixed name and takes the one given in the input.
      f.heading(1, level < 3 ? std::string(kNames[level]) : in.wavsw.tide_name);
      f.spacer();
    }
    // Outside the completed state the forms hold one situation, so only s = 0 is written.
    auto rows_of = [&](int (*writer)(daskev::ReportFile&, int, int)) {
      for (int s = 0; s < 2; ++s)
        if (stage == 0 ? situation_written(s, k) : s == 0) writer(f, s, t);
    };
    if (check_digit_on(3)) {
      if (stage != 0) {
        f.place(0, steel ? "MATOME2A.PFM" : "MATOME7A.PFM");
      } else if (!steel) {
        f.place(0, "MATOME7B.PFM");
      } else if (mode < 0) {
        f.place(0, "MATOME2B.PFM");
      } else {
        f.place(0, "MATOME2.PFM");
        f.field(99, mode == 0 ? "腐食後(海  中  部)" : "─────────");
        // Both headings fill the 18 bytes of the longest one.
        f.field(98, mode == 0 ? "腐食後(海底泥層中)" : "腐食後            ");
      }
      // Steel and other piles differ only in form, writer and judge; both read check digit 3.
      rows_of(steel ? write_stress_rows : write_capacity_rows);
      (steel ? judge_stress_rows : judge_capacity_rows)(f, t, k, failed);
      f.spacer();
    }
    // The joint table needs a pipe pile in the completed state, the secondary stress check
    // switched on, and the persistent situation among those examined.
    if (stage == 0 && in.swdat.situations != 2 && in.joken.pile_kind == 4 && in.nirt.secondary_stress_check == 1) {
      f.place(0, mode < 0 ? "MATOME9A.PFM" : "MATOME9.PFM");
      rows_of(write_joint_rows);
      judge_joint_rows(f, t, k, failed);
      f.spacer();
    }
    // Both displacement checks share these forms and differ in the label of field 99.
    auto displacement = [&](const char* label, int (*writer)(daskev::ReportFile&, int, int),
                            int (*judge)(daskev::ReportFile&, int, int, int&)) {
      f.place(0, stage != 0 ? "MATOME3A.PFM" : mode < 0 ? "MATOME3B.PFM" : "MATOME3.PFM");
      f.field(99, label);
      rows_of(writer);
      judge(f, t, k, failed);
      f.spacer();
    };
    if (check_digit_on(2)) displacement("(天端変位量[cm])", write_head_displacement_rows, judge_head_displacement_rows);
    if (check_digit_on(4))
      displacement(in.swdat.mode == 0 ? "(仮想海底面変位量[cm])" : "(仮想地盤面変位量[cm])",
                   write_seabed_displacement_rows, judge_seabed_displacement_rows);
    // Printed for every examined level whatever the check digits say.
    f.place(0, stage != 0 ? "MATOME5A.PFM" : mode < 0 ? "MATOME5B.PFM" : "MATOME5.PFM");
    rows_of(write_embedment_rows);
    write_dash_rows(f, k);
    f.spacer();
    ++t;
  }

  if (failed == 0) {
    const nemrat::DesignValues& d = nemrat::design_values;
    const double top = in.tjkn1.pile_top;
    if (tide_count > 1) {
      f.heading(1, "矢板長");
      f.spacer();
    }
    f.place(0, "MATOME6.PFM");
    f.field(0, pile_name + "を使用する。");
    f.fieldf(1, "%7.3lf", top);
    // Writes the subtraction of a signed level as a sum where needed: top 3.000 and required toe
    // -9.300 read 3.000 + 9.300 = 12.300, while a toe at 1.000 reads 3.000 - 1.000.
    f.field(2, d.required_toe_level < 0.0 ? " + " : " - ");
    f.fieldf(3, "%7.3lf", std::fabs(d.required_toe_level));
    f.fieldf(4, "%7.3lf", top - d.required_toe_level);
    // Fields 5 and 6 show the adopted pile if there is one, otherwise the rounded-up one, so they
    // may differ from the bare length in field 4.
    const ReportedPile pile = reported_pile();
    f.fieldf(5, "%7.3lf", pile.length);
    f.fieldf(6, "%7.3lf", pile.toe_level);
  }
  f.close();
  return 0;
}

}  // namespace stibor
