#include "grids/wave_grids.h"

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

// No wave has a negative height, period or length; its angle of incidence
// lies between 0 and 90 degrees, and Goda's modification factors lie
// between those of a covered and an upright wall. (A level not examined
// keeps the values it was loaded with.)

const GridLayout& GoudaLayout() {
  static const GridLayout layout{"NamiGouda",
                                 800,
                                 {{"潮位", 1200, "", nullptr},
                                  {"砕波の影響", 1000, "", &kBreaking},
                                  {"有義波高 H1/3 (m)", 1000, kMask, nullptr, 0, grids::Domain::NotNegative},
                                  {"波高 Hmax (m)", 1000, kMask, nullptr, 0, grids::Domain::NotNegative},
                                  {"波長SW", 1000, "", &kLengthMode},
                                  {"周期 T (sec)", 1000, kMask, nullptr, 0, grids::Domain::NotNegative},
                                  {"波長 L (m)", 1000, kMask, nullptr, 0, grids::Domain::NotNegative},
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
                                  {"有義波高 H1/3 (m)", 1000, kMask, nullptr, 0, grids::Domain::NotNegative},
                                  {"波高 HD (m)", 1000, kMask, nullptr, 0, grids::Domain::NotNegative},
                                  {"波長SW", 1000, "", &kLengthMode},
                                  {"周期 T (sec)", 1000, kMask, nullptr, 0, grids::Domain::NotNegative},
                                  {"波長 L (m)", 1000, kMask, nullptr, 0, grids::Domain::NotNegative},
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

}  // namespace vorenta::Form1
