#pragma once
// The driver of NEMRAT.

namespace nemrat {

// The whole run: switch file, input, stage, materials, candidates, then
// every candidate over tide levels, situations and states with the
// embedment method of the input, the checks and the trial pages, the
// adoption of the first candidate that passes, and the result files.
void run_embedment_calculation();

// Ends the run when the embedment method of the input is not one of 1 to
// 5, before anything is written.
void require_built_method(int method);

}  // namespace nemrat
