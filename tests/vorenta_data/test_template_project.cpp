// The shipped template of a new project: it reads as a current project and
// the calculation input written from it is read by the batch programs'
// reader without complaint.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/calc_input_writer.h"
#include "data/project_file.h"
#include "englib/calinput.h"
#include "test_support.h"

namespace {

using namespace vorenta;

TEST(TemplateProject, ReadsAndFeedsTheCalculation) {
  ProjectImage p;
  const ProjectReadResult r =
      Form1::ReadProjectImage(std::filesystem::path(VKS_SOURCE_DIR) / "shipped" / "新規.qm3", p);
  ASSERT_TRUE(r) << r.message;
  EXPECT_TRUE(r.notices.empty());
  EXPECT_EQ(p.ProjectFileVersion, 11);
  const DesignData& d = p.Design;
  // A self-standing steel sheet-pile wall in sand, completed state examined.
  EXPECT_EQ(p.CalMode, 0);
  EXPECT_EQ(d.SheetPileConditions.PileType, 0);
  EXPECT_EQ(d.DesignConditions.CheckCompleted, 1);
  EXPECT_EQ(d.LandSoilLayers[0].SoilType, 0);
  EXPECT_EQ(d.SeaSoilLayers[0].SoilType, 0);
  EXPECT_GT(d.HeightConditions.PileTop, d.HeightConditions.DesignSeabed[0]);

  CalcInputContext c;
  c.CalMode = p.CalMode;
  c.BuoyancyPort = c.BuoyancyPortClay = 10.1;   // the shipped water unit weights
  c.BuoyancyRiver = c.BuoyancyRiverClay = 9.8;
  c.RoundingMode = p.RoundingMode;
  c.ProjectTitle = p.ProjectTitle;
  vkstest::ScratchDir dir;
  DesignData model = d;
  const CalcInputResult w = Module2::WriteCalcInputFile("CAL_FILE.DAT", model, c);
  ASSERT_TRUE(w) << w.detail;
  englib::set_input_defaults();
  englib::reset_input_lists();
  englib::LayerTable land, sea;
  ASSERT_EQ(englib::read_input_records("CAL_FILE.DAT", land, sea), 0);
  EXPECT_EQ(land.count, 2);
  EXPECT_EQ(sea.count, 1);
}

}  // namespace
