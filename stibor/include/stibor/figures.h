#pragma once
// Figures of the stability report: the corroded-section chart, the
// bending-moment figures and the displacement sketch.
#include <array>
#include <string>

#include "daskev/report.h"
#include "nemrat/loaddiagram.h"

namespace stibor {

// ------------------------------------------------------- corroded section

// True when the corroded-section chart is drawn for the adopted pile (a
// shipped steel sheet pile examined after corrosion); the section page
// names "FYAITA.PZK" only then.
bool corroded_chart_applies();

// One row of "YAITA.FDM": the chart's axes and where its alpha lines end.
struct CorrodedChartRow {
  int number = 0;
  std::string designation;  // UTF-8
  int z_min = 0, z_max = 0, z_step = 0, z_divisions = 0;
  int t1_min = 0, t1_max = 0, t1_step = 0, t1_divisions = 0;
  std::array<double, 5> line_end{};  // t1 at which the line of alpha = 0, .25, .5, .75, 1 ends
};

// The first row of "YAITA.FDM" (in the current folder) for the pile
// number; false when the file holds none. A missing file is fatal
// (message 68, exit code 1).
bool read_corroded_chart_row(int number, CorrodedChartRow& row);

// The chart title: the designation, repeated with the prefixes of the pile
// families whose tables share one chart.
std::string corroded_chart_title(int number, const std::string& designation);

// "FYAITA.PZK" from the row of "YAITA.FDM" of the adopted pile; nothing
// when corroded_chart_applies() is false. Returns 0.
int write_corroded_section_chart();

// --------------------------------------------------------- moment figure

// The axes of a moment figure.
struct MomentScale {
  double step = 0;        // labelled step of the moment axis (kN.m/m)
  int steps = 0;          // 3, 4 or 5 steps on either side of zero
  double scale_x = 0;     // page units per kN.m/m
  double first_depth = 0; // depth at the pile head (page y 1000)
  double last_depth = 0;
  double scale_y = 0;     // page units per metre; 0 when the curve has no depth range
  double half_range() const { return steps * step; }
  // Page point of moment m at depth (absolute, as in the curve).
  double page_x(double m) const;
  double page_y(double depth) const;
};

// "ZM_JMT%02d.PZK" and its reference line in the document `f`; `levels` is
// the level block of the case (count and depths of the stretch boundaries).
int write_moment_figure(daskev::ReportFile& f, int number, const nemrat::MomentCurve& curve,
                        const nemrat::OtherForceList& levels, const nemrat::LoadDiagram& load,
                        const std::string& label, int corrosion_mode);
// Border, title with the case label, and the two axis lines.
void write_moment_frame(daskev::ReportFile& fig, int number, const std::string& label, int corrosion_mode);
// The step of the moment axis that fits the largest moment in 3 to 5 steps,
// and the depth scale.
MomentScale compute_moment_scale(const nemrat::MomentCurve& curve);
// Ticks and labels of the moment axis, depth labels every 0.5 m (depth_flag
// 1 counts down from the first depth, 0 up).
void draw_moment_axes(daskev::ReportFile& fig, const MomentScale& scale, int depth_flag);
// The curve, stretch by stretch between the boundary depths, and the mark of
// the largest moment.
void draw_moment_curve(daskev::ReportFile& fig, const MomentScale& scale, const nemrat::MomentCurve& curve,
                       const nemrat::OtherForceList& levels, const nemrat::LoadDiagram& load);
// The Lagrange polynomial of degree 3 through four points with distinct
// abscissae, at x.
double interpolate_cubic(const std::array<double, 4>& xs, const std::array<double, 4>& ys, double x);

// ----------------------------------------------------- displacement figure

// "HENI_Z.PZK": the sketch of the three displacements, worded for port or
// river mode and for the port or fishing-port standard.
int write_displacement_figure();

}  // namespace stibor
