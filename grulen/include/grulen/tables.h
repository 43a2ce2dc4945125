#pragma once
// The pressure tables, liquefaction areas, virtual-seabed data and force
// tables of one pass (situation, kind). Several of these blocks are dumped
// raw for the report builder and read back into the same types, so their
// layout is fixed like that of types.h: ints 4 bytes with explicit spare
// fields, doubles 8, sizes held by the static_asserts.
#include <array>
#include <cstddef>

#include "grulen/types.h"

namespace grulen {

// The capacities follow from the largest input (englib/capacities.h, where
// the programs that read these tables back take them from): layer lists of
// kMaxRows rows a side, every level of one side falling inside a layer of
// the other. The row count of a pressure table is odd so that the int
// columns of a liquefaction area end on a double boundary with their one
// spare int.
inline constexpr int kMaxTableRows = englib::kMaxPressureTableRows;  // rows of a pressure table
static_assert(kMaxTableRows >= kMaxRows + (kMaxRows - 2) + 2 + (kMaxRows - 1));
static_assert(kMaxTableRows % 2 == 1);
inline constexpr int kMaxCandidates = englib::kMaxSeabedCandidates;  // virtual-seabed candidates
// A level list is its table with the candidate levels inserted.
inline constexpr int kMaxLevelEntries = englib::kMaxLevelEntries;
static_assert(kMaxLevelEntries == kMaxTableRows + kMaxCandidates);
inline constexpr int kMaxWaterPoints = englib::kMaxWaterPoints;     // points of the dynamic water pressure
// Each segment of the net list above the virtual seabed, and each step of
// the dynamic water pressure, gives at most two pieces.
inline constexpr int kMaxForcePieces = englib::kMaxForcePieces;     // pieces of a force table
static_assert(kMaxForcePieces >= 2 * kMaxLevelEntries);
static_assert(kMaxForcePieces >= 2 * (kMaxWaterPoints - 1));
inline constexpr int kMaxOtherForceRows = 5;                       // other external forces of a situation
// A liquefaction area holds the layers of one side (A, C) or the segments
// of one pressure table (B, D).
inline constexpr int kMaxAreaRows = kMaxTableRows;

// One liquefaction work area: the soil layers of one side (A land, C sea)
// or the segments of one pressure table (B active, D passive).
struct LiquefactionArea {
  int side = 0;                  // 0 land (active), 1 sea (passive)
  int row_count = 0;
  int first_row = 0;
  int spare0 = 0;
  std::array<Pair, kMaxAreaRows> row_level{};
  std::array<double, kMaxAreaRows> thickness{};
  std::array<double, kMaxAreaRows> unit_weight{};
  std::array<int, kMaxAreaRows> soil_type{};
  int spare1 = 0;
  std::array<double, kMaxAreaRows> friction_angle{};
  std::array<double, kMaxAreaRows> wall_friction_angle{};
  std::array<Pair, kMaxAreaRows> cohesion{};
  std::array<Pair, kMaxAreaRows> overburden{};
  std::array<Pair, kMaxAreaRows> surcharge{};
  std::array<int, kMaxAreaRows> liquefied{};
  int spare2 = 0;
  double water_head = 0;
  double liquefied_thickness = 0;
  std::array<Pair, kMaxAreaRows> depth_below_water{};
  std::array<Pair, kMaxAreaRows> depth_below_liquefied_top{};
  std::array<double, kMaxAreaRows> seismic_coefficient{};
  std::array<double, kMaxAreaRows> slurry_unit_weight{};
  std::array<double, kMaxAreaRows> water_unit_weight{};
  std::array<double, kMaxAreaRows> flow_coefficient{};
  std::array<Pair, kMaxAreaRows> flow_dynamic{};
  std::array<Pair, kMaxAreaRows> flow_static{};
  std::array<Pair, kMaxAreaRows> flow_total{};
};
// 216 bytes a row; the four header ints, the two spare ints and the two
// area values make the other 40.
static_assert(sizeof(LiquefactionArea) == 216 * kMaxAreaRows + 40);
static_assert(offsetof(LiquefactionArea, water_head) == 104 * kMaxAreaRows + 24);
static_assert(offsetof(LiquefactionArea, flow_total) == sizeof(LiquefactionArea) - 16 * kMaxAreaRows);

// The four areas of a pass.
struct LiquefactionAreas {
  LiquefactionArea land_layers;   // A
  LiquefactionArea sea_layers;    // C
  LiquefactionArea land_table;    // B, segments of the active table
  LiquefactionArea sea_table;     // D, segments of the passive table
};

// One row of the active pressure table; it describes the segment from its
// level down to the next row's level.
struct ActivePressureLevel {
  double level = 0;
  double earth_top = 0, earth_bottom = 0;
  double flow_top = 0, flow_bottom = 0;
  double front_flow_dynamic_top = 0, front_flow_dynamic_bottom = 0;
  double adopted_top = 0, adopted_bottom = 0;
  double residual_water_top = 0, residual_water_bottom = 0;
  double reserved_top = 0, reserved_bottom = 0;
};
static_assert(sizeof(ActivePressureLevel) == 104);

struct PassivePressureLevel {
  double level = 0;
  double passive_top = 0, passive_bottom = 0;
  double flow_top = 0, flow_bottom = 0;
  double adopted_top = 0, adopted_bottom = 0;
};
static_assert(sizeof(PassivePressureLevel) == 56);

// Level, value at the level and value at the next entry's level.
struct PressureLevelEntry {
  double level = 0;
  double value_top = 0;
  double value_bottom = 0;
};
static_assert(sizeof(PressureLevelEntry) == 24);

template <typename Row, int N>
struct CountedTable {
  static constexpr int kCapacity = N;
  int count = 0;
  std::array<Row, N> rows{};
};
using ActivePressureTable = CountedTable<ActivePressureLevel, kMaxTableRows>;
using PassivePressureTable = CountedTable<PassivePressureLevel, kMaxTableRows>;
using PressureLevelList = CountedTable<PressureLevelEntry, kMaxLevelEntries>;

// The dynamic water pressure of the variable situation (Westergaard form).
struct DynamicWaterTable {
  double force = 0;
  double arm = 0;
  double moment = 0;
  int above_flag = 0;
  int spare0 = 0;
  double force_above = 0;
  double arm_above = 0;
  double moment_above = 0;
  double seabed_pressure = 0;
  double step = 0;
  int point_count = 0;
  int spare1 = 0;
  double top_level = 0;
  std::array<double, kMaxWaterPoints> depth{};
  std::array<double, kMaxWaterPoints> pressure{};
  int segment_count = 0;
  int spare2 = 0;
};
static_assert(sizeof(DynamicWaterTable) == 896);

struct VirtualSeabedData {
  std::array<double, kMaxCandidates> candidate_level{};
  std::array<double, kMaxCandidates> candidate_active{};
  std::array<double, kMaxCandidates> candidate_passive{};
  std::array<int, kMaxCandidates> chosen{};
  Pair level{};
  Pair active_at_level{};
  Pair passive_at_level{};
  Pair upper_level{};
  Pair lower_level{};
  Pair active_upper{};
  Pair active_lower{};
  Pair passive_upper{};
  Pair passive_lower{};
};
static_assert(sizeof(VirtualSeabedData) == 424);

inline constexpr int kPieceEarth = 1;          // net earth and water pressure
inline constexpr int kPieceDynamicWater = 2;

struct ForceSegment {
  int shape = 0;                 // 1 rectangle, 0 triangle
  int spare = 0;
  double centroid_x = 0;
  double centroid_level = 0;
  double arm = 0;
  double width = 0;
  double height = 0;
  double force = 0;
  double moment = 0;
};
static_assert(sizeof(ForceSegment) == 64);

struct OtherForce {
  double level = 0;
  double force = 0;
  double moment = 0;
  double arm = 0;
};
static_assert(sizeof(OtherForce) == 32);

struct ForceTotals {
  double residual_water_pressure = 0;
  Pair earth_force{};
  Pair earth_moment{};
  Pair total_force{};
  Pair total_moment{};
  Pair action_height{};
};
static_assert(sizeof(ForceTotals) == 88);

struct DynamicWaterTotals {
  double reserved = 0;
  Pair force{};
  Pair moment{};
  Pair total_force{};
  Pair total_moment{};
  Pair action_height{};
};
static_assert(sizeof(DynamicWaterTotals) == 88);

// Everything a pass computes from the layer pressures on. The virtual
// seabed data, totals and dynamic water keep the values of both situations
// through the run; the tables are rebuilt in every pass.
struct PassTables {
  ActivePressureTable active_table;
  PassivePressureTable passive_table;
  PressureLevelList active_list;
  PressureLevelList passive_list;
  PressureLevelList net_list;
  std::array<ForceSegment, kMaxForcePieces> earth_pieces{};
  std::array<ForceSegment, kMaxForcePieces> water_pieces{};
  std::array<OtherForce, kMaxOtherForceRows> other_forces{};
  int other_force_count = 0;
  std::array<int, 2> earth_piece_count{};
  ForceTotals totals;
  DynamicWaterTotals water_totals;
  VirtualSeabedData seabed;
  DynamicWaterTable water;
};

// The rows of the tables a pass starts from: counts emptied, the
// per-situation blocks (virtual seabed, totals, dynamic water) kept.
void reset_pass_tables(PassTables& p);

}  // namespace grulen
