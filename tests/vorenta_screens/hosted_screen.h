#pragma once
// A screen of the main window on a bare parent with a recording host, for
// the screen tests: the design model is set first, `Reload` puts another
// model on the screen through the screen's own load.
#include <QWidget>

#include "data/design_data.h"
#include "screen_fixture.h"

namespace screentest {

template <class ScreenClass, void (ScreenClass::*Load)()>
struct HostedScreen {
  explicit HostedScreen(const vorenta::DesignData& model = {}) { vorenta::Module1::Design = model; }
  void Reload(const vorenta::DesignData& model) {
    vorenta::Module1::Design = model;
    (screen.*Load)();
  }
  QWidget parent;
  FakeHost host;
  ScreenClass screen{&parent, host};
};

}  // namespace screentest
