// The design-condition list of the construction stage: the sections go
// into "PFMTEMP.TMP", are counted ("PFMCNT.TMP") and titled
// ("PFMTITLE.TMP"), cut into one generated page per section
// ("WSKLST%d.PFM"), and "JW000JKN.PDT" places the pages under their titles,
// followed by the design-condition figure.
#include <string>
#include <vector>

#include "englib/frame.h"
#include "englib/inputscope.h"
#include "englib/rounding.h"
#include "englib/runinfo.h"
#include "englib/tidelevel.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "wospel/report.h"

namespace wospel {
namespace {

using daskev::ReportFile;

// The sections go here first, because their line counts and titles are known only once they are
// written. The file must be closed before it is read back.
constexpr const char* kTempFile = "PFMTEMP.TMP";
constexpr const char* kCountFile = "PFMCNT.TMP";
constexpr const char* kTitleFile = "PFMTITLE.TMP";
constexpr const char* kDocumentFile = "JW000JKN.PDT";

using englib::steel_pile;

// Tide-level name of a list row: exactly eight bytes, cut between
// characters and padded with blanks.
std::string row_name(const englib::CalInput& in, int t) { return daskev::pad_cp932(tide_level_name(in, t, 8), -8); }

// Writes the sections through one open work file. A section is a line starting with "@", holding a
// number, a blank and the title, followed by its body lines. The later cutting knows a section
// only by that leading "@", so no body line may start with it. A method that returns before its
// title leaves no page behind. Both references are kept, so file and input must outlive the
// object.
class Sections {
 public:
  Sections(ReportFile& f, const englib::CalInput& in) : f_(f), in_(in) {}

  void dimensions() {
    f_.line("@-2 形状寸法");
    if (englib::prg_switch == 0)
      f_.linef("    矢板天端高                                       %+7.2lf m", wave_top_level);
    else
      f_.linef("    上部工天端高                                     %+7.2lf m", wave_top_level);
    f_.linef("    前面設計地盤高                                   %+7.2lf m", in_.tjkn1.construction_seabed);
    f_.line("");
  }

  void tide_levels() {
    f_.line("@-3 設計潮位");
    // The lambda runs once per examined level in rising order of t, so the rows of the level
    // sections line up from one section to the next.
    for_examined([&](int t) {
      f_.linef("    %8s                                         %+7.2lf m", row_name(in_, t).c_str(),
               englib::tide_level_elevation(in_, t));
    });
    f_.line("");
  }

  void significant_height() {
    f_.line("@-4 有義波高");
    per_level("    %8s                                         %7.2lf m",
              [](const englib::TideWaveRecord& w) { return w.significant_height; });
  }

  void design_height() {
    f_.line("@-5 設計波高");
    // The 1.8 rule needs both wave formula 1 and breaking equal to 1; otherwise the recorded
    // max_height is shown. With a significant height of 2.35 m the row shows 1.8 x 2.35 = 4.23 m.
    const bool goda = in_.wavsw.wave_formula == 1;
    per_level("    %8s                                         %7.2lf m", [goda](const englib::TideWaveRecord& w) {
      // Waves not subject to breaking: Hmax = 1.8 H1/3.
      return goda && w.breaking == 1 ? englib::round_digits(1.8 * w.significant_height, 2) : w.max_height;
    });
  }

  void period() {
    // A first pass looks for an examined level with length_input 1. Without one the section is
    // left out whole, so neither a title without rows nor an empty page arises.
    bool wanted = false;
    for_examined([&](int t) { wanted = wanted || wave(t).length_input == 1; });
    if (!wanted) return;
    f_.line("@-6 周期");
    for_examined([&](int t) {
      if (wave(t).length_input == 1)
        f_.linef("    %8s                                         %7.2lf sec", row_name(in_, t).c_str(),
                 wave(t).period);
    });
    f_.line("");
  }

  void wave_length() {
    f_.line("@-7 波長");
    per_level("    %8s                                         %7.2lf m",
              [](const englib::TideWaveRecord& w) { return w.wave_length; });
  }

  void incidence_angle() {
    f_.line("@-8 入射角");
    per_level("    %8s                                         %7.2lf 度",
              [](const englib::TideWaveRecord& w) { return w.incident_angle; });
  }

  void water_weight() {
    f_.line("@-9 水の単位体積重量");
    f_.linef("                                                     %7.2lf kN/m$U3$Z", in_.joken.water_unit_weight);
    f_.line("");
  }

  // The title depends on the method: 1 and 2 give the reaction coefficient, the others the
  // resistance constant. Methods 3 and 5 show the single ground_constant, and 1, 2 and 4 list the
  // layers. The closing empty line is written in every case and counts as a body line.
  void subgrade_reaction() {
    const WaveDesignSummary& d = design_summary;
    const int method = in_.swdat.embedment_method;
    f_.line(method == 1 || method == 2 ? "@-12 横方向地盤反力係数" : "@-12 横抵抗定数");
    if (method == 3) {
      // "%38s" with an empty string gives 38 blanks. The form without N puts ten more blanks in
      // place of "(N=%5.1lf)" so that "kc" stays in its column.
      if (d.n_given == 1)
        f_.linef("%38s(N=%5.1lf) kc =%8.1lf kN/m$U2.5$Z", "", d.n_for_kc, d.ground_constant);
      else
        f_.linef("%38s          kc =%8.1lf kN/m$U2.5$Z", "", d.ground_constant);
    } else if (method == 5) {
      // N is shown with two decimals for ks, against one for kc above.
      if (d.n_given == 1)
        f_.linef("%38s(N=%5.2lf) ks =%8.1lf kN/m$U3.5$Z", "", d.n_for_ks, d.ground_constant);
      else
        f_.linef("%38s          ks =%8.1lf kN/m$U3.5$Z", "", d.ground_constant);
    } else if (method == 1 || method == 2 || method == 4) {
      layer_rows(method);
    }
    f_.line("");
  }

  // `checks` must hold at least four characters, since the sections index it directly; the caller
  // makes sure of that. Only steel piles have this section.
  void yield_stress(const std::string& checks) {
    if (checks[2] != '1' || !steel_pile(in_)) return;
    const int kind = in_.joken.pile_kind;
    const int grade = in_.joken.steel_grade;
    // Kind 4 knows two grades, and one other than 1 is named SKY490. For the other kinds a grade
    // that is neither 1 nor 2 is named SYW430.
    const char* name = kind == 4 ? (grade == 1 ? "（鋼管矢板[SKY400]）" : "（鋼管矢板[SKY490]）")
                       : grade == 1 ? "（鋼矢板[SYW295]）"
                       : grade == 2 ? "（鋼矢板[SYW390]）"
                                    : "（鋼矢板[SYW430]）";
    f_.line(std::string("@-13 降伏応力度") + name);
    f_.linef("%38s                %6.1lf N/mm$U2$Z", "", design_summary.yield_stress);
    f_.line("");
  }

  void top_displacement(const std::string& checks) {
    if (checks[1] != '1') return;
    f_.line("@-14 矢板天端許容変位量");
    displacement_rows(design_summary.allowable_head_displacement);
  }

  void seabed_displacement(const std::string& checks) {
    if (checks[3] != '1') return;
    f_.line(in_.swdat.mode != 0 ? "@-15 仮想地盤面許容変位量" : "@-15 仮想海底面許容変位量");
    displacement_rows(design_summary.allowable_seabed_displacement);
  }

 private:
  // The index is not checked here; t must come from the loop over the tide levels.
  const englib::TideWaveRecord& wave(int t) const { return in_.tide_wave[static_cast<std::size_t>(t)]; }

  // Calls f for the examined levels only. The sections by tide level go through here, so they
  // agree on which levels have rows.
  template <typename F>
  void for_examined(F f) {
    for (int t = 0; t < englib::kTideLevelCount; ++t)
      if (englib::tide_level_examined(in_, t)) f(t);
  }

  // `form` must take a string and then a double, in that order, and `value` must return a double,
  // because both go to the formatter as variable arguments.
  template <typename V>
  void per_level(const char* form, V value) {
    for_examined([&](int t) { f_.linef(form, row_name(in_, t).c_str(), value(wave(t))); });
    f_.line("");
  }

  // Lists the layers from the first working one up to, but not including, the last row of the
  // table. The printed number counts from 1 at the first working layer and is not the table row:
  // with first_layer 2 and 5 rows, rows 2 and 3 appear as layers 1 and 2. A negative first_layer
  // starts at row 0, and a table of one row or none gives no lines.
  void layer_rows(int method) {
    const WaveDesignSummary& d = design_summary;
    const int count = static_cast<int>(d.layers.size());
    int number = 1;
    for (int r = d.first_layer < 0 ? 0 : d.first_layer; r < count - 1; ++r, ++number) {
      const SummaryLayer& l = d.layers[static_cast<std::size_t>(r)];
      std::string text;
      if (method == 4) {
        text = f_.format("%28s土層(%3d) ", "", number);
        // With method 4 only ground kind 4 shows the N value; the other kinds get blanks of the
        // same width.
        if (l.ground_kind == 4)
          text += f_.format(l.n_three_decimals != 0 ? "(N=%5.3lf) kc =%8.1lf kN/m$U2.5$Z"
                                                    : "(N=%5.1lf) kc =%8.1lf kN/m$U2.5$Z",
                            l.n_value, l.coefficient);
        else
          text += f_.format("          kc =%8.1lf kN/m$U2.5$Z", l.coefficient);
      } else {
        text = f_.format("%25s土層(%3d) ", "", number);
        // The ground kind decides which source value stands beside kh: N for the kinds derived
        // from it, E0 for kind 6, none for the rest.
        switch (l.ground_kind) {
          case 2: case 3: case 5: case 7: case 8:
            text += f_.format(l.n_three_decimals != 0 ? "(N=%8.3lf) kh =%8.1lf kN/m$U3$Z"
                                                      : "(N=%8.1lf) kh =%8.1lf kN/m$U3$Z",
                              l.n_value, l.coefficient);
            break;
          case 6:
            text += f_.format("(E0=%8.1lf) kh =%8.1lf kN/m$U3$Z", l.e0, l.coefficient);
            break;
          default:
            // kh given (kind 1), and any kind without a form of its own:
            // the row still shows its value and ends.
            text += f_.format("              kh =%8.1lf kN/m$U3$Z", l.coefficient);
            break;
        }
      }
      f_.line(text);
    }
  }

  // Outside switch 0 the situations value selects the rows: 1 gives the persistent one, 2 the
  // variable one, and another value both.
  void displacement_rows(const double (&v)[2]) {
    if (englib::prg_switch == 0) {
      // One state and no closing empty line.
      f_.linef("%38s                %6.2lf cm", "", v[0]);
      // Without the empty line the section's count is 1, so its page holds just the value row.
      return;
    }
    const int st = in_.swdat.situations;
    if (st != 2) f_.linef("%38s(永続状態)      %6.2lf cm", "", v[0]);
    if (st != 1) f_.linef("%38s(変動状態)      %6.2lf cm", "", v[1]);
    f_.line("");
  }

  ReportFile& f_;
  const englib::CalInput& in_;
};

// Gives back the lines of a finished work file. A file that cannot be opened ends the program, so
// callers need no check of their own.
std::vector<std::string> read_work_lines(const char* name) {
  std::vector<std::string> lines;
  if (!platform::read_text_lines(name, lines))
    englib::fatal_error(-1, std::string("印字用ファイル(") + name + ")がオープンできません.");
  return lines;
}

}  // namespace

void write_wave_design_condition_document() {
  const englib::CalInput& in = englib::cal_input;
  // The switch is read digit by digit with leading zeros kept: 110 becomes "0110", which turns on
  // the head displacement (index 1) and the yield stress (index 2) but not the seabed displacement
  // (index 3).
  const std::string checks = platform::cformat("%04d", in.swdat.deciding_checks);

  ReportFile temp = daskev::open_work_file(kTempFile);
  Sections sections(temp, in);
  sections.dimensions();
  sections.tide_levels();
  sections.significant_height();
  sections.design_height();
  sections.period();
  sections.wave_length();
  sections.incidence_angle();
  sections.water_weight();
  sections.subgrade_reaction();
  // A switch value beyond four digits turns no section on.
  const std::string four = checks.size() == 4 ? checks : std::string("0000");
  sections.yield_stress(four);
  sections.top_displacement(four);
  sections.seabed_displacement(four);
  // Closed before the file is opened again for reading, so that the last lines are in it.
  temp.close();

  // Line counts and titles of the sections.
  const std::vector<std::string> lines = read_work_lines(kTempFile);
  ReportFile counts = daskev::open_work_file(kCountFile);
  ReportFile titles = daskev::open_work_file(kTitleFile);
  // A section's count is known only when the next "@" line arrives, so it is written there, and
  // once more after the loop for the last section. `started` keeps the first "@" line from writing
  // a count for nothing. The section "@-3" with two tide levels and its empty line gives 3.
  int count = 0;
  bool started = false;
  for (const std::string& l : lines) {
    if (!l.empty() && l[0] == '@') {
      if (started) counts.linef("%d", count);
      started = true;
      count = 0;
      // The title is the text between the first blank and the next one: "@-2 形状寸法" gives "形状寸法". A
      // line without a blank still writes an empty title, which keeps titles and counts in step.
      const std::size_t b = l.find(' ');
      std::string title = b == std::string::npos ? std::string() : l.substr(b + 1);
      const std::size_t e = title.find(' ');
      if (e != std::string::npos) title.resize(e);
      titles.line(title);
    } else {
      ++count;
    }
  }
  if (started) counts.linef("%d", count);
  counts.close();
  titles.close();

  // One page per count line.
  const std::vector<std::string> count_lines = read_work_lines(kCountFile);
  const std::vector<std::string> title_lines = read_work_lines(kTitleFile);
  // `next` runs once through the lines over all pages and is not reset, so the pages must be made
  // in the order of the counts.
  std::size_t next = 0;
  int pages = 0;
  for (const std::string& c : count_lines) {
    const int n = platform::c_atoi(c);
    const std::string name = platform::cformat("WSKLST%d.PFM", pages);
    ReportFile page = daskev::open_report_file(name);
    // A page begins with its own name and its number of lines, then the lines themselves.
    page.line(name);
    page.linef("%d", n);
    while (next < lines.size() && !(!lines[next].empty() && lines[next][0] == '@')) ++next;
    ++next;  // the section's "@" line
    for (int i = 0; i < n && next < lines.size(); ++i) page.line(lines[next++]);
    page.close();
    ++pages;
  }

  ReportFile doc = daskev::open_report_file(kDocumentFile);
  if (englib::prg_switch == 0)
    doc.title(daskev::report_title(daskev::kConstructionStage, "設計条件"));
  else
    doc.title("設計条件");
  doc.header();
  doc.part("-----[施工時]-----");
  doc.spacer();
  doc.heading(0, "設計条件");
  doc.spacer();
  // Page i belongs to title i, because each "@" line wrote one title and one count.
  for (int i = 0; i < pages; ++i) {
    doc.heading(1, static_cast<std::size_t>(i) < title_lines.size() ? title_lines[static_cast<std::size_t>(i)] : "");
    doc.place(0, platform::cformat("WSKLST%d.PFM", i));
  }
  // Only the name is given here; the driver writes that figure before it calls this function.
  doc.figure(1, "W_JOKENZ.PZK");
  doc.close();
}

}  // namespace wospel
