#pragma once
// The pages of the earth-pressure document "JD%d%d2DAT.PDT" of one state and
// kind of values: soil constants, earth-pressure coefficients and
// intensities of both sides, the notes at the design seabed, negative
// pressures, directly given pressures, residual water pressure and the
// summaries; the comparison of the two sides, the other external forces,
// the virtual seabed, the force pieces, dynamic water pressure, all forces
// and H0; the flow pressure of liquefied layers. Every number comes from
// the calculator's tables of the pass as the report builder read them back;
// the writers select, format and, where the page asks for it, round.
#include "daskev/report.h"
#include "englib/calinput.h"
#include "grulen/dump.h"

namespace daskev {

// One pass (state s, kind k) as the pages see it.
struct EarthPressurePass {
  const englib::CalInput& in;
  int s = 0;
  int k = 0;
  double dl = 0;  // design ground level of the state
  const grulen::CaseTables& t;
  const grulen::PassTables& p;
  const grulen::LiquefactionAreas& areas;
  const grulen::ApparentSeismicRecord& land_seismic;
  const grulen::ApparentSeismicRecord& sea_seismic;
  const grulen::PartialFactorSet& set;
  const grulen::PartialFactorPrintBody& body;
};

// Earth pressure and residual water pressure.
void write_active_soil_constants(ReportFile& f, const EarthPressurePass& d);
void write_active_pressure_coefficients(ReportFile& f, const EarthPressurePass& d);
void write_pressure_at_seabed(ReportFile& f, const EarthPressurePass& d, int count, int mode);
void write_passive_soil_constants(ReportFile& f, const EarthPressurePass& d);
void write_passive_pressure_coefficients(ReportFile& f, const EarthPressurePass& d);
void write_direct_active_pressure(ReportFile& f, const EarthPressurePass& d);
void write_direct_passive_pressure(ReportFile& f, const EarthPressurePass& d);
// 1 when there is no residual water pressure, else 0.
int write_residual_water_pressure(ReportFile& f, const EarthPressurePass& d);
void write_active_pressure_summary(ReportFile& f, const EarthPressurePass& d);
void write_pressure_summary(ReportFile& f, const EarthPressurePass& d, int no_residual_water);

// Forces, virtual seabed and dynamic water pressure.
int write_active_passive_comparison(ReportFile& f, const EarthPressurePass& d);
// 1 when the state has no other force (nothing written), else 0.
int write_other_forces(ReportFile& f, const EarthPressurePass& d);
int write_virtual_seabed_forces(ReportFile& f, const EarthPressurePass& d);
int write_force_moments(ReportFile& f, const EarthPressurePass& d);
int write_dynamic_water_pressure(ReportFile& f, const EarthPressurePass& d);
int write_all_forces(ReportFile& f, const EarthPressurePass& d);
int write_h0(ReportFile& f, const EarthPressurePass& d);
int write_divided_dynamic_water_pressure(ReportFile& f, const EarthPressurePass& d);
// The dynamic pages apply: variable state, dynamic water pressure acting
// and L.W.L. above the design ground level.
bool dynamic_pages_apply(const EarthPressurePass& d);

// Flow earth pressure of liquefied layers.
int write_flow_pressure_heading(ReportFile& f);
int write_flow_pressure_side(ReportFile& f, const EarthPressurePass& d, const grulen::LiquefactionArea& area);
int write_flow_pressure_comparison(ReportFile& f, const EarthPressurePass& d, const grulen::LiquefactionArea& b,
                                   const grulen::LiquefactionArea& dd);

}  // namespace daskev
