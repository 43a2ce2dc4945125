#pragma once
// The embedment depth (the toe level) and the pile length the engineer
// adopts after the embedment calculation: values no pile can have are
// refused. The result dialog refuses them before it writes them, the
// stability report refuses them when it reads them; both say why in the
// same words.
#include <array>
#include <optional>
#include <string>

namespace designrules {

// What the run examined, with every level as the calculation input
// carries it.
struct AdoptionLimits {
  bool construction_stage = false;      // else the completed state
  int situations = 3;                   // completed state: 1 persistent only, 2 variable only, else both
  std::array<double, 2> design_seabed{};  // persistent, variable
  double construction_seabed = 0;
  bool river = false;                   // names the seabed 設計河床面高 instead of 設計海底面高
  double lower_limit = 0;               // lower limit of the calculation range
  double calculated_toe = 0;            // toe of the calculated pile, as its result carries it
};

enum class AdoptedValue { kToe, kLength };

struct AdoptionRefusal {
  AdoptedValue value;  // the value to correct
  std::string reason;  // says which value, its level or length, and what it must be
};

// The first fault of the adopted toe level and length, both as the file of
// adopted values carries them (3 decimals), in this order: a length of 0
// or less; a toe at or above the design seabed of a situation examined
// (the construction stage's own seabed); a toe below the lower limit of
// the calculation range, where no soil is described, unless the calculated
// pile reaches as deep (its length is rounded up to the length unit).
// Nothing for a pile that can be.
std::optional<AdoptionRefusal> refuse_adopted_pile(double toe, double length, const AdoptionLimits& limits);

}  // namespace designrules
