#pragma once
// Capacities of the tables that the earth-pressure calculator fills and
// hands on in "GAIRYOK.DAT" and its dumps, sized for the largest input the
// front end writes (15 soil layers a side at staggered levels, every level
// of one side falling inside a layer of the other, both situations,
// liquefaction considered). The calculator sizes its work tables from
// these, and every later program sizes what it reads from them, so that
// whatever the calculator can write is read whole.

namespace englib {

// Soil layers (and ekisd/ekijd lines) a side, and the computation rows of a
// side's layer list: more than the front end's 15 layers, the surface rows
// and the inserted boundaries need.
inline constexpr int kMaxLayerRows = 25;

// Rows of a pressure table: the land levels from the superstructure top
// down (at most kMaxLayerRows, the closing level among them), the sea
// levels below DL above the shared closing level (at most
// kMaxLayerRows - 2), L.W.L. and DL, and one zero-pressure level per land
// row (at most kMaxLayerRows - 1): 74 rows, held in 75.
inline constexpr int kMaxPressureTableRows = 3 * kMaxLayerRows;
static_assert(kMaxPressureTableRows >= kMaxLayerRows + (kMaxLayerRows - 2) + 2 + (kMaxLayerRows - 1));

inline constexpr int kMaxSeabedCandidates = 10;  // virtual-seabed candidates

// A pressure level list (active, passive, net) is its table with the
// candidate levels inserted; the net-pressure diagram of "GAIRYOK.DAT" has
// one segment less than its list.
inline constexpr int kMaxLevelEntries = kMaxPressureTableRows + kMaxSeabedCandidates;

// Points of the dynamic water pressure, one every 0.5 m; its diagram in
// "GAIRYOK.DAT" has one segment less.
inline constexpr int kMaxWaterPoints = 50;

// Force pieces (earth and water, or dynamic water): each segment of the net
// list above the virtual seabed, and each step of the dynamic water
// pressure, gives at most two.
inline constexpr int kMaxForcePieces = 2 * kMaxLevelEntries;
static_assert(kMaxForcePieces >= 2 * (kMaxWaterPoints - 1));

// The tables that grow with the height of the wall, and what the input
// check holds the input to so that none overflows (a program that ran out
// of room would stop naming no field, after the programs before it):
//
// The embedment calculator's moment diagram of a case takes a point every
// 0.5 m from the highest of its loads (the top of the wall, or an other
// force above it) down to the toe, besides a point at each end of a
// diagram segment: room for a wall of this height (m) down to the lower
// limit of the calculation range, where the toe stands.
inline constexpr double kMaxWallHeight = 100.0;
// The transfer matrix traces the pile every metre from the virtual seabed
// down to the toe given, and keeps three entries besides: room for this
// embedment (m).
inline constexpr double kMaxTracedEmbedment = 40.0;
// The dynamic water pressure takes a point every 0.5 m from L.W.L. down to
// the design seabed: room for this depth of water (m).
inline constexpr double kMaxDynamicWaterDepth = 0.5 * (kMaxWaterPoints - 1);

}  // namespace englib
