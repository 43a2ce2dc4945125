#pragma once
// Transfer-matrix method: the embedded part of the wall, from the virtual
// seabed down to the given toe, as a chain of beam elements on Winkler
// springs. Each element carries the state (y, theta, M, Q) from its top to
// its bottom through its 4 x 4 field matrix; the two unknowns of the top
// state (y0, theta0) follow from the two conditions at the tip. Method 2
// takes linear springs kh, one element per layer; method 4 takes springs of
// secant stiffness ks sqrt(|y|) / |y| on elements no longer than the
// calculation pitch and repeats the solution until y0 settles.
//
// Sign rule: y' = -theta, theta' = M / EI, M' = Q, Q' = kh y; the top state
// is (y0, theta0, -M0, -P), so moments below the seabed are negative for a
// seaward load, as those of the load diagram.
//
// MatrixPart is a block of "NEIRE.PRN" (methods 2 and 4).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "englib/capacities.h"
#include "nemrat/loaddiagram.h"
#include "nemrat/results.h"

namespace nemrat {

inline constexpr int kMaxTracePoints = 45;
// A point at every whole metre of the embedment and one at the toe, then
// the three entries of the maximum moment and the zeros.
static_assert(kMaxTracePoints >= static_cast<int>(englib::kMaxTracedEmbedment) + 2 + 3);

// The elements of one section column, from the virtual seabed down.
struct ElementTable {
  int count = 0;
  double start_depth = 0;
  double embedded_length = 0;     // virtual seabed level - toe level
  std::vector<double> rigidity;   // EI (kN.m2/m)
  std::vector<double> length;     // m
  std::vector<double> spring;     // kh (method 2) or ks (method 4)
  std::vector<double> beta;       // (k B / 4 EI)^0.25, 1/m
  std::vector<double> factor;     // spring factor, 1.0
};

// States at the points of a column: entries 0 .. point_count-1 every 1 m
// down from the seabed (and the toe), then the maximum moment, the first
// zero of the displacement and the deepest zero of the slope (depth 1000.0
// when there is none). 1808 bytes in the file.
struct StateTrace {
  std::int32_t point_count = 0;
  std::int32_t start_count = 0;
  std::array<double, kMaxTracePoints> depth{};
  std::array<double, kMaxTracePoints> displacement{};
  std::array<double, kMaxTracePoints> slope{};
  std::array<double, kMaxTracePoints> moment{};
  std::array<double, kMaxTracePoints> shear{};
};
inline constexpr std::size_t kStateTraceSize = 1808;

using StateVector = std::array<double, 4>;    // y, theta, M, Q
using FieldMatrix = std::array<double, 16>;   // row-major (y, theta, M, Q)

// The working solution of one column: the states at the points of the
// solution (each element cut into steps of beta h <= 1; node_first[e] is the
// point at the top of element e, node_first[count] the toe) and the state at
// the top of every element (states[count] at the toe).
struct ColumnSolution {
  ElementTable elements;
  std::vector<int> node_first;
  std::vector<StateVector> node_state;
  std::vector<StateVector> states;
};

struct MatrixPart {
  std::array<double, 3> max_moment{};
  std::array<double, 3> max_moment_depth{};
  std::array<double, 3> first_zero_depth{};
  std::array<ColumnSolution, 3> columns;
  std::array<StateTrace, 3> traces{};
};

extern MatrixPart matrix_part;

// Work memory of a case: mode 1 (method 2) or 2 (method 4), situation s.
// Estimates the element count (a toe below the last layer is message 43)
// and sets the capacity of every column to it plus 5.
int alloc_matrix_memory(int mode, int s);
int free_matrix_memory();
// The element capacity set by alloc_matrix_memory (0 when none is taken).
int matrix_capacity();

// The elements of situation s for the rigidity ei: one per layer, or (pitch
// mode) equal elements no longer than the calculation pitch per layer.
int divide_pile(int s, double ei, bool pitch_mode, ElementTable& table);

FieldMatrix build_field_matrix(double beta, double length, double ei);

// The states down the pile from the head loads (M = -M0, Q = -P) and the
// tip condition (1 free, 2 hinged, 3 fixed). A near-singular system ends
// the program.
int solve_boundary_conditions(ColumnSolution& column, double m0, double p, int tip_condition);

// Method 4: secant spring stiffness at the element middles, repeated until
// the displacement at the seabed settles (a round cap ends the program).
int iterate_nonlinear_springs(ColumnSolution& column, double m0, double p, int tip_condition);
int update_spring_stiffness(ColumnSolution& column);

// The state at depth d below the seabed (message 59 beyond the toe).
StateVector find_state_at_depth(const ColumnSolution& column, double d);

struct MaximumMoment {
  double moment = 0;
  double depth = 0;
};
// Fills the trace and returns the maximum moment and its depth.
MaximumMoment trace_pile_states(const ColumnSolution& column, StateTrace& trace);
// Depth of the first zero of the moment among the regular points.
double find_first_zero_point(const ColumnSolution& column, const StateTrace& trace);

// Working section values of the candidate (EI_f, EI_e, Z_s) into
// method_section, the joint efficiencies applied when they are set.
void derive_method_section(int candidate);
// Joint stress and combined joint stress of situation s from the depths of
// the maximum moment of columns 0 and 2 already in tide_record.
void compute_case_joint_stresses(int candidate, int s, double member_factor, const double analysis_factors[2]);
// Points of the free part (0.5 m steps down the load diagram) into curve.
void append_free_part_points(LoadDiagram& diagram, MomentCurve& curve);

int compute_secondary_values(int s, int j, bool nonlinear, double ei_free, double y0, double theta0);
int build_matrix_moment_diagram(LoadDiagram& diagram, MomentCurve& curve, const StateTrace& trace,
                                double max_moment, double max_depth);
// Moments at the given depths; a depth below the toe has no pile and gets
// none (0).
int compute_matrix_moments_at_depths(int count, const double* depths, LoadDiagram& diagram,
                                     const ColumnSolution& column, MomentCurve& curve);

// One case of method 2 or 4 for candidate n, situation s, state p.
int solve_matrix_linear(int candidate, int s, int p, LoadDiagram& diagram, MomentCurve& curve,
                        MomentCurve& depth_curve, double first_factor, double second_factor, double member_factor,
                        const double analysis_factors[2]);
int solve_matrix_nonlinear(int candidate, int s, int p, LoadDiagram& diagram, MomentCurve& curve,
                           MomentCurve& depth_curve, double first_factor, double second_factor,
                           double member_factor, const double analysis_factors[2]);

// The MatrixPart of the case, as "NEIRE.PRN" holds it.
std::string encode_matrix_part();
int write_matrix_part(BinaryResultFile& file);
int read_matrix_part(BinaryInput& file);

}  // namespace nemrat
