#include "grids/wave_grids.h"

#include <algorithm>

#include "designrules/input_limits.h"

namespace vorenta::Form1 {
namespace {

using grids::CodeList;
using grids::DataRow;
using grids::GridLayout;
using grids::NumberCell;

constexpr const char* kMask = "#0.00";
constexpr int kTideRows = 4;

const CodeList kBreaking{{0, "受けない"}, {1, "受ける"}};
const CodeList kLengthMode{{0, "計算"}, {1, "入力"}};

// No wave has a negative period or length, nor a length beyond the longest
// swell; a height is 0 (none) or one of a wave examined, no lower than the
// calmest (designrules/input_limits.h); its angle of incidence lies between
// 0 and 90 degrees, and Goda's modification factors lie between those of a
// covered and an upright wall. (A level not examined keeps the values it
// was loaded with.) Where the formula of a level examined takes a height,
// it is at least the calmest, and a period or length above 0: the row's
// store says so (NamiRowFault).

const GridLayout& GoudaLayout() {
  static const GridLayout layout{"NamiGouda",
                                 800,
                                 {{"潮位", 1200, "", nullptr},
                                  {"砕波の影響", 1000, "", &kBreaking},
                                  {"有義波高 H1/3 (m)", 1000, kMask, nullptr, 0, grids::Domain::WaveHeight},
                                  {"波高 Hmax (m)", 1000, kMask, nullptr, 0, grids::Domain::WaveHeight},
                                  {"波長SW", 1000, "", &kLengthMode},
                                  {"周期 T (sec)", 1000, kMask, nullptr, 0, grids::Domain::NotNegative},
                                  {"波長 L (m)", 1000, kMask, nullptr, 0, grids::Domain::WaveLength},
                                  {"入射角  β (度)", 1000, kMask, nullptr, 0, grids::Domain::RightAngle},
                                  {"波圧の補正係数 λ1", 1000, kMask, nullptr, 0, grids::Domain::GodaLambda1},
                                  {"波圧の補正係数 λ2", 1000, kMask, nullptr, 0, grids::Domain::GodaLambda2}},
                                 false,
                                 {{3, 1, "受けない"}, {5, 4, "入力"}, {6, 4, "計算"}},
                                 false};
  return layout;
}

const GridLayout& HiroiLayout() {
  static const GridLayout layout{"NamiHiroi",
                                 800,
                                 {{"潮位", 1200, "", nullptr},
                                  {"有義波高 H1/3 (m)", 1000, kMask, nullptr, 0, grids::Domain::WaveHeight},
                                  {"波高 HD (m)", 1000, kMask, nullptr, 0, grids::Domain::WaveHeight},
                                  {"波長SW", 1000, "", &kLengthMode},
                                  {"周期 T (sec)", 1000, kMask, nullptr, 0, grids::Domain::NotNegative},
                                  {"波長 L (m)", 1000, kMask, nullptr, 0, grids::Domain::WaveLength},
                                  {"入射角  β (度)", 1000, kMask, nullptr, 0, grids::Domain::RightAngle}},
                                 false,
                                 {{4, 3, "入力"}, {5, 3, "計算"}},
                                 false};
  return layout;
}

// A list cell: code 0 unless the whole text names another code.
Integer CodeOfCell(const DataRow& row, int col, const CodeList& list) {
  Integer code = 0;
  row.Code(col, list, code);
  return code;
}

}  // namespace

void SetupNamiGoudaGrid(grids::Grid& grid, std::array<GodaWaveRecord, 5>& waves) {
  grids::BeginSetup(grid, GoudaLayout());
  for (int i = 0; i < kTideRows; ++i) {
    const GodaWaveRecord& w = waves[i];
    grids::WriteRow(grid, i, kTideRowNames[i],
                    {kBreaking.TextOf(w.Breaking), NumberCell(w.H13, kMask), NumberCell(w.Hmax, kMask),
                     kLengthMode.TextOf(w.LengthMode), NumberCell(w.Period, kMask), NumberCell(w.Length, kMask),
                     NumberCell(w.Angle, kMask), NumberCell(w.Lambda1, kMask), NumberCell(w.Lambda2, kMask)});
  }
  grids::EndSetup(grid);
}

void ReadNamiGoudaGrid(grids::Grid& grid, std::array<GodaWaveRecord, 5>& waves) {
  grids::ReadRows(grid, kTideRows, -1, nullptr, nullptr, [&](const DataRow& row, int k) {
    GodaWaveRecord& w = waves[k];
    w.Breaking = CodeOfCell(row, 1, kBreaking);
    w.H13 = row.Number(2);
    w.Hmax = row.Number(3);
    w.LengthMode = CodeOfCell(row, 4, kLengthMode);
    w.Period = row.Number(5);
    w.Length = row.Number(6);
    w.Angle = row.Number(7);
    w.Lambda1 = row.Number(8);
    w.Lambda2 = row.Number(9);
  });
}

void SetupNamiHiroiGrid(grids::Grid& grid, std::array<HiroiWaveRecord, 5>& waves) {
  grids::BeginSetup(grid, HiroiLayout());
  for (int i = 0; i < kTideRows; ++i) {
    const HiroiWaveRecord& w = waves[i];
    grids::WriteRow(grid, i, kTideRowNames[i],
                    {NumberCell(w.H13, kMask), NumberCell(w.HD, kMask), kLengthMode.TextOf(w.LengthMode),
                     NumberCell(w.Period, kMask), NumberCell(w.Length, kMask), NumberCell(w.Angle, kMask)});
  }
  grids::EndSetup(grid);
}

void ReadNamiHiroiGrid(grids::Grid& grid, std::array<HiroiWaveRecord, 5>& waves) {
  grids::ReadRows(grid, kTideRows, -1, nullptr, nullptr, [&](const DataRow& row, int k) {
    HiroiWaveRecord& w = waves[k];
    w.H13 = row.Number(1);
    w.HD = row.Number(2);
    w.LengthMode = CodeOfCell(row, 3, kLengthMode);
    w.Period = row.Number(4);
    w.Length = row.Number(5);
    w.Angle = row.Number(6);
  });
}

namespace {

// The fault of a value of row i that the formula takes and that is not above
// 0: the first of `cols` whose cell holds none.
std::optional<grids::RowFault> NotAboveZero(const grids::GridLayout& layout, const DataRow& row, int i,
                                            std::initializer_list<int> cols) {
  for (int col : cols)
    if (!(row.Number(col) > 0)) return grids::NotAboveZeroFault(layout, row, i, col);
  return std::nullopt;
}

// The fault of a wave height the formula takes below the calmest wave
// examined: near 0 the formulas have no wave.
std::optional<grids::RowFault> BelowTheCalmest(const grids::GridLayout& layout, const DataRow& row, int i,
                                               std::initializer_list<int> cols) {
  for (int col : cols)
    if (!(row.Number(col) >= designrules::kMinWaveHeight))
      return grids::BelowLeastFault(layout, row, i, col, designrules::kMinWaveHeight);
  return std::nullopt;
}

}  // namespace

std::optional<grids::RowFault> NamiRowFault(grids::Grid& grid, const std::array<bool, 4>& examined,
                                            const std::function<bool(int row, double h13)>& breaks) {
  grid.EndEdit();
  const bool goda = grid.GridKey() == "NamiGouda";
  const GridLayout& layout = goda ? GoudaLayout() : HiroiLayout();
  const int rows = std::min(kTideRows, grid.Rows() - grid.FixedRows());
  for (int i = 0; i < rows; ++i) {
    if (!examined[static_cast<std::size_t>(i)]) continue;
    const DataRow row(grid, i);
    std::optional<grids::RowFault> fault;
    if (goda) {
      // H1/3 without the breaking effect, Hmax with it; the period where
      // the length is worked out, the length where it is typed.
      const bool breaking = CodeOfCell(row, 1, kBreaking) == 1;
      const bool computed = CodeOfCell(row, 4, kLengthMode) == 0;
      fault = BelowTheCalmest(layout, row, i, {breaking ? 3 : 2});
      if (!fault) fault = NotAboveZero(layout, row, i, {computed ? 5 : 6});
    } else {
      // H1/3 and HD; the period where the length is worked out, the length
      // where it is typed and the wave does not break at the wall.
      const bool computed = CodeOfCell(row, 3, kLengthMode) == 0;
      fault = BelowTheCalmest(layout, row, i, {1, 2});
      if (!fault && computed) fault = NotAboveZero(layout, row, i, {4});
      if (!fault && !computed && !(breaks && breaks(i, row.Number(1)))) fault = NotAboveZero(layout, row, i, {5});
    }
    if (fault) return fault;
  }
  return std::nullopt;
}

}  // namespace vorenta::Form1
