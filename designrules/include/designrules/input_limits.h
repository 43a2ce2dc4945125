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

// The embedment of a self-standing wall is at least 3/beta, where the
// embedded part acts as the long beam Chang's solution assumes; an owner's
// rule may ask more, none less. 0 or less stands for 3.
inline constexpr double kMinEmbedmentNumerator = 3.0;

// The retention of a corroded section, in percent of the sound one: above
// 0 (nothing left carries nothing) and at most the whole section.
inline constexpr double kMaxRetentionPercent = 100.0;

// Provisional values, to be settled against their sources in the batch
// declaration's work (names stay):
// The yield stress of the steels of sheet piles and steel pipe sheet piles
// (N/mm2); 0 or less stands for the material's own value.
inline constexpr double kMinYieldStress = 200.0;
inline constexpr double kMaxYieldStress = 600.0;
// Young's modulus of the pile material (kN/mm2): concrete to steel; 0 or
// less stands for the material's own value.
inline constexpr double kMinYoungsModulus = 20.0;
inline constexpr double kMaxYoungsModulus = 250.0;
// A partial factor of the standards lies well inside these.
inline constexpr double kMinPartialFactor = 0.5;
inline constexpr double kMaxPartialFactor = 2.0;
// A subgrade coefficient given directly (kN/m3), up to the stiffest rock.
inline constexpr double kMaxSubgradeCoefficient = 1.0e6;
// The unit to which pile lengths are rounded (m): a tenth, a half or a
// whole metre are in use.
inline constexpr double kMaxLengthRoundingUnit = 1.0;

}  // namespace designrules
