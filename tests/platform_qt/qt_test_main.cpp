// GoogleTest main for widget tests: a QApplication on the offscreen platform
// with the front end's start-up settings.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/services.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::qt::init_application();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
