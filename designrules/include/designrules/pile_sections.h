#pragma once
// What a pile section given by its dimensions must be for the section
// values to follow from it: the pipe pile screen refuses a pipe that is no
// pipe where it is typed, and NEMRAT refuses it when it works out the
// section, by the same test.
namespace designrules {

// A steel pipe is a ring: an outer diameter and a wall thickness above 0,
// the wall thinner than the radius. A wall of the radius or more (800 x 500)
// leaves no bore, and the section values come out of nothing. Any length
// unit, the same for both.
inline bool is_pipe_section(double outer_diameter, double thickness) {
  return outer_diameter > 0.0 && thickness > 0.0 && 2.0 * thickness < outer_diameter;
}

}  // namespace designrules
