// The design values and the seismic coefficients of the variable state's
// design-value document, written for a small hand-made case and compared
// byte for byte with the file worked out by hand from the line formats
// (expected/variable_design_values.pdt, kept as UTF-8).
//
// The case: factors all different, so no factor can stand in for another;
// a land side of sand over clay with one surcharge whose top and bottom
// values differ; a sea side whose print rows start at row 1 (row 0 holds
// values that must not show) with a c-phi soil over solidified soil; a land
// seismic record of the two-term formula with a layer above the residual
// water level, the water layer taking the air value at its top, and a clay
// layer from DL down that the DL rule 4 interpolates; a sea record of the
// surcharge formula whose clay layer gets dashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "daskev/earth_pressure_document.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
constexpr double kDeg = 3.141592653589793 / 180;

struct Case {
  englib::CalInput in;
  std::unique_ptr<grulen::CaseTables> t = std::make_unique<grulen::CaseTables>();
  std::unique_ptr<grulen::PassTables> p = std::make_unique<grulen::PassTables>();
  std::unique_ptr<grulen::LiquefactionAreas> areas = std::make_unique<grulen::LiquefactionAreas>();
  std::unique_ptr<grulen::ApparentSeismicRecord> land = std::make_unique<grulen::ApparentSeismicRecord>();
  std::unique_ptr<grulen::ApparentSeismicRecord> sea = std::make_unique<grulen::ApparentSeismicRecord>();
  grulen::PartialFactorSet set;
  std::unique_ptr<grulen::PartialFactorPrintBody> body = std::make_unique<grulen::PartialFactorPrintBody>();
  daskev::EarthPressurePass pass() const { return {in, 1, 1, -8.0, *t, *p, *areas, *land, *sea, set, *body}; }
};

void layer(grulen::PartialFactorPrintRecord& r, int i, double top, double bottom, int type,
           std::array<double, 3> weights) {
  const auto k = static_cast<std::size_t>(i);
  r.levels[k] = {top, bottom};
  r.soil_type[k] = type;
  r.unit_weight_input[k] = weights;
  r.unit_weight_factored[k] = weights;  // the unit-weight factor is 1.00
}

void seismic_layer(grulen::ApparentSeismicRecord& a, int i, double top, double bottom, int type, double saturated,
                   double unit, std::array<double, 2> coefficient, std::array<double, 2> degrees) {
  const auto k = static_cast<std::size_t>(i);
  a.layer_level[k] = {top, bottom};
  a.thickness[k] = top - bottom;
  a.soil_type[k] = type;
  a.saturated_unit_weight[k] = saturated;
  a.unit_weight[k] = unit;
  a.coefficient[k] = {coefficient[0], coefficient[1]};
  a.angle[k] = {degrees[0] * kDeg, degrees[1] * kDeg};
}

// The first line in which two texts differ, readable in a failure message.
std::string first_difference(const std::string& got, const std::string& want) {
  std::size_t a = 0, b = 0;
  for (int line = 1;; ++line) {
    const std::size_t ea = got.find('\n', a), eb = want.find('\n', b);
    const std::string la = got.substr(a, ea == std::string::npos ? std::string::npos : ea - a);
    const std::string lb = want.substr(b, eb == std::string::npos ? std::string::npos : eb - b);
    if (la != lb || (ea == std::string::npos) != (eb == std::string::npos))
      return "line " + std::to_string(line) + ": written \"" + la + "\", expected \"" + lb + "\"";
    if (ea == std::string::npos) return "the line ends differ";
    a = ea + 1;
    b = eb + 1;
  }
}

Case variable_state_case() {
  Case c;
  c.in.swdat.ground_shape = 1;  // straight ground: one surcharge line
  c.set.tan_phi_factor = 0.8;
  c.set.cohesion_factor = 0.75;
  c.set.unit_weight_factor = 1.0;
  c.set.wall_friction_factor = {1.0, 1.1};
  c.set.surcharge_factor = {1.2, 1.25};
  c.set.residual_water_factor = 1.1;
  c.set.seismic_factor = 1.2;
  c.set.factored = 1;

  auto& land = c.body->land;
  land.layer_count = 2;
  land.wall_friction_input = 15.0;
  land.wall_friction_factored = 16.5;
  layer(land, 0, 3.0, -2.0, 0, {18.0, 10.0, 20.0});
  land.friction_angle_input[0] = 30.0;
  land.tan_phi_factored[0] = 0.4619;
  land.friction_angle_factored[0] = 24.8;
  layer(land, 1, -2.0, -12.0, 1, {16.0, 6.0, 16.0});
  land.cohesion_input[1] = {20.0, 35.0};
  land.cohesion_factored[1] = {15.0, 26.25};
  land.surcharge_count = 1;
  land.surcharge_unfactored[0] = {8.0, 10.0};
  land.surcharge_factored[0] = {10.0, 12.5};

  auto& sea = c.body->sea;
  sea.first_layer_row = 1;
  sea.layer_count = 3;
  sea.wall_friction_input = -15.0;
  sea.wall_friction_factored = -16.5;
  layer(sea, 0, 99.0, 98.0, 0, {99.0, 99.0, 99.0});
  layer(sea, 1, -8.0, -14.0, 2, {17.0, 7.0, 17.0});
  sea.friction_angle_input[1] = 25.0;  // a c-phi soil shows its cohesion only
  sea.cohesion_input[1] = {10.0, 10.0};
  sea.cohesion_factored[1] = {7.5, 7.5};
  layer(sea, 2, -14.0, -20.0, 3, {19.0, 9.0, 19.0});
  sea.friction_angle_input[2] = 35.0;
  sea.tan_phi_factored[2] = 0.5602;
  sea.friction_angle_factored[2] = 29.3;

  c.body->common = {1.20, 1.32, 0.15, 0.18};  // RWLk, RWLd, khk, khd

  auto& a = *c.land;
  a.layer_count = 3;
  a.ground_layer = 0;
  a.water_layer = 1;
  a.water_mode = 2;
  a.dl_rule = 4;
  a.digits = 3;
  a.air_coefficient = 0.15;
  a.formula = 3;
  a.dl = -8.0;
  a.water_unit_weight = 10.1;
  seismic_layer(a, 0, 3.0, 1.2, 0, 20.0, 18.0, {0.15, 0.15}, {8.5, 8.5});
  seismic_layer(a, 1, 1.2, -8.0, 0, 20.0, 10.0, {0.15, 0.236}, {8.5, 13.28});
  seismic_layer(a, 2, -8.0, -14.0, 1, 16.0, 6.0, {0.2, 0.25}, {12.0, 14.0});
  a.wet_weight_sum = {32.4, 32.4, 132.4};
  a.saturated_weight_sum = {36.0, 184.0, 280.0};
  a.submerged_weight_sum = {18.0, 92.0, 128.0};
  for (auto& s : a.surcharge) s = {10.0, 10.0};
  a.thickness_at_dl[2] = 6.0;
  a.saturated_weight_sum_at_dl[2] = 160.0;
  a.submerged_weight_sum_at_dl[2] = 96.0;
  a.dl_coefficient[2] = {0.177, 0.2};
  a.dl_angle[2] = {10.04 * kDeg, 11.0 * kDeg};

  auto& b = *c.sea;
  b.side = 1;
  b.layer_count = 2;
  b.water_mode = 1;
  b.dl_rule = 4;
  b.digits = 2;
  b.air_coefficient = 0.15;
  b.formula = 2;
  b.dl = -8.0;
  b.water_unit_weight = 10.1;
  seismic_layer(b, 0, -8.0, -14.0, 0, 20.0, 10.0, {0.30, 0.28}, {16.7, 15.6});
  b.effective_overburden[0] = {0.0, 60.0};
  b.depth_below_water[0] = {9.2, 15.2};
  seismic_layer(b, 1, -14.0, -20.0, 1, 16.0, 6.0, {0.35, 0.40}, {19.0, 21.0});
  b.effective_overburden[1] = {60.0, 96.0};
  b.depth_below_water[1] = {15.2, 21.2};
  for (auto& s : b.surcharge) s = {5.0, 5.0};
  return c;
}

TEST(DesignValuePages, VariableStateMatchesTheFileWorkedOutByHand) {
  const std::string expected =
      platform::utf8_to_cp932(vkstest::read_bytes(fs::path(VKS_SOURCE_DIR) / "tests/daskev/expected/variable_design_values.pdt"));
  ASSERT_FALSE(expected.empty());
  const Case c = variable_state_case();
  vkstest::ScratchDir dir;
  daskev::ReportFile f = daskev::open_report_file("JD212DAT.PDT");
  // The order of the design-value document of the variable state.
  daskev::write_design_value_blocks(f, c.pass());
  daskev::write_active_layer_seismic_coefficients(f, c.pass());
  daskev::write_passive_layer_seismic_coefficients(f, c.pass());
  f.close();
  const std::string written = vkstest::read_bytes("JD212DAT.PDT");
  EXPECT_TRUE(written == expected) << first_difference(platform::cp932_to_utf8(written),
                                                       platform::cp932_to_utf8(expected));
}

}  // namespace
