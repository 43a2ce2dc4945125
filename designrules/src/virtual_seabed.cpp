/*
 * Tests a given virtual ground level against the highest soil layer and builds the Japanese error
 * message.
 */
#include "designrules/virtual_seabed.h"

#include "platform/numeric.h"

namespace designrules {

// A level above highest by no more than the tolerance is still accepted, which absorbs small
// numeric differences.
bool GivenSeabedAboveLayers(double given, double highest) { return given > highest + kGivenSeabedTolerance; }

std::string GivenSeabedTooHighMessage(int situation, bool river, double given, double highest) {
  return std::string("指定した") + (river ? "仮想地盤面位置" : "仮想海底面位置") +
         (situation == 0 ? "[永続状態]" : "[変動状態]") + platform::cformat("(%.3f", given) + "m)が、最大の土層位置" +
         platform::cformat("(%.3f", highest) + "m)よりも高くなっています．";
}

}  // namespace designrules
