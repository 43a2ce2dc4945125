#pragma once
// The calculation input the front end writes from the shipped new-project
// template (with its shipped partial factors), in a choice of stages, mode
// and pile.
#include "data/design_data.h"

namespace chaintest {

struct TemplateChoice {
  int mode = 0;  // 0 port, 1 river
  bool completed = true;
  bool construction = false;
  // A construction stage examines H.W.L. with a wave of 2 m (3.6 m
  // highest), 8 s, the depth for breaking at -8 m; or, without, no tide
  // level at all (as the template ships).
  bool examine_hwl = true;
  int pile_type = -1;  // the screen's index; -1 the template's own
};

// Writes "CAL_FILE.DAT" into the current folder; a failure fails the test.
void write_template_input(const TemplateChoice& c);

}  // namespace chaintest
