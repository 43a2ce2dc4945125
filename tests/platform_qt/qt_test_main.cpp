// GoogleTest main for widget tests: a QApplication on the offscreen platform
// with the front end's start-up settings, and every test in a folder of its
// own.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/services.h"
#include "test_folder.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  vkstest::set_runtime_folder_when_unset();
  QApplication app(argc, argv);
  platform::qt::init_application();
  ::testing::InitGoogleTest(&argc, argv);
  vkstest::give_each_test_its_own_folder();
  return RUN_ALL_TESTS();
}
