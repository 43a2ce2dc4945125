#pragma once
// What no wall has, beyond the soils (soil_limits.h): the screens refuse it
// where it is typed and the input check of the batch programs refuses it in
// the calculation input, with the same bounds. Each bound keeps every wall
// that exists inside with a margin and a slipped unit or point outside; a
// test holds the batch declaration to these values.
namespace designrules {

// Goda's modification factors of the wave pressure: 1.0 for an upright
// wall; a wall covered with wave-dissipating blocks takes lambda1 down to
// 0.8 and lambda2 down to 0. No wall takes more pressure than the upright
// one, and none less than the covered one.
inline constexpr double kMinGodaLambda1 = 0.8;
inline constexpr double kMaxGodaLambda1 = 1.0;
inline constexpr double kMinGodaLambda2 = 0.0;
inline constexpr double kMaxGodaLambda2 = 1.0;

// The embedment of a self-standing wall below the virtual seabed is m/beta
// (or reaches sum(beta l) = m in layered ground), where the embedded part
// acts as the long beam Chang's solution assumes. The standards ask m = 3;
// lighter or temporary walls are designed with 2.5, the least numerator in
// use; an owner's rule may ask more. 0 or less stands for 3. A numerator
// far beyond lets no ground hold the pile (1e6 found no embedment at all):
// 10 keeps every rule in use, a slipped digit (30 for 3.0) stays out.
inline constexpr double kMinEmbedmentNumerator = 2.5;
inline constexpr double kMaxEmbedmentNumerator = 10.0;

// A surcharge on the ground behind or in front of the wall (kN/m2): 10 to
// 30 on port and river walls, 50 to 100 under heavy cargo and cranes.
// 500 keeps them with a margin; past it the ground took a load no earth
// pressure balances (1e6 found no virtual seabed).
inline constexpr double kMaxSurcharge = 500.0;

// Another horizontal force on the wall (kN/m, either direction): bollard
// pulls and fender reactions spread over the wall come to some hundreds of
// kN a metre. 3000 keeps the largest with a margin.
inline constexpr double kMaxOtherForce = 3000.0;

// The allowable displacement of the pile head or at the virtual seabed
// (cm): the standards and owners allow some 5 to 30 cm. 100 cm keeps them
// with a margin and refuses a value in mm of 10 cm or more; the trial page
// prints the allowance in 9 places, which hold it.
inline constexpr double kMaxAllowableDisplacement = 100.0;

// Corrosion of steel piles: the standards give rates of 0.02 to 0.3 mm a
// year (1.0 keeps them with a margin and refuses 0.3 typed as 3), design
// lives of 50 years, of 100 at most (150), and allowances of some mm a
// side (20 mm is more than most sheet piles are thick). The cathodic
// protection lasts no longer than the life it protects.
inline constexpr double kMaxCorrosionRate = 1.0;
inline constexpr double kMaxServiceLife = 150.0;
inline constexpr double kMaxCorrosionAllowance = 20.0;

// The factors the port standard multiplies the regional seismic coefficient
// by: the ground-type factor (0.8, 1.0, 1.2) and the importance factor
// (0.8 to 1.5). 0.5 and 2.0 keep them with a margin.
inline constexpr double kMinSeismicFactor = 0.5;
inline constexpr double kMaxSeismicFactor = 2.0;

// The retention of a corroded section, in percent of the sound one: above
// 0 (nothing left carries nothing) and at most the whole section.
inline constexpr double kMaxRetentionPercent = 100.0;

// The yield stress of the steels of sheet piles (N/mm2), read for the steel
// kinds only (a PC pile takes its capacities from its table): steel pipe
// sheet piles yield at 235 (SKK400) and 315 (SKK490), sheet piles at 295
// (SY295), 390 (SY390) and 430 (SYW430), high-strength pipe at about 450.
// 200 and 600 keep them with a margin; a value in kgf/cm2 (2400) or kN/mm2
// (0.3) is refused. 0 or less stands for the grade's own value.
inline constexpr double kMinYieldStress = 200.0;
inline constexpr double kMaxYieldStress = 600.0;

// Young's modulus of the pile material (kN/mm2); 0 or less stands for the
// material's own (200 steel, 35 concrete). Steel is taken at 200 (206 from
// the older 2.1e6 kgf/cm2); the concrete of PC sheet piles at 33 to 40.
// A steel pile with a concrete modulus, or the reverse, is refused.
inline constexpr double kMinSteelYoungsModulus = 180.0;
inline constexpr double kMaxSteelYoungsModulus = 230.0;
inline constexpr double kMinConcreteYoungsModulus = 20.0;
inline constexpr double kMaxConcreteYoungsModulus = 50.0;
// The material's own modulus, which 0 or less stands for.
inline constexpr double kSteelYoungsModulus = 200.0;
inline constexpr double kConcreteYoungsModulus = 35.0;
// The modulus a pile of the material chosen takes from one held before:
// the other material's own modulus (the template's, or that of a form
// chosen before) goes with the form left and the new material's own comes
// in; any other number stays, for the bounds to judge.
inline constexpr double young_modulus_for_material(double held, bool steel) {
  const double other = steel ? kConcreteYoungsModulus : kSteelYoungsModulus;
  if (held != other) return held;
  return steel ? kSteelYoungsModulus : kConcreteYoungsModulus;
}
// Any pile material, where the pile kind is not at hand.
inline constexpr double kMinYoungsModulus = kMinConcreteYoungsModulus;
inline constexpr double kMaxYoungsModulus = kMaxSteelYoungsModulus;

// The partial factors of the standards for these walls lie from about 0.6
// (strengths of the soil) to 1.2 (surcharge) and 1.12 (structural
// analysis), most of them 1.0. 0.5 and 2.0 keep them with a margin; a
// slipped point (0.112 or 11.2 for 1.12) is refused.
inline constexpr double kMinPartialFactor = 0.5;
inline constexpr double kMaxPartialFactor = 2.0;

// A subgrade coefficient given directly (kN/m3). The relations from N give
// 2000 N (100000 at N 50) and reach some 600000 at the N of 300 a soft
// rock is converted to: 1e6 keeps the stiffest ground a sheet pile is
// driven into, while a value in N/m3 or a slip of three places is refused.
inline constexpr double kMaxSubgradeCoefficient = 1.0e6;

// The road-bridge method of the subgrade coefficient: alpha is 1 or 2 for
// E0 from N, 4 or 8 for E0 from tests in the borehole or the laboratory
// (the persistent and the variable situation); 0 stands for the method's
// own. The converted loading width of a sheet-pile wall is taken at 10 m,
// that of a single pile of a pipe wall at a metre or more. Below the
// lower ends the coefficient grows past any ground's.
inline constexpr double kMinRoadBridgeAlpha = 0.5;
inline constexpr double kMaxRoadBridgeAlpha = 10.0;
inline constexpr double kMinLoadingWidth = 1.0;
inline constexpr double kMaxLoadingWidth = 30.0;

// The least wave height of the construction stage (m): the significant
// height H1/3, and a maximum height Hmax or HD typed. Waves of some tens of
// centimetres inside a harbour to some metres outside it are examined; 0.1
// keeps the calmest with a margin. Near 0 the formulas have no wave
// (Hmax = 1.8 H1/3 rounded to 2 decimals is 0 below 0.003 m).
inline constexpr double kMinWaveHeight = 0.1;

// The joint efficiencies of a sheet-pile wall: the share of the whole
// section's second moment and section modulus that a wall of U-type piles
// carries through its joints. The standards take 0.45 for I and 0.6 for Z
// where the heads are not coupled, 0.8 and 1.0 under a coping, and 1.0
// where the joints pass the whole section. 0.3 keeps the least with a
// margin; near 0 the wall has no stiffness and Chang's beta no number
// (1e-9 stopped the embedment calculator and the stability report).
inline constexpr double kMinJointEfficiency = 0.3;
inline constexpr double kMaxJointEfficiency = 1.0;
// The embedment calculator takes an efficiency within this much of 1.0 as
// 1.0, the whole section (and prints none of the reduced sections). A file
// written by an older version, or edited by hand, may hold 1.0005 for a
// whole section: the input check takes what the calculator takes as 1.0,
// values below 1.0 + this. The screens show two decimals and keep 1.00 as
// their largest.
inline constexpr double kJointEfficiencyTolerance = 0.001;

// The unit to which pile lengths are rounded up (m): a tenth, a half or a
// whole metre are in use (the template and the sample hold a half); 0
// leaves the length as worked out. The box shows one decimal, so a tenth
// is the least it can hold. A unit of 100 gave a 100 m pile, one of 1e308
// a pile of no length.
inline constexpr double kMinLengthRoundingUnit = 0.1;
inline constexpr double kMaxLengthRoundingUnit = 2.0;

// The unit weight of water (kN/m3): 9.8 fresh to about 10.1 sea; 1.03 is
// the weight in tf/m3. 0 stands for none given: the calculators then ask
// whether to go on without water pressure.
inline constexpr double kMinWaterUnitWeight = 9.0;
inline constexpr double kMaxWaterUnitWeight = 11.0;

// Angles that stand upright at 90 degrees: the wall's inclination, the
// slopes of the ground behind and in front of the wall (past 90 degrees the
// wedge formulas turn the pressure round) and the collapse angle of a clay
// (at 90 the plane stands vertical). Each lies strictly inside 90.
inline constexpr double kUprightAngle = 90.0;

// Kc of pa = Kc (sum gamma h + w): a clay presses at most with its
// overburden.
inline constexpr double kMaxConsolidationCoefficient = 1.0;

// A seismic coefficient (the design one, the regional one, the apparent
// one) of 1 is a horizontal acceleration of g: every one lies below it.
inline constexpr double kSeismicCoefficientBelow = 1.0;

// The earth-pressure coefficient of a liquefied layer, which presses as a
// heavy fluid: at most as a fluid does.
inline constexpr double kMaxLiquefiedK = 1.0;

// The cathodic protection takes away at most all of the corrosion (%).
inline constexpr double kMaxProtectionRate = 100.0;

// The significant digits of a corroded section: 0 keeps every digit, and a
// double holds no more than 15.
inline constexpr int kMaxSignificantDigits = 15;

// The pitch of the pile's division in the non-linear transfer matrix (m):
// 0.01 is the finest the screen shows, and solves the longest embedment in
// seconds.
inline constexpr double kMinPileDivisionPitch = 0.01;

// The highest level the calculation describes (m): the top of the
// earth-pressure calculation's surface row. The coping, the forces on the
// wall, the first land layer and the tide levels the construction stage
// examines lie at or below it; a wall on any datum stands far below it.
inline constexpr double kHighestLevel = 999.99;

// The longest swell that reaches a coast (T about 30 s) is g T^2 / 2 pi =
// 1405 m long in deep water; shoaling only shortens it. 2000 m keeps it
// with a margin.
inline constexpr double kMaxWaveLength = 2000.0;

}  // namespace designrules
