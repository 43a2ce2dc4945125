#pragma once
// What the case reports of every embedment method share: the file with its
// title and header, the pages that open a stress case, the conditions of
// the pipe-joint pages, the section check by pile kind and the moment
// figure of the case.
#include <string>

#include "daskev/report.h"
#include "stibor/stibor.h"

namespace stibor {

// Opens the report of a case with its title and header lines; `method` is
// the method's name in the titles ("ﾁｬﾝ", "多層地盤", "港研方式").
daskev::ReportFile open_case_report(int s, int p, int t, const std::string& tide_name, const char* ending,
                                    const char* method);

// The pages that open every stress case: partial factors (of the constant
// `kind`: 0 kh, 1 kc, 2 ks), the section with its corrosion pages and the
// corroded-section chart.
void write_stress_case_opening(daskev::ReportFile& f, int s, int p, int kind);

// The pipe joints are checked: completed state, the persistent situation
// examined, steel pipe sheet piles, the secondary stress asked for.
bool pipe_joint_check();
// ... with the load at the joint computed from the depth of the maximum
// moment rather than given.
bool joint_depth_computed();

// The steel or the PC section check, by the pile kind.
int write_section_check(daskev::ReportFile& f, int s, int n);

// The number of the moment figure "ZM_JMT%02d.PZK" of case (s, t): the
// situation s in the completed state (0, 1); in the construction stage
// t + 2 for the persistent situation (2 to 5) and t + 6 for the variable
// one (6 to 9), so every case report of a run has a figure of its own.
int moment_figure_number(int stage, int s, int t);

// The moment figure of a stress case, numbered by moment_figure_number,
// with the tide level's name as its label in the construction stage.
void write_case_moment_figure(daskev::ReportFile& f, int s, int t, const std::string& tide_name,
                              const DiagramAreas& areas);

}  // namespace stibor
