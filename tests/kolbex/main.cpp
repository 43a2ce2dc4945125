// The window tests need a QApplication for the whole run. Without a display
// setting the tests draw off screen, so they run the same anywhere. Every
// test runs in a folder of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/numeric.h"
#include "test_folder.h"

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  vkstest::set_runtime_folder_when_unset();
  QApplication app(argc, argv);
  platform::force_c_numeric();
  ::testing::InitGoogleTest(&argc, argv);
  vkstest::give_each_test_its_own_folder();
  return RUN_ALL_TESTS();
}
