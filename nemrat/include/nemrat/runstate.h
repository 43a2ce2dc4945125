#pragma once
// Values of the run that the steps of the embedment calculator share, and
// the names of the files it reads.
#include <array>
#include <string>

#include "englib/filenames.h"

namespace nemrat {

inline constexpr const char* kSwitchFile = "KOKENSW.DAT";
inline constexpr const char* kExternalForceFile = englib::kExternalForceFileName;
inline constexpr const char* kUserSteelFile = "KOUYAITA.APD";
inline constexpr const char* kUserPcFile = "PCYAITA.APD";
inline constexpr std::array<const char*, 5> kSteelTableFiles = {"YAITA.D01", "YAITA.D02", "YAITA.D03",
                                                                "YAITA.D04", "YAITA.D05"};
inline constexpr std::array<const char*, 2> kPcTableFiles = {"YAITA.C01", "YAITA.C02"};

// First line of "GAIRYOK.DAT": 0 completed state, 1 construction stage (2:
// construction stage written under the other program switch). Tests compare
// it with 0 or with 1, as each rule states.
extern int stage;
// Decimals of the standard-curve method: 4 or 3 ("KOKENSW.DAT").
extern int curve_decimals;
// 1 when the construction stage examines only the pile adopted by the
// completed-state run.
extern int use_adopted_pile;
// 0 steel piles (kinds 1, 2, 3, 4, 10), 1 every other kind (PC sheet piles,
// H piles, steel pipe piles): concrete treatment, no corrosion.
extern int kind_flag;
// Names of the examined tide levels in examination order (construction
// stage); 17 CP932 bytes each at most.
extern std::array<std::string, 4> tide_level_names;

int kind_flag_of(int pile_kind);

// Sets use_adopted_pile and kind_flag from stage and the calculation input.
int set_run_values();

// Reads "KOKENSW.DAT" into curve_decimals; a missing file ends the program.
int read_curve_switch();

}  // namespace nemrat
