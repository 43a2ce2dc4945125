// VORENTA: the front end of the sheet-pile wall design system.
#include <QApplication>

#include "main/sub_main.h"
#include "platform/qt/services.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::qt::init_application();
  return vorenta::basSubMain::Main();
}
