#pragma once
// Flow earth pressure of liquefied layers (variable situation): a static
// part, (overburden + surcharge) x K, and a dynamic part of the Westergaard
// form with 7/8 over the liquefied range. The areas carry the values per
// layer (A land, C sea) and per pressure-table segment (B, D).
#include "englib/calinput.h"
#include "grulen/layers.h"
#include "grulen/tables.h"

namespace grulen {

// Fills a layer area from the computation rows of one side (every row but
// the closing row). `first_row` is the ground-top row (land) or the DL row
// (sea); `flow_coefficient` add_3 slot 2 (land) or 3 (sea); the seismic
// coefficient is the one of the input, unfactored.
void fill_land_layer_area(const englib::CalInput& in, const ActiveRowTable& rows, int first_row,
                          LiquefactionArea& area);
void fill_sea_layer_area(const englib::CalInput& in, const PassiveRowTable& rows, int first_row,
                         LiquefactionArea& area);

// The liquefied range of the area and the depths of its liquefied rows
// below L.W.L. and below the range's top. Nothing changes without a
// liquefied row.
void set_liquefied_range_depths(LiquefactionArea& area, double lwl);

// Flow pressure of the rows first_row .. row_count - 1.
void compute_liquefaction_pressure(LiquefactionArea& area);

// Copies every per-row field and the two range values; the header stays.
void copy_liquefaction_row(int source_row, const LiquefactionArea& source, int target_row,
                           LiquefactionArea& target);

// Splits the row that holds `level`. Result: the row that starts at the
// level, or row_count + 1 when no row holds it. A full area ends the
// program with a message naming it (`what`).
int insert_liquefaction_level(LiquefactionArea& area, double level, const char* what);

// Overburden of the table rows (running sum of thickness x unit weight from
// the first row), then the liquefied range and the flow pressure.
void compute_table_area_pressure(LiquefactionArea& area, double lwl);

}  // namespace grulen
