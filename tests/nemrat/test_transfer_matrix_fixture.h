#pragma once
// A wall for the embedment-method tests: layers below a virtual seabed at
// level 0.0, the toe, the tip condition and the pitch, and column 0 solved
// by the transfer matrices.
#include <vector>

#include "englib/calinput.h"
#include "nemrat/gairyok.h"
#include "nemrat/transfer_matrix.h"
#include "nemrat_test_util.h"

namespace nemrat_test {

struct Layer {
  double thickness;
  double kh;
};

// A wall whose virtual seabed lies at level 0.0 (the top of the first
// layer), layers below it, the toe at level -embedded; a closing row 1000 m
// further down.
inline void set_wall(const std::vector<Layer>& layers, double embedded, int tip = 1, double pitch = 1.0) {
  nemrat_test::reset_run();
  nemrat::GairyokWork& w = nemrat::gairyok_work;
  double level = 0.0;
  int i = 0;
  for (const Layer& l : layers) {
    auto& row = w.work_layers[static_cast<std::size_t>(i++)];
    row.level = level;
    row.thickness = l.thickness;
    row.kh_reduced = {l.kh, l.kh};
    level -= l.thickness;
  }
  auto& closing = w.work_layers[static_cast<std::size_t>(i++)];
  closing.level = level;
  closing.thickness = 1000.0;
  w.work_layer_count = i;
  w.seabed_layer_row = 0;
  w.virtual_seabed_level = {0.0, 0.0};
  englib::cal_input.joken.given_toe_level = -embedded;
  englib::cal_input.cstm2.pile_tip_condition = tip;
  englib::cal_input.cstm2.division_pitch = pitch;
}

// Column 0 solved for M0, P with the springs linear (mode 1) or not.
inline nemrat::ColumnSolution& solve_column(double ei, double m0, double p, bool nonlinear = false) {
  nemrat::alloc_matrix_memory(nonlinear ? 2 : 1, 0);
  nemrat::ColumnSolution& col = nemrat::matrix_part.columns[0];
  nemrat::divide_pile(0, ei, nonlinear, col.elements);
  if (nonlinear)
    nemrat::iterate_nonlinear_springs(col, m0, p, englib::cal_input.cstm2.pile_tip_condition);
  else
    nemrat::solve_boundary_conditions(col, m0, p, englib::cal_input.cstm2.pile_tip_condition);
  return col;
}

}  // namespace nemrat_test
