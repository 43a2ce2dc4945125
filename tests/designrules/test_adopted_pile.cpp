// Adopted toe levels and pile lengths no pile can have, and the words both
// the result dialog and the stability report refuse them in.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "designrules/adopted_pile.h"

namespace {

using designrules::AdoptedValue;
using designrules::AdoptionLimits;

// A completed-state run examining both situations: design seabeds -3 and -5,
// the construction stage's own seabed -2, the calculation range down to
// -16, and a calculated toe of -15.5.
AdoptionLimits completed() {
  // The base for every case below: each variant copies it and changes one field, so a different
  // outcome comes from that field alone.
  AdoptionLimits l;
  // The cases use 1 for the persistent situation, 2 for the variable one and 3 for both.
  l.situations = 3;
  l.design_seabed = {-3.0, -5.0};
  l.construction_seabed = -2.0;
  l.lower_limit = -16.0;
  // Lies above the lower limit of -16, so here the limit alone decides how deep a toe may go: -16
  // passes, -16.5 is refused.
  l.calculated_toe = -15.5;
  return l;
}

// The order shows when several rules are broken: length 0 with toe 2.5 reports the length, and toe
// 2.5 above both seabeds names the persistent one.
TEST(AdoptedPile, ValuesNoPileCanHaveAreRefusedInOrderAndInOneWording) {
  // The tails start right after the part that varies, so each case spells out its own figures:
  // three decimals for adopted values, two for levels.
  const std::string length_tail = "m)が0.0以下になっています. 矢板長は0.0より長くしてください.";
  const std::string above_tail = "と等しいか高くなっています. 施工根入れ深度は設計海底面高より低くしてください.";
  const std::string deep_tail =
      "m)より低くなっています. 土層と最終土層の下限高を施工根入れ深度より深くまで入力するか、"
      "施工根入れ深度を高くしてください.";
  struct Case {
    const char* what;
    AdoptionLimits limits;
    double toe, length;
    // Empty when the pile is accepted; `reason` is then not compared.
    std::optional<AdoptedValue> refused;
    std::string reason;
  };
  // Toe -4.5, refused under both situations because of the -5 seabed, passes here.
  AdoptionLimits persistent_only = completed();
  persistent_only.situations = 1;
  AdoptionLimits variable_only = completed();
  variable_only.situations = 2;
  // Changes the wording only: toe -3 is still refused at the -3 level.
  AdoptionLimits river = completed();
  river.river = true;
  // The stage's seabed at -2 replaces both design seabeds, so -2.5 passes although it is above -3
  // and -5.
  AdoptionLimits construction = completed();
  construction.construction_stage = true;
  AdoptionLimits rounded_below_range = completed();
  // The deeper of range and calculated toe is the bound: -16.5 passes, -16.501 is refused, and the
  // message still quotes -16.00.
  rounded_below_range.calculated_toe = -16.5;  // the length rounded up to its unit
  const Case cases[] = {
      {"no length", completed(), -13, 0, AdoptedValue::kLength, "矢板長の採用値(0.000" + length_tail},
      {"negative length", completed(), -13, -1, AdoptedValue::kLength, "矢板長の採用値(-1.000" + length_tail},
      {"the length before the toe", completed(), 2.5, 0, AdoptedValue::kLength,
       "矢板長の採用値(0.000" + length_tail},
      {"toe at the persistent seabed", completed(), -3, 20, AdoptedValue::kToe,
       "施工根入れ深度の採用値(-3.000m)が設計海底面高[永続状態](-3.00m)" + above_tail},
      {"toe above both", completed(), 2.5, 20, AdoptedValue::kToe,
       "施工根入れ深度の採用値(2.500m)が設計海底面高[永続状態](-3.00m)" + above_tail},
      {"toe between the seabeds", completed(), -4.5, 20, AdoptedValue::kToe,
       "施工根入れ深度の採用値(-4.500m)が設計海底面高[変動状態](-5.00m)" + above_tail},
      {"the variable seabed not examined", persistent_only, -4.5, 20, std::nullopt, ""},
      {"the persistent seabed not examined", variable_only, -3.5, 20, AdoptedValue::kToe,
       "施工根入れ深度の採用値(-3.500m)が設計海底面高[変動状態](-5.00m)" + above_tail},
      {"river", river, -3, 20, AdoptedValue::kToe,
       "施工根入れ深度の採用値(-3.000m)が設計河床面高[永続状態](-3.00m)と等しいか高くなっています. "
       "施工根入れ深度は設計河床面高より低くしてください."},
      {"construction stage, above its seabed", construction, -1.5, 20, AdoptedValue::kToe,
       "施工根入れ深度の採用値(-1.500m)が設計海底面高[施工時](-2.00m)" + above_tail},
      {"construction stage, above the completed state's seabeds only", construction, -2.5, 20, std::nullopt, ""},
      {"below the range", completed(), -16.5, 20, AdoptedValue::kToe,
       "施工根入れ深度の採用値(-16.500m)が最終土層の下限高(-16.00" + deep_tail},
      {"at the lower limit", completed(), -16, 20, std::nullopt, ""},
      {"the calculated toe below the range", rounded_below_range, -16.5, 20, std::nullopt, ""},
      {"deeper than the calculated toe below the range", rounded_below_range, -16.501, 20, AdoptedValue::kToe,
       "施工根入れ深度の採用値(-16.501m)が最終土層の下限高(-16.00" + deep_tail},
      {"sound", completed(), -15.5, 18, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto refusal = designrules::refuse_adopted_pile(c.toe, c.length, c.limits);
    // A mismatch ends the whole test here, so `*c.refused` below is read only when it holds a
    // value.
    ASSERT_EQ(refusal.has_value(), c.refused.has_value());
    if (refusal) {
      EXPECT_EQ(refusal->value, *c.refused);
      EXPECT_EQ(refusal->reason, c.reason);
    }
  }
}

}  // namespace
