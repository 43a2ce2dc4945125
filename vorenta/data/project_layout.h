#pragma once
// Pieces of the project-file layout shared by the writer, the reader of the
// current layout and the readers of the old layouts. Internal to the data
// library.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "data/design_data.h"
#include "data/project_text.h"

namespace vorenta::project_layout {

// Per-method slots that a layout keeps of a soil or liquefaction layer.
inline constexpr std::initializer_list<int> kFourMethods = {0, 1, 2, 3};
inline constexpr std::initializer_list<int> kFiveMethods = {0, 1, 2, 3, 4};
inline constexpr std::initializer_list<int> kSixMethods = {0, 1, 2, 3, 4, 6};
inline constexpr std::initializer_list<int> kSevenMethods = {0, 1, 2, 3, 4, 6, 7};

// Writes items. A count beyond its table cannot be written as a file that
// reads back, so it stops the save.
struct Writer {
  static constexpr bool kReading = false;
  ProjectTextWriter w;
  void I(Integer& v) { w.I(v); }
  void D(double& v) {
    if (!std::isfinite(v)) throw std::invalid_argument("数値ではない値があります。");
    w.D(v);
  }
  void T(std::string& s, std::size_t width) { w.T(FixedWidthText(s, width)); }
  void Ic(Integer&, long constant) { w.I(constant); }
  void Xc(Integer&, double constant) { w.D(constant); }
  Integer Count(Integer& c, int max, const char* what) {
    if (c < 0 || c > max) throw std::invalid_argument(std::string(what) + "の数が範囲外です。");
    w.I(c);
    return c;
  }
  void L() { w.EndLine(); }
};

// Reads items into the fields the writer wrote them from.
struct Reader {
  static constexpr bool kReading = true;
  ProjectTextReader& in;
  void I(Integer& v) { v = in.Int(); }
  void D(double& v) { v = in.Dbl(); }
  void T(std::string& s, std::size_t width) { s = FixedWidthText(in.Text(), width); }
  void Ic(Integer& v, long) { v = in.Int(); }
  void Xc(Integer& v, double) {
    const double x = in.Dbl();
    if (x < -32768 || x > 32767 || x != std::trunc(x))
      throw ProjectFormatError(in.Line(), "整数であるべき項目が整数ではありません。");
    v = static_cast<Integer>(x);
  }
  Integer Count(Integer& c, int max, const char* what) {
    c = in.Int();
    if (c < 0 || c > max)
      throw ProjectFormatError(in.Line(), std::string(what) + "の数 " + std::to_string(c) + " が範囲外です（0～" +
                                              std::to_string(max) + "）。");
    return c;
  }
  void L() {}
};

// Ten lines of ten catalogue numbers (Id 0..99).
template <class IO>
void Selection(IO& io, PileSelection& s) {
  for (int k = 0; k < 10; ++k) {
    for (int j = 0; j < 10; ++j) io.I(s.Id[10 * k + j]);
    io.L();
  }
}

// The count of a selection is never stored: the non-zero numbers, wherever
// they stand.
inline void Recount(PileSelection& s) {
  Integer n = 0;
  for (int j = 0; j < 100; ++j)
    if (s.Id[j] != 0) ++n;
  s.Count = n;
}

// Eight lines of ten coordinates (points 0..79).
template <class IO>
void Points(IO& io, std::array<double, 81>& v) {
  for (int k = 0; k < 8; ++k) {
    for (int j = 0; j < 10; ++j) io.D(v[10 * k + j]);
    io.L();
  }
}

// Files of the earlier layouts hold the ground points without their count:
// the points in use are those up to the last one that is not (0, 0); a
// point at (0, 0) before it, such as the wall top, counts. The current
// layout saves the count the user entered after its last statement.
inline Integer PointsUpToTheLast(const ArbitraryGroundRecord& a) {
  Integer n = 0;
  for (int i = 0; i < 80; ++i)
    if (std::fabs(a.PointX[i]) >= 0.0001 || std::fabs(a.PointY[i]) >= 0.0001) n = static_cast<Integer>(i + 1);
  return n;
}
inline void SetPointCount(ArbitraryGroundRecord& a) { a.PointCount = PointsUpToTheLast(a); }

// The count a save writes: the points entered, and never fewer than the
// points the file holds anyway (the file's reader takes the larger too).
inline Integer SavedPointCount(const ArbitraryGroundRecord& a) {
  return std::max(a.PointCount, PointsUpToTheLast(a));
}

template <class IO>
void CheckMethod(IO& io, Integer method) {
  if constexpr (IO::kReading) {
    if (method < 0 || method > 7)
      throw ProjectFormatError(io.in.Line(), "土層の K値算定方法 " + std::to_string(method) + " が範囲外です。");
  }
}

// Line a of a soil layer.
template <class IO>
void SoilLine(IO& io, SoilLayer& s) {
  io.D(s.TopElevation), io.D(s.UnitWeight[0]), io.D(s.UnitWeight[1]), io.I(s.SoilType);
  io.D(s.Strength[0]), io.D(s.Strength[1]), io.D(s.Strength[2]), io.I(s.KMethod);
  CheckMethod(io, s.KMethod);
  io.L();
}

template <class IO>
void MethodSlots(IO& io, std::array<double, 9>& v, std::initializer_list<int> slots) {
  for (int m : slots) io.D(v[m]);
  io.L();
}

// Five lines of other forces.
template <class IO>
void Forces(IO& io, std::array<OtherForceRecord, 6>& f) {
  for (int i = 0; i < 5; ++i) {
    io.T(f[i].Name, 20), io.I(f[i].Direction), io.D(f[i].Force), io.D(f[i].Height);
    io.L();
  }
}

// Liquefaction: the switch line, four lines per layer of both sides, the two
// liquefied lateral-resistance lines.
template <class IO>
void Liquefaction(IO& io, DesignData& d, std::initializer_list<int> slots) {
  io.I(d.CompletedStateConditions.ConsiderLiquefaction);
  io.D(d.SoilSideSettings.LiquefactionK[0]), io.D(d.SoilSideSettings.LiquefactionK[1]);
  io.L();
  for (auto* side : {&d.LandLiquefactionLayers, &d.SeaLiquefactionLayers}) {
    for (int i = 0; i < 15; ++i) {
      LiquefactionLayer& q = (*side)[i];
      io.I(q.Liquefies), io.D(q.SlurryUnitWeight);
      io.L();
      MethodSlots(io, q.CoefficientByMethod, slots);
      MethodSlots(io, q.NValueByMethod, slots);
      io.D(q.DeformationModulus);
      io.L();
    }
  }
  for (int side = 0; side < 2; ++side) {
    LiquefiedResistanceSetting& r = d.LiquefiedLateralResistance[side];
    for (int k = 0; k < 3; ++k) io.D(r.Value[k]);
    for (int k = 0; k < 3; ++k) io.D(r.NBasis[k]);
    io.L();
  }
}

// A count line and that many rows of an arbitrary earth-pressure table.
template <class IO>
void PressureTable(IO& io, ArbitraryPressureTable& t) {
  const int n = io.Count(t.Count, 16, "任意土圧の入力行");
  io.L();
  for (int r = 0; r < n; ++r) {
    io.D(t.Level[r][0]), io.D(t.Level[r][1]), io.D(t.Strength[r][0]), io.D(t.Strength[r][1]);
    io.L();
  }
}

// A count line and one line per depth.
template <class IO>
void Depths(IO& io, DepthList& list) {
  const int n = io.Count(list.Count, 101, "曲げモーメント出力深度");
  io.L();
  for (int r = 0; r < n; ++r) {
    io.D(list.Depth[r]);
    io.L();
  }
}

template <class IO>
void ExchangeBody(IO& io, DesignData& d, Integer& cal_mode);

}  // namespace vorenta::project_layout
