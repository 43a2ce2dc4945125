#pragma once
// Small design models for the schematic tests, with hand-checked levels.
#include "data/design_data.h"
#include "schematic/schematic_build.h"

namespace schemtest {

// A straight, level land surface at +3.00 (no permanent surcharge, 5 kN/m²
// variable), H.W.L. +1.50, L.W.L. ±0.00 (residual level +1.00), design
// seabed -7.50 / -8.00, construction seabed -6.00, pile top +2.50, last
// layer bottom -17.00 (reach R = 20). Land: sand from +3.00, clay from
// -4.50, c-φ from -10.00. Sea: sand from -7.50, clay from -12.00.
vorenta::DesignData quay_model();

// Water: port 10.1, port clay 10.0, river 9.8, river clay 9.5.
vorenta::SchematicWaterWeights port_water();

}  // namespace schemtest
