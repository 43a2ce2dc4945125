#include "daskev/driver.h"

#include <memory>
#include <new>

#include "daskev/condition_figure.h"
#include "daskev/condition_list.h"
#include "daskev/earth_pressure_document.h"
#include "daskev/formula_documents.h"
#include "daskev/layout.h"
#include "daskev/surcharge_figure.h"
#include "englib/calinput.h"
#include "englib/frame.h"
#include "grulen/checks.h"
#include "grulen/dump.h"
#include "grulen/layers.h"

namespace daskev {
namespace {

// A work area of the run, cleared; a request that cannot be met ends the
// program with the area's own message.
template <typename T>
std::unique_ptr<T> take_area(const char* message) {
  std::unique_ptr<T> p(new (std::nothrow) T{});
  if (!p) englib::fatal_error(-1, message);
  return p;
}

// Everything the report reads back from the calculator's dumps.
struct ReportTables {
  grulen::CaseTables tables;
  grulen::PassTables pass;
};

}  // namespace

int build_earth_pressure_report() {
  auto areas = take_area<grulen::LiquefactionAreas>("(ERROR)-液状化土圧主働側土層データ保存領域が確保できません.");
  auto land_seismic =
      take_area<grulen::ApparentSeismicRecord>("(ERROR)-主働側見かけの震度算出用データ領域が確保できません.");
  auto sea_seismic =
      take_area<grulen::ApparentSeismicRecord>("(ERROR)-受働側見かけの震度算出用データ領域が確保できません.");
  auto work = take_area<ReportTables>("(ERROR)-主働側土層入力用データ領域が確保できません.");
  auto sea_values = take_area<SeaLayerValues>("(ERROR)-受働側土層入力用データ領域が確保できません.");

  englib::load_calculation_input();
  englib::CalInput& in = englib::cal_input;
  grulen::normalize_switch_inputs(in);
  const SjokenData sjoken = read_design_summary();
  set_condition_figure_layout();
  int first = 0, end = 0;
  grulen::get_state_range(in, first, end);

  grulen::CaseTables& t = work->tables;
  for (int s = first; s < end; ++s) {
    grulen::reset_calculation_counters(t, englib::land_layers, englib::sea_layers);
    grulen::clear_calculation_tables(t, englib::land_layers, englib::sea_layers);
    englib::copy_layer_rows(englib::land_layer_input, englib::land_layers);
    englib::copy_layer_rows(englib::sea_layer_input, englib::sea_layers);
    const double dl = in.joken.design_seabed[static_cast<std::size_t>(s)];

    for (int k = 0; k <= 1; ++k) {
      grulen::DumpTables dump{t, work->pass, *areas, *land_seismic, *sea_seismic};
      grulen::read_force_tables_dump(s, k, dump);
      grulen::PartialFactorSet set;
      auto body = std::make_unique<grulen::PartialFactorPrintBody>();
      grulen::read_partial_factor_print(s, k, set, *body);
      sea_values->take(s, t.passive_layer_rows, t.rows.passive_dl_row);
      find_max_surcharge(in);

      const bool direct = in.add3.pressure_by_tables != 0;
      if (k == 0 && !direct) {
        const FormulaDocumentInput data{in, t};
        write_formula_document(s, data);
        write_surcharge_document(s, data);
        write_surcharge_figures(s, SurchargeFigureInput{in, t});
      }
      // With every factor 1.0 the characteristic values equal the design
      // values, and only the design-value document is written.
      if (direct || set.factored != 0) {
        const EarthPressurePass pass{in, s, k, dl, t, work->pass, *areas, *land_seismic, *sea_seismic, set, *body};
        write_earth_pressure_document(pass);
      }
    }
    write_condition_figure(
        s, ConditionFigureInput{in, englib::land_layer_input, englib::sea_layer_input, t.surface_profile});
  }

  write_design_condition_document(ConditionListInput{in, sjoken, *sea_values});
  return 0;
}

}  // namespace daskev
