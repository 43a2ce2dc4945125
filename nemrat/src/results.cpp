#include "nemrat/results.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "englib/recordline.h"
#include "englib/resultcheck.h"
#include "englib/rounding.h"
#include "englib/textutil.h"
#include "nemrat/candidates.h"
#include "nemrat/checks.h"
#include "nemrat/gairyok.h"
#include "nemrat/runstate.h"
#include "nemrat/standard_curve.h"
#include "nemrat/transfer_matrix.h"
#include "platform/binio.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace nemrat {

AdoptedPile adopted_pile;
CheckTable check_table;
JointStress joint_stress;
NeireTideRecord tide_record;
ChangPart chang_part;
MethodSection method_section;
std::vector<DeflectionTerm> deflection_terms;
int factored_case_flag = 0;
int joint_efficiency_flag = 0;

namespace {

constexpr int kNeireCmError = 1;
constexpr int kOkYaitaError = 71;
constexpr double kUnfilled = -99999.9;
constexpr double kNoToe = 99999.99;

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// ------------------------------------------------------ field serialisation

void put(platform::BinWriter& w, double v) { w.f64(v); }
void put(platform::BinWriter& w, std::int32_t v) { w.i32(v); }
template <std::size_t N>
void put(platform::BinWriter& w, const std::array<char, N>& a) {
  w.chars(std::string_view(a.data(), N), N);
}
template <typename T, std::size_t N>
void put(platform::BinWriter& w, const std::array<T, N>& a) {
  for (const T& x : a) put(w, x);
}

void get(platform::BinReader& r, double& v) { v = r.f64(); }
void get(platform::BinReader& r, std::int32_t& v) { v = r.i32(); }
template <typename T, std::size_t N>
void get(platform::BinReader& r, std::array<T, N>& a) {
  for (T& x : a) get(r, x);
}

// The fields of each block in file order, for both directions.
template <typename S, typename F>
void fields(S& b, F&& f) {
  using T = std::remove_const_t<S>;
  if constexpr (std::is_same_v<T, AdoptedPile>) {
    f(b.number); f(b.name); f(b.section_modulus); f(b.z_raw); f(b.moment_of_inertia);
    f(b.bending_stiffness); f(b.reduction_ratio); f(b.corrosion_coefficients); f(b.table_min_z);
    f(b.table_max_allowance); f(b.area); f(b.cracking_moment); f(b.pc_type); f(b.padding); f(b.capacity);
    f(b.pipe_width); f(b.pipe_gross); f(b.section_inertia); f(b.section_stiffness); f(b.embedment_inertia);
    f(b.embedment_stiffness); f(b.stress_modulus); f(b.user_section); f(b.padding_2);
  } else if constexpr (std::is_same_v<T, CheckTable>) {
    f(b.stress_value); f(b.head_displacement_value); f(b.seabed_displacement_value);
    f(b.seabed_reaction_value); f(b.embedment_value); f(b.joint_stress_value);
    f(b.combined_joint_stress_value); f(b.stress_out); f(b.head_displacement_out);
    f(b.seabed_displacement_out); f(b.seabed_reaction_out); f(b.joint_stress_out);
    f(b.combined_joint_stress_out);
  } else if constexpr (std::is_same_v<T, CorrosionAllowances>) {
    f(b.concrete); f(b.allowance_mode); f(b.stage); f(b.mud_zone_only); f(b.rate_a); f(b.rate_b);
    f(b.rate_c); f(b.rate_d); f(b.service_life); f(b.given_front); f(b.given_back); f(b.retention_a);
    f(b.retention_b); f(b.protection_zone); f(b.padding); f(b.protection_efficiency);
    f(b.protection_years); f(b.exchanged); f(b.allowance); f(b.thickness_ratio);
    f(b.corrosion_case_count); f(b.user_section);
  } else if constexpr (std::is_same_v<T, DesignValues>) {
    f(b.case_factor_first); f(b.material_factors); f(b.yield_strength); f(b.design_strength);
    f(b.reference_yield); f(b.allowable_joint_stress); f(b.allowable_head_displacement);
    f(b.allowable_seabed_displacement); f(b.curve_constant_mode); f(b.padding); f(b.curve_first_source);
    f(b.curve_second_source); f(b.case_factor_second); f(b.curve_constant_input);
    f(b.curve_constant_factored); f(b.curve_constant_reduced); f(b.required_toe_level);
    f(b.adopted_embedment_depth); f(b.adopted_pile_length); f(b.young_modulus); f(b.young_value);
    f(b.young_exponent);
  } else if constexpr (std::is_same_v<T, JointStress>) {
    f(b.joint_source); f(b.bracket_levels); f(b.bracket_pressures); f(b.moment_level);
    f(b.joint_pressure); f(b.ratio_numerator); f(b.ratio_denominator);
  } else if constexpr (std::is_same_v<T, TideResults>) {
    f(b.negated_max_moment); f(b.max_moment_depth); f(b.first_zero_depth); f(b.stress_factored);
    f(b.stress); f(b.joint_stress); f(b.combined_joint_stress);
  } else if constexpr (std::is_same_v<T, TideDisplacements>) {
    f(b.head_coefficient_sum); f(b.seabed_deflection); f(b.rotation_deflection);
    f(b.cantilever_deflection); f(b.head_deflection); f(b.seabed_reaction); f(b.embedment_depth);
  } else if constexpr (std::is_same_v<T, ChangBlock>) {
    f(b.status); f(b.padding); f(b.kh); f(b.beta); f(b.max_moment);
  } else if constexpr (std::is_same_v<T, LoadDiagram>) {
    f(b.segment_count); f(b.segment_kind); f(b.padding); f(b.depth); f(b.pressure); f(b.point_load);
    f(b.resultant); f(b.arm); f(b.moment); f(b.segment_extra); f(b.reserved); f(b.head_load);
    f(b.reserved_2); f(b.head_level);
  } else if constexpr (std::is_same_v<T, OtherForceList>) {
    f(b.count); f(b.padding); f(b.reference_level); f(b.level); f(b.force);
  } else if constexpr (std::is_same_v<T, MomentCurve>) {
    f(b.count); f(b.padding); f(b.depth); f(b.shear); f(b.moment); f(b.count_copy); f(b.padding_2);
  } else {
    static_assert(sizeof(T) == 0, "no field list for this block");
  }
}

// Every double a block hands on is a number: a value that is none can only
// come from a file that no run of this input wrote.
void check_finite(double v, const std::string& file) { englib::checked_value(v, file); }
void check_finite(std::int32_t, const std::string&) {}
template <typename T, std::size_t N>
void check_finite(const std::array<T, N>& a, const std::string& file) {
  for (const T& x : a) check_finite(x, file);
}

template <typename T>
std::string encode(const T& b) {
  platform::BinWriter w;
  fields(b, [&](const auto& v) { put(w, v); });
  // Every byte of the struct is a listed field, so the block is exactly as
  // long as the struct; a field left out of the list shows here.
  if (w.size() != sizeof(T)) throw std::logic_error("block size differs from its layout");
  return w.bytes();
}

template <typename T>
void decode(BinaryInput& in, T& b) {
  const std::string bytes = in.take(sizeof(T));
  platform::BinReader r(bytes);
  fields(b, [&](auto& v) {
    using V = std::remove_reference_t<decltype(v)>;
    if constexpr (std::is_same_v<V, std::array<char, 68>>) {
      const std::string text = r.chars(68);
      v.fill('\0');
      for (std::size_t i = 0; i < text.size() && i + 1 < v.size(); ++i) v[i] = text[i];
    } else {
      get(r, v);
      check_finite(v, in.name());
    }
  });
}

// ------------------------------------------------------------- text files

[[noreturn]] void text_file_failed(const char* name) {
  englib::fatal_error(-1, std::string("(ERROR)-計算結果ファイル(") + name + ")に書き込めません.");
}

// A text result file of the run, written under the name the run holds it
// by (englib::hold_until_run_ends): it takes the place of an earlier run's
// file only when the whole run has ended well.
platform::TextFileWriter result_writer(const char* name) {
  if (englib::place_taken_by_folder(name)) text_file_failed(name);
  return platform::TextFileWriter(englib::hold_until_run_ends(name, englib::HeldKind::Result));
}

void commit(const platform::TextFileWriter& w, const char* name) {
  if (!w.commit(platform::Durability::RenameOnly)) text_file_failed(name);
}

std::string lf(double v) { return platform::cformat("%lf", v); }

}  // namespace

// ----------------------------------------------------------- binary files

BinaryResultFile::BinaryResultFile(const char* name, int error_code)
    : name_(name), written_(englib::hold_until_run_ends(name, englib::HeldKind::Result)), error_code_(error_code) {
  // Created (emptied) now, so that a folder that cannot take the file is
  // reported before anything is computed for it.
  if (englib::place_taken_by_folder(name)) englib::fatal_error(error_code_);
  std::FILE* f = std::fopen(written_.c_str(), "wb");
  if (f == nullptr || std::fclose(f) != 0) englib::fatal_error(error_code_);
}

BinaryResultFile::~BinaryResultFile() = default;

void BinaryResultFile::close() {
  if (!open_) return;
  open_ = false;
  if (!platform::write_file_atomic(written_, body_, platform::Durability::RenameOnly)) englib::fatal_error(error_code_);
}

BinaryInput::BinaryInput(const char* name, int error_code) : name_(name) {
  if (!platform::read_file_bytes(name, bytes_)) englib::fatal_error(error_code);
}

void BinaryInput::finish() const {
  // Bytes left over belong to cases this input does not have.
  if (pos_ != bytes_.size()) englib::result_file_mismatch(name_);
}

std::string BinaryInput::take(std::size_t size) {
  if (bytes_.size() - pos_ < size)
    englib::fatal_error(-1, "(ERROR)-計算結果ファイル(" + name_ + ")が途中で終わっています.");
  std::string out = bytes_.substr(pos_, size);
  pos_ += size;
  return out;
}

std::string encode_block(const AdoptedPile& b) { return encode(b); }
std::string encode_block(const CheckTable& b) { return encode(b); }
std::string encode_block(const CorrosionAllowances& b) { return encode(b); }
std::string encode_block(const DesignValues& b) { return encode(b); }
std::string encode_block(const JointStress& b) { return encode(b); }
std::string encode_block(const TideResults& b) { return encode(b); }
std::string encode_block(const TideDisplacements& b) { return encode(b); }
std::string encode_block(const ChangBlock& b) { return encode(b); }
std::string encode_block(const LoadDiagram& b) { return encode(b); }
std::string encode_block(const OtherForceList& b) { return encode(b); }
std::string encode_block(const MomentCurve& b) { return encode(b); }
void decode_block(BinaryInput& in, AdoptedPile& b) { decode(in, b); }
void decode_block(BinaryInput& in, CheckTable& b) { decode(in, b); }
void decode_block(BinaryInput& in, CorrosionAllowances& b) { decode(in, b); }
void decode_block(BinaryInput& in, DesignValues& b) { decode(in, b); }
void decode_block(BinaryInput& in, JointStress& b) { decode(in, b); }
void decode_block(BinaryInput& in, TideResults& b) { decode(in, b); }
void decode_block(BinaryInput& in, TideDisplacements& b) { decode(in, b); }
void decode_block(BinaryInput& in, ChangBlock& b) { decode(in, b); }
void decode_block(BinaryInput& in, LoadDiagram& b) { decode(in, b); }
void decode_block(BinaryInput& in, OtherForceList& b) { decode(in, b); }
void decode_block(BinaryInput& in, MomentCurve& b) { decode(in, b); }

int write_neire_cm() {
  BinaryResultFile f(kNeireCmFile, kNeireCmError);
  f.append(encode(adopted_pile));
  f.append(encode(check_table));
  f.append(encode(corrosion));
  f.append(encode(design_values));
  f.append(encode(joint_stress));
  f.close();
  return 0;
}

int read_neire_cm() {
  BinaryInput f(kNeireCmFile, kNeireCmError);
  decode(f, adopted_pile);
  decode(f, check_table);
  decode(f, corrosion);
  decode(f, design_values);
  decode(f, joint_stress);
  f.finish();
  englib::checked_count(corrosion.corrosion_case_count, -1, 1, kNeireCmFile, "腐食ケースの数");
  // Every column of the adopted pile was computed (a candidate whose
  // corroded section fails is never adopted): a section value of 0 or below
  // is a damaged file, and the pages would divide by it.
  const AdoptedPile& a = adopted_pile;
  for (const auto* values : {&a.section_modulus, &a.moment_of_inertia, &a.bending_stiffness, &a.section_inertia,
                             &a.section_stiffness, &a.embedment_inertia, &a.embedment_stiffness, &a.stress_modulus}) {
    for (double v : *values)
      if (!(v > 0.0)) englib::result_file_broken(kNeireCmFile, "矢板の断面性能");
  }
  return 0;
}

bool method_has_diagram(int method) { return method == 1 || method == 2 || method == 4; }

int write_neire_record(BinaryResultFile& file) {
  platform::BinWriter w;
  w.i32(static_cast<std::int32_t>(deflection_terms.size()));
  for (const DeflectionTerm& t : deflection_terms) {
    w.f64(t.height_ratio);
    w.f64(t.influence_coefficient);
    w.f64(t.term);
  }
  file.append(w.bytes());
  switch (englib::cal_input.swdat.embedment_method) {
    case 1:
      file.append(encode(chang_part.section));
      file.append(encode(chang_part.embedment));
      break;
    case 2:
    case 4:
      write_matrix_part(file);
      break;
    default:
      write_curve_part(file);
      break;
  }
  platform::BinWriter flag;
  flag.i32(factored_case_flag);
  file.append(flag.bytes());
  return 0;
}

int read_neire_record(BinaryInput& file, int s) {
  (void)s;
  std::string head = file.take(4);
  platform::BinReader r(head);
  const std::int32_t n = r.i32();
  // One term per force the section lists: at most its segments, the other
  // forces and the dynamic water (or the still water) together.
  englib::checked_count(n, 0, 2 * kMaxForceSegments + kMaxOtherForces + 1, file.name(), "項の数");
  deflection_terms.assign(u(n), DeflectionTerm{});
  for (DeflectionTerm& t : deflection_terms) {
    const std::string b = file.take(24);
    platform::BinReader tr(b);
    t.height_ratio = englib::checked_value(tr.f64(), file.name());
    t.influence_coefficient = englib::checked_value(tr.f64(), file.name());
    t.term = englib::checked_value(tr.f64(), file.name());
  }
  switch (englib::cal_input.swdat.embedment_method) {
    case 1:
      chang_part = ChangPart{};
      decode(file, chang_part.section);
      decode(file, chang_part.embedment);
      break;
    case 2:
    case 4:
      read_matrix_part(file);
      break;
    default:
      read_curve_part(file);
      break;
  }
  const std::string flag = file.take(4);
  platform::BinReader fr(flag);
  factored_case_flag = englib::checked_count(fr.i32(), 0, 1, file.name(), "係数ケースの印");
  return 0;
}

int write_diagram_part(BinaryResultFile& file, const MomentCurve& curve, const LoadDiagram& diagram,
                       const OtherForceList& forces, const MomentCurve& depth_curve) {
  if (!method_has_diagram(englib::cal_input.swdat.embedment_method)) return 0;
  file.append(encode(curve));
  file.append(encode(diagram));
  file.append(encode(forces));
  file.append(encode(depth_curve));
  return 0;
}

int read_diagram_part(BinaryInput& file, MomentCurve& curve, LoadDiagram& diagram, OtherForceList& forces,
                      MomentCurve& depth_curve) {
  if (!method_has_diagram(englib::cal_input.swdat.embedment_method)) return 0;
  decode(file, curve);
  decode(file, diagram);
  decode(file, forces);
  decode(file, depth_curve);
  const std::string& name = file.name();
  // The moment diagram marks its largest moment in the entry after its last
  // point, so it holds one point less than its arrays.
  englib::checked_count(curve.count, 0, kMaxCurvePoints - 1, name, "曲げモーメント図の点の数");
  if (curve.count_copy != curve.count) englib::result_file_broken(name, "曲げモーメント図の点の数");
  englib::checked_count(diagram.segment_count, 0, kMaxDiagramSegments, name, "荷重の区間の数");
  englib::checked_count(forces.count, 0, kMaxOtherForces, name, "その他の外力の数");
  // The moments at given depths are those of the input's depth list, or none
  // (the characteristic-value case computes none).
  const englib::CalInput& in = englib::cal_input;
  const int given = stage == 1 ? in.sopmn.count : in.kopmn.count;
  englib::checked_count(depth_curve.count, 0, kMaxCurvePoints, name, "任意位置の曲げモーメントの数");
  if (depth_curve.count != 0 && depth_curve.count != given) englib::result_file_mismatch(name);
  for (int k = 0; k < forces.count; ++k) forces.level[u(k)] = forces.reference_level - forces.level[u(k)];
  return 0;
}

int write_neire_tl(BinaryResultFile& file) {
  file.append(encode(tide_record.results));
  file.append(encode(tide_record.displacements));
  return 0;
}

int read_neire_tl(BinaryInput& file) {
  decode(file, tide_record.results);
  decode(file, tide_record.displacements);
  return 0;
}

// ------------------------------------------------------------ adopted pile

int adopt_pile(int candidate) {
  const PileCandidate& c = pile_candidates.at(u(candidate));
  AdoptedPile& a = adopted_pile;
  a = AdoptedPile{};
  a.number = c.number;
  const std::string name = platform::utf8_to_cp932(platform::cut_cp932(c.name, a.name.size() - 1));
  for (std::size_t i = 0; i < name.size(); ++i) a.name[i] = name[i];
  a.section_modulus = c.section_modulus;
  a.z_raw = {0.0, c.corroded_z_raw[0], c.corroded_z_raw[1]};
  a.moment_of_inertia = c.moment_of_inertia;
  a.bending_stiffness = c.bending_stiffness;
  a.reduction_ratio = c.reduction_ratio;
  a.corrosion_coefficients = c.corrosion_coefficients;
  a.table_min_z = c.table_min_z;
  a.table_max_allowance = c.table_max_allowance;
  a.area = c.area;
  a.cracking_moment = c.cracking_moment;
  a.pc_type = c.pc_type;
  a.capacity = c.capacity;
  a.pipe_width = c.pipe_width;
  a.pipe_gross = c.pipe_gross;
  a.section_inertia = method_section.section_inertia;
  a.section_stiffness = method_section.section_stiffness;
  a.embedment_inertia = method_section.embedment_inertia;
  a.embedment_stiffness = method_section.embedment_stiffness;
  a.stress_modulus = method_section.stress_modulus;
  a.user_section = c.user_section;

  platform::TextFileWriter w = result_writer(kAdoptedPileFile);
  w.line(platform::cformat("%d", c.number));
  w.line("\"" + c.name + "\"");
  for (std::size_t k = 0; k < 3; ++k)
    w.line(platform::cformat("%lf,%lf,%lf,%lf,%lf,%lf", c.section_modulus[k], a.z_raw[k], c.moment_of_inertia[k],
                             c.bending_stiffness[k], c.reduction_ratio[k], c.area[k]));
  const auto& e = c.corrosion_coefficients;
  w.line(platform::cformat("%lf,%lf,%lf,%lf,%lf", e[0], e[1], e[2], e[3], e[4]));
  w.line(platform::cformat("%lf,%lf,%lf", c.table_height, c.table_min_z, c.table_max_allowance));
  w.line(platform::cformat("%d,%lf,%lf,%lf", c.pc_type, c.cracking_moment, c.capacity[0], c.capacity[1]));
  w.line(platform::cformat("%lf,%lf,%lf,%lf", c.pipe_width, c.pipe_gross[0], c.pipe_gross[1], c.pipe_gross[2]));
  w.line(platform::cformat("%d", c.user_section));
  commit(w, kAdoptedPileFile);
  return 0;
}

int read_ok_yaita() {
  platform::LineReader in(kAdoptedPileFile);
  if (!in.is_open()) englib::fatal_error(kOkYaitaError);
  const auto broken = [] {
    englib::fatal_error(-1, "(ERROR)-決定矢板ファイル(OK_YAITA.DAT)の内容が正しくありません.");
  };
  englib::SplitLine l;
  std::string line;
  const auto values = [&](int n) -> const englib::SplitLine& {
    if (!in.next(line)) broken();
    l.clear();
    if (englib::split_record_line(line, kAdoptedPileFile, in.line_number(), l) != 0 || l.field_count < n ||
        l.text_count != 0)
      broken();
    englib::check_line_numbers(l, n, kAdoptedPileFile);
    return l;
  };
  // A field the writer prints as a whole number ("%d").
  const auto whole = [&](const englib::SplitLine& v, int k, long long low, long long high) {
    return englib::checked_whole(v.field(k), low, high, "決定矢板ファイル", kAdoptedPileFile, in.line_number());
  };
  // The run that wrote it ended every line: a last line without its end
  // was cut.
  if (!in.ends_with_line_end()) englib::result_file_cut(kAdoptedPileFile);
  PileCandidate c;
  c.number = whole(values(1), 0, INT_MIN, INT_MAX);
  // The name stands alone in double quotes.
  if (!in.next(line)) broken();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() < 2 || line.front() != '"' || line.back() != '"') broken();
  c.name = platform::cp932_to_utf8(line.substr(1, line.size() - 2));
  for (std::size_t k = 0; k < 3; ++k) {
    const auto& v = values(6);
    c.section_modulus[k] = v.real(0);
    if (k > 0) c.corroded_z_raw[k - 1] = v.real(1);
    c.moment_of_inertia[k] = v.real(2);
    c.bending_stiffness[k] = v.real(3);
    c.reduction_ratio[k] = v.real(4);
    c.area[k] = v.real(5);
  }
  {
    const auto& v = values(5);
    for (int k = 0; k < 5; ++k) c.corrosion_coefficients[u(k)] = v.real(k);
  }
  {
    const auto& v = values(3);
    c.table_height = v.real(0);
    c.table_min_z = v.real(1);
    c.table_max_allowance = v.real(2);
  }
  {
    const auto& v = values(4);
    c.pc_type = whole(v, 0, INT_MIN, INT_MAX);
    c.cracking_moment = v.real(1);
    c.capacity = {v.real(2), v.real(3)};
  }
  {
    const auto& v = values(4);
    c.pipe_width = v.real(0);
    c.pipe_gross = {v.real(1), v.real(2), v.real(3)};
  }
  c.user_section = whole(values(1), 0, 0, 1);

  // A pipe pile is corroded again from its own dimensions: find its input
  // row by the name the candidate list gave it.
  const englib::CalInput& cin = englib::cal_input;
  const int kind = cin.joken.pile_kind;
  if (kind == 4 || kind == 9) {
    bool found = false;
    for (int r = 0; r < cin.kokan.count && !found; ++r) {
      const englib::KokanRecord& row = cin.kokan.rows[u(r)];
      if (pipe_candidate(row, design_values.young_modulus, kind == 4).name == c.name) {
        c.pipe_row = row;
        found = true;
      }
    }
    if (!found)
      englib::fatal_error(-1, "(ERROR)-決定矢板(" + c.name + ")が鋼管矢板の入力にありません.");
  }
  pile_candidates.assign(1, c);
  return 0;
}

// ------------------------------------------------------------ CAL_NEI.DAT

int write_cal_nei() {
  platform::TextFileWriter w = result_writer(kCalNeiFile);
  w.line(platform::cformat("%1.3lf", design_values.adopted_embedment_depth));
  w.line(platform::cformat("%1.3lf", design_values.adopted_pile_length));
  commit(w, kCalNeiFile);
  return 0;
}

int read_cal_nei(double default_length, double default_depth) {
  platform::LineReader in(kCalNeiFile);
  if (!in.is_open()) {
    design_values.adopted_pile_length = default_length;
    design_values.adopted_embedment_depth = default_depth;
    return 0;
  }
  std::string line;
  double v[2] = {0.0, 0.0};
  for (double& x : v) {
    if (!in.next(line)) break;
    if (line.size() > 127) line.resize(127);
    englib::strip_newline(line);
    x = platform::c_atof(line);
  }
  design_values.adopted_embedment_depth = v[0];
  design_values.adopted_pile_length = v[1];
  return 0;
}

// ------------------------------------------------------------ KEKKA files

namespace {

// The situations whose results the KEKKA files report: those the run
// examined. (The construction stage examines the persistent situation only,
// whatever slot 6 says for the completed state.)
bool situation_reported(int s) {
  const LoopRange r = get_situation_range();
  return s >= r.first && s < r.end;
}

}  // namespace

double round_up_pile_length(double pile_top, double required_toe, double unit) {
  const double length = pile_top - required_toe;
  if (!(unit > 0.0)) return length;
  // The quotient is rounded first so that a length that is a whole number
  // of units in decimal (12.6 over 0.1) is not pushed up by binary error.
  return std::ceil(englib::round_digits(length / unit, 6)) * unit;
}

double compute_required_length() {
  const LoopRange tides = get_tide_level_range();
  const int count = corrosion.corrosion_case_count;
  double lowest = kNoToe;
  for (int t = tides.first; t < tides.end; ++t) {
    for (int s = 0; s < 2; ++s) {
      if (!situation_reported(s)) continue;
      const double seabed = gairyok_work.characteristic_seabed_level[u(s)];
      double toe = seabed - check_table.embedment_value[u(t)][u(s)][0];
      if (count != -1) toe = std::fmin(toe, seabed - check_table.embedment_value[u(t)][u(s)][1]);
      lowest = std::fmin(lowest, toe);
    }
  }
  design_values.required_toe_level = lowest;
  return lowest;
}

void refuse_toe_below_range(double toe) {
  const double limit = englib::cal_input.joken.calculation_lower_limit;
  // Compared as the result files print the toe (3 decimals).
  if (englib::round_digits(toe, 3) < limit)
    englib::fatal_error(-1, platform::cformat("(ERROR)-計算した矢板下端高(%.3lfm)が最終土層の下限高(%.2lfm)より低くなっています."
                                              "土層と最終土層の下限高を矢板下端高より深くまで入力してください.",
                                              toe, limit));
}

int refuse_toe_below_range() {
  refuse_toe_below_range(compute_required_length());
  return 0;
}

KekkaColumns fill_kekka_columns(int first_tide, int end_tide) {
  KekkaColumns k;
  for (auto& row : k.value) row.fill(kUnfilled);
  for (auto& row : k.judgement) row.fill(-1);
  const CheckTable& ct = check_table;
  const int count = corrosion.corrosion_case_count;
  const bool corroded = count != -1;
  const bool joint = joint_check_applies();
  const int situations = englib::cal_input.swdat.situations;

  // One pair of columns (before, after corrosion) from situation s of tide t.
  const auto fill = [&](int t, int s, int before, int after) {
    const auto tt = u(t);
    const auto ss = u(s);
    const auto b = u(before);
    const auto put = [&](int line, std::size_t col, double v, int flag) {
      k.value[u(line)][col] = v;
      if (line < 7) k.judgement[u(line)][col] = flag;
    };
    if (check_switched_on(kCheckStress)) {
      put(1, b, ct.stress_value[tt][ss][0], ct.stress_out[tt][ss][0]);
      if (after >= 0 && count == 0) put(0, u(after), ct.stress_value[tt][ss][1], ct.stress_out[tt][ss][1]);
      if (after >= 0 && corroded) put(1, u(after), ct.stress_value[tt][ss][2], ct.stress_out[tt][ss][2]);
    }
    const auto pair = [&](int line, const std::array<Grid<double, 2, 2>, 5>& v,
                          const std::array<Grid<std::int32_t, 2, 2>, 5>& out) {
      put(line, b, v[tt][ss][0], out[tt][ss][0]);
      if (after >= 0 && corroded) put(line, u(after), v[tt][ss][1], out[tt][ss][1]);
    };
    if (check_switched_on(kCheckHead)) pair(2, ct.head_displacement_value, ct.head_displacement_out);
    if (check_switched_on(kCheckSeabed)) pair(3, ct.seabed_displacement_value, ct.seabed_displacement_out);
    if (check_switched_on(kCheckReaction)) pair(4, ct.seabed_reaction_value, ct.seabed_reaction_out);
    if (joint) {
      if (s == 0) {
        put(5, b, ct.joint_stress_value[ss][0], ct.joint_stress_out[ss][0]);
        if (after >= 0 && corroded) put(5, u(after), ct.joint_stress_value[ss][1], ct.joint_stress_out[ss][1]);
      }
      if (s == 0 || situations == 3) {
        put(6, b, ct.combined_joint_stress_value[ss][0], ct.combined_joint_stress_out[ss][0]);
        if (after >= 0 && corroded)
          put(6, u(after), ct.combined_joint_stress_value[ss][1], ct.combined_joint_stress_out[ss][1]);
      }
    }
    const double seabed = gairyok_work.characteristic_seabed_level[ss];
    put(7, b, seabed - ct.embedment_value[tt][ss][0], 0);
    if (after >= 0 && corroded) put(7, u(after), seabed - ct.embedment_value[tt][ss][1], 0);
  };

  for (int t = first_tide; t < end_tide && t < 4; ++t) {
    if (stage == 0) {
      if (situation_reported(0)) fill(t, 0, t, t + 1);
      if (situation_reported(1)) fill(t, 1, t + 2, t + 3);
    } else {
      fill(t, 0, t, -1);
    }
  }
  return k;
}

int remove_stale_kekka_files() {
  // The result dialog reads the KEKKA files of a stage as this run's: a
  // run that ends well and writes none (a stage other than 0 and 1) must
  // not leave an earlier run's behind. A run that stops on the way leaves
  // the folder as it was (the front end removes the files before a run).
  // The other stage's files belong to its own run.
  const char* const names[2][2] = {{"KEKKA1.DAT", "KEKKA2.DAT"}, {"KEKKA3.DAT", "KEKKA4.DAT"}};
  for (const char* name : names[stage == 0 ? 0 : 1]) englib::remove_when_run_ends(name);
  return 0;
}

int write_kekka_files(int first_tide, int end_tide) {
  // Only the completed state and the construction stage have summary files.
  if (stage != 0 && stage != 1) return write_cal_nei();
  const englib::CalInput& in = englib::cal_input;
  const double toe = compute_required_length();
  const double pile_top = in.tjkn1.pile_top;
  const double length = round_up_pile_length(pile_top, toe, in.cstm1.pile_length_unit);
  const std::string adopted_name = platform::cp932_to_utf8(std::string(adopted_pile.name.data()));

  const char* lengths_file = stage == 0 ? "KEKKA2.DAT" : "KEKKA4.DAT";
  platform::TextFileWriter w2 = result_writer(lengths_file);
  w2.text(platform::cformat("\"%s\",\"%s\",%8.3lf,%8.3lf\n", stage == 0 ? "完成時" : "施工時", adopted_name.c_str(),
                            pile_top - length, length));
  commit(w2, lengths_file);

  const KekkaColumns k = fill_kekka_columns(first_tide, end_tide);
  const char* results_file = stage == 0 ? "KEKKA1.DAT" : "KEKKA3.DAT";
  platform::TextFileWriter w1 = result_writer(results_file);
  for (const auto& row : k.value) w1.line(platform::cformat("%lf,%lf,%lf,%lf", row[0], row[1], row[2], row[3]));
  for (const auto& row : k.judgement) w1.line(platform::cformat("%d,%d,%d,%d", row[0], row[1], row[2], row[3]));
  commit(w1, results_file);
  return write_cal_nei();
}

// ------------------------------------------------------------- SJOKEN.DAT

int write_sjoken() {
  const DesignValues& d = design_values;
  const GairyokWork& g = gairyok_work;
  platform::TextFileWriter w = result_writer(kSjokenFile);
  w.line(lf(d.yield_strength[0]) + "," + lf(d.yield_strength[1]) + "," + lf(d.allowable_head_displacement[0]) + "," +
         lf(d.allowable_head_displacement[1]) + "," + lf(d.allowable_seabed_displacement[0]) + "," +
         lf(d.allowable_seabed_displacement[1]));
  w.line(platform::cformat("%d,%lf,%lf,%lf,%lf,%lf,%lf", d.curve_constant_mode, d.curve_first_source[0],
                           d.curve_second_source[0], d.curve_constant_input[0], d.curve_first_source[1],
                           d.curve_second_source[1], d.curve_constant_input[1]));
  w.line(platform::cformat("%d,%d", corrosion.corrosion_case_count, adopted_pile.user_section));
  w.line(platform::cformat("%lf,%lf,%lf,%lf", corrosion.allowance[0], corrosion.allowance[1], corrosion.allowance[2],
                           corrosion.allowance[3]));
  if (stage != 0) {
    w.line(platform::cformat("%d,%d", g.seabed_layer_row, g.work_layer_count));
    for (int r = 0; r < g.work_layer_count && r < kMaxWorkLayers; ++r) {
      const WorkLayerRow& row = g.work_layers[u(r)];
      w.line(platform::cformat("%lf,%lf,%d,%lf,%d", row.level, row.thickness, row.soil_type, row.friction_angle,
                               row.kh_method));
      for (std::size_t s = 0; s < 2; ++s)
        w.line(platform::cformat("%lf,%d,%lf,%lf", row.kh_input[s], row.n_from_cohesion[s], row.kh_raw[s],
                                 row.e0[s]));
    }
  }
  commit(w, kSjokenFile);
  return 0;
}

}  // namespace nemrat
