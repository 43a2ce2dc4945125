#pragma once
// Residual and dynamic water pressure, the zero-pressure levels of the land
// layers and the two pressure tables that every later stage works on: the
// active table from the superstructure top down, the passive table from DL
// down, sharing their levels below DL.
#include "englib/calinput.h"
#include "grulen/layers.h"
#include "grulen/tables.h"

namespace grulen {

// pw = (factored RWL - L.W.L.) x gamma_w (0 when negative) and the residual
// water pressure of the land layers from the residual water row down.
void compute_residual_water_pressure(const englib::CalInput& in, double factored_rwl,
                                     CaseTables& t, PassTables& p);

// zero_flag and zero_level of the land rows first_row .. count - 1.
void find_zero_pressure_level(double dl, int first_row, int count, ActiveRowTable& rows,
                              const std::array<ActiveLayerPressure, kMaxRows>& pressures);

// Builds both tables, their segment areas B and D (from the layer areas A
// and C) and the residual water of the active table; `rwl` is the
// residual water level as input.
void build_pressure_tables(const englib::CalInput& in, double dl, double rwl, CaseTables& t,
                           LiquefactionAreas& areas, PassTables& p);

// Cuts the longer of two segments at the other's bottom: 0 the active one
// ends first, 1 the passive one, -1 both together.
int align_segment_levels(Pair& active_levels, Pair& passive_levels, Pair& active_values,
                         Pair& passive_values);

// Inserts an interpolated row at `level`; the row before the new one, or
// -1 when nothing was inserted (outside the table or within 0.001 m of a
// row). A full table ends the program.
int insert_active_pressure_level(ActivePressureTable& table, double level);
int insert_passive_pressure_level(PassivePressureTable& table, double level);

void apply_residual_water_pressure(const englib::CalInput& in, double rwl, double pw,
                                   ActivePressureTable& table);

// Negative land intensities (layers from first_row, active table) to 0.
void clamp_negative_pressures(int first_row, int count,
                              std::array<ActiveLayerPressure, kMaxRows>& pressures,
                              ActivePressureTable& table);

// Flow, front flow dynamic and adopted columns of both tables.
void complete_pressure_columns(const englib::CalInput& in, const LiquefactionAreas& areas,
                               PassTables& p);

// Westergaard dynamic water pressure of the variable situation with L.W.L.
// above DL and the switch on: resultant, points, pieces and the correction
// of the totals.
void compute_dynamic_water_pressure(const englib::CalInput& in, int situation, double vs,
                                    double kh, PassTables& p);

}  // namespace grulen
