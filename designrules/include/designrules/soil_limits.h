#pragma once
// What no soil has: the screens refuse it where it is typed and the input
// check of the batch programs refuses it in the calculation input, with the
// same bounds.
namespace designrules {

// Rubble and rockfill are designed with friction angles of 40 to 45
// degrees, and the relations of the friction angle to the N value stop at
// 45: 50 keeps every real soil inside with a margin. Above it the active
// pressure tends to nothing and the wall comes out too light.
inline constexpr double kMaxFrictionAngle = 50.0;

// The heaviest fills (slag, rock) weigh some 25 kN/m3 saturated: 30 keeps
// them inside, while a value in other units (180 for 18) stays out.
inline constexpr double kMaxUnitWeight = 30.0;

// The slurry of a liquefied layer is its water with the soil's grains in
// it: heavier than water (9.8 fresh, 10.1 sea) and as heavy as the soil
// saturated (18 to 21). Its weight in kN/m3 lies from 10 to the heaviest
// soil's; its specific gravity (1.8), which the caption 泥水比重 invites,
// is refused.
inline constexpr double kMinSlurryUnitWeight = 10.0;

// N values counted stop at 50 blows; those converted for a soft rock (50
// blows over a few centimetres) reach some hundreds. 1000 keeps them with
// a margin; a slipped unit or a count of 1e6 is refused.
inline constexpr double kMaxNValue = 1000.0;

// The stiffest rock has a deformation modulus of some 5e7 kN/m2: 1e8 keeps
// every ground a sheet pile is driven into, a slipped exponent stays out.
inline constexpr double kMaxDeformationModulus = 1.0e8;

// The least N of a layer whose subgrade coefficient the calculation works
// out of its N: blows are counted whole and averaged over a layer to
// fractions of one, and 0.1 keeps every value in use (a clay without an N
// takes one from its cohesion). The relations give no coefficient below
// 0.0001, and near it one that holds nothing (1e-9 stopped the calculators
// on a coefficient of 0.0, naming no layer).
inline constexpr double kMinNValue = 0.1;
// The least coefficient (kN/m3) and deformation modulus (kN/m2) typed for
// such a layer: those the relations give at that N (1500 N, E0 = 2800 N).
inline constexpr double kMinSubgradeCoefficient = 1500.0 * kMinNValue;
inline constexpr double kMinDeformationModulus = 2800.0 * kMinNValue;

// The cohesion of a clay at the reference level (kN/m2): soft clays have
// some 10 to 50, stiff ones 100 to 300; 1000 (an unconfined strength of
// 2 MN/m2, a soft rock) keeps every clay a sheet pile is driven into, while
// a value in N/m2 stays out (1e308 was printed as a number of 309 digits).
inline constexpr double kMaxCohesion = 1000.0;

// The cohesion of a clay grows with depth as its effective overburden
// does, by 0.2 to 0.5 of it: 1 to 5 kN/m3 per metre. No clay gains more
// per metre than it weighs under water (at most 20 kN/m3).
inline constexpr double kMaxCohesionIncrease = 20.0;

// The submerged weight the calculation takes (the weight less the water's)
// is at most 20 kN/m3: the heaviest fill less fresh water.
inline constexpr double kMaxSubmergedUnitWeight = 20.0;

}  // namespace designrules
