#pragma once
// What every tabular input of the main window shares: the layout of a grid
// (one header row, column 0 the running number or a row name, number masks,
// drop-down lists with their code maps, lock rules), its set-up and filling
// from the design data, and its read back into the design data with the
// key test and the packing of the kept rows.
//
// A pair of procedures per layout (Form1::SetupXxxGrid / Form1::ReadXxxGrid)
// builds on these; the screens pass the grid and the target and know nothing
// of rows and columns.
//
// Set-up: BeginSetup (drawing off, cleared, sized, headers, masks, lists,
// locks, key), the layout's own column switches, FillRows or WriteRow for
// the data rows (one RowText each), EndSetup (drawing on).
//
// Read: the caller of a counted layout takes the count first with
// RowsToRead (before the read's EndEdit, so a text still in edit does not
// extend it); ReadRows then commits the open edit, clears every record of
// the layout's range and takes the rows that pass the key test, packed from
// record 0, and returns how many it kept.
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/design_data.h"
#include "platform/qt/grid.h"

namespace vorenta::grids {

using platform::qt::Grid;

// How a read learns the number of rows it looks at.
enum class RowCount {
  Caller,    // the caller sets a count from the grid just before the read
  AllRows,   // no count: every row of the fixed capacity is read
  DepthList  // the read takes the grid's last data row itself
};

// One of the ten tabular inputs: its key, its data rows and its columns
// (column 0 included; the soil-layer grid adds optional columns).
struct GridLayoutEntry {
  std::string_view key;
  std::string_view controls;
  std::string_view setup;
  std::string_view read;
  int data_rows;
  int min_cols;
  int max_cols;
  RowCount count;
  std::string_view kept_when;
};

inline constexpr std::array<GridLayoutEntry, 10> kGridLayouts{{
    {"Dosou", "zubflg_gm15 land, zubflg_gm16 sea", "SetupDosouGrid", "ReadDosouGrid", 15, 8, 17,
     RowCount::Caller, "wet unit weight >= 0.0001"},
    {"NiniDosou", "zubflg_nini_dso", "SetupNiniDosouGrid", "ReadNiniDosouGrid", 3, 4, 4, RowCount::Caller,
     "wet unit weight >= 0.0001"},
    {"NiniW", "zubflg_nini_w", "SetupNiniWGrid", "ReadNiniWGrid", 5, 5, 5, RowCount::Caller,
     "Xmax - Xmin >= 0.0001 and (permanent >= 0.001 or variable >= 0.001)"},
    {"NiniZahyo", "zubflg_nini_zahyo", "SetupNiniZahyoGrid", "ReadNiniZahyoGrid", 80, 3, 3, RowCount::Caller,
     "|X| >= 0.0001 or |Y| >= 0.0001"},
    {"InpDat", "zubflg_ndat(0..3)", "SetupInpDatGrid", "ReadInpDatGrid", 15, 7, 7, RowCount::Caller,
     "|top level - bottom level| >= 0.001"},
    {"NamiGouda", "zubflg_nami_gouda", "SetupNamiGoudaGrid", "ReadNamiGoudaGrid", 4, 10, 10, RowCount::AllRows,
     "always (one row per tide level)"},
    {"NamiHiroi", "zubflg_nami_hiroi", "SetupNamiHiroiGrid", "ReadNamiHiroiGrid", 4, 7, 7, RowCount::AllRows,
     "always (one row per tide level)"},
    {"KokanYaita", "zubflg_kokan_yaita", "SetupKokanYaitaGrid", "ReadKokanYaitaGrid", 10, 8, 8,
     RowCount::AllRows, "outer diameter >= 0.001 and thickness >= 0.001"},
    {"SonotaP", "zubflg_sonota_gairyoku(0) permanent, (1) variable", "SetupSonotaPGrid", "ReadSonotaPGrid", 5,
     5, 5, RowCount::AllRows, "shown when |force| >= 0.001; kept when force >= 0.001"},
    {"OptPosM", "zubflg_optposM(0) completed state, (1) construction stage", "SetupOptPosMGrid",
     "ReadOptPosMGrid", 49, 2, 2, RowCount::DepthList, "every row holding a depth, up to the last row holding data"},
}};

// The entry of a key; std::invalid_argument for a key not in the table.
const GridLayoutEntry& LayoutEntry(std::string_view key);

// A drop-down list: the texts in the order the list shows them, each with
// the code it stands for (the order need not follow the codes).
class CodeList {
 public:
  CodeList(std::initializer_list<std::pair<Integer, std::string>> entries);
  // The texts joined by "|", as ColList takes them.
  std::string Joined() const;
  // The text of a code; "" for a code without one.
  std::string TextOf(Integer code) const;
  // The code of a text by comparison of the whole text; none when no text
  // of the list matches.
  std::optional<Integer> CodeOf(std::string_view text) const;

 private:
  std::vector<std::pair<Integer, std::string>> entries_;
};

// What a number column holds besides what its field can carry: a value no
// ground, load or section can have is refused where it is typed, naming the
// cell, as a text that is no number is.
enum class Domain {
  Any,
  NotNegative,    // 0 and above: a cohesion, an N value, a load, ...
  Positive,       // above 0, as the column shows it: a diameter, a force, ...
  UnitWeight,     // above 0 up to the heaviest soil (designrules/soil_limits.h)
  FrictionAngle,  // 0 up to the largest friction angle of a soil (designrules/soil_limits.h)
  RightAngle,     // 0 to 90 degrees: the incident angle of a wave
  // The bounds the batch input check shares (designrules/input_limits.h):
  GodaLambda1,          // Goda's lambda1, from a covered to an upright wall
  GodaLambda2,          // Goda's lambda2, likewise
  RetentionPercent,     // above 0 up to the whole section
  EmbedmentNumerator,   // 0 or less (3 then), or a numerator of the rules in use
  YieldStress,          // 0 or less (the material's own), or a steel's
  YoungsModulus,        // 0 or less (the material's own), or a pile material's
  SteelYoungsModulus,   // 0 or less (the material's own), or a steel's
  ConcreteYoungsModulus,  // 0 or less (the material's own), or a PC pile's concrete's
  PartialFactor,        // a factor of the standards
  SubgradeCoefficient,  // a coefficient given directly: 0 up to the stiffest rock
  LengthRoundingUnit,   // 0 (no rounding), or the units in use
  Surcharge,            // 0 up to the heaviest surcharge
  OtherForce,           // above 0 up to the largest other force (its direction is a column of its own)
  AllowableDisplacement,  // 0 up to the largest allowance
  CorrosionRate,        // 0 up to the fastest corrosion
  ServiceLife,          // 0 up to the longest design life (years)
  CorrosionAllowance,   // 0 up to the largest allowance (mm)
  SeismicFactor,        // a factor of the regional seismic coefficient
  LoadingWidth,         // the converted loading width of the road-bridge method, or 0
  RoadBridgeAlpha,      // alpha of the road-bridge method, or 0 (the method's own)
  WaterUnitWeight,      // 0 (none given: the calculators ask), or a water's
  WallFriction,         // either way up to the largest friction angle of a soil
  UprightAngle,         // strictly between -90 and 90 degrees: an inclination, a slope
  CollapseAngle,        // 0 up to, not reaching, 90 degrees
  ConsolidationCoefficient,  // Kc, 0 up to 1
  SeismicCoefficient,   // 0 up to, not reaching, 1 (g)
  LiquefiedK,           // 0 up to a fluid's 1
  NValue,               // 0 up to the largest N (designrules/soil_limits.h)
  Cohesion,             // 0 up to the largest cohesion of a clay
  CohesionIncrease,     // 0 up to the largest gain of cohesion with depth
  SlurryUnitWeight,     // the slurry of a liquefied layer: from the least to the heaviest soil
  SlurryUnitWeightOrNone,  // the same, or 0 (none)
  WaveLength,           // 0 up to the longest wave; above 0 where a formula takes it
  WaveHeight,           // 0 (none), or the least wave examined and above
  ProtectionRate,       // 0 up to 100 %
  SignificantDigits,    // 0 (every digit) up to a double's 15
  JointEfficiency,      // the least a wall's joints pass, up to the whole section
  PileDivisionPitch,    // the finest pitch the calculation takes, and above
  HighestLevel,         // a level up to the highest the calculation describes
};

struct GridColumn {
  std::string header;
  int width = 0;                  // twips
  std::string mask;               // display and fill mask; "" on text and list columns
  const CodeList* list = nullptr; // a drop-down column
  int max_length = 0;             // characters of a text column's field, 0 no limit
  Domain domain = Domain::Any;    // of a number column
  // The code a drop-down cell shows as soon as its row gets its first value
  // (the code the read would take for it), so that the row shows the choice
  // it is stored with; none: the cell stays empty until chosen.
  std::optional<Integer> made_with = std::nullopt;
};

// While a row's cell in `col` shows `text`, its cell in `locked_col` takes
// no input.
struct LockRule {
  int locked_col = 0;
  int col = 0;
  std::string text;
};

struct GridLayout {
  std::string key;                  // an entry of kGridLayouts
  int header_height = 250;          // twips, row 0
  std::vector<GridColumn> columns;  // column 0 first
  bool running_number = true;       // false: column 0 names the row (wave grids)
  std::vector<LockRule> lock_rules;
  bool flag_after_locks = false;    // the soil-layer grid flags column 0 after its lock rules
};

// Set-up steps up to the grid key. The grid gets the table's data rows, or
// `data_rows` when given (a layout that grows to hold its target). Throws
// std::invalid_argument when the layout's columns disagree with the table.
void BeginSetup(Grid& grid, const GridLayout& layout, std::optional<int> data_rows = std::nullopt);
// Drawing on again: the last step of every set-up.
void EndSetup(Grid& grid);

// A number in a cell's mask.
std::string NumberCell(double value, std::string_view mask);

// The numbers a box or cell shown through `mask` holds: every number of the
// design reaches the calculation input in a field of kRealFieldDigits
// characters beside its sign, so a number that the mask would show longer
// ("123456789", "1E300") is refused where it is typed. "###0.00" holds
// -99999.99 to 99999.99, "#0.000" -9999.999 to 9999.999, "#0" -99999999 to
// 99999999 in whole numbers. BeginSetup gives every number column of a grid
// its range.
platform::qt::NumberRange FieldRange(std::string_view mask);
// How a box or cell of the front end keeps a typed number: rounded to the
// mask's decimals by the design's rounding (basMarume::RoundDecimal under
// RoundingMode), the run's own. Every range of FieldRange and ColumnRange
// checks a typed number as rounded so, and a box or cell writes a typed
// number through its mask rounded so: what is checked is what is stored.
// A number too large to scale stays as it is (its range refuses it).
double RoundToMask(double value, int decimals);
double RoundToMask(double value, std::string_view mask);
// The characters a number cell of a grid holds, as a text box of a number
// does: a longer number pasted or typed is refused whole.
inline constexpr int kNumberCellChars = 10;
// A whole-number (16-bit) field of the design data: -32768 to 32767, whole
// numbers only.
platform::qt::NumberRange WholeFieldRange();
// The range of a number column: its field's, held to the column's domain,
// at the decimals the mask shows ("#0.000" Positive: 0.001 to 9999.999,
// "#0.0" FrictionAngle: 0.0 to 50.0).
platform::qt::NumberRange ColumnRange(std::string_view mask, Domain domain);

// Writes data row i (counted from 0) at once: `first` in column 0, then the
// cells of columns 1, 2, ...
void WriteRow(Grid& grid, int i, std::string_view first, const std::vector<std::string>& cells);

// Fills the grid from records 0 .. records - 1: a record for which `shown`
// is false is skipped, every other one becomes the next data row, numbered
// from 1, with the cells that `cells` builds. Returns the rows filled.
int FillRows(Grid& grid, int records, const std::function<bool(int record)>& shown,
             const std::function<std::vector<std::string>(int record)>& cells);

// The number a typed text stands for: the number it begins with, blanks
// skipped; 0 when it begins with none, or with one beyond the range of a
// Double ("1e400"), which no calculation or project file could carry.
double NumberOfText(std::string_view text);

// Data row i of the grid as the read sees it.
class DataRow {
 public:
  DataRow(const Grid& grid, int i) : grid_(grid), row_(grid.FixedRows() + i) {}
  std::string Text(int col) const;
  double Number(int col) const;  // NumberOfText of the cell
  // The cell holds no text but blanks: a value deleted or never typed.
  bool Blank(int col) const;
  // The code of the cell's text in `list`; `code` stays as it is when the
  // text is not in the list.
  void Code(int col, const CodeList& list, Integer& code) const;

 private:
  const Grid& grid_;
  int row_;
};

// The number of rows a counted read looks at: LastDataRow - FixedRows + 1,
// 0 for a grid without data.
Integer RowsToRead(const Grid& grid);

// ---- rows the user makes and leaves ----
//
// A row is the user's once it holds a value: a cell of a column that is no
// drop-down list, takes input (an editable column, not the running number)
// and is not locked by the row's choices, holding text. Drop-down cells
// carry the row's choices and a locked cell shows what the row gives it, so
// neither makes a row; a row without a value is no row and the read passes
// over it. Every other row reaches the design data as it stands, or its
// store is refused naming the row and what it lacks: no row holding a value
// is dropped.

// Whether data row i holds a value.
bool RowHoldsValues(const Grid& grid, const GridLayout& layout, int i);

// What a layout does when the user has typed into (or chosen in) data row i:
// the row's empty drop-down cells take the choice it is made with as soon as
// it holds a value or a choice; a row whose last value was emptied is
// emptied whole (its choices, the cells it locks and its running number), so
// that it shows as the empty row it is. Returns whether the row was emptied.
bool ShowRowAsTyped(Grid& grid, const GridLayout& layout, int row, int col);
// Makes ShowRowAsTyped the grid's typed handler (after BeginSetup, which
// drops the handler of the layout before).
void ShowRowsAsTyped(Grid& grid, const GridLayout& layout);

// The heading of a column as a refusal names it: its header without the
// blanks around it and with each run of blanks inside it made one.
std::string Heading(const GridLayout& layout, int col);

// A row holding values that its read cannot take as they stand.
struct RowFault {
  int row = 0;          // data row, from 0
  int col = 0;          // the cell the user is sent to
  std::string message;  // what is wrong, said after the name of the row
};

// The fault of a row that lacks values: 「<heading>」(、「<heading>」...)が
// 入力されていません. None when none of `cols` is blank in data row i; the
// cell is the first blank one.
std::optional<RowFault> BlankCellsFault(const Grid& grid, const GridLayout& layout, int i,
                                        std::initializer_list<int> cols);

// A cell of a row as a fault cites it: 「<heading>」(<its text>).
std::string CitedCell(const GridLayout& layout, const DataRow& row, int col);

// The fault of a value of data row i that must be above 0:
// の「<heading>」(<its text>)には0より大きい値を入力してください。, the cell
// that holds it.
RowFault NotAboveZeroFault(const GridLayout& layout, const DataRow& row, int i, int col);
// The fault of a value of data row i below the least the run takes there:
// の「<heading>」(<its text>)には<least>以上の値を入力してください。, the
// least at the decimals of the column's mask.
RowFault BelowLeastFault(const GridLayout& layout, const DataRow& row, int i, int col, double least);

// The first fault of the rows holding values, in row order, by `fault` of
// each such row, once a cell still in edit is committed; none when every
// row holding values can be taken.
std::optional<RowFault> FirstRowFault(Grid& grid, const GridLayout& layout,
                                      const std::function<std::optional<RowFault>(const DataRow& row, int i)>& fault);

// Refuses a store for the fault: a box (caption 入力エラー) that names the
// grid by its Caption and the row by its number (or by the name column 0
// gives it: a tide level), and the faulty cell made current, with the focus
// when the grid is on show.
void RefuseRow(Grid& grid, const RowFault& fault);

// The read: EndEdit; then for every record j of 0 .. range - 1: clear(j)
// (none for a layout that overwrites only the fields it shows);
// when j < count (count < 0: no count, every row) and keep(row j) holds,
// take(row j, k) and k += 1. Returns k, the number of rows kept.
int ReadRows(Grid& grid, int range, int count, const std::function<void(int record)>& clear,
             const std::function<bool(const DataRow& row)>& keep,
             const std::function<void(const DataRow& row, int record)>& take);

}  // namespace vorenta::grids
