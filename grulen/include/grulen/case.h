#pragma once
// One case of the earth-pressure calculation up to its computation rows:
// the factors and design values of the case, the layer lists of both sides
// with their boundaries, the factored soil parameters with their print
// records, the apparent-seismic records and the rows of the important
// levels. The driver runs the pressure stages on what this leaves.
#include "englib/calinput.h"
#include "grulen/factors.h"
#include "grulen/layers.h"
#include "grulen/tables.h"
#include "grulen/types.h"

namespace grulen {

// The factors and design values of one case, as the steps receive them.
struct CaseValues {
  PartialFactorSet set;
  double ground_constant_factor = 1.0;  // subgrade reaction coefficients
  double dl = 0;                        // design seabed of the situation
  double rwl = 0;                       // residual water level as input
  double design_rwl = 0;                // residual water level x factor, 2 decimals
  double kh = 0;                        // design seismic coefficient as input
  double design_kh = 0;                 // kh x factor, 2 decimals
};

CaseValues case_values(const englib::CalInput& in, int situation, int kind);

// "Apply to all" of the surcharge choice: once given, the same choice
// stands, unasked, for the rest of the run.
struct SurchargeChoiceMemory {
  bool apply_all = false;
  bool takes_largest = true;
};

// Everything the calculation keeps between the cases of a run besides the
// layer lists (englib's land_layers and sea_layers). The print records keep
// their surcharge part through both kinds of a situation.
struct CaseState {
  CaseValues values;
  CaseTables tables;
  ApparentSeismicRecord active_seismic;
  ApparentSeismicRecord passive_seismic;
  PartialFactorPrintRecord land_print;
  PartialFactorPrintRecord sea_print;
  // The user's answer to a surcharge conversion that did not settle, when
  // it holds for every later such layer of the run.
  SurchargeChoiceMemory surcharge_choice;
  // The pressure tables, lists and forces of the pass; the per-situation
  // virtual seabed, totals and dynamic water stay through the run.
  PassTables pass;
  // The liquefaction areas, zeroed once for the run.
  LiquefactionAreas areas;
};

// Builds the layer lists `land` and `sea` of case (situation, kind) from the
// layers as read and fills `state` up to the liquefaction cells of the rows.
void prepare_case(const englib::CalInput& in, int situation, int kind,
                  const englib::LayerTable& land_input, const englib::LayerTable& sea_input,
                  englib::LayerTable& land, englib::LayerTable& sea, CaseState& state);

}  // namespace grulen
