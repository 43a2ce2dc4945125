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

// The submerged weight the calculation takes (the weight less the water's)
// is at most 20 kN/m3: the heaviest fill less fresh water.
inline constexpr double kMaxSubmergedUnitWeight = 20.0;

}  // namespace designrules
