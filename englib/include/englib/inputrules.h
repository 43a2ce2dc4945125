#pragma once
// Relations between fields of the calculation input, each a named rule:
// values that each field may hold on its own but that together describe no
// wall. The declaration of what each field may hold on its own stands
// beside it; the input check every batch program runs walks both.
#include <span>

#include "englib/calinput.h"

namespace englib {

struct InputRule {
  const char* name;      // what the rule is about
  const char* relation;  // the relation in the engineer's terms
  // Ends the program (error box, exit code 1, the message naming the fields
  // and their values) when the input breaks the rule where the run uses it.
  void (*refuse_if_broken)(const CalInput& in, const LayerTable& land, const LayerTable& sea);
};

// Every rule, in the order the input check applies them.
std::span<const InputRule> input_rules();

// Applies every rule of input_rules() in turn. `land` and `sea` are the soil
// layers of the two sides as read.
void refuse_broken_rules(const CalInput& in, const LayerTable& land, const LayerTable& sea);

}  // namespace englib
