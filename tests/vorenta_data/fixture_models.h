#pragma once
// Two rich design models for the file tests: a port project (Goda waves at
// every tide level, chosen steel sections, arbitrary ground) and a river
// project (Hiroi waves, chosen PC sections, arbitrary earth-pressure tables,
// the remaining K-value methods).
#include "data/calc_input_writer.h"
#include "data/design_data.h"

namespace fixtures {

vorenta::DesignData port_model();
vorenta::CalcInputContext port_context();

vorenta::DesignData river_model();
vorenta::CalcInputContext river_context();

}  // namespace fixtures
