#pragma once
// Figures of the stability report: the corroded-section chart, the
// bending-moment figures and the displacement sketch.
#include <string>

#include "daskev/report.h"
#include "nemrat/loaddiagram.h"

namespace stibor {

// True when the corroded-section chart is drawn for the adopted pile (a
// shipped steel sheet pile examined after corrosion); the section page
// names "FYAITA.PZK" only then.
bool corroded_chart_applies();
// "FYAITA.PZK" from the row of "YAITA.FDM" of the adopted pile.
int write_corroded_section_chart();

// "ZM_JMT%02d.PZK" and its reference line in the document `f`; `levels` is
// the level block of the case (count and levels of the stretch boundaries).
int write_moment_figure(daskev::ReportFile& f, int number, const nemrat::MomentCurve& curve,
                        const nemrat::OtherForceList& levels, const nemrat::LoadDiagram& load,
                        const std::string& label, int corrosion_mode);

// "HENI_Z.PZK".
int write_displacement_figure();

}  // namespace stibor
