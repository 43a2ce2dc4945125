#pragma once
// Values the input gives in place of computed ones: the arbitrary
// earth-pressure tables laid over the computation rows of both sides, and
// a given virtual seabed placed among the candidates.
#include <string>

#include "englib/calinput.h"
#include "grulen/layers.h"
#include "grulen/tables.h"

namespace grulen {

inline constexpr const char* kArbitraryTopMismatch =
    "(ERROR)-任意土圧土層が、通常の土層データに存在しません.\n\n"
    "任意土圧を入力する場合、その高さは必ず通常の土層データに必要です.";
inline constexpr const char* kGivenSeabedNotFound = "全土層を超えても指定した仮想海底面位置が検索できませんでした．";

// Index of the ndat table of a side (0 land, 1 sea), situation and kind.
int arbitrary_table_index(int side, int situation, int kind);
// Name of that table in the messages, e.g. "陸側-任意土圧【設計用値】(地震時)".
std::string arbitrary_table_name(int side, int situation, int kind);

// Refuses a table that cannot cover the side: a row whose top equals its
// bottom, or a last row that does not end at the lower limit of the
// calculation range. `name` names the table in the message.
void check_arbitrary_table(const englib::NdatTable& table, double lower_limit, const std::string& name);

// Lays the table over the rows from `first_row` (land: the ground-top row;
// sea: row 0). Every table row must begin where the previous one ended and
// end on a row level of the side; inner boundaries get the straight-line
// value, rounded to 3.
int map_arbitrary_pressure_active(int first_row, int count, ActiveRowTable& rows,
                                  std::array<ActiveLayerPressure, kMaxRows>& pressures,
                                  const englib::NdatTable& table, const std::string& name);
int map_arbitrary_pressure_passive(int count, PassiveRowTable& rows,
                                   std::array<PassiveLayerPressure, kMaxRows>& pressures,
                                   const englib::NdatTable& table, const std::string& name);

// The virtual seabed given by hand: the situation (0 persistent, 1
// variable) and the mode it is given in, which a refusal names.
struct GivenSeabed {
  int situation = 0;
  bool river = false;
};

// Places the given virtual seabed V among the candidates (or finds it
// there) with the intensities of both tables at V; `given_index` its index.
// A V above the top of either table ends the run naming `seabed`
// (designrules::GivenSeabedTooHighMessage).
void find_specified_virtual_seabed(double v, const GivenSeabed& seabed, int& count, int& given_index,
                                   PassTables& p);

}  // namespace grulen
