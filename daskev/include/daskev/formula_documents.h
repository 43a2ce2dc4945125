#pragma once
// The two documents of a state that precede its earth pressures: the
// external-force formulas ("JD%d00FOR.PDT"), which place the shipped formula
// templates that fit the chosen methods, and the surcharges
// ("JD%d01KJU.PDT"), which show the collapse angles of the layers and every
// step of the conversion of the surcharge acting on a layer into a uniform
// load, from the calculator's rows of the state.
#include <array>

#include "daskev/report.h"
#include "englib/calinput.h"
#include "grulen/layers.h"

namespace daskev {

// What the two documents are written from: the input and the tables of the
// state as the calculator dumped them (characteristic values).
struct FormulaDocumentInput {
  const englib::CalInput& in;
  const grulen::CaseTables& t;
};

// "JD%d00FOR.PDT" with s + 1.
int write_formula_document(int s, const FormulaDocumentInput& data);
// "JD%d01KJU.PDT" with s + 1; nothing for a straight ground with one
// surcharge.
int write_surcharge_document(int s, const FormulaDocumentInput& data);

// Page writers of the two documents, on the open file.
void write_apparent_seismic_formulas(ReportFile& f, const englib::CalInput& in);
void write_active_pressure_formulas(ReportFile& f, int s, const FormulaDocumentInput& data);
void write_passive_pressure_formulas(ReportFile& f, int s);
void write_residual_water_formula(ReportFile& f);
void write_collapse_angle_rows(ReportFile& f, int layer, const FormulaDocumentInput& data);
void write_surcharge_load_rows(ReportFile& f, int layer, int s, const FormulaDocumentInput& data);
void write_distributed_load_rows(ReportFile& f, int layer, const FormulaDocumentInput& data);
void write_uniform_load_result(ReportFile& f, int layer, const FormulaDocumentInput& data);

// The number of surcharge ranges the load page of a layer lists: up to and
// including the range that holds the reach of the layer's wedge, or all.
int find_load_row_at_level(int layer, const FormulaDocumentInput& data);

// A point list of the distributed-load pages; at most 50 points (more ends
// the program with a message).
struct LoadPolygon {
  static constexpr int kCapacity = 50;
  int count = 0;
  std::array<double, kCapacity> x{};
  std::array<double, kCapacity> y{};
  void add(double px, double py);
  void insert(int after, double px, double py);
};

// The outline of the soil over the wedge of `layer`: the ground points up to
// the reach of the wedge face, the reach, the foot of the face at the ground
// top, cut at the level of every embankment row.
LoadPolygon collect_ground_points_to_layer(int layer, const FormulaDocumentInput& data);
// The points of `outline` that lie within embankment row r.
LoadPolygon select_points_in_layer(int r, const LoadPolygon& outline, const FormulaDocumentInput& data);

}  // namespace daskev
