#pragma once
// Case reports and pages of the transfer-matrix and standard-curve methods.
#include <string>

#include "daskev/report.h"
#include "stibor/stibor.h"

namespace stibor {

// The decimals of the curve values are nemrat::curve_decimals (3 or 4, from
// "KOKENSW.DAT").

int write_matrix_report(int s, int p, int t, int nonlinear, const std::string& tide_name, const DiagramAreas& areas);
int write_curve_report(int s, int p, int t, int curve_table, const std::string& tide_name);

// Displacement page of the transfer-matrix (flag 1) and standard-curve (0)
// methods.
int write_displacement_page(daskev::ReportFile& f, int s, int n, int matrix_flag);

int write_curve_comparison_page(daskev::ReportFile& f, int s, int p, int curve_table);
int write_curve_ratio_page(daskev::ReportFile& f, int s, int curve_table);
int write_curve_allocation_page(daskev::ReportFile& f, int s);
int write_curve_conversion_page(daskev::ReportFile& f, int s);
int write_curve_length_page(daskev::ReportFile& f, int s, int n);
int write_lmmax_beta_page(daskev::ReportFile& f, int s, int n);
int write_matrix_beta_page(daskev::ReportFile& f, int s, int p);
int write_matrix_moment_page(daskev::ReportFile& f, int s, int n);
int write_matrix_length_page(daskev::ReportFile& f, int n);

// Pieces shared by the displacement pages of every method.

// Level of the pile head the displacements refer to: the pile top in the
// construction stage, the top of the superstructure otherwise.
double displacement_top_level();
// The table of the loads on the free-standing part, one row per load with
// its term of the head deflection, and the sum of the terms.
void write_displacement_load_table(daskev::ReportFile& f, int s);
// The judgement of the head displacement of displacement case j (fields 11
// to 13) and, when the seabed displacement is a deciding check, its block.
void write_displacement_judgements(daskev::ReportFile& f, int s, int j);

}  // namespace stibor
