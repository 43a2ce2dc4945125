// NEMRAT: embedment length, sections and displacements of the sheet pile.
#include "englib/frame.h"
#include "nemrat/driver.h"

int main() { return englib::run_batch_program("根入れの計算", nemrat::run_embedment_calculation); }
