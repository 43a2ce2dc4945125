#pragma once
// The calculation input "CAL_FILE.DAT" as every batch program holds it:
// one member of CalInput per record tag, each of the
// record type named after its tag, and the soil layers of both sides.
//
// Member defaults are the defaults of set_input_defaults: a CalInput{} is
// the input of a file that holds no line. "slot n" in the comments is the
// n-th field after the tag (a quoted text is string slot 0 and takes no
// slot number). Units: levels m (elevation, up positive),
// unit weights kN/m3, pressures and surcharges kN/m2, angles degrees,
// displacements cm, stresses N/mm2, corrosion rates mm/year, rates %.
// Arrays "by situation" are indexed 0 persistent, 1 variable; arrays "by
// tide level" 0 H.H.W.L., 1 H.W.L., 2 L.W.L., 3 arbitrary.
// Texts are UTF-8 (converted from CP932 when read).
#include <array>
#include <filesystem>
#include <string>

#include "englib/capacities.h"

namespace englib {

inline constexpr const char* kCalInputFile = "CAL_FILE.DAT";

// Capacities of the lists. What the front end can write is held; a file
// beyond a capacity is a fatal error naming the record (never a silent cut).
// The soil layers a side, kMaxLayerRows, are in capacities.h with the
// tables the calculators hand on.
inline constexpr int kMaxPileNumbers = 101;        // tyait, apdyt numbers in all lines
inline constexpr int kMaxMomentDepths = 101;       // kopmd, sopmd indices 0..100
inline constexpr int kMaxJosaiRows = 10;
inline constexpr int kMaxOtherForces = 5;          // etcjo, etcjs
inline constexpr std::size_t kMaxOtherForceNameBytes = 40;  // CP932 bytes
inline constexpr int kMaxKokanRows = 10;
inline constexpr int kMaxTikeiPoints = 80;
inline constexpr int kMaxMoridRows = 5;
inline constexpr int kMaxNdatRows = 25;            // rows of one ndat table
inline constexpr int kNdatTables = 8;              // ndat1..ndat8 = index 0..7
inline constexpr int kTideRecords = 5;             // tide levels 0..3 used, 4 spare

// ---------------------------------------------------------------------------
// One-line records

struct GyonmRecord {                 // gyonm
  std::string title;                 // string slot 0, project title
  bool operator==(const GyonmRecord&) const = default;
};

struct VersiRecord {                 // versi
  std::string version_text;          // string slot 0 ("<2.01>")
  int version_number = 0;            // slot 1
  bool operator==(const VersiRecord&) const = default;
};

struct SwdatRecord {                 // swdat, 16 int switches
  int design_standard = 1;           // slot 1: 1 port standard, 2 fishing-port standard
  int embedment_method = 1;          // slot 2: 1 Chang, 2 Chang multi-layer (TM linear),
                                     //   3 C-type (CGATA.MST), 4 C-type multi-layer (TM non-linear),
                                     //   5 S-type (SGATA.MST)
  int decide_by_stress = 1;          // slot 3: 1 yes, 2 no
  int decide_by_head_displacement = 1;   // slot 4: 1 yes, 2 no
  int decide_by_seabed_reaction = 2;     // slot 5: 1 yes, 2 no
  int situations = 3;                // slot 6: 1 persistent only, 2 variable only, 3 both, 0 none
  int ground_shape = 1;              // slot 7: 1 straight (one surcharge), 2 arbitrary
  int surcharge_method = 1;          // slot 8: 1 surcharge at the seabed for all layers, 2 per layer
  int deciding_checks = 1111;        // slot 9: digits: thousands seabed reaction, hundreds head
                                     //   displacement, tens stress, units virtual-seabed displacement
  int seismic_at_rwl = 1;            // slot 10: 1 air above / apparent below R.W.L., 2 air both sides
  int clay_formula_variable = 1;     // slot 11: 1 compare both, 2 formula 1, 3 formula 2
  int clay_near_seabed_rule = 2;     // slot 12: 1..4 (option index + 1)
  int stages = 1;                    // slot 13: 1 completed, 2 construction, 3 both
  int seismic_at_lwl = 1;            // slot 14: 1 or 2 as slot 10
  int decide_by_seabed_displacement = 1; // slot 15: 1 yes, 2 no
  int mode = 0;                      // slot 16: 0 port and fishing port, 1 river
  bool operator==(const SwdatRecord&) const = default;
};

struct WavswRecord {                 // wavsw
  std::string tide_name;             // string slot 0, name of the arbitrary tide level
  int wave_formula = 1;              // slot 1: 1 Goda, 2 Hiroi / Morihira with Kuroda
  int dissipating_works = 2;         // slot 2: 1 present, 2 absent
  std::array<int, kTideRecords> examine{1, 1, 1, 1, 1};  // slots 3, 5, 7, 9 by tide level: 1 examined, 2 not
  std::array<int, kTideRecords> draw{1, 1, 1, 1, 1};     // slots 4, 6, 8, 10 by tide level: 1 drawn, 2 not
  bool operator==(const WavswRecord&) const = default;
};

struct JokenRecord {                 // joken, 21 fields
  double hwl = 0;                    // slot 1 H.W.L.
  double lwl = 0;                    // slot 2 L.W.L.
  int residual_level_rule = 1;       // slot 3: 1 LWL + (HWL - LWL) x 2/3, 2 HWL, 0 given
  double residual_water_level = 0;   // slot 4 R.W.L. (worked out, 2 decimals)
  double land_layer_top = 0;         // slot 5 top of the land-side layers (top of the first layer)
  std::array<double, 2> design_seabed{};          // slots 6, 7 by situation (DL)
  double given_toe_level = 0;        // slot 8 toe level given to the transfer-matrix methods (矢板の根入れ高)
  double calculation_lower_limit = 0;  // slot 9 lower limit of the calculation range
  double land_slope_angle = 0;       // slot 10 slope of the land-side ground (0 for arbitrary shape)
  double seabed_slope_angle = 0;     // slot 11 slope of the design seabed
  double water_unit_weight = 0;      // slot 12
  std::array<double, 2> land_surcharge{};         // slots 13, 14 by situation
  std::array<double, 2> allowable_head_displacement{};  // slots 15, 16 by situation
  int pile_kind = 1;                 // slot 17: 1 U, 2 Z, 3 chosen steel, 4 steel pipe, 5 PC JIS salt,
                                     //   6 PC JIS, 7 chosen PC, 10 hat type
  int u_subkind = 1;                 // slot 18: 1 improved, 2 general, 3 wide
  int steel_grade = 1;               // slot 19: 1..3
  std::array<double, 2> allowable_seabed_displacement{};  // slots 20, 21 by situation
  bool operator==(const JokenRecord&) const = default;
};

struct Tjkn1Record {                 // tjkn1, 13 reals
  double hhwl = 0;                   // slot 1 H.H.W.L.
  double arbitrary_tide_level = 0;   // slot 2
  double superstructure_top = 0;     // slot 3
  double pile_top = 0;               // slot 4
  double cohesion_reference_level = 0;  // slot 5
  double allowable_head_displacement_construction = 0;  // slot 6
  std::array<double, 3> yield_stress{};  // slots 7, 8, 9: completed persistent, completed variable,
                                         //   construction (0 or less = the pile's own)
  double construction_seabed = 0;    // slot 10 design seabed of the construction stage
  double young_modulus = 0;          // slot 11 (0 = the pile's own)
  double young_modulus_exponent = 0; // slot 12 exponent of the given Young's modulus (the front end writes 0)
  double allowable_seabed_displacement_construction = 0;  // slot 13
  bool operator==(const Tjkn1Record&) const = default;
};

struct NeireRecord {                 // neire, 15 fields
  int sea_constant_source = 1;       // slot 1: 1 computed from N, 2 given
  double sea_n_average = 1.0;        // slot 2
  double sea_n_increase = 1.0;       // slot 3
  double sea_ground_constant = 0.0;  // slot 4 Kc or Ks (completed state)
  int seismic_input_rule = 0;        // slot 5: 0 given, 1 product of the three factors
  double design_seismic_coefficient = 0.0;   // slot 6
  double regional_seismic_coefficient = 0.0; // slot 7
  double ground_type_factor = 0.0;   // slot 8
  double importance_factor = 0.0;    // slot 9
  int apparent_seismic_rule = 0;     // slot 10: 0 given, 1 gamma/(gamma-10) x k, 2, 3 proposed formulas
  double apparent_seismic_coefficient = 0.0;  // slot 11
  int land_constant_source = 1;      // slot 12 as slot 1
  double land_n_average = 1.0;       // slot 13
  double land_n_increase = 1.0;      // slot 14
  double land_ground_constant = 0.0; // slot 15 (construction stage)
  bool operator==(const NeireRecord&) const = default;
};

struct EkineRecord {                 // ekine, ground constants of the liquefied case
  double sea_n_average = 0;          // slot 1
  double sea_n_increase = 0;         // slot 2
  double sea_ground_constant = 0;    // slot 3
  double land_n_average = 0;         // slot 4
  double land_n_increase = 0;        // slot 5
  double land_ground_constant = 0;   // slot 6
  bool operator==(const EkineRecord&) const = default;
};

struct FsyokRecord {                 // fsyok, corrosion
  double sea_rate_above_hwl = 0.03;  // slot 1
  double sea_rate_tidal = 0.03;      // slot 2 H.W.L. to L.W.L. - 1.0 m
  double sea_rate_in_water = 0.03;   // slot 3
  double sea_rate_in_mud = 0.03;     // slot 4 seabed mud layer
  double land_rate_in_air = 0.03;    // slot 5
  double land_rate_in_water = 0.03;  // slot 6
  double land_rate_in_mud = 0.02;    // slot 7
  double allowance_water_side = 1.0; // slot 8 (mm)
  double allowance_land_side = 1.0;  // slot 9 (mm)
  double service_life = 30.0;        // slot 10 (years)
  double reduction_in_water = 100.0; // slot 11 (%)
  double reduction_in_mud = 100.0;   // slot 12 (%)
  int corroded_check = 0;            // slot 13: 0 in water and in mud, 1 in mud only
  bool operator==(const FsyokRecord&) const = default;
};

struct TugitRecord {                 // tugit, joint efficiencies
  double embedment_inertia = 1.0;    // slot 1: for I in the embedment calculation (e1)
  double section_inertia = 1.0;      // slot 2: for I in the section checks (e2)
  double section_modulus = 1.0;      // slot 3: for Z in the section checks (e3)
  bool operator==(const TugitRecord&) const = default;
};

struct WlvlRecord {                  // wlvl_, construction-stage wave conditions
  int depth_option = 1;              // slot 1: water depth for Hiroi: 1 at h, 2 at d
  double mound_top = 0;              // slot 2 d: top of the foot protection or mound cover
  double pressure_lower_limit = 0;   // slot 3 h'
  double front_ground_level = 0;     // slot 4 h
  int breaking_depth_input = 2;      // slot 5: 1 from the seabed slope, 2 given
  double seabed_slope_x = 0;         // slot 6 X of the slope 1/X
  std::array<double, 4> breaking_depth{};  // slots 7..10 by tide level (hb)
  bool operator==(const WlvlRecord&) const = default;
};

struct TideWaveRecord {              // hhwl_, hwl__, lwl__, ewl__ (tide levels 0..3)
  int breaking = 1;                  // slot 1: Goda 1 not affected, 2 affected (Hiroi 0)
  double significant_height = 0;     // slot 2 H1/3
  double max_height = 0;             // slot 3 Hmax (Goda) or HD (Hiroi)
  int length_input = 2;              // slot 4: 1 computed, 2 given
  double period = 0;                 // slot 5 T
  double wave_length = 0;            // slot 6 L (already computed by the front end)
  double incident_angle = 0;         // slot 7 beta
  double reserved = 0;               // slot 8
  double lambda1 = 1.0;              // slot 9
  double lambda2 = 1.0;              // slot 10
  bool operator==(const TideWaveRecord&) const = default;
};

struct NirtRecord {                  // nir_t, 17 fields
  int hydrodynamic_pressure = 0;     // slot 1: 1 acts, 2 does not
  int secondary_stress_check = 0;    // slot 2: 1 made, 2 not
  double secondary_stress_kh = 0;    // slot 3
  int clay_formula_persistent = 0;   // slot 4: 0 compare, 1 Pa = sum gh + w - 2c, 2 pa = Kc(sum gh + w)
  int negative_root_rule = 0;        // slot 5: 0..3
  int land_three_quarter = 0;        // slot 6: 1 reduce kh to 3/4 (land side)
  int sea_three_quarter = 0;         // slot 7: the same, sea side
  double land_loading_width = 0;     // slot 8 BH of Chang's method (m)
  double sea_loading_width = 0;      // slot 9
  std::array<double, 2> land_alpha{};  // slots 10, 11 by situation
  std::array<double, 2> sea_alpha{};   // slots 12, 13 by situation
  double secondary_stress_alpha = 0; // slot 14
  int secondary_load_mode = 0;       // slot 15: 0 computed, 1 given
  std::array<double, 2> secondary_load{};  // slots 16, 17: before, after corrosion
  bool operator==(const NirtRecord&) const = default;
};

struct WavtRecord {                  // wav_t
  int still_water_pressure = 0;      // slot 1: 0 not considered, 1 considered
  bool operator==(const WavtRecord&) const = default;
};

struct Add1Record {                  // add_1
  std::array<double, 2> wall_friction_active{};   // slots 1, 3 by situation
  std::array<double, 2> wall_friction_passive{};  // slots 2, 4 by situation
  int virtual_seabed_rule = 0;       // slot 5: 0 equilibrium, 1 given
  std::array<double, 2> virtual_seabed_level{};   // slots 6, 7 by situation
  bool operator==(const Add1Record&) const = default;
};

struct Add2Record {                  // add_2
  std::array<double, 2> clay_collapse_angle_persistent{};  // slots 1, 2
  std::array<double, 2> clay_collapse_angle_variable{};    // slots 3, 4
  double consolidation_coefficient = 0;  // slot 5 Kc
  int rounding_rule = 0;             // slot 6: 0 halves to even in the band, 1 halves up (round_half_up)
  int compare_clay_top_near_seabed = 0;  // slot 7
  int compare_clay_top_deep = 0;     // slot 8
  bool operator==(const Add2Record&) const = default;
};

struct Add3Record {                  // add_3
  int liquefaction = 0;              // slot 1: 0 no, 1 yes
  double liquefied_k_land = 0;       // slot 2
  double liquefied_k_sea = 0;        // slot 3
  std::array<double, 2> sea_surcharge{};  // slots 4, 5 by situation
  int pressure_by_tables = 0;        // slot 6: 0 computed, 1 given by ndat1..ndat8
  int embankment_collapse_angle = 0; // slot 7: 0 that of the first layer, 1 90 degrees
  int seismic_decimals = 0;          // slot 8: 2 or 3
  int ground_class = 0;              // slot 9: 0 sandy, 1 clayey
  bool operator==(const Add3Record&) const = default;
};

struct Cstm1Record {                 // cstm1
  double wall_inclination = 0;       // slot 1 psi
  int top_apparent_seismic_rule = 0; // slot 2: 0 k' = g/(g-10) k, 1 air coefficient as it is
  int residual_side_water_level = 0; // slot 3: 0 actual residual level, 1 top of the ground
  int front_side_water_level = 0;    // slot 4: 0 L.W.L., 1 seabed
  double dummy_ground_length = 0;    // slot 5 (m)
  int corroded_section_source = 0;   // slot 6: 0 corroded section modulus, 1 residual section
  int significant_digits = 0;        // slot 7
  int design_seismic_rounding = 0;   // slot 8: 0 half up, 1 to halves
  int apparent_seismic_rounding = 0; // slot 9
  double clay_n_divisor = 0;         // slot 10 X of qu = N / X
  double pile_length_unit = 0;       // slot 11 (m)
  bool operator==(const Cstm1Record&) const = default;
};

struct Cstm2Record {                 // cstm2
  double division_pitch = 0;         // slot 1 (m)
  int pile_tip_condition = 0;        // slot 2: 1 free, 2 hinged, 3 fixed
  int displacement_section = 0;      // slot 3: 0 per zone, 1 sea-water corrosion everywhere
  double embedment_numerator = 0;    // slot 4 m of m / beta (0 or less means 3)
  int in_water_stress_moment = 0;    // slot 5: 0 at the virtual seabed, 1 the maximum
  int cathodic_protection = 0;       // slot 6: 0 none, 1 water, 2 mud, 3 both
  double protection_rate = 0;        // slot 7 (%)
  double protection_years = 0;       // slot 8
  int multilayer_embedment_rule = 0; // slot 9: 0 sum beta_n l_n, 1 average kh over 1/beta
  bool operator==(const Cstm2Record&) const = default;
};

struct KbbnRecord {                  // kbbn0 (set 0 persistent), kbbn1 (set 1 variable)
  double tan_phi = 0;                // slot 1
  double cohesion = 0;               // slot 2
  double unit_weight = 0;            // slot 3
  double wall_friction = 0;          // slot 4 delta
  double surcharge = 0;              // slot 5
  double residual_water_level = 0;   // slot 6
  double other_forces = 0;           // slot 7
  double seismic_kh = 0;             // slot 8 (kbbn0 always 1)
  double ground_constant = 0;        // slot 9 ks / kc / kch
  double yield_strength = 0;         // slot 10 gamma sigma_y
  double structural_analysis = 0;    // slot 11 gamma_a
  bool operator==(const KbbnRecord&) const = default;
};

struct SkbbnRecord {                 // skbbn, construction stage
  double wave_pressure = 0;          // slot 1
  double ground_constant = 0;        // slot 2
  double yield_strength = 0;         // slot 3
  double structural_analysis = 0;    // slot 4
  bool operator==(const SkbbnRecord&) const = default;
};

struct GsbbnRecord {                 // gsbbn, combined-stress check
  double material = 0;               // slot 1 gamma_m
  double member = 0;                 // slot 2 gamma_b
  std::array<double, 2> structural_analysis{};  // slots 3, 4 gamma_a by situation
  bool operator==(const GsbbnRecord&) const = default;
};

// ---------------------------------------------------------------------------
// Lists

// tyait / apdyt: numbers appended from every line of the tag.
struct PileNumberList {
  int count = 0;
  std::array<int, kMaxPileNumbers> numbers{};
  bool operator==(const PileNumberList&) const = default;
};
using TyaitRecord = PileNumberList;  // shipped sections (YAITA.D0x / YAITA.C0x order)
using ApdytRecord = PileNumberList;  // user-added sections (KOUYAITA.APD / PCYAITA.APD)

template <typename Row, int N>
struct RecordList {
  static constexpr int kCapacity = N;
  int count = 0;
  std::array<Row, N> rows{};
  bool operator==(const RecordList&) const = default;
};

struct JosaiRecord {                 // josai: a surcharge range of the arbitrary ground
  double start_x = 0;                // slot 1 (m)
  double end_x = 0;                  // slot 2 (m)
  std::array<double, 2> surcharge{}; // slots 3, 4 by situation
  bool operator==(const JosaiRecord&) const = default;
};

struct OtherForceRecord {            // etcjo (persistent) / etcjs (variable)
  std::string name;                  // string slot 0 (at most 40 CP932 bytes)
  double force = 0;                  // slot 1 (kN/m; toward the passive side negative)
  double height = 0;                 // slot 2 height of action (m)
  bool operator==(const OtherForceRecord&) const = default;
};
using EtcjoRecord = OtherForceRecord;
using EtcjsRecord = OtherForceRecord;

struct KokanRecord {                 // kokan: steel-pipe sheet pile given by dimensions
  double outer_diameter = 0;         // slot 1 (mm)
  double thickness = 0;              // slot 2 (mm)
  double joint = 1.0;                // slot 3 joint type code (1..), or joint spacing (mm) for type 0
  double inertia = 0;                // slot 4 I (cm4/m)
  double section_modulus = 0;        // slot 5 Z (cm3/m)
  double area = 0;                   // slot 6 A (cm2/m)
  bool operator==(const KokanRecord&) const = default;
};

struct TikeiRecord {                 // tikei: a point of the arbitrary ground surface
  double x = 0;                      // slot 1
  double y = 0;                      // slot 2 (level)
  bool operator==(const TikeiRecord&) const = default;
};

struct MoridRecord {                 // morid: an embankment layer
  double top_level = 0;              // slot 1
  double wet_unit_weight = 0;        // slot 2
  double submerged_unit_weight = 0;  // slot 3
  double saturated_unit_weight = 0;  // slot 4
  bool operator==(const MoridRecord&) const = default;
};

struct NdatRow {                     // one row of ndat1..ndat8
  std::array<double, 2> level{};     // slots 1, 2: top, bottom level
  std::array<double, 2> strength{};  // slots 3, 4: earth-pressure strength at top, bottom (kN/m2)
  bool operator==(const NdatRow&) const = default;
};

// ndat1 land char. persistent, ndat2 land char. variable, ndat3 sea char.
// persistent, ndat4 sea char. variable, ndat5..ndat8 the same for design values.
struct NdatTable {
  int count = 0;
  std::array<NdatRow, kMaxNdatRows> rows{};
  bool operator==(const NdatTable&) const = default;
};

struct KopmnRecord {                 // kopmn / sopmn
  int count = 0;                     // slot 1 number of moment depths
  bool operator==(const KopmnRecord&) const = default;
};
using SopmnRecord = KopmnRecord;

struct KopmdRecord {                 // kopmd / sopmd: depth of slot 2 stored at index slot 1
  std::array<double, kMaxMomentDepths> depth{};  // (m), indices 0..100
  std::array<bool, kMaxMomentDepths> given{};    // a line of the file gave the depth at the index
  bool operator==(const KopmdRecord&) const = default;
};
using SopmdRecord = KopmdRecord;

// ---------------------------------------------------------------------------
// Soil layers

// One soil layer of one side; the calculators refer to its cells by number.
struct LayerRow {
  double top_level = 0;              // cell 0  (sdatu/jdatu slot 1)
  double wet_unit_weight = 0;        // cell 1  (slot 2)
  double submerged_unit_weight = 0;  // cell 2  (slot 3)
  double saturated_unit_weight = 0;  // cell 3  (slot 4)
  int soil_type = 0;                 // cell 4  (slot 5): 0 sandy, 1 clay, 2 c-phi, 3 solidified
  double friction_angle = 0;         // cell 5  (slot 6)
  double cohesion = 0;               // cell 6  (slot 7) C0 at the cohesion reference level
  double cohesion_increase = 0;      // cell 7  (slot 8) K
  int subgrade_method = 0;           // cell 8  (slot 9) method code 1..8 of the subgrade reaction coefficient
  double n_value = 0;                // cell 9  (slot 10)
  double subgrade_coefficient = 0;   // cell 10 (slot 11) kh or kc
  double deformation_modulus = 0;    // cell 11 (slot 12) E0
  int liquefies = 0;                 // cell 12 (ekisd/ekijd slot 1): 0 no, 1 yes
  double slurry_unit_weight = 0;     // cell 13 (slot 2)
  double liquefied_n_value = 0;      // cell 14 (slot 3)
  double liquefied_coefficient = 0;  // cell 15 (slot 4)
  double liquefied_deformation_modulus = 0;  // cell 16 (slot 5)
  double cohesion_top = 0;           // cell 17 computed by the layer lists
  double cohesion_bottom = 0;        // cell 18 computed by the layer lists
  int n_from_cohesion = 0;           // cell 19 computed by the liquefaction step
  double mid_cohesion = 0;           // cell 20 computed by the liquefaction step
  bool operator==(const LayerRow&) const = default;
};

struct LayerTable {
  int count = 0;
  std::array<LayerRow, kMaxLayerRows> rows{};
  bool operator==(const LayerTable&) const = default;
};

// ---------------------------------------------------------------------------

struct CalInput {
  GyonmRecord gyonm;
  SwdatRecord swdat;
  WavswRecord wavsw;
  JokenRecord joken;
  Tjkn1Record tjkn1;
  bool tjkn1_present = false;        // a tjkn1 line was read (else fill_missing_tjkn1 derived it)
  NeireRecord neire;
  EkineRecord ekine;
  FsyokRecord fsyok;
  TugitRecord tugit;
  TyaitRecord tyait;
  ApdytRecord apdyt;
  RecordList<JosaiRecord, kMaxJosaiRows> josai;
  RecordList<EtcjoRecord, kMaxOtherForces> etcjo;
  RecordList<EtcjsRecord, kMaxOtherForces> etcjs;
  RecordList<KokanRecord, kMaxKokanRows> kokan;
  RecordList<TikeiRecord, kMaxTikeiPoints> tikei;
  RecordList<MoridRecord, kMaxMoridRows> morid;
  WlvlRecord wlvl;                   // wlvl_
  std::array<TideWaveRecord, kTideRecords> tide_wave;  // hhwl_, hwl__, lwl__, ewl__ = 0..3
  std::array<bool, kTideRecords> tide_wave_present{};  // a line of the tide level was read
  NirtRecord nirt;                   // nir_t
  WavtRecord wavt;                   // wav_t
  VersiRecord versi;
  Add1Record add1;                   // add_1
  Add2Record add2;                   // add_2
  Add3Record add3;                   // add_3
  std::array<NdatTable, kNdatTables> ndat;  // ndat1..ndat8 = 0..7
  Cstm1Record cstm1;
  Cstm2Record cstm2;
  KopmnRecord kopmn;
  KopmdRecord kopmd;
  SopmnRecord sopmn;
  SopmdRecord sopmd;
  std::array<KbbnRecord, 2> kbbn;    // kbbn0, kbbn1
  SkbbnRecord skbbn;
  GsbbnRecord gsbbn;
  bool operator==(const CalInput&) const = default;
};

// The input of the run, the reader buffers of the two sides (the layers as
// read, kept so a driver can start every case from them) and the layer
// tables the calculators work on (copies of the buffers, reshaped later).
extern CalInput cal_input;
extern LayerTable land_layer_input;  // sdatu + ekisd rows as read
extern LayerTable sea_layer_input;   // jdatu + ekijd rows as read
extern LayerTable land_layers;
extern LayerTable sea_layers;

// Gives every member of cal_input its default (CalInput{}) and run_info
// empty texts and a zero stamp. Returns 0.
int set_input_defaults();

// Sets the counts of tikei, kokan, josai, etcjo, etcjs, morid, tyait and
// apdyt to 0. Returns 0.
int reset_input_lists();

// Reads a calculation input file into cal_input and the two buffers (their
// counts set to 0 first). Call set_input_defaults and reset_input_lists
// before. Returns 1 when the file cannot be opened (nothing read, no
// message), else 0. A line beyond the splitter's limits or a list beyond its
// capacity ends the program (error box, exit code 1), and so does, naming
// the file, the line, the record and the field, a numeric field that is not
// a number from its first to its last non-blank character (a blank field
// reads as 0) or an int field that is not a whole number. Every value is
// stored as the file gives it: what each field may hold, and how fields
// relate, is refuse_unusable_input's to judge once the whole input is read
// (inputchecks.h), so that a reader of any file can still show it.
int read_input_records(const std::filesystem::path& path, LayerTable& land_buffer,
                       LayerTable& sea_buffer);

// Called by read_input_records when the file held no tjkn1 line: derives
// tjkn1 from joken and sets the fsyok reduction rates to 100. Returns 0.
int fill_missing_tjkn1();

// Copies the counted rows of `source` into `destination` and its count.
int copy_layer_rows(const LayerTable& source, LayerTable& destination);

// The one call of the drivers: set_input_defaults, reset_input_lists,
// read_run_info (result not used), read_input_records("CAL_FILE.DAT") into
// land_layer_input / sea_layer_input, refuse_unusable_input (inputchecks.h),
// then copy_layer_rows into land_layers and sea_layers. A missing or
// unreadable "CAL_FILE.DAT" is fatal: box
// "(ERROR)-計算データファイル(CAL_FILE.DAT)がオープンできません." and exit
// code 1. Returns 0.
int load_calculation_input();

// Text of the error box for a missing calculation input file.
inline constexpr const char* kCalInputOpenError =
    "(ERROR)-計算データファイル(CAL_FILE.DAT)がオープンできません.";

}  // namespace englib
