#pragma once
// Names of the files the programs hand to each other in the program folder.
// Every writer and reader takes the name from here, so the two ends of a
// file cannot drift apart.
namespace englib {

// External forces per case: the earth-pressure or the wave-pressure
// calculator writes it, the embedment calculator and the stability report
// builder read it.
inline constexpr const char* kExternalForceFileName = "GAIRYOK.DAT";

// Levels of the clay points whose seismic collapse angle had a negative
// root, for the trial pages of the embedment calculator.
inline constexpr const char* kNegativeRootFileName = "NENRTFU.DAT";

// The earth-pressure calculator's working dumps for the report builder: by
// kind of values (%d) for the persistent and the variable situation, and
// the partial-factor print data by situation and kind (%d%d).
inline constexpr const char* kPersistentDumpFormat = "GAI_JYO%d.PRN";
inline constexpr const char* kVariableDumpFormat = "GAI_JIS%d.PRN";
inline constexpr const char* kPartialFactorPrintFormat = "DAT_GNM%d%d.PRN";

// Exchange file with the virtual-seabed selection program KUBRIN.
inline constexpr const char* kSeabedChoiceFileName = "KUBRIN.DAT";

}  // namespace englib
