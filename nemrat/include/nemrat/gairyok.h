#pragma once
// The external forces of one case, read section by section from
// "GAIRYOK.DAT": the completed-state form written by the earth-pressure
// calculator or the wave form written by the wave-pressure calculator.
// Sections carry no case key; they are read strictly in the loop order of
// the run (tide level, situation, state).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "englib/capacities.h"
#include "nemrat/loaddiagram.h"
#include "platform/text.h"

namespace nemrat {

// A section holds whatever the earth-pressure calculator's tables hold (the
// wave calculator's are smaller): its sea-side layer rows, the force pieces
// of its earth and water pressure and of its dynamic water pressure, and
// the rows of its active level list.
inline constexpr int kMaxWorkLayers = englib::kMaxLayerRows;
inline constexpr int kMaxForceSegments = englib::kMaxForcePieces;
inline constexpr int kMaxLevelRows = englib::kMaxLevelEntries;

// One passive-side layer row of a section; the per-situation values lie
// side by side so reading the variable situation keeps the persistent one.
struct WorkLayerRow {
  double level = 0;
  double thickness = 0;
  std::int32_t soil_type = 0;
  std::int32_t padding = 0;
  double friction_angle = 0;      // radians
  std::int32_t kh_method = 0;
  std::int32_t padding_2 = 0;
  std::array<double, 2> kh_input{};
  std::array<std::int32_t, 2> n_from_cohesion{};
  std::array<double, 2> kh_raw{};
  std::array<double, 2> kh_factor{};
  std::array<double, 2> kh_design{};
  std::array<double, 2> kh_reduced{};
  std::array<double, 2> e0_input{};
  std::array<double, 2> mid_cohesion{};
  std::array<double, 2> e0{};
};
static_assert(sizeof(WorkLayerRow) == 176);
static_assert(offsetof(WorkLayerRow, kh_input) == 40);
static_assert(offsetof(WorkLayerRow, e0) == 160);

struct ArmForce {
  double arm = 0;
  double force = 0;
};

struct LevelRow {
  double level = 0;
  std::array<double, 2> value{};
};

// What a section leaves for the methods, the checks and the result files.
struct GairyokWork {
  std::array<WorkLayerRow, kMaxWorkLayers> work_layers{};
  int seabed_layer_row = 0;
  int work_layer_count = 0;
  int force_segment_count = 0;
  std::array<ArmForce, kMaxForceSegments> force_segments{};
  std::array<double, 3> force_resultant{};           // total force, total moment, height
  std::array<double, 2> virtual_seabed_level{};      // by situation
  std::array<double, 2> seabed_reaction_limit{};     // passive intensity at the virtual seabed
  std::array<double, 2> characteristic_seabed_level{};  // of the state-0 section
  int dynamic_water_count = 0;
  std::array<ArmForce, kMaxForceSegments> dynamic_water_segments{};
  std::array<double, 2> hydrostatic_resultant{};     // arm, force
  int active_level_count = 0;
  int active_seabed_index = 0;
  std::array<LevelRow, kMaxLevelRows> active_levels{};
  std::array<std::array<double, 2>, kMaxLevelRows> passive_level_values{};
  OtherForceList other_forces{};
  int section_factor_flag = 0;
};

extern GairyokWork gairyok_work;

// "GAIRYOK.DAT" opened for reading section by section.
class GairyokFile {
 public:
  GairyokFile();
  bool is_open() const { return in_.is_open(); }
  platform::LineReader& reader() { return in_; }

 private:
  platform::LineReader in_;
};

// The integer on the first line of "GAIRYOK.DAT"; a missing file is
// message 70, an empty one ends the run as cut short.
int read_gairyok_stage();

// Skips the first line of an opened file (message 70 when the file is not
// open, cut short when it has no line).
int skip_gairyok_stage_line(GairyokFile& file);

// Reads the next section into gairyok_work and the two section diagrams
// (levels in their depth slots), for situation s and state p, in the form
// that `stage` names. A file that ends before the section does ends the run
// with "...(GAIRYOK.DAT)が途中で終わっています(N行目)."; a count beyond its
// capacity with "...のN行目のXの数が上限(M件)を超えています." (X naming the
// table); a line that is not what the case calls for with "...のN行目が計算
// のケースと合いません." (each naming the file and the line).
int read_gairyok_section(GairyokFile& file, LoadDiagram& first_diagram, LoadDiagram& second_diagram,
                         int s, int p);

// Ends the program when anything but blank lines follows the last section
// the run read: the file holds cases this input does not make.
void check_gairyok_end(GairyokFile& file);

// Zeroes the work layer rows.
int clear_work_layers();

}  // namespace nemrat
