#pragma once
// Writer of the calculation input file ("CAL_FILE.DAT", and the same content
// as "ORG.DAT" and "CAL.DAT"): the one input of every batch program.
//
// The file is code page 932 text, one record a line, every line ended by
// CR LF. A line is a five-character tag, then comma-separated fields:
//   number  a sign position ("-" or a blank), the digits, one blank; reals
//           with the fewest decimals that give the value to 15 significant
//           digits, no zero before the point (" .5 ", "-.05 ", " 18 ");
//           at most 10 characters, so 8 for the digits and the point;
//   text    in double quotes, without the blanks at both ends, a double
//           quote written twice, cut on a character boundary to the bytes
//           the batch programs' reader holds.
// The whole file is built in memory and put in place by a rename only when
// every record was written: a failure leaves the previous file as it was.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/design_data.h"

namespace vorenta {

// Shown by the caller (the calculation run, print, the result views) when
// the file could not be written.
inline constexpr const char* kCalcInputWriteFailedMessage =
    "一時ファイル作成中にエラーが発生しました、処理を中断します。";
// Shown instead when the completed state is examined but neither of its
// situations is: the batch programs would read that as both situations.
inline constexpr const char* kNoCompletedSituationMessage =
    "完成時の検討で、永続状態・変動状態のいずれも選択されていません。";

enum class CalcInputStatus {
  Ok,
  DataError,              // a value the file cannot carry (detail says which)
  NoCompletedSituation,   // completed state examined, no situation ticked
  FileError,              // the file could not be written
};

struct CalcInputResult {
  CalcInputStatus status = CalcInputStatus::Ok;
  std::string message;  // the text for the user's message box (UTF-8)
  std::string detail;   // which record or file failed (UTF-8), empty on success
  explicit operator bool() const { return status == CalcInputStatus::Ok; }
};

// What the writer reads besides the design model: the program-wide values.
struct CalcInputContext {
  Integer CalMode = 0;          // 0 port and fishing port, 1 river
  double BuoyancyPort = 0;      // unit weights of water subtracted for submerged weights
  double BuoyancyPortClay = 0;
  double BuoyancyRiver = 0;
  double BuoyancyRiverClay = 0;
  Integer RoundingMode = 0;     // rule of RoundDecimal (0 rule A, else rule B)
  std::string ProjectTitle;

  // The values of Module1 and basMarume as they stand.
  static CalcInputContext FromGlobals();
};

// A value or a combination of values that the file cannot carry.
class CalcInputError : public std::runtime_error {
 public:
  CalcInputError(CalcInputStatus status, const std::string& detail)
      : std::runtime_error(detail), status_(status) {}
  CalcInputStatus status() const { return status_; }

 private:
  CalcInputStatus status_;
};

// Characters of a number field beside its sign: the digits and the point.
// A number the screens show with more is refused where it is typed.
inline constexpr int kRealFieldDigits = 8;

// Field forms. They throw CalcInputError (DataError) for a value that has no
// form: not finite, or more than 8 digits before the point. A real whose
// form would be longer than 8 characters keeps as many decimals as fit
// (7 significant digits at least, or an absolute error below 5e-8).
std::string FormatIntegerField(long value);
std::string FormatRealField(double value);
// `max_bytes` counts the CP932 bytes between the quotes, doubled quotes
// included. Control characters become blanks so a text never breaks a line.
std::string FormatTextField(std::string_view text, std::size_t max_bytes);

// One record line under construction.
class CalcRecord {
 public:
  explicit CalcRecord(std::string_view tag) : line_(tag) {}
  CalcRecord& I(long value);
  CalcRecord& R(double value);
  CalcRecord& T(std::string_view text, std::size_t max_bytes);
  const std::string& text() const { return line_; }

 private:
  template <class F>
  void add(F&& format);
  std::string line_;
  int fields_ = 0;
};

// The lines of one calculation input file, collected before anything is
// written to disk.
class CalcInputFile {
 public:
  static constexpr std::size_t kMaxLineBytes = 254;
  // Adds the line; throws CalcInputError when it is longer than a reader's
  // line buffer.
  void write(const CalcRecord& record);
  const std::vector<std::string>& lines() const { return lines_; }
  // The whole file: CP932, every line ended by CR LF.
  std::string bytes() const;

 private:
  std::vector<std::string> lines_;
};

namespace Module2 {

// Reader limits that the writer keeps to.
inline constexpr std::size_t kTitleBytes = 64;      // gyonm
inline constexpr std::size_t kTideNameBytes = 19;   // wavsw
inline constexpr std::size_t kForceNameBytes = 40;  // etcjo, etcjs
inline constexpr int kPileNumbersPerLine = 24;      // tyait, apdyt
inline constexpr int kMaxPileNumbers = 101;
inline constexpr int kMaxMomentDepths = 101;
inline constexpr int kMaxArbitraryPressureRows = 16;
inline constexpr int kLiquefactionLines = 15;       // ekisd, ekijd

// Writes the design model as a calculation input file `name` (created or
// replaced). Sets DesignConditions.DecideBySeabedReaction to 1, as every
// write does. On failure the previous file stays and the result says why.
CalcInputResult WriteCalcInputFile(const std::filesystem::path& name, DesignData& data,
                                   const CalcInputContext& context);
// The same from Module1::Design and the program-wide values.
CalcInputResult WriteCalcInputFile(const std::filesystem::path& name);

// The submerged unit weights the file carries are not typed: each is a
// layer's saturated weight (its wet weight in river mode) less the unit
// weight of water of "Furyoku.dat". The refusal of a layer whose weight is
// not above the water's, in the terms of the screens (side, layer, the
// weight and the water's), or empty when every written layer is heavier:
// the soil layers of both sides, and the embankment layers when the land
// side has the arbitrary ground shape.
std::string SubmergedWeightFault(const DesignData& data, const CalcInputContext& context);

// Builds all lines in memory without touching the disk; throws CalcInputError.
CalcInputFile BuildCalcInput(DesignData& data, const CalcInputContext& context);

// Record writers, in the order of the file. Each appends the lines of its
// record or record family and throws CalcInputError for data it cannot write.
void WriteVersiRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteGyonmRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteSwdatRecord(CalcInputFile& f, DesignData& d, const CalcInputContext& c);
void WriteWavswRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteJokenRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteTjkn1Record(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteNeireRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteEkineRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteFsyokRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteTugitRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteTyaitRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteApdytRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteJosaiRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteEtcjoRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteEtcjsRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteKokanRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteSdatuRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteJdatuRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteEkisdRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteEkijdRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteTikeiRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteMoridRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteWlvlRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteTideWaveRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteCaldtRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteNirtRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteWavtRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteAdd1Record(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteAdd2Record(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteAdd3Record(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteNdatRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteNdatTable(CalcInputFile& f, std::string_view tag, const ArbitraryPressureTable& table);
void WriteCstm1Record(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteCstm2Record(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteKopmnRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteKopmdRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteSopmnRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteSopmdRecords(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteKbbnRecord(CalcInputFile& f, const DesignData& d, int column, int number);
void WriteSkbbnRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);
void WriteGsbbnRecord(CalcInputFile& f, const DesignData& d, const CalcInputContext& c);

// Derived values of the records.

// swdat slot 6, the situations of the completed state examined: 1 the
// persistent, 2 the variable, 3 both; 0 when the completed state is
// examined with neither ticked (which the writer refuses).
Integer CompletedSituationsCode(const DesignData& d);

// A real as a batch program reads it back from its field (15 significant
// digits at most, fewer when the field is short): what the batch programs
// compare with is this, not the value held in memory.
double RealAsRead(double value);

struct ResidualWaterLevel {
  Integer code = 0;   // joken slot 3: rule 0 -> 1, rule 1 -> 2, other -> 0
  double level = 0;   // joken slot 4
};
ResidualWaterLevel ComputeResidualWaterLevel(const HeightConditionsGroup& h, Integer rounding);

struct SeismicCoefficient {
  Integer rule = 0;   // neire slot 5
  double k = 0;       // neire slot 6
};
SeismicCoefficient ComputeDesignSeismic(const DesignData& d, Integer rounding);

// Horizontal-resistance constant of a side chosen by `mode` (0 direct value,
// 1 from the average N, other from the N increase rate).
double GroundConstant(Integer mode, const std::array<double, 4>& value,
                      const std::array<double, 4>& n_basis, Integer rounding);

// Wave length written for tide level t (0..3): computed and rounded to 2
// decimals when the length is set to "計算", else the stored length.
double TideWaveLength(const DesignData& d, int t, Integer rounding);

}  // namespace Module2

}  // namespace vorenta
