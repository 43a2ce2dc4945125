#pragma once
// The earth-pressure document "JD%d%d2DAT.PDT" of one state and kind of
// values: from the partial factors and design values through the seismic
// coefficients, earth and water pressures, the pressure figure, the
// liquefied layers and the comparisons to the forces, the load figure and
// the dynamic water pressure.
#include "daskev/pressure_pages.h"

namespace daskev {

int write_earth_pressure_document(const EarthPressurePass& d);

// Design values of the pass (design values only).
void write_design_value_blocks(ReportFile& f, const EarthPressurePass& d);
void write_partial_factors(ReportFile& f, const EarthPressurePass& d);
// side 0 land, 1 sea.
void write_layer_design_values(ReportFile& f, const EarthPressurePass& d, const grulen::PartialFactorPrintRecord& rec,
                               int side);
void write_residual_water_design_values(ReportFile& f, const EarthPressurePass& d);
void write_seismic_design_values(ReportFile& f, const EarthPressurePass& d);

// Seismic coefficients and composite angles of every layer (variable
// state), and the values interpolated near the design seabed.
void write_active_layer_seismic_coefficients(ReportFile& f, const EarthPressurePass& d);
void write_passive_layer_seismic_coefficients(ReportFile& f, const EarthPressurePass& d);
void write_seismic_interpolation(ReportFile& f, const EarthPressurePass& d, int count);

}  // namespace daskev
