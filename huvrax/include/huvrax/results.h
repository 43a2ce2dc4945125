#pragma once
// The two result files of the wave calculation, one block per case in the
// order of the case loop (tide level, state, kind; kind fastest); nothing
// in a block names its case.
//   "WAV_DATA.PRN" for the wave report builder: everything a case computed.
//   "GAIRYOK.DAT" in its construction-stage form for the embedment
//   calculator: the land layers and the forces of each case.
// Both are Shift-JIS text with LF line ends, numbers as "%lf" (six
// decimals) and "%d". Every write is checked, and a value that is not
// finite is never written: either ends the program with its message.
#include <filesystem>
#include <string>

#include "englib/calinput.h"
#include "englib/filenames.h"
#include "huvrax/landlayers.h"
#include "huvrax/wavecase.h"
#include "platform/text.h"

namespace huvrax {

inline constexpr const char* kWaveResultFile = "WAV_DATA.PRN";
inline constexpr const char* kExternalForceFile = englib::kExternalForceFileName;

// A result file created empty when the object is made; `fail` shows the
// file's message and ends the program. The file is rewritten whole,
// atomically, after each write, so it holds what was written so far and
// never a half-written line. In a run it is held until the run ends
// (englib::hold_until_run_ends): it takes the place of an earlier run's
// file only when the whole run has ended well, and a run that stops leaves
// none of its own.
class ResultFile {
 public:
  ResultFile(const std::filesystem::path& path, void (*fail)());
  ResultFile(const ResultFile&) = delete;
  ResultFile& operator=(const ResultFile&) = delete;

  // Writes UTF-8 text as Shift-JIS.
  void write(const std::string& utf8);
  // Everything is on disk once write returns; kept for the driver's order
  // of closing its files.
  void close();

 private:
  void commit();

  platform::TextFileWriter file_;
  void (*fail_)();
};

// One line of comma-separated values: doubles as "%lf", ints as "%d".
class ValueLine {
 public:
  ValueLine& d(double v);
  ValueLine& i(int v);
  // The values and a line feed.
  std::string str() const { return text_ + "\n"; }

 private:
  std::string text_;
};

// One block of "WAV_DATA.PRN" for case (t, s, k) and the formula of the run.
std::string format_wav_data_block(const WaveCase& c, int tide, int state, int kind);

// One block of "GAIRYOK.DAT" in its construction-stage form. `seabed_row`
// is the land row at the seabed level of the construction stage (-1 when
// there is none).
std::string format_gairyok_wave_block(const englib::CalInput& in, const WaveCase& c,
                                      const WaveLayerTable& layers, int seabed_row, int tide,
                                      int state, int kind);

// The first line of "GAIRYOK.DAT": "1" for the construction-stage wording
// (program switch 0), "2" for the other.
std::string gairyok_stage_line(int program_switch);

}  // namespace huvrax
