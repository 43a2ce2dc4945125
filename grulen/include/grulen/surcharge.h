#pragma once
// Collapse angles of the surcharge wedges and the conversion of the land
// surcharges into one uniform surcharge per layer end.
//
// For the bottom of a land layer the collapse wedge is drawn from that point
// at the wall up to the top of the land-side ground (each row crossed at the
// layer's wedge angle), its face is carried on through the embankment until
// it meets the ground surface, and the surcharges of the ground surface and
// the embankment weight inside the wedge are spread over its width:
//   w = (W + Q) / X.
// In the persistent situation the wedge angles do not depend on the
// surcharge and one pass suffices. In the variable situation the apparent
// seismic coefficient and the cohesive collapse angle do, so each layer is
// solved by iteration from a trial surcharge of 50 kN/m2; when two attempts
// of 50 iterations do not settle, the user chooses between the largest and
// the smallest value of the second attempt in the dialog KOLBEX.
//
// The pass with characteristic values converts; the pass with design values
// takes the unfactored surcharges back from the print records. Both apply
// their surcharge factor and record the surcharges for the report.
//
// Angles: radians; those for the wedges to the whole second of arc, those
// for the pressures to 0.1 degree.
#include <functional>

#include "englib/calinput.h"
#include "grulen/case.h"
#include "grulen/formulas.h"
#include "grulen/types.h"
#include "kolbex/client.h"

namespace grulen {

// How the user is asked for the largest or the smallest value; the program
// uses kolbex::ask_surcharge_choice.
using SurchargeChooser =
    std::function<kolbex::SurchargeChoiceReply(const kolbex::SurchargeChoiceRequest&)>;

// The step of a case: the collapse angles and surcharges of situation s with
// values of kind k, both sides, with the seismic coefficients of the layer
// ends in the variable situation.
void compute_collapse_angles_and_surcharges(const englib::CalInput& in, int situation, int kind,
                                            CaseState& state,
                                            const SurchargeChooser& ask = kolbex::ask_surcharge_choice);

// Persistent situation only (nothing in the variable one).
void compute_collapse_angles_permanent(const englib::CalInput& in, int situation, int kind,
                                       CaseState& state);
// Variable situation only (nothing in the persistent one).
void compute_collapse_angles_seismic(const englib::CalInput& in, int situation, int kind,
                                     CaseState& state, const SurchargeChooser& ask);

// The iteration of the variable situation (kind 0), into the land rows.
void convert_surcharge_seismic(const englib::CalInput& in, CaseState& state,
                               const SurchargeChooser& ask);

// Final collapse angles of land layer L in the variable situation, from the
// row's seismic angles and surcharges.
void compute_layer_collapse_angles_seismic(const englib::CalInput& in, CaseState& state, int layer);

// The converted surcharge of one end of a land layer and how it came about.
struct WedgeEnd {
  double surcharge = 0;   // uniform surcharge (kN/m2)
  double load = 0;        // surcharge summed over the wedge width (kN/m)
  double weight = 0;      // embankment weight inside the wedge (kN/m)
  double width = 0;       // wedge width at the ground top (m)
  double hit_x = 0;       // where the wedge face meets the ground surface
  double hit_level = 0;
};

// The uniform surcharge at the top (at_bottom 0) or the bottom (1) of land
// layer L for situation s. The top of the first layer takes the surcharge of
// the ground surface at the wall; the top of any other layer is the bottom
// of the layer above. The bottom also writes the embankment points of row L.
WedgeEnd convert_surcharge_for_layer(const englib::CalInput& in, CaseTables& t, int layer,
                                     int at_bottom, int situation);

// Carries the wedge face of layer L from (X, Z) through the embankment rows
// (vertically when `vertical` is not 0) to the ground surface: returns the
// hit point, adds the embankment weight inside the wedge to `weight` and
// writes the reference point of each embankment piece into row L.
Point clip_wedge_to_surface_profile(CaseTables& t, int layer, int vertical, double x, double z,
                                    double& weight);

// Wedge angle of a cohesive layer from its end angles (a negative end angle
// means the formula failed there; e is the default variable angle):
//   both < 0: e (case 0); top < 0: (b + e)/2 (1); bottom < 0: (a + e)/2 (2);
//   both >= 0: (a + b)/2 (3).
void average_collapse_angles(double top, double bottom, double default_angle, double& angle,
                             int& which_case);

}  // namespace grulen
