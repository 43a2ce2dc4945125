#pragma once
// A virtual seabed given by hand (任意指定) lies within the ground whose
// pressures it divides: at or below the top of the pressure tables of its
// situation, the design seabed from which both sides press. The
// earth-pressure calculator refuses one above it, and the front end refuses
// it at a store with the same comparison and the same words.
#include <string>

namespace designrules {

// A level counts as the top within a tenth of a millimetre.
inline constexpr double kGivenSeabedTolerance = 0.0001;

// True when the given level lies above `highest`, the top of the layers.
bool GivenSeabedAboveLayers(double given, double highest);

// Names the situation (0 永続状態, 1 変動状態) and the mode's word (仮想海底面
// in port mode, 仮想地盤面 in river mode) with both levels:
// 指定した仮想海底面位置[永続状態](1.000m)が、最大の土層位置(-2.000m)よりも高くなっています．
std::string GivenSeabedTooHighMessage(int situation, bool river, double given, double highest);

}  // namespace designrules
