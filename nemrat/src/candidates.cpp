#include "nemrat/candidates.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designrules/pile_sections.h"
#include "englib/calinput.h"
#include "englib/frame.h"
#include "englib/recordline.h"
#include "englib/rounding.h"
#include "nemrat/materials.h"
#include "nemrat/runstate.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace nemrat {

std::vector<PileCandidate> pile_candidates;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kThicknessRatioError = 29;

double round_to(double x, int decimals) { return englib::round_digits(x, decimals); }

double stiffness(double e, double i) { return e * 1e6 * i * 1e-8; }

[[noreturn]] void line_error(std::string_view file, std::size_t line_number, const char* what) {
  englib::fatal_error(-1, "(ERROR)-" + std::string(file) + " " + std::to_string(line_number) + "行目: " + what);
}

[[noreturn]] void steel_table_missing(std::string_view file) {
  englib::fatal_error(-1, "矢板データファイル(" + std::string(file) + ")がオープンできません.");
}

[[noreturn]] void pc_table_missing(std::string_view file) {
  englib::fatal_error(-1, "PC矢板データファイル(" + std::string(file) + ")がオープンできません.");
}

bool is_blank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// Lines that head a group of a table ("L", "W") are not sections.
bool is_marker(std::string_view line) { return line.starts_with("\"L\"") || line.starts_with("\"W\""); }

// A line of a table that holds a section (or the first line of one).
bool is_section_line(std::string_view line) { return !line.starts_with("#") && !is_blank(line) && !is_marker(line); }

// ------------------------------------------------------------ shipped tables

// The 14 fields of a steel table line.
PileCandidate steel_row(const englib::SplitLine& l, std::string_view file, std::size_t line_number) {
  if (l.field_count != 13 || l.text_count != 1) line_error(file, line_number, "矢板データの項目の数が正しくありません.");
  PileCandidate c;
  c.number = l.integer(0);
  c.name = l.text(0);
  c.section_modulus[0] = l.real(1);
  for (int k = 0; k < 5; ++k) c.corrosion_coefficients[static_cast<std::size_t>(k)] = l.real(2 + k);
  c.table_height = l.real(7);
  c.moment_of_inertia[0] = l.real(8);
  c.table_min_z = l.real(9);
  c.table_max_allowance = l.real(10);
  c.width = l.real(11);
  c.area[0] = l.real(12);
  return c;
}

// First line of a PC section: number, name, Z, Mcr, (prestress), width,
// area, (height), I.
PileCandidate pc_row(const englib::SplitLine& l, std::string_view file, std::size_t line_number) {
  if (l.field_count != 8 || l.text_count != 1) line_error(file, line_number, "PC矢板データの項目の数が正しくありません.");
  PileCandidate c;
  c.number = l.integer(0);
  c.name = l.text(0);
  c.section_modulus[0] = l.real(1);
  c.cracking_moment = l.real(2);
  c.width = l.real(4);
  c.area[0] = l.real(5);
  c.moment_of_inertia[0] = l.real(7);
  c.pc_type = 0;
  return c;
}

std::vector<PileCandidate> read_steel_table(const char* file) {
  platform::LineReader in(file);
  if (!in.is_open()) steel_table_missing(file);
  std::vector<PileCandidate> rows;
  std::string line;
  englib::SplitLine split;
  while (in.next(line)) {
    if (!is_section_line(line)) continue;
    split.clear();
    englib::split_record_line(line, file, in.line_number(), split);
    rows.push_back(steel_row(split, file, in.line_number()));
  }
  return rows;
}

std::vector<PileCandidate> read_pc_table(const char* file) {
  platform::LineReader in(file);
  if (!in.is_open()) pc_table_missing(file);
  std::vector<PileCandidate> rows;
  std::string line;
  englib::SplitLine split;
  while (in.next(line)) {
    if (line.starts_with("#") || is_blank(line)) continue;
    const std::size_t first = in.line_number();
    split.clear();
    englib::split_record_line(line, file, first, split);
    rows.push_back(pc_row(split, file, first));
    // The second and third line of the section are not used here.
    for (int k = 0; k < 2; ++k) {
      if (!in.next(line)) line_error(file, first, "PC矢板データが3行そろっていません.");
      if (line.starts_with("#") || is_blank(line))
        line_error(file, in.line_number(), "PC矢板データの2行目・3行目に注釈行は置けません.");
    }
  }
  return rows;
}

[[noreturn]] void empty_table(const char* file) {
  englib::fatal_error(-1, "(ERROR)-矢板データファイル(" + std::string(file) + ")に矢板データがありません.");
}

// --------------------------------------------------------------- user tables

// Rows of "KOUYAITA.APD" (steel) or "PCYAITA.APD" (PC) whose numbers are
// chosen, in the order of the file; every chosen number must be found.
std::vector<PileCandidate> read_user_piles(int pc, const englib::ApdytRecord& chosen) {
  const char* file = pc ? kUserPcFile : kUserSteelFile;
  platform::LineReader in(file);
  if (!in.is_open()) englib::fatal_error(-1, "追加矢板ファイルがオープンできません.");
  std::string line;
  englib::SplitLine split;
  if (!in.next(line)) line_error(file, 1, "行数が足りません.");  // the format tag
  int rows = 0;
  for (;;) {
    if (!in.next(line)) line_error(file, in.line_number() + 1, "行数が足りません.");
    split.clear();
    if (englib::split_record_line(line, file, in.line_number(), split) == 0) {
      rows = split.integer(0);
      break;
    }
  }

  std::vector<bool> found(static_cast<std::size_t>(chosen.count), false);
  int still_wanted = chosen.count;
  std::vector<PileCandidate> picked;
  for (int r = 0; r < rows && still_wanted > 0;) {
    if (!in.next(line)) break;
    split.clear();
    if (englib::split_record_line(line, file, in.line_number(), split) != 0 || is_blank(line)) continue;
    ++r;
    const int number = split.integer(0);
    int slot = -1;
    for (int k = 0; k < chosen.count; ++k)
      if (!found[static_cast<std::size_t>(k)] && chosen.numbers[static_cast<std::size_t>(k)] == number) slot = k;
    if (slot < 0) continue;
    if (split.field_count != (pc ? 9 : 6) || split.text_count != 1)
      line_error(file, in.line_number(), "追加矢板データの項目の数が正しくありません.");
    for (int k = 0; k < chosen.count; ++k)
      if (!found[static_cast<std::size_t>(k)] && chosen.numbers[static_cast<std::size_t>(k)] == number) {
        found[static_cast<std::size_t>(k)] = true;
        --still_wanted;
      }
    PileCandidate c;
    c.number = number;
    c.name = split.text(0);
    c.moment_of_inertia[0] = split.real(1);
    c.section_modulus[0] = split.real(2);
    c.width = split.real(4);
    c.user_section = 1;
    if (pc) {
      c.cracking_moment = split.real(3);
      c.pc_type = split.integer(5);
      c.capacity = {split.real(6), split.real(7)};
      c.area[0] = split.real(8);
    } else {
      c.area[0] = split.real(5);
    }
    // I and Z are the section: at 0 or below the pile has no stiffness or
    // no strength, and the methods divide by them.
    const auto refuse = [&](const char* what, double value, const char* unit) {
      if (!(value > 0.0))
        englib::fatal_error(-1, platform::cformat("(ERROR)-追加矢板(No.%d %s)の%s(%g%s)が0.0以下です.", number,
                                                  c.name.c_str(), what, value, unit));
    };
    refuse("断面二次ﾓｰﾒﾝﾄ", c.moment_of_inertia[0], "cm4/m");
    refuse("断面係数", c.section_modulus[0], "cm3/m");
    picked.push_back(c);
  }
  for (int k = 0; k < chosen.count; ++k)
    if (!found[static_cast<std::size_t>(k)])
      englib::fatal_error(-1, platform::cformat("(ERROR)-選択された追加矢板(No.%d)が追加矢板ファイルにありません.",
                                                chosen.numbers[static_cast<std::size_t>(k)]));
  return picked;
}

// The chosen shipped sections of the given tables, in the order of the
// selection list; a number found in no table ends the program.
std::vector<PileCandidate> read_chosen_piles(const englib::TyaitRecord& chosen, bool pc) {
  std::vector<PileCandidate> all;
  if (pc) {
    for (const char* f : kPcTableFiles) {
      auto rows = read_pc_table(f);
      all.insert(all.end(), rows.begin(), rows.end());
    }
  } else {
    for (const char* f : kSteelTableFiles) {
      auto rows = read_steel_table(f);
      all.insert(all.end(), rows.begin(), rows.end());
    }
  }
  std::vector<PileCandidate> picked;
  for (int k = 0; k < chosen.count; ++k) {
    const int number = chosen.numbers[static_cast<std::size_t>(k)];
    const PileCandidate* hit = nullptr;
    for (const auto& c : all)
      if (c.number == number) {
        hit = &c;
        break;
      }
    if (!hit)
      englib::fatal_error(-1, platform::cformat(pc ? "(ERROR)-PC矢板任意指定で選択された矢板(No.%d)がPC矢板データファイルにありません."
                                                   : "(ERROR)-矢板任意指定で選択された矢板(No.%d)が矢板データファイルにありません.",
                                                number));
    picked.push_back(*hit);
  }
  return picked;
}

// Inserts each section before the first entry whose key is at least its
// own: ascending keys, and of equal keys the later one first.
template <typename Key>
void insert_sorted(std::vector<PileCandidate>& list, const std::vector<PileCandidate>& chosen, Key key) {
  for (const auto& c : chosen) {
    auto at = list.begin();
    while (at != list.end() && key(*at) < key(c)) ++at;
    list.insert(at, c);
  }
}

void set_stiffness(PileCandidate& c, double e) { c.bending_stiffness[0] = stiffness(e, c.moment_of_inertia[0]); }

}  // namespace

// ------------------------------------------------------------------- pipes

PileCandidate pipe_candidate(const englib::KokanRecord& row, double e, bool per_metre) {
  PileCandidate c;
  c.number = -1;
  c.pipe_row = row;
  c.name = platform::cformat("φ%6.1lf x t%4.1lf %s", row.outer_diameter, row.thickness, joint_name(row.joint));

  PipeSectionIn gross;
  gross.per_metre = per_metre ? 1 : 0;
  gross.young_modulus = e;
  gross.corroded = 0;
  gross.diameter = row.outer_diameter;
  gross.thickness = row.thickness;
  gross.joint = row.joint;
  PipeSectionOut g;
  corrode_pipe_section(gross, g);
  c.pipe_gross = {g.i, g.z, g.area};

  PipeSectionIn sound = gross;
  sound.corroded = 1;
  if (per_metre) {
    sound.given_i = row.inertia;
    sound.given_z = row.section_modulus;
  }
  PipeSectionOut s;
  corrode_pipe_section(sound, s);
  c.moment_of_inertia[0] = s.i;
  c.section_modulus[0] = s.z;
  c.area[0] = s.area;
  c.bending_stiffness[0] = s.ei;
  if (!per_metre) {
    // A pile given with its own values keeps them.
    if (row.inertia > 0.0001) {
      c.moment_of_inertia[0] = row.inertia;
      c.bending_stiffness[0] = stiffness(e, row.inertia);
    }
    if (row.section_modulus > 0.0001) c.section_modulus[0] = row.section_modulus;
    if (row.area > 0.0001) c.area[0] = row.area;
  }
  c.pipe_width = s.width;
  c.width = 10.0 * s.width;
  return c;
}

namespace {

bool near(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance; }

}  // namespace

const char* joint_name(double joint) {
  if (near(joint, 1.0, 0.0001)) return "(L-T)型[L-65x65x8]";
  if (near(joint, 2.0, 0.0001) || joint == 180.0) return "(P-T)型";
  if (near(joint, 3.0, 0.0001) || joint == 247.8) return "(P-P)型";
  if (near(joint, 4.0, 0.0001)) return "(L-T)型[L-75x75x9]";
  if (near(joint, 5.0, 0.0001)) return "(L-T)型[L-100x75x10]";
  return " ";
}

int count_table_rows(const char* file_name) {
  platform::LineReader in(file_name);
  if (!in.is_open()) return -1;
  int rows = 0;
  std::string line;
  while (in.next(line))
    if (is_section_line(line)) ++rows;
  return rows;
}

int build_candidate_list(double e) {
  const englib::CalInput& in = englib::cal_input;
  pile_candidates.clear();
  const int kind = in.joken.pile_kind;
  switch (kind) {
    case 1:
    case 2:
    case 10: {
      const char* file = nullptr;
      if (kind == 2) {
        file = "YAITA.D03";
      } else if (kind == 10) {
        file = "YAITA.D05";
      } else if (in.joken.u_subkind == 1) {
        file = "YAITA.D02";
      } else if (in.joken.u_subkind == 2) {
        file = "YAITA.D01";
      } else if (in.joken.u_subkind == 3) {
        file = "YAITA.D04";
      } else {
        englib::fatal_error(-1, platform::cformat("(ERROR)-U形鋼矢板の種類(%d)に該当する矢板データファイルがありません.",
                                                  in.joken.u_subkind));
      }
      pile_candidates = read_steel_table(file);
      if (pile_candidates.empty()) empty_table(file);
      for (auto& c : pile_candidates) set_stiffness(c, e);
      return 0;
    }
    case 3:
    case 7: {
      const bool pc = kind == 7;
      if (in.tyait.count + in.apdyt.count == 0)
        englib::fatal_error(-1, pc ? "PC矢板任意指定－PC矢板が選択されていません." : "矢板任意指定－矢板が選択されていません.");
      std::vector<PileCandidate> chosen;
      if (in.tyait.count > 0) chosen = read_chosen_piles(in.tyait, pc);
      if (in.apdyt.count > 0) {
        auto user = read_user_piles(pc ? 1 : 0, in.apdyt);
        chosen.insert(chosen.end(), user.begin(), user.end());
      }
      for (auto& c : chosen) set_stiffness(c, e);
      if (pc) {
        for (std::size_t k = 1; k < chosen.size(); ++k)
          if (chosen[k].pc_type != chosen[k - 1].pc_type)
            englib::fatal_error(-1, "(ERROR)-PC矢板任意指定で、JIS矢板と港湾矢板が混在して選択されています.");
        insert_sorted(pile_candidates, chosen, [](const PileCandidate& c) {
          return c.pc_type == 1 ? c.capacity[0] : c.cracking_moment;
        });
      } else {
        insert_sorted(pile_candidates, chosen, [](const PileCandidate& c) { return c.section_modulus[0]; });
      }
      return 0;
    }
    case 4:
    case 9: {
      if (in.kokan.count == 0)
        englib::fatal_error(-1, kind == 4 ? "鋼管矢板指定－鋼管矢板が登録されていません." : "鋼管杭指定－鋼管杭が登録されていません.");
      for (int r = 0; r < in.kokan.count; ++r)
        pile_candidates.push_back(pipe_candidate(in.kokan.rows[static_cast<std::size_t>(r)], e, kind == 4));
      return 0;
    }
    case 5:
    case 6: {
      const char* file = kind == 5 ? kPcTableFiles[0] : kPcTableFiles[1];
      pile_candidates = read_pc_table(file);
      if (pile_candidates.empty()) empty_table(file);
      for (auto& c : pile_candidates) set_stiffness(c, e);
      return 0;
    }
    case 8:
      englib::fatal_error(-1, "Ｈ形鋼杭指定－Ｈ形鋼杭が登録されていません.");
    default:
      englib::fatal_error(-1, "指定した番号に該当する矢板・杭データはありません.");
  }
}

double truncate_significant(double x, int digits) {
  if (digits <= 0 || !(x > 0.0)) return x;
  const int k = static_cast<int>(std::floor(std::log10(x))) + 1 - digits;
  // Powers of ten are exact on the side that is applied, so whole numbers
  // stay whole.
  if (k >= 0) {
    const double p = std::pow(10.0, k);
    return std::floor(x / p) * p;
  }
  const double p = std::pow(10.0, -k);
  return std::floor(x * p) / p;
}

int corrode_sheet_section(const SheetSectionIn& in, SheetSectionOut& out) {
  const int s = in.significant_digits;
  double z = 0;
  double i = 0;
  double ratio = 1.0;
  if (in.user_section != 0) {
    const double r = in.retention * 0.01;
    z = in.z0 * r;
    i = in.i0 * r;
    out.z_raw = z;
    out.thickness_ratio = 0.0;
    if (z < 0.0001) return 1;
    out.z = round_to(truncate_significant(z, s), 0);
    out.i = round_to(truncate_significant(i, s), 0);
    out.area = round_to(in.area * r, 1);
    out.ratio = r;
    out.ei = stiffness(in.young_modulus, out.i);
    return 0;
  }

  const double t1 = in.front;
  const double t2 = in.back;
  const double tr = t1 == 0.0 ? 0.0 : round_to(t2 / t1, 2);
  out.thickness_ratio = tr;
  static constexpr std::array<double, 5> kPoints{0.0, 0.25, 0.5, 0.75, 1.0};
  std::size_t j = 1;
  while (j < kPoints.size() && kPoints[j] < tr) ++j;
  if (j >= kPoints.size()) englib::fatal_error(kThicknessRatioError);
  const double a0 = in.coefficients[j - 1];
  const double a1 = in.coefficients[j];
  const double coefficient = a0 + (tr - kPoints[j - 1]) * (a1 - a0) / (kPoints[j] - kPoints[j - 1]);
  out.z_raw = in.z0 - coefficient * t1;
  z = round_to(out.z_raw, 0);
  if (z < 0.0001) return 1;
  const double r = round_to(z / in.z0, 2);
  if (in.proportional == 0) {
    i = t1 == 0.0 ? in.i0 : (in.height - (t1 + t2) / 2.0) * z / 10.0;
    ratio = 1.0;
  } else {
    z = in.z0 * r;
    i = in.i0 * r;
    ratio = r;
  }
  out.z = round_to(truncate_significant(z, s), 0);
  out.i = round_to(truncate_significant(i, s), 0);
  out.area = round_to(in.area * r, 1);
  out.ratio = ratio;
  out.ei = stiffness(in.young_modulus, out.i);
  return 0;
}

int corrode_pipe_section(const PipeSectionIn& in, PipeSectionOut& out) {
  const double a1 = in.front;
  const double a2 = in.back;
  out.thickness_ratio = a1 == 0.0 ? 0.0 : round_to(a2 / a1, 2);
  if (out.thickness_ratio > 1.0) englib::fatal_error(kThicknessRatioError);

  const double d = in.diameter / 10.0;
  const double t = in.thickness / 10.0;
  if (!designrules::is_pipe_section(d, t))
    englib::fatal_error(-1, platform::cformat("(ERROR)-鋼管の外径(%.1lfmm)と板厚(%.1lfmm)の組合せが正しくありません.",
                                              in.diameter, in.thickness));
  const double code = std::fabs(in.joint);
  auto leg_root = [&](double leg) {
    const double v = d * d / 4.0 - leg * leg;
    if (v < 0.0)
      englib::fatal_error(-1, platform::cformat("(ERROR)-鋼管の外径(%.1lfmm)が小さすぎて継手幅が計算できません.",
                                                in.diameter));
    return std::sqrt(v);
  };
  double joint_width = code;
  if (near(code, 1.0, 0.001)) {
    joint_width = (leg_root(8.0) + d / 2.0 + 7.6 - d) * 10.0;
  } else if (near(code, 2.0, 0.001)) {
    joint_width = 180.0;
  } else if (near(code, 3.0, 0.001)) {
    joint_width = 247.8;
  } else if (near(code, 4.0, 0.001)) {
    joint_width = (leg_root(9.0) + d / 2.0 + 8.55 - d) * 10.0;
  } else if (near(code, 5.0, 0.001)) {
    joint_width = (leg_root(9.0) + d / 2.0 + 11.0 - d) * 10.0;
  } else if (near(code, 9.0, 0.001)) {
    joint_width = 0.0;
  }

  const double d1 = d - 0.2 * a1;
  const double d2 = d - 0.2 * a2;
  const double di = d - 2.0 * t;
  const double half_1 = kPi * d1 * d1 / 8.0;
  const double half_2 = kPi * d2 * d2 / 8.0;
  const double area = half_1 + half_2 - kPi * di * di / 4.0;
  const double e = (half_1 * 2.0 * d1 / (3.0 * kPi) - half_2 * 2.0 * d2 / (3.0 * kPi)) / area;

  out.width = round_to(d + joint_width / 10.0, 3);
  if (!(out.width > 0.0))
    englib::fatal_error(-1, "(ERROR)-鋼管矢板の有効幅が0.0以下になりました.");
  const double k = in.per_metre ? 100.0 / out.width : 1.0;
  const double gross_i = kPi * (std::pow(d, 4) - std::pow(di, 4)) / 64.0;

  if (in.corroded == 0) {
    out.i = round_to(gross_i, 0);
    out.z = round_to(2.0 * out.i / d, 0);
    out.area = round_to(area, 1);
    return 0;
  }
  if (a1 == 0.0 && a2 == 0.0) {
    out.i = in.given_i >= 0.001 ? in.given_i : round_to(k * round_to(gross_i, 0), 0);
    out.ei = stiffness(in.young_modulus, out.i);
    out.z = in.given_z >= 0.001 ? in.given_z : round_to(2.0 * out.i / d, 0);
    out.area = round_to(k * area, 1);
    return 0;
  }
  const double ic = kPi * std::pow(d1, 4) / 128.0 + kPi * std::pow(d2, 4) / 128.0 - kPi * std::pow(di, 4) / 64.0 -
                    area * e * e;
  out.i = round_to(k * ic, 0);
  out.ei = stiffness(in.young_modulus, out.i);
  const double c1 = d1 / 2.0 - e;
  const double c2 = d2 / 2.0 + e;
  const double c = c1 >= c2 ? c1 : c2;
  out.z = round_to(out.i / c, 0);
  out.area = round_to(k * area, 1);
  return out.z < 0.0001 ? 1 : 0;
}

int apply_corrosion(int n, double e) {
  PileCandidate& c = pile_candidates.at(static_cast<std::size_t>(n));
  CorrosionAllowances& ca = corrosion;
  const englib::CalInput& in = englib::cal_input;
  const auto& a = ca.allowance;

  if (kind_flag == 1) {
    for (std::size_t k = 1; k < 3; ++k) {
      c.section_modulus[k] = c.section_modulus[0];
      c.moment_of_inertia[k] = c.moment_of_inertia[0];
      c.bending_stiffness[k] = c.bending_stiffness[0];
      c.area[k] = c.area[0];
      c.reduction_ratio[k] = 1.0;
    }
    ca.thickness_ratio = {1.0, 1.0};
    return 0;
  }

  int result = 0;
  if (in.joken.pile_kind == 4) {
    const englib::KokanRecord& row = c.pipe_row;
    for (std::size_t k = 1; k < 3; ++k) {
      PipeSectionIn p;
      p.per_metre = 1;
      p.young_modulus = e;
      p.corroded = 1;
      p.diameter = row.outer_diameter;
      p.thickness = row.thickness;
      p.front = k == 1 ? a[0] : a[1];
      p.back = k == 1 ? a[2] : a[3];
      p.joint = row.joint;
      p.given_i = row.inertia;
      p.given_z = row.section_modulus;
      PipeSectionOut o;
      if (corrode_pipe_section(p, o) != 0) result = 1;
      c.section_modulus[k] = o.z;
      c.moment_of_inertia[k] = o.i;
      c.bending_stiffness[k] = o.ei;
      c.area[k] = o.area;
      c.reduction_ratio[k] = 1.0;
      c.pipe_width = o.width;
      ca.thickness_ratio[k - 1] = o.thickness_ratio;
    }
    if (row.area > 0.001) {
      for (std::size_t k = 1; k < 3; ++k) c.area[k] = round_to(row.area * c.area[k] / c.area[0], 1);
      c.area[0] = row.area;
    }
    return result;
  }

  const int number = c.number;
  const bool halved = (number >= 11 && number <= 14) || (number >= 18 && number <= 21);
  for (std::size_t k = 1; k < 3; ++k) {
    SheetSectionIn s;
    s.young_modulus = e;
    s.user_section = c.user_section;
    s.z0 = c.section_modulus[0];
    s.i0 = c.moment_of_inertia[0];
    s.front = k == 1 ? a[0] : a[1];
    s.back = k == 1 ? a[2] : a[3];
    s.coefficients = c.corrosion_coefficients;
    s.height = halved ? c.table_height / 2.0 : c.table_height;
    s.retention = k == 1 ? ca.retention_a : ca.retention_b;
    s.significant_digits = in.cstm1.significant_digits;
    s.proportional = in.cstm1.corroded_section_source;
    s.area = c.area[0];
    SheetSectionOut o;
    if (corrode_sheet_section(s, o) != 0) {
      result = 1;
      continue;
    }
    c.section_modulus[k] = o.z;
    c.corroded_z_raw[k - 1] = o.z_raw;
    c.moment_of_inertia[k] = o.i;
    c.bending_stiffness[k] = o.ei;
    c.reduction_ratio[k] = o.ratio;
    c.area[k] = o.area;
    ca.thickness_ratio[k - 1] = o.thickness_ratio;
  }
  return result;
}

}  // namespace nemrat
