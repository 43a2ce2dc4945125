#include "schematic/schematic_build.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/qt/runtime.h"

namespace vorenta {

namespace {

using platform::qt::format_mask;

std::string N1(double v) { return format_mask(v, "###0.0"); }
std::string N2(double v) { return format_mask(v, "###0.00"); }
std::string N3(double v) { return format_mask(v, "###0.000"); }
const std::string kSpace7(7, ' ');

// Slopes are entered in degrees; the sketch works with the same value of π
// as the rest of the front end's geometry.
double tan_deg(double a) { return std::tan(a * 3.14159265358979 / 180.0); }

bool is_layer(const SoilLayer& l) { return l.UnitWeight[0] > 0 || l.UnitWeight[1] > 0; }

class Sketch {
 public:
  explicit Sketch(SchematicLists& lists) : lists_(lists) {}

  void line(double x1, double y1, double x2, double y2, Integer color, Integer style) {
    lists_.add_Mse(SchematicSegment{x1, y1, x2, y2, color, style});
  }
  void text(Integer kind, double y, Integer color, const std::string& text) {
    SchematicLabel l;
    l.Kind = kind;
    l.Y = y;
    l.Color = color;
    l.Text = text;
    lists_.add_Mmo(l);
  }
  // The closed-top outline of a load standing h high on the line from
  // (xs, ys) to (xe, ye).
  void load_outline(double xs, double ys, double xe, double ye, double h) {
    line(xs, ys + h, xe, ye + h, kWhite, kDottedLine);
    line(xs, ys, xs, ys + h, kWhite, kDottedLine);
    line(xe, ye, xe, ye + h, kWhite, kDottedLine);
  }

 private:
  SchematicLists& lists_;
};

}  // namespace

SchematicCases available_cases(const DesignData& d) {
  SchematicCases c;
  const bool completed = d.DesignConditions.CheckCompleted != 0;
  c.Permanent = completed && d.CompletedStateConditions.CheckPermanent != 0;
  c.Variable = completed && d.CompletedStateConditions.CheckVariable != 0;
  c.Construction = d.DesignConditions.CheckConstruction != 0;
  return c;
}

SchematicWaterWeights SchematicWaterWeights::FromGlobals() {
  return {Module1::CalMode, Module1::BuoyancyPort, Module1::BuoyancyPortClay, Module1::BuoyancyRiver,
          Module1::BuoyancyRiverClay};
}

double residual_water_level(const HeightConditionsGroup& h) {
  const double T1 = h.TideLevel[1], T2 = h.TideLevel[2];
  switch (h.ResidualLevelRule) {
    case 0: return (T1 - T2) * 2.0 / 3.0 + T2;
    case 1: return (T1 - T2) + T2;
    case 2: return h.TideLevel[4];
    default: return T2;
  }
}

double submerged_unit_weight(const SoilLayer& layer, const SchematicWaterWeights& water) {
  const bool clay = layer.SoilType == 1;
  if (water.CalMode == 0) return layer.UnitWeight[1] - (clay ? water.PortClay : water.Port);
  return layer.UnitWeight[0] - (clay ? water.RiverClay : water.River);
}

void add_Mjosai(const ArbitraryGroundRecord& ground, double x1, double y1, double x2, double y2, int s,
                SchematicLists& lists) {
  if (x1 == x2) return;
  Sketch k(lists);
  auto y_at = [&](double x) { return y1 + (y2 - y1) / (x2 - x1) * (x - x1); };
  for (std::size_t r = 0; r < kSurchargeRanges; ++r) {
    const double Xa = ground.SurchargeXmin[r], Xb = ground.SurchargeXmax[r];
    const double w = s == 0 ? ground.SurchargePermanent[r] : ground.SurchargeVariable[r];
    if (!(w > 0)) continue;
    double xs, ys, xe, ye;
    if (x1 <= Xa && Xa < x2) {
      xs = Xa, ys = y_at(Xa);
      if (x2 > Xb)
        xe = Xb, ye = y_at(Xb);
      else
        xe = x2, ye = y2;
    } else if (x1 < Xb && Xb <= x2) {
      xs = x1, ys = y1, xe = Xb, ye = y_at(Xb);
    } else if (Xa < std::min(x1, x2) && std::max(x1, x2) < Xb) {
      // The whole segment lies inside the range, whichever way it runs.
      xs = x1, ys = y1, xe = x2, ye = y2;
    } else {
      continue;
    }
    // The outline stands as many metres high as the load has kN/m².
    k.load_outline(xs, ys, xe, ye, w);
  }
}

void build_sketch(const DesignData& d, int s, const SchematicWaterWeights& water, SchematicLists& lists) {
  lists.clear();
  if (s < 0 || s > 2) return;
  Sketch k(lists);
  const HeightConditionsGroup& h = d.HeightConditions;
  const GroundSurfaceGroup& g = d.GroundSurface;
  const auto& T = h.TideLevel;
  const double O = d.LandSoilLayers[0].TopElevation;
  const double B = h.LastLayerBottom;
  const double R = h.SuperstructureTop - B;
  const double C = h.ConstructionSeabed;
  const bool construction = s == kCaseConstruction;
  const double D = construction ? C : h.DesignSeabed[static_cast<std::size_t>(s)];

  if (!construction) {
    // Land surface.
    if (d.CompletedStateConditions.GroundShape == 1) {
      k.line(0, O, kRightEdge, O, kGreen, kDottedLine);
      k.text(kLandLevelLabel, O, kGreen, kSpace7 + N2(O));
      const ArbitraryGroundRecord& a = g.Arbitrary;
      double cx = 0, cy = O;
      for (std::size_t i = 0; i < kMaxGroundPoints; ++i) {
        const double px = a.PointX[i], py = a.PointY[i];
        if (px == 0 && py == 0) break;
        k.line(cx, cy, px, py, kGreen, kSolidLine);
        add_Mjosai(a, cx, cy, px, py, s, lists);
        cx = px, cy = py;
      }
    } else if (d.CompletedStateConditions.GroundShape == 0) {
      const double E = O + R * tan_deg(g.LandSlopeAngle);
      k.line(0, O, R, E, kGreen, kSolidLine);
      k.text(kLandLevelLabel, O, kGreen, kSpace7 + N2(O));
      const double q = g.LandSurcharge[static_cast<std::size_t>(s)];
      if (q > 0) k.load_outline(0, O, R, E, 0.1 * q);
    }

    // Sea side and the residual water level.
    const double RW = residual_water_level(h);
    k.line(kLeftEdge, T[1], 0, T[1], kCyan, kDottedLine);
    k.text(kSeaLevelLabel, T[1], kYellow, "H.W.L. " + N2(T[1]));
    k.line(kLeftEdge, T[2], 0, T[2], kCyan, kDottedLine);
    k.text(kSeaLevelLabel, T[2], kYellow, "L.W.L. " + N2(T[2]));
    k.line(kRightEdge, RW, 0, RW, kCyan, kDottedLine);
    k.text(kLandLevelLabel, RW, kYellow, "R.W.L. " + N2(RW));
    const double F = D - R * tan_deg(g.SeaSlopeAngle);
    k.line(0, D, -R, F, kGreen, kSolidLine);
    k.text(kSeaLevelLabel, D, kYellow, "D.L. " + N2(D));
    const double q = g.SeaSurcharge[static_cast<std::size_t>(s)];
    if (q > 0) k.load_outline(0, D, -R, F, 0.1 * q);
  } else {
    const auto& cn = d.ConstructionStageConditions;
    k.line(kLeftEdge, C, kRightEdge, C, kGreen, kSolidLine);
    k.text(kSeaLevelLabel, C, kYellow, "D.L. " + N2(C));
    const double reach = cn.StillWaterPressure == 1 ? 0.0 : kRightEdge;
    for (std::size_t t = 0; t < 4; ++t) {
      if (cn.DrawTide[t] != 1) continue;
      k.line(kLeftEdge, T[t], reach, T[t], kCyan, kDottedLine);
      static const char* const names[] = {"H.H.W.L. ", "H.W.L. ", "L.W.L. "};
      const std::string name = t < 3 ? std::string(names[t]) : platform::qt::fixed_text(h.ArbitraryTideName, 10);
      k.text(kSeaLevelLabel, T[t], kYellow, name + N2(T[t]));
    }
  }

  // Bottom of the last layer.
  k.line(kLeftEdge, B, kRightEdge, B, kRed, kSolidLine);
  k.text(kSeaLevelLabel, B, kGreen, N2(B));
  k.text(kLandLevelLabel, B, kGreen, kSpace7 + N2(B));

  // Soil layers of one side. A layer reaches down to the top of the next
  // layer of its table, the last one to the bottom of the last layer.
  auto layers = [&](const std::array<SoilLayer, 16>& table, bool land) {
    const double limit = land ? C : D;  // a layer ending at or above it is not drawn
    const bool skip_above_limit = !land || construction;
    bool first = true;
    for (std::size_t i = 0; i < table.size(); ++i) {
      const SoilLayer& l = table[i];
      if (!is_layer(l)) continue;
      double bottom = B;
      for (std::size_t j = i + 1; j < table.size(); ++j)
        if (is_layer(table[j])) {
          bottom = table[j].TopElevation;
          break;
        }
      if (skip_above_limit && bottom >= limit) continue;
      const double top = l.TopElevation;
      if (!first) {
        if (land) {
          k.line(0, top, kRightEdge, top, kRed, kDottedLine);
          k.text(kLandLevelLabel, top, kGreen, kSpace7 + N2(top));
        } else {
          k.line(0, top, kLeftEdge, top, kRed, kDottedLine);
          k.text(kSeaLevelLabel, top, kGreen, N2(top));
        }
      }
      const double u = first && skip_above_limit ? limit : top;
      first = false;
      const double Y = (u + bottom) / 2;
      const Integer sign = land ? 1 : -1;
      std::vector<std::string> lines{"γ =" + N3(l.UnitWeight[0]), "γ'=" + N3(submerged_unit_weight(l, water))};
      const std::string phi = "Φ =" + N1(l.Strength[0]);
      const std::string cz = "Ｃ =" + N3(l.Strength[2]) + "Ｚ";
      const std::string c0 = "   +" + N3(l.Strength[1]);
      if (l.SoilType == 0 || (land && l.SoilType == 3)) {
        lines.push_back(phi);
      } else if (!land || l.SoilType == 1) {
        lines.push_back(cz);
        lines.push_back(c0);
      } else {
        lines.push_back(phi);
        lines.push_back(cz);
        lines.push_back(c0);
      }
      for (std::size_t n = 0; n < lines.size(); ++n)
        k.text(static_cast<Integer>(sign * static_cast<int>(n + 1)), Y, kMagenta, lines[n]);
    }
  };
  layers(d.LandSoilLayers, true);
  layers(d.SeaSoilLayers, false);

  // The wall: from the superstructure top (the pile top in the construction
  // stage) to the bottom of the last layer.
  const double A = construction ? h.PileTop : h.SuperstructureTop;
  k.line(0, A, 0, B, kWhite, kSolidLine);
  k.text(kWallTopLabel, A, kWhite, N2(A));
}

}  // namespace vorenta
