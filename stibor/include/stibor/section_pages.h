#pragma once
// Pages that open the stress case of a report (partial factors, section,
// corrosion, reduced section, subgrade constants) and the subgrade-reaction
// charts they refer to.
#include <array>

#include "daskev/report.h"

namespace stibor {

// Constant kind: 0 kh, 1 kc, any other value ks.
int write_partial_factor_page(daskev::ReportFile& f, int s, int p,
                              const std::array<std::array<double, 2>, 2>& gamma_k,
                              const std::array<double, 3>& gamma_a, const std::array<double, 3>& gamma_sigma_y,
                              int kind);
// The section page; writes the corrosion, pipe-corrosion and reduced-section
// pages itself.
int write_section_page(daskev::ReportFile& f);
int write_corrosion_page(daskev::ReportFile& f);
int write_pipe_corrosion_page(daskev::ReportFile& f);
int write_reduced_section_page(daskev::ReportFile& f);
// Chart variant below 0: no chart figure; 0, 1, 2 the kh chart variants.
int write_subgrade_page(daskev::ReportFile& f, int s, int p, int variant);
// Deformation-modulus kind 10 when a listed row uses method 6, else 1.
int write_chang_kh_page(daskev::ReportFile& f, int s, int kind);
// The Kh scan of the working layer rows with the pages and chart it chooses
// (Chang's method and linear transfer matrix, stress case).
int write_kh_scan_pages(daskev::ReportFile& f, int s, int p);

// Subgrade-reaction charts "KHKSKC%d%d.PZK".
int write_kh_chart(int s, int variant);
int write_kc_chart(int s);
int write_ks_chart(int s);

}  // namespace stibor
