#pragma once
// The small routines every embedment method shares: the bending stress of
// a section, the influence sum of the free part of the wall (its bending as
// a cantilever), and the joint ("secondary") stress of a steel pipe sheet
// pile with its combination with the bending stress.
#include "nemrat/loaddiagram.h"

namespace nemrat {

struct BendingStress {
  double factored = 0;   // N/mm2, times the first case factor
  double plain = 0;      // N/mm2
};

// M in kN.m/m, Z in cm3/m; both stresses rounded to 1 decimal.
BendingStress compute_bending_stress(double factor, double moment, double section_modulus);

// Height of the free part: from the virtual seabed of situation s up to the
// level at which the head displacement is evaluated (the pile top in the
// construction stage, the top of the superstructure otherwise).
double free_height(int s);

// The influence sum C of the forces above the virtual seabed; fills
// deflection_terms. The bending of the free part is C H^3 / EI.
double compute_head_deflection(int s, const OtherForceList& forces);

// True when the joint stress of a steel pipe sheet pile is examined: the
// completed state, pile kind 4 and the joint condition switched on.
bool joint_stress_applies();

// Joint stress for section state j (0 before corrosion, 1 corroded) at the
// maximum-moment depth l_m below the virtual seabed z_vsl; D and t the pipe
// diameter and wall thickness, c_front and c_back the corrosion allowances
// (mm). Fills joint_stress for j. 0.0 when the check does not apply.
double compute_joint_stress(int s, int j, int mode, double l_m, double z_vsl, double diameter,
                            double thickness, double c_front, double c_back);

// round(sqrt(sigma^2 + sigma_j^2 - sigma sigma_j) a b, 1); 0.0 when the
// joint check does not apply.
double combine_joint_stresses(double a, double b, double sigma, double sigma_j);

}  // namespace nemrat
