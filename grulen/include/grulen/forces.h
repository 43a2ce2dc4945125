#pragma once
// The virtual seabed and the horizontal forces above it: the candidates
// where the passive intensity meets the active earth and water intensity
// below DL, the choice among them (the user's, through KUBRIN, when several
// exist and the input gives none), the level lists of both sides and of the
// net pressure, the other external forces and the net pressure cut into
// rectangle and triangle pieces with force, arm and moment.
#include "englib/calinput.h"
#include "grulen/layers.h"
#include "grulen/tables.h"

namespace grulen {

inline constexpr const char* kNoSeabedFound =
    "全土層を検索しましたが、仮想海底面が検出できませんでした.\n\n"
    "受働(土圧)強度あるいは主働(土圧+水圧)強度どちらか片方が常に大きい(小さい)ことが考えられます.\n"
    "【参考】設計海底面→仮想海底面で再計算し、土圧図を確認.";

// Active intensity of a row at its level (top) and at the next level
// (bottom): adopted + residual water + front flow dynamic.
double active_top_sum(const ActivePressureLevel& r);
double active_bottom_sum(const ActivePressureLevel& r);

// Crossing of the active pair (a1, a2) and the passive pair (p1, p2) over a
// step of thickness dz below `level` (dz 0: a jump at the level). 0 with the
// crossing, -1 when the intensities do not meet.
int find_pressure_crossing(double level, double dz, double a1, double a2, double p1, double p2,
                           double& out_level, double& out_active, double& out_passive);

// Walks both tables down from DL and collects the crossings (one per level
// within 0.001 m). No crossing while none is given ends the program.
void find_virtual_seabed_candidates(int given, PassTables& p, CaseRows& rows);

// Chooses the virtual seabed of `situation` and records it: index 0 with
// fewer than two candidates, the given index when the input gives the
// level, else the user's choice through KUBRIN.
void choose_virtual_seabed(int situation, int given, int given_index, int request_value,
                           PassTables& p, CaseRows& rows);
void store_virtual_seabed(int situation, int index, PassTables& p, CaseRows& rows);

void build_pressure_level_lists(PassTables& p, const CaseRows& rows);
void build_net_pressure_list(int cap, int first, PassTables& p);

// Factored other forces of the situation and their moments about the
// virtual seabed; they open the totals of the situation.
void compute_other_forces(const englib::CalInput& in, int situation, double factor, PassTables& p);

// Net earth and water pressure down to the virtual seabed, in pieces; ends
// the totals with the action height (0 for no force).
void compute_earth_water_resultant(int situation, PassTables& p);

// Adds the pieces of one segment: corner intensities (x0, t, x1, b) at the
// levels (y0, y1, y2, y3) — the wall and the value at the top, then at the
// bottom. Kind 1 earth and water, 2 dynamic water; `counter` is the piece
// count of that table.
void split_force_segment(int situation, int kind, const double x[4], const double y[4], double vs,
                         int& counter, PassTables& p);

}  // namespace grulen
