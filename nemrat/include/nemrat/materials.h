#pragma once
// Material values of the run (yield strengths, design strengths, joint
// stress, allowable displacements, Young's modulus), the bending capacities
// of concrete piles and the corrosion allowances of each candidate.
//
// DesignValues and CorrosionAllowances are blocks of "NEIRE_CM.PRN"; their
// member offsets are part of that file format.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace nemrat {

struct DesignValues {
  std::array<double, 3> case_factor_first{1.0, 1.0, 1.0};
  std::array<double, 3> material_factors{1.0, 1.0, 1.0};
  // Completed state: persistent, variable, construction stage; a
  // construction-stage run fills [0] only.
  std::array<double, 3> yield_strength{};
  std::array<double, 3> design_strength{};   // steel: yield x factor; concrete: bending capacity
  std::array<double, 3> reference_yield{};
  double allowable_joint_stress = 0;
  std::array<double, 2> allowable_head_displacement{};    // cm, by situation
  std::array<double, 2> allowable_seabed_displacement{};  // cm, by situation
  // Values of the standard-curve method.
  std::int32_t curve_constant_mode = 0;
  std::int32_t padding = 0;
  std::array<double, 2> curve_first_source{};
  std::array<double, 2> curve_second_source{};
  std::array<std::array<double, 2>, 2> case_factor_second{{{1.0, 1.0}, {1.0, 1.0}}};
  std::array<double, 2> curve_constant_input{};
  std::array<double, 2> curve_constant_factored{};
  std::array<double, 2> curve_constant_reduced{};
  double required_toe_level = 0;
  double adopted_embedment_depth = 0;
  double adopted_pile_length = 0;
  double young_modulus = 0;    // kN/mm2
  double young_value = 0;
  double young_exponent = 0;
};
static_assert(sizeof(DesignValues) == 328);
static_assert(offsetof(DesignValues, allowable_joint_stress) == 120);
static_assert(offsetof(DesignValues, curve_constant_mode) == 160);
static_assert(offsetof(DesignValues, case_factor_second) == 200);
static_assert(offsetof(DesignValues, required_toe_level) == 280);
static_assert(offsetof(DesignValues, young_modulus) == 304);

struct CorrosionAllowances {
  // Inputs, filled for every candidate.
  std::int32_t concrete = 0;         // kind_flag: 1 nothing corrodes
  std::int32_t allowance_mode = 0;   // 1, 2: from rates; other: given allowances
  std::int32_t stage = 0;
  std::int32_t mud_zone_only = 0;    // 1: corroded section examined in the mud zone only
  double rate_a = 0;                 // zone A (sea water), front face, mm/year
  double rate_b = 0;                 // zone B (seabed mud), front face
  double rate_c = 0;                 // zone A, back face
  double rate_d = 0;                 // zone B, back face
  double service_life = 0;           // years
  double given_front = 0;            // mm
  double given_back = 0;
  double retention_a = 0;            // section retention of user sections, percent
  double retention_b = 0;
  std::int32_t protection_zone = 0;  // cathodic protection: 0 none, 1 zone A, 2 zone B, 3 both
  std::int32_t padding = 0;
  double protection_efficiency = 0;  // fraction 0..1
  double protection_years = 0;
  // Results.
  std::array<std::int32_t, 2> exchanged{};
  // [0] zone A front, [1] zone B front, [2] zone A back, [3] zone B back (mm);
  // [0] >= [2] and [1] >= [3].
  std::array<double, 4> allowance{};
  std::array<double, 2> thickness_ratio{};  // t2/t1 of the corroded cases
  // -1 no corroded case, 0 zones A and B, 1 one corroded case.
  std::int32_t corrosion_case_count = 0;
  std::int32_t user_section = 0;
};
static_assert(sizeof(CorrosionAllowances) == 176);
static_assert(offsetof(CorrosionAllowances, protection_zone) == 88);
static_assert(offsetof(CorrosionAllowances, exchanged) == 112);
static_assert(offsetof(CorrosionAllowances, allowance) == 120);
static_assert(offsetof(CorrosionAllowances, corrosion_case_count) == 168);

extern DesignValues design_values;
extern CorrosionAllowances corrosion;

// Characteristic yield strengths by pile kind, material switch and the given
// values (stage 1: the construction stage only). Concrete piles: nothing.
int set_yield_strength(int material_switch, std::array<double, 3>& yield_strength,
                       std::array<double, 3>& reference_yield);

// design_strength[i] := round(yield_strength[i] x f_i, 1); then the
// allowable joint stress from the reference yield and gsbbn slot 1.
int apply_partial_factors(double f0, double f1, double f2, const std::array<double, 3>& yield_strength,
                          std::array<double, 3>& design_strength, std::array<double, 3>& material_factors);

// b / a rounded to 1 decimal (0 when a is 0).
double compute_ratio(double a, double b);

int set_allowable_displacements();

int set_young_modulus(int material_switch, double& young_value, double& young_exponent,
                      double& young_modulus);

// Bending capacities of a concrete candidate into design_strength (only
// when kind_flag is 1).
int set_moment_capacities(int candidate, std::array<double, 3>& design_strength, double factor);

// Fills the input fields of `corrosion` for a candidate from the input.
int fill_corrosion_inputs(int user_section);

// The allowances and the corroded-case count of `corrosion`.
int compute_corrosion_allowance();

// The message that ends a run in which no candidate keeps a section after
// corrosion: it names the fields the corrosion of the last candidate came
// from (the service life and the rates, the allowances given, or the
// retentions of a user section) and the allowances worked out.
std::string corrosion_too_large_message();

// Asks whether to go on when the allowance exceeds what the table covers or
// the corroded Z falls below its smallest value; No ends the program (exit
// code 1). Returns 1 after a Yes, else 0 (no question).
int warn_corrosion_limits(double table_max_allowance, double table_min_z, int case_count,
                          int user_section, double allowance, double corroded_z,
                          const std::string& pile_name);

}  // namespace nemrat
