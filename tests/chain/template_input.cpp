#include "template_input.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/calc_input_writer.h"
#include "data/project_file.h"
#include "designrules/input_limits.h"
#include "tables/partial_factor_file.h"

namespace chaintest {

namespace {

// What the main window's switch to river mode fixes in the design: the
// design standard, the corroded section of the displacement, the in-water
// moment, the corroded-section check and its source, the seismic input
// rule, and the apparent seismic coefficient of Arai and Yokoi, which only
// port mode offers: the switch leaves the direct input chosen, and the
// engineer types k' (here twice k, as under water with gamma' about half of
// gamma_sat).
void switch_to_river_mode(vorenta::DesignData& d) {
  d.DesignConditions.DesignStandard = 0;
  d.DesignConditions.CorrodedSectionForDisplacement = 1;
  d.DesignConditions.InWaterStressMoment = 1;
  d.CorrosionConditions.CorrodedCheck = 0;
  d.CorrosionConditions.CorrodedSectionSource = 1;
  auto& cs = d.CompletedStateConditions;
  cs.SeismicInputRule = 0;
  if (cs.ApparentSeismicRule == 3) {
    cs.ApparentSeismicRule = 0;
    cs.ApparentSeismicCoefficient = 2 * cs.SeismicCoefficient;
  }
}

}  // namespace

void write_template_input(const TemplateChoice& c) {
  using namespace vorenta;
  const std::filesystem::path shipped = std::filesystem::path(VKS_SOURCE_DIR) / "shipped";
  ProjectImage p;
  const ProjectReadResult r = Form1::ReadProjectImage(shipped / "新規.qm3", p);
  ASSERT_TRUE(r) << r.message;
  DesignData model = p.Design;
  const tables::ReadResult f = basGamma::ReadPartialFactorFile(shipped / "新規.qmg", model);
  ASSERT_EQ(f.status, tables::ReadStatus::Read) << f.message;
  model.DesignConditions.CheckCompleted = c.completed ? 1 : 0;
  model.DesignConditions.CheckConstruction = c.construction ? 1 : 0;
  if (c.pile_type >= 0) {
    // As the pile form's option does on the screen: the template's steel
    // modulus gives way to the concrete's for a PC form.
    auto& sp = model.SheetPileConditions;
    sp.PileType = static_cast<Integer>(c.pile_type);
    const bool pc = c.pile_type >= 4 && c.pile_type <= 6;
    sp.YoungModulus = designrules::young_modulus_for_material(sp.YoungModulus, !pc);
  }
  if (c.mode == 1) switch_to_river_mode(model);
  if (c.construction && c.examine_hwl) {
    auto& cs = model.ConstructionStageConditions;
    cs.CheckTide[1] = 1;
    cs.HbInput = 1;
    cs.Hb = {-8, -8, -8, -8};
    auto& wave = model.GodaWaves[1];
    wave.H13 = 2.0;
    wave.Hmax = 3.6;
    wave.Period = 8.0;
  }
  CalcInputContext ctx;
  ctx.CalMode = static_cast<Integer>(c.mode);
  ctx.BuoyancyPort = ctx.BuoyancyPortClay = 10.1;  // the shipped water unit weights
  ctx.BuoyancyRiver = ctx.BuoyancyRiverClay = 9.8;
  ctx.RoundingMode = p.RoundingMode;
  ctx.ProjectTitle = p.ProjectTitle;
  const CalcInputResult w = Module2::WriteCalcInputFile("CAL_FILE.DAT", model, ctx);
  ASSERT_TRUE(w) << w.detail;
}

}  // namespace chaintest
