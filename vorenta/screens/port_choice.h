#pragma once
// A choice of port design that river mode takes over: river mode hides its
// chooser (or the one option river design has no place for) and fixes the
// value. The engineer's port choice is kept meanwhile and given back when
// port mode returns, so a round trip through river mode leaves the design
// as it was. A choice the engineer has made anew since (the value is no
// longer the one river mode fixed) stands.
#include <optional>

#include "data/design_data.h"

namespace vorenta {

class PortChoice {
 public:
  // River mode is about to fix the choice that `had` holds. Only the first
  // fix after port mode keeps it: a second choosing of river mode finds the
  // fixed value.
  void keep(Integer had) {
    if (!kept_) kept_ = had;
  }
  // Port mode returns: the kept choice, when the value is still the one
  // river mode fixed and the kept choice differs from it. The choice is
  // forgotten either way.
  std::optional<Integer> give_back(Integer now, Integer fixed) {
    const std::optional<Integer> kept = kept_;
    kept_.reset();
    if (kept && now == fixed && *kept != fixed) return kept;
    return std::nullopt;
  }
  // A project just read brings its own choices.
  void forget() { kept_.reset(); }

  // The mode applied to the choice that holds `now` (`fresh`: the project
  // was just read, so nothing kept belongs to it): the value the choice
  // takes, river mode's fixed one or the choice port mode gives back, or
  // nothing where it stays as it is.
  std::optional<Integer> apply_mode(bool port, Integer now, Integer river, bool fresh) {
    if (fresh) forget();
    if (port) return give_back(now, river);
    keep(now);
    return river;
  }

 private:
  std::optional<Integer> kept_;
};

}  // namespace vorenta
