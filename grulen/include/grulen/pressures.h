#pragma once
// Earth-pressure intensities of the layers of both sides for one case.
//
// Land side (active): sandy and solidified layers by Mononobe-Okabe (a
// solidified layer gets its collapse angles and Ka but no intensity),
// cohesive layers by the cohesion formulas with the user's choices, the
// negative-root fallbacks of the seismic collapse angle and the special
// treatment between the design seabed DL and DL - 10 m, c-phi layers by the
// modified Okabe wedge. Sea side (passive): sandy and solidified layers by
// Mononobe-Okabe, cohesive and c-phi layers by S + w + 2c.
//
// Both work on the rows as the surcharge conversion leaves them: the
// converted and factored surcharges, the seismic angles and, on the land
// side, the values at DL and DL - 10 m. Levels of cohesive points whose
// standard seismic collapse angle had a negative root, and for which the
// user chose to go on, are appended to "NENRTFU.DAT".
#include <array>
#include <cstddef>
#include <string>

#include "englib/calinput.h"
#include "englib/filenames.h"
#include "grulen/types.h"

namespace grulen {

inline constexpr const char* kNenrtfuFile = englib::kNegativeRootFileName;

// "NENRTFU.DAT" for the whole run: created empty when the object is made,
// appended to by the land-side pressures. The file is rewritten whole
// (atomically) after each line, so it always holds the levels written so
// far; it is held until the run ends (englib::hold_until_run_ends), so a
// run that stops leaves none of its own. Failing to create or write the
// file ends the program.
class NegativeRootLog {
 public:
  NegativeRootLog();
  NegativeRootLog(const NegativeRootLog&) = delete;
  NegativeRootLog& operator=(const NegativeRootLog&) = delete;

  // The lines written so far; the pressures append to it.
  std::string* lines() { return &lines_; }
  // Writes the file when lines were appended since the last write; ends
  // the program when it cannot be written.
  void check_written();
  void close() { check_written(); }

 private:
  std::string lines_;
  std::size_t written_ = 0;
};

// The switches of the land-side pressures for one case.
struct ActivePressureInputs {
  double dl = 0;                        // design seabed of the situation
  double default_angle_persistent = 0;  // clay collapse angle, degrees (add_2 slot 1)
  double default_angle_variable = 0;    // degrees (add_2 slot 3)
  int negative_root_rule = 0;           // 0 default angle, 1 Okabe, 2 45 deg without theta,
                                        //   3 as 2 without the cohesion term (nir_t slot 5)
  int dl_rule = 2;                      // clay between DL and DL - 10 m, 1..4 (swdat slot 12)
  int persistent_choice = 0;            // 0 compare, 1 formula 1, 2 formula 2 (nir_t slot 4)
  double k2 = 0;                        // coefficient of formula 2 (add_2 slot 5)
  int seismic_choice = 1;               // 1 compare, 2 formula 1, 3 formula 2 (swdat slot 11)
  int compare_near = 0;                 // add_2 slot 7
  int compare_deep = 0;                 // add_2 slot 8
};

ActivePressureInputs active_pressure_inputs(const englib::CalInput& in, double dl);

// The collapse angles, Ka and intensities of every land layer from
// `first_row` (the row at the top of the land-side ground) to the last one
// above the closing row, for situation 0 (persistent) or 1 (variable).
// `log` may be null (nothing is recorded then).
void compute_active_side_layers(NegativeRootLog* log, int situation, const ActivePressureInputs& p,
                                int first_row, ActiveRowTable& rows,
                                std::array<ActiveLayerPressure, kMaxRows>& pressures);

// The collapse angles, Kp and intensities of every sea layer from
// `first_row` (the row at DL) down. Cohesive and c-phi layers take the
// given angles (degrees) of the situation as their collapse angles.
void compute_passive_side_layers(int situation, double persistent_angle, double variable_angle,
                                 int first_row, PassiveRowTable& rows,
                                 std::array<PassiveLayerPressure, kMaxRows>& pressures);

}  // namespace grulen
