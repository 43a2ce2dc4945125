// The window tests need a QApplication for the whole run. Without a display
// setting the tests draw off screen, so they run the same anywhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/numeric.h"

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  platform::force_c_numeric();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
