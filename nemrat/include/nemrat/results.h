#pragma once
// Results of the embedment calculation and the files that hand them on: the
// binary dumps that the stability report builder reads back block by block
// in the order they were written ("NEIRE_CM.PRN", "NEIRE.PRN",
// "NEIRE_TL.PRN"), and the short text files of the result summary, the
// report builders and the construction-stage run ("KEKKA1.DAT" to
// "KEKKA4.DAT", "CAL_NEI.DAT", "OK_YAITA.DAT", "SJOKEN.DAT").
//
// The binary blocks are written field by field, little-endian, at the
// offsets of their formats; the structs below mirror those layouts, checked
// at compile time, and every block writer checks the byte count it wrote.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "nemrat/loaddiagram.h"
#include "nemrat/materials.h"

namespace nemrat {

template <typename T, std::size_t A, std::size_t B>
using Grid = std::array<std::array<T, B>, A>;

inline constexpr const char* kNeireCmFile = "NEIRE_CM.PRN";
inline constexpr const char* kNeireFile = "NEIRE.PRN";
inline constexpr const char* kNeireTideFile = "NEIRE_TL.PRN";
inline constexpr const char* kAdoptedPileFile = "OK_YAITA.DAT";
inline constexpr const char* kCalNeiFile = "CAL_NEI.DAT";
inline constexpr const char* kSjokenFile = "SJOKEN.DAT";

// ------------------------------------------------------------------ blocks

struct AdoptedPile {
  std::int32_t number = 0;
  std::array<char, 68> name{};                      // CP932, zero-terminated
  std::array<double, 3> section_modulus{};
  std::array<double, 3> z_raw{};                    // 0, then the unrounded corroded Z of cases 1, 2
  std::array<double, 3> moment_of_inertia{};
  std::array<double, 3> bending_stiffness{};
  std::array<double, 3> reduction_ratio{};
  std::array<double, 5> corrosion_coefficients{};
  double table_min_z = 0;
  double table_max_allowance = 0;
  std::array<double, 3> area{};
  double cracking_moment = 0;
  std::int32_t pc_type = 0;
  std::int32_t padding = 0;
  std::array<double, 2> capacity{};
  double pipe_width = 0;
  std::array<double, 3> pipe_gross{};
  std::array<double, 3> section_inertia{};          // I x second joint efficiency
  std::array<double, 3> section_stiffness{};        // EI from it
  std::array<double, 3> embedment_inertia{};        // I x first joint efficiency
  std::array<double, 3> embedment_stiffness{};      // EI from it
  std::array<double, 3> stress_modulus{};           // Z x third joint efficiency
  std::int32_t user_section = 0;
  std::int32_t padding_2 = 0;
};
inline constexpr std::size_t kAdoptedPileSize = 464;
static_assert(sizeof(AdoptedPile) == kAdoptedPileSize);
static_assert(offsetof(AdoptedPile, section_modulus) == 72);
static_assert(offsetof(AdoptedPile, corrosion_coefficients) == 192);
static_assert(offsetof(AdoptedPile, pc_type) == 280);
static_assert(offsetof(AdoptedPile, capacity) == 288);
static_assert(offsetof(AdoptedPile, section_inertia) == 336);
static_assert(offsetof(AdoptedPile, stress_modulus) == 432);
static_assert(offsetof(AdoptedPile, user_section) == 456);

// Checked values and their OUT flags (1 out of limits) per tide level t,
// situation s and corrosion case.
struct CheckTable {
  std::array<Grid<double, 2, 3>, 5> stress_value{};
  std::array<Grid<double, 2, 2>, 5> head_displacement_value{};
  std::array<Grid<double, 2, 2>, 5> seabed_displacement_value{};
  std::array<Grid<double, 2, 2>, 5> seabed_reaction_value{};
  std::array<Grid<double, 2, 2>, 5> embedment_value{};
  Grid<double, 2, 2> joint_stress_value{};
  Grid<double, 2, 2> combined_joint_stress_value{};
  std::array<Grid<std::int32_t, 2, 3>, 5> stress_out{};
  std::array<Grid<std::int32_t, 2, 2>, 5> head_displacement_out{};
  std::array<Grid<std::int32_t, 2, 2>, 5> seabed_displacement_out{};
  std::array<Grid<std::int32_t, 2, 2>, 5> seabed_reaction_out{};
  Grid<std::int32_t, 2, 2> joint_stress_out{};
  Grid<std::int32_t, 2, 2> combined_joint_stress_out{};
};
inline constexpr std::size_t kCheckTableSize = 1336;
static_assert(sizeof(CheckTable) == kCheckTableSize);
static_assert(offsetof(CheckTable, embedment_value) == 720);
static_assert(offsetof(CheckTable, stress_out) == 944);
static_assert(offsetof(CheckTable, joint_stress_out) == 1304);

// The joint ("secondary") stress of a steel pipe sheet pile; j 0 the pile
// before corrosion, 1 corroded.
struct JointStress {
  std::array<std::int32_t, 2> joint_source{};       // 1 at a level, 2 interpolated, -1 given
  Grid<double, 2, 2> bracket_levels{};
  Grid<double, 2, 2> bracket_pressures{};
  std::array<double, 2> moment_level{};
  std::array<double, 2> joint_pressure{};
  std::array<double, 2> ratio_numerator{};
  std::array<double, 2> ratio_denominator{};
};
inline constexpr std::size_t kJointStressSize = 136;
static_assert(sizeof(JointStress) == kJointStressSize);
static_assert(offsetof(JointStress, moment_level) == 72);

// One tide level's results, each situation in its own half; [s][c] over
// situation and section column, [s][j] over situation and section state.
struct TideResults {
  Grid<double, 2, 3> negated_max_moment{};
  Grid<double, 2, 3> max_moment_depth{};
  Grid<double, 2, 3> first_zero_depth{};
  Grid<double, 2, 3> stress_factored{};
  Grid<double, 2, 3> stress{};
  Grid<double, 2, 2> joint_stress{};
  Grid<double, 2, 2> combined_joint_stress{};
};
struct TideDisplacements {
  std::array<double, 2> head_coefficient_sum{};
  Grid<double, 2, 2> seabed_deflection{};
  Grid<double, 2, 2> rotation_deflection{};
  Grid<double, 2, 2> cantilever_deflection{};
  Grid<double, 2, 2> head_deflection{};
  Grid<double, 2, 2> seabed_reaction{};
  Grid<double, 2, 2> embedment_depth{};
};
struct NeireTideRecord {
  TideResults results;
  TideDisplacements displacements;
};
inline constexpr std::size_t kTideResultsSize = 304;
inline constexpr std::size_t kTideDisplacementsSize = 208;
static_assert(sizeof(TideResults) == kTideResultsSize);
static_assert(sizeof(TideDisplacements) == kTideDisplacementsSize);
static_assert(offsetof(TideResults, joint_stress) == 240);
static_assert(offsetof(TideDisplacements, embedment_depth) == 176);

struct DeflectionTerm {
  double height_ratio = 0;
  double influence_coefficient = 0;
  double term = 0;
};
static_assert(sizeof(DeflectionTerm) == 24);

// One block of Chang's method: the section-force block (status, kh, beta,
// maximum moment per column) or the embedment block (kh, beta of the m/beta
// rule).
struct ChangBlock {
  std::int32_t status = 0;
  std::int32_t padding = 0;
  std::array<double, 3> kh{};
  std::array<double, 3> beta{};
  std::array<double, 3> max_moment{};
};
struct ChangPart {
  ChangBlock section;
  ChangBlock embedment;
};
inline constexpr std::size_t kChangBlockSize = 80;
static_assert(sizeof(ChangBlock) == kChangBlockSize);

// Working section values of the last case (the joint efficiencies applied).
struct MethodSection {
  std::array<double, 3> section_inertia{};
  std::array<double, 3> section_stiffness{};
  std::array<double, 3> embedment_inertia{};
  std::array<double, 3> embedment_stiffness{};
  std::array<double, 3> stress_modulus{};
};

// ------------------------------------------------------------ result state

extern AdoptedPile adopted_pile;
extern CheckTable check_table;
extern JointStress joint_stress;
extern NeireTideRecord tide_record;
extern ChangPart chang_part;
extern MethodSection method_section;
// The head-deflection terms of the current case (count = size()).
extern std::vector<DeflectionTerm> deflection_terms;
// Factored-case flag of the current case.
extern int factored_case_flag;
// 1 when any joint efficiency differs from 1.0 by 0.001 or more.
extern int joint_efficiency_flag;

// ------------------------------------------------------------ binary files

// A binary result file: created (emptied) when it is opened, written
// whole when it is closed. A file that cannot be created or written ends
// the program with the message code given. Like every result file of the
// run it is held until the run ends (englib::hold_until_run_ends).
class BinaryResultFile {
 public:
  BinaryResultFile(const char* name, int error_code);
  ~BinaryResultFile();
  BinaryResultFile(const BinaryResultFile&) = delete;
  BinaryResultFile& operator=(const BinaryResultFile&) = delete;
  void append(const std::string& bytes) { body_ += bytes; }
  void close();

 private:
  std::string name_;
  std::filesystem::path written_;  // where the run writes it
  int error_code_;
  std::string body_;
  bool open_ = true;
};

// A binary result file read back whole; a block that runs past its end
// ends the program.
class BinaryInput {
 public:
  BinaryInput(const char* name, int error_code);
  // The next `size` bytes.
  std::string take(std::size_t size);
  bool at_end() const { return pos_ >= bytes_.size(); }
  const std::string& name() const { return name_; }
  // Ends the program when bytes are left: the file holds more cases than
  // this input makes.
  void finish() const;

 private:
  std::string name_;
  std::string bytes_;
  std::size_t pos_ = 0;
};

// Block encoders and decoders (exactly the block's size).
std::string encode_block(const AdoptedPile& b);
std::string encode_block(const CheckTable& b);
std::string encode_block(const CorrosionAllowances& b);
std::string encode_block(const DesignValues& b);
std::string encode_block(const JointStress& b);
std::string encode_block(const TideResults& b);
std::string encode_block(const TideDisplacements& b);
std::string encode_block(const ChangBlock& b);
std::string encode_block(const LoadDiagram& b);
std::string encode_block(const OtherForceList& b);
std::string encode_block(const MomentCurve& b);
void decode_block(BinaryInput& in, AdoptedPile& b);
void decode_block(BinaryInput& in, CheckTable& b);
void decode_block(BinaryInput& in, CorrosionAllowances& b);
void decode_block(BinaryInput& in, DesignValues& b);
void decode_block(BinaryInput& in, JointStress& b);
void decode_block(BinaryInput& in, TideResults& b);
void decode_block(BinaryInput& in, TideDisplacements& b);
void decode_block(BinaryInput& in, ChangBlock& b);
void decode_block(BinaryInput& in, LoadDiagram& b);
void decode_block(BinaryInput& in, OtherForceList& b);
void decode_block(BinaryInput& in, MomentCurve& b);

// "NEIRE_CM.PRN": the adopted pile, the check table, the corrosion
// allowances, the design values and the joint stress.
int write_neire_cm();
int read_neire_cm();

// Items 1 to 4 of a case of "NEIRE.PRN": the deflection terms, the method
// part and the factored-case flag.
int write_neire_record(BinaryResultFile& file);
int read_neire_record(BinaryInput& file, int s);
// Item 5 (methods 1, 2 and 4 only). The reader turns the levels of the other
// forces into depths below the diagram's reference level.
int write_diagram_part(BinaryResultFile& file, const MomentCurve& curve, const LoadDiagram& diagram,
                       const OtherForceList& forces, const MomentCurve& depth_curve);
int read_diagram_part(BinaryInput& file, MomentCurve& curve, LoadDiagram& diagram, OtherForceList& forces,
                      MomentCurve& depth_curve);
int write_neire_tl(BinaryResultFile& file);
int read_neire_tl(BinaryInput& file);

// True when the method of the run writes a diagram part (methods 1, 2, 4).
bool method_has_diagram(int method);

// ------------------------------------------------------------- text files

// Copies candidate n and the method's section values into adopted_pile and
// rewrites "OK_YAITA.DAT".
int adopt_pile(int candidate);
// Reads "OK_YAITA.DAT" into a one-entry pile_candidates (message 71 when
// missing). A steel pipe sheet pile is found again among the pipe rows of
// the input by its name, so that its corroded sections start from its own
// dimensions.
int read_ok_yaita();

// "CAL_NEI.DAT".
int write_cal_nei();
int read_cal_nei(double default_length, double default_depth);

// Lowest toe level of the examined cases, into design_values; returns it.
double compute_required_length();
// The layers end at the lower limit of the calculation range (joken slot
// 9); a toe the methods worked out below it stands in ground no one
// described (Chang's layered rule takes the last layer as endless). Ends
// the program, naming both levels, when the lowest toe of the examined
// cases lies below that limit; returns 0 otherwise.
int refuse_toe_below_range();
// The same message for a toe level worked out for one case: ends the
// program when `toe` lies below the lower limit of the calculation range.
void refuse_toe_below_range(double toe);
// Pile length from the pile top and the required toe, rounded up to the
// unit (unrounded for a unit of 0 or less).
double round_up_pile_length(double pile_top, double required_toe, double unit);

// The KEKKA files of the stage of the run ("KEKKA1.DAT" and "KEKKA2.DAT"
// for stage 0, "KEKKA3.DAT" and "KEKKA4.DAT" for any other) of an earlier
// run go when this run ends well, replaced or, by a stage that writes none,
// removed (englib::remove_when_run_ends); a run that stops leaves them.
int remove_stale_kekka_files();

// "KEKKA1.DAT"/"KEKKA2.DAT" (completed state) or "KEKKA3.DAT"/"KEKKA4.DAT"
// (construction stage), then "CAL_NEI.DAT"; a stage other than 0 and 1
// writes only "CAL_NEI.DAT".
int write_kekka_files(int first_tide, int end_tide);
int write_sjoken();

// Builds the 15 lines of the check results for the examined tide levels.
struct KekkaColumns {
  Grid<double, 8, 4> value{};
  Grid<int, 7, 4> judgement{};
};
KekkaColumns fill_kekka_columns(int first_tide, int end_tide);

}  // namespace nemrat
