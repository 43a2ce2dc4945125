// The schematic screen on the offscreen desktop layer: building on entry and
// on a case choice, the two-click zoom with its rubber band and prompts,
// panning by the scroll bars, 全表示, and what the picture shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <memory>

#include "platform/qt/controls.h"
#include "schematic/schematic_screen.h"
#include "schematic_fixtures.h"

using namespace vorenta;
namespace pq = platform::qt;

namespace {

class SchematicScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_design_ = Module1::Design;
    saved_mode_ = Module1::CalMode;
    Module1::Design = schemtest::quay_model();
    Module1::CalMode = 0;
    Module1::BuoyancyPort = 10.1;
    Module1::BuoyancyPortClay = 10.0;
    page_.resize(700, 520);
    screen_ = std::make_unique<SchematicScreen>(&page_, bar_.Panel(1));
  }
  void TearDown() override {
    screen_.reset();
    Module1::Design = saved_design_;
    Module1::CalMode = saved_mode_;
  }

  SchematicScreen& s() { return *screen_; }
  std::string hint() { return bar_.Panel(1).Text(); }
  const QImage& image() { return s().pic_gm18.Image(); }
  void enter() {
    s().set_mosikizu_jk();
    s().pic_gm18.Refresh();
  }
  // Two left clicks with a move between them, as the user picks a box.
  void pick(double x1, double y1, double x2, double y2) {
    s().pic_gm18_MouseDown(1, 0, x1, y1);
    s().pic_gm18_MouseMove(1, 0, x2, y2);
    s().pic_gm18_MouseDown(1, 0, x2, y2);
  }
  void expect_view(double left, double top, double width, double height) {
    const SchematicView v = s().view();
    EXPECT_NEAR(v.left, left, 1e-9);
    EXPECT_NEAR(v.top, top, 1e-9);
    EXPECT_NEAR(v.width, width, 1e-9);
    EXPECT_NEAR(v.height, height, 1e-9);
  }
  // Whether a pixel of `color` lies within one pixel of the point.
  bool color_near(double x, double y, int color) {
    const QColor want = pq::PictureBox::QBColor(color);
    const int px = static_cast<int>(s().pic_gm18.PixelX(x)), py = static_cast<int>(s().pic_gm18.PixelY(y));
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (image().valid(px + dx, py + dy) && QColor(image().pixel(px + dx, py + dy)) == want) return true;
    return false;
  }
  int count_color(int color, int from_col, int to_col) {
    const QRgb want = pq::PictureBox::QBColor(color).rgb();
    int n = 0;
    for (int y = 0; y < image().height(); ++y)
      for (int x = from_col; x < to_col; ++x)
        if ((image().pixel(x, y) | 0xFF000000u) == want) ++n;
    return n;
  }

  DesignData saved_design_;
  Integer saved_mode_ = 0;
  QWidget page_;
  pq::StatusBar bar_{&page_, 1};
  std::unique_ptr<SchematicScreen> screen_;
};

}  // namespace

TEST_F(SchematicScreenTest, EnteringTheScreenBuildsAndFitsTheChosenCase) {
  Module1::Design.SchematicOriginY = 99;
  enter();
  EXPECT_EQ(s().lists().MseCount, 10);
  EXPECT_EQ(Module1::Design.SchematicOriginY, 3.0);
  // +3.00 to -17.00: a square of 24 with the wall in the middle.
  expect_view(-12, 5, 24, -24);
  EXPECT_NEAR(s().view_state().ViewCenterX, 0, 1e-12);
  EXPECT_NEAR(s().view_state().ViewCenterY, -7, 1e-12);
  // The wall and its top tick in white, the last-layer bottom in red from
  // edge to edge, the land surface in green.
  EXPECT_TRUE(color_near(0, -10, kWhite));
  EXPECT_TRUE(color_near(-1.0, 3.0, kWhite));
  EXPECT_TRUE(color_near(-11.95, -17, kRed));
  EXPECT_TRUE(color_near(11.95, -17, kRed));
  EXPECT_TRUE(color_near(10, 3.0, kGreen));
  // Texts of both sides: magenta layer texts left and right of the wall.
  const int half = image().width() / 2;
  EXPECT_GT(count_color(kMagenta, 0, half), 0);
  EXPECT_GT(count_color(kMagenta, half, image().width()), 0);
}

TEST_F(SchematicScreenTest, ADisabledCaseLeavesTheListsEmptyAndTheViewAsItWas) {
  enter();
  Module1::Design.DesignConditions.CheckCompleted = 0;
  enter();
  EXPECT_EQ(s().lists().MseCount, 0);
  EXPECT_EQ(s().lists().MmoCount, 0);
  EXPECT_FALSE(s().opt_gm18(0).Enabled());
  EXPECT_FALSE(s().opt_gm18(1).Enabled());
  EXPECT_TRUE(s().opt_gm18(2).Enabled());
  EXPECT_TRUE(s().opt_gm18(0).Value());  // the choice is never changed by a build
  expect_view(-12, 5, 24, -24);
  // Nothing but the black background.
  EXPECT_EQ(count_color(0, 0, image().width()), image().width() * image().height());
  // Choosing the construction stage draws it.
  s().opt_gm18(2).SetValue(true);
  EXPECT_GT(s().lists().MseCount, 0);
  EXPECT_GT(count_color(kWhite, 0, image().width()), 0);
}

TEST_F(SchematicScreenTest, ZoomInByTwoClicksAndAgain) {
  enter();
  s().opt_dgm18(0).SetValue(true);
  EXPECT_EQ(s().view_state().ZoomInArmed, -1);
  EXPECT_EQ(hint(), kPromptPickStart);
  s().pic_gm18_MouseDown(1, 0, -9, 2);
  EXPECT_EQ(s().view_state().PickState, -1);
  EXPECT_EQ(hint(), kPromptPickEnd);
  s().pic_gm18_MouseMove(1, 0, -5, 0.6);
  s().pic_gm18_MouseDown(1, 0, -5, 0.6);
  // 4 of 24 wide: the box's width fills the view, centred on (-7, 1.3).
  expect_view(-9, 3.3, 4, -4);
  EXPECT_NEAR(s().view_state().ViewCenterX, -7, 1e-12);
  EXPECT_NEAR(s().view_state().ViewCenterY, 1.3, 1e-12);
  EXPECT_EQ(s().view_state().PickState, 0);
  EXPECT_EQ(hint(), kPromptPickStart);
  EXPECT_TRUE(s().opt_dgm18(0).Value());
  // The option stays chosen: two more clicks zoom again (1 of 4 → 1 wide).
  pick(-8, 2, -7, 2.5);
  expect_view(-8, 2.75, 1, -1);
}

TEST_F(SchematicScreenTest, ZoomOutShrinksTheViewIntoTheBox) {
  enter();
  s().opt_dgm18(1).SetValue(true);
  pick(-9, 2, -5, 0.6);
  expect_view(-7 - 72, 1.3 + 72, 144, -144);
}

TEST_F(SchematicScreenTest, ChoosingZoomOutAfterTheFirstCornerKeepsTheCorner) {
  enter();
  s().opt_dgm18(0).SetValue(true);
  s().pic_gm18_MouseDown(1, 0, -9, 2);
  s().opt_dgm18(1).SetValue(true);
  EXPECT_EQ(hint(), kPromptPickEnd);
  EXPECT_EQ(s().view_state().ZoomInArmed, 0);
  EXPECT_EQ(s().view_state().ZoomOutArmed, -1);
  s().pic_gm18_MouseMove(1, 0, -5, 0.6);
  s().pic_gm18_MouseDown(1, 0, -5, 0.6);
  expect_view(-7 - 72, 1.3 + 72, 144, -144);
}

TEST_F(SchematicScreenTest, RubberBandFollowsTheMouseAndARightClickRemovesIt) {
  enter();
  const QImage before = image().copy();
  s().opt_dgm18(0).SetValue(true);
  // In the empty sky over the sea side.
  s().pic_gm18_MouseDown(1, 0, -10, 4.6);
  s().pic_gm18_MouseMove(0, 0, -4, 3.6);
  EXPECT_TRUE(color_near(-7, 4.6, kYellow));
  EXPECT_TRUE(color_near(-7, 3.6, kYellow));
  s().pic_gm18_MouseMove(0, 0, -6, 4.0);
  EXPECT_FALSE(color_near(-7, 3.6, kYellow));  // the old band is gone
  EXPECT_TRUE(color_near(-8, 4.0, kYellow));
  // A repaint while picking shows the band at its last place.
  s().pic_gm18.Refresh();
  EXPECT_TRUE(color_near(-8, 4.0, kYellow));

  s().pic_gm18_MouseDown(2, 0, -3, 4.2);
  EXPECT_TRUE(image() == before);
  EXPECT_EQ(hint(), "");
  EXPECT_FALSE(s().opt_dgm18(0).Value());
  EXPECT_FALSE(s().opt_dgm18(1).Value());
  EXPECT_EQ(s().view_state().PickState, 0);
  // With no option chosen a left click does nothing.
  s().pic_gm18_MouseDown(1, 0, -9, 2);
  EXPECT_EQ(s().view_state().PickState, 0);
  expect_view(-12, 5, 24, -24);
}

TEST_F(SchematicScreenTest, ScrollBarsPanByTwoPercentOfTheView) {
  enter();
  s().hsb_gm18.SetValue(s().hsb_gm18.Value() + 1);
  expect_view(-11.52, 5, 24, -24);
  s().hsb_gm18.SetValue(s().hsb_gm18.Value() + 10);  // a large step pans no farther
  expect_view(-11.04, 5, 24, -24);
  s().hsb_gm18.SetValue(s().hsb_gm18.Value() - 1);
  expect_view(-11.52, 5, 24, -24);
  // Down the bar: the view moves down the drawing.
  s().vsb_gm18.SetValue(s().vsb_gm18.Value() + 1);
  expect_view(-11.52, 4.52, 24, -24);
  EXPECT_EQ(s().view_state().LastVsbValue, s().vsb_gm18.Value());
  // Lines that reach the edges still reach them.
  EXPECT_TRUE(color_near(-11.47, -17, kRed));
  EXPECT_TRUE(color_near(12.43, -17, kRed));
}

TEST_F(SchematicScreenTest, ZoomedIntoTheLandSideTheSeaTextsDisappear) {
  enter();
  s().opt_dgm18(0).SetValue(true);
  pick(1, 0, 9, -8);  // 8 of 24: left edge at +1
  ASSERT_GT(s().view().left, 0);
  const int half = image().width() / 2;
  EXPECT_EQ(count_color(kMagenta, 0, half), 0);
  EXPECT_GT(count_color(kMagenta, half, image().width()), 0);
}

TEST_F(SchematicScreenTest, FullViewAndAnotherCaseAbandonThePickAndRefit) {
  enter();
  s().opt_dgm18(0).SetValue(true);
  pick(-9, 2, -5, 0.6);
  s().pic_gm18_MouseDown(1, 0, -8, 2);
  ASSERT_EQ(s().view_state().PickState, -1);
  s().cmd_gm18.Press();
  EXPECT_EQ(s().view_state().PickState, 0);
  EXPECT_FALSE(s().opt_dgm18(0).Value());
  EXPECT_EQ(s().view_state().ZoomInArmed, 0);
  EXPECT_EQ(hint(), "");
  expect_view(-12, 5, 24, -24);

  s().opt_dgm18(1).SetValue(true);
  s().pic_gm18_MouseDown(1, 0, -8, 2);
  s().opt_gm18(1).SetValue(true);
  EXPECT_EQ(s().view_state().PickState, 0);
  EXPECT_EQ(s().view_state().ZoomOutArmed, 0);
  EXPECT_FALSE(s().opt_dgm18(1).Value());
  EXPECT_EQ(hint(), kPromptPickEnd);  // a case choice leaves the prompt alone
  // The variable case: land surcharge 5 kN/m² raises the top to +3.50;
  // V = 20.5, a square of 24.6.
  expect_view(-12.3, 3.5 + 2.05, 24.6, -24.6);
}
