#pragma once
// The wave length of a construction-stage wave worked out from its period
// at the water depth in front of the wall. The calculation input carries
// the length the front end worked out (2 decimals) beside the period, and
// the input check holds the two together with the same solution.
#include <optional>

namespace designrules {

// The linear dispersion relation L = L0 tanh(2 pi h / L), L0 = g T^2 / 2 pi
// with g 9.8, solved for L (m) by Newton's method from L0 to a relative
// step of 1e-6. 0 for a period T (s) or a depth h (m) below 0.001; nothing
// for a period or depth that is not finite, or one whose length does not
// converge.
std::optional<double> dispersion_wave_length(double period, double depth);

}  // namespace designrules
