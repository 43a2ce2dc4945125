#pragma once
// The design model of the open project: every value that the condition,
// structure and ground screens show, that the project file keeps and that the
// calculation input file carries to the batch programs. One instance lives in
// Module1 for the whole run of the program; the screens load from it and
// store into it, the file writers read it field by field.
//
// Field names follow the screens' vocabulary and are shared by every part of
// the front end. Arrays keep the index ranges of the project-file layout
// (Type(0..n) is an std::array of n + 1 elements); the comment of each field
// says which elements carry something. Texts are UTF-8 in memory; a text of
// n characters is cut or padded to that width only when a file is written.
// At program start every number is 0 and every text empty; the New command
// fills the model from the shipped template project.
#include <array>
#include <cstdint>
#include <string>

namespace vorenta {

// A 16-bit signed integer, the width of the option codes and counts that the
// project file and the screens exchange.
using Integer = std::int16_t;

// Design conditions (tabs 設計条件 and 根入れ部条件 of the basic-conditions screen).
struct DesignConditionsGroup {
  Integer DesignStandard = 0;              // 0 "港湾基準", 1 "漁港基準"
  Integer EmbedmentMethod = 0;             // 0 ﾁｬﾝの方式 .. 4 Ｓ型地盤
  Integer CheckCompleted = 0;              // 0/1 "完成時の検討"
  Integer CheckConstruction = 0;           // 0/1 "施工時の検討"
  Integer DecideByStress = 0;              // 0 "決定する", 1 "決定しない"
  Integer DecideByTopDisplacement = 0;     // as DecideByStress, pile top
  Integer DecideBySeabedReaction = 0;      // as DecideByStress; the input writer sets it to 1
  Integer DecideBySeabedDisplacement = 0;  // as DecideByStress, virtual seabed
  double WaterUnitWeight = 0;              // kN/m3
  Integer GroundClass = 0;                 // 0 "砂質土系地盤", 1 "粘性土系地盤"
  std::array<double, 3> WallFrictionPermanent{};      // δ: [0] active, [1] passive
  std::array<double, 3> WallFrictionVariable{};       // the same, variable state
  std::array<double, 3> ClayFailureAnglePermanent{};  // [0] default angle, [1] kept
  std::array<double, 3> ClayFailureAngleVariable{};
  double ConsolidationCoefficient = 0;     // Kc
  double WallInclination = 0;              // ψ, degrees
  double ClayNDivisor = 0;                 // X of qu = N / X
  Integer PileTipCondition = 0;            // 1 "自由", 2 "ピン", 3 "固定"
  double PileDivisionPitch = 0;            // m
  Integer CorrodedSectionForDisplacement = 0;
  double EmbedmentNumerator = 0;           // 0 means 3
  Integer InWaterStressMoment = 0;         // 0 at the virtual seabed, 1 maximum
  Integer MultiLayerEmbedmentMethod = 0;
  Integer RoundingRule = 0;                // 0 rule A (halves to even), 1 rule B (halves up)
};

// Tide levels and elevations (tab 高さ条件).
struct HeightConditionsGroup {
  // [0] H.H.W.L., [1] H.W.L., [2] L.W.L., [3] arbitrary tide, [4] residual
  // water level as entered.
  std::array<double, 6> TideLevel{};
  std::string ArbitraryTideName;           // text of 10 characters
  Integer ResidualLevelRule = 0;           // 0 L+(H-L)×2/3, 1 H.W.L., 2 TideLevel[4]
  double SuperstructureTop = 0;
  double PileTop = 0;
  std::array<double, 3> DesignSeabed{};    // [0] completed permanent, [1] completed variable
  double ConstructionSeabed = 0;
  double CohesionReferenceLevel = 0;
  double PileEmbedmentLevel = 0;
  double LastLayerBottom = 0;
};

// Completed-state screen (完成時).
struct CompletedStateConditionsGroup {
  Integer CheckPermanent = 0;              // 0/1
  Integer CheckVariable = 0;               // 0/1
  Integer EarthPressureByInput = 0;        // 0 computed, 1 arbitrary tables
  Integer GroundShape = 0;                 // 0 straight, 1 arbitrary (GroundSurface.Arbitrary)
  Integer SurchargeMethod = 0;
  Integer ClayFormulaPermanent = 0;
  Integer VirtualSeabedRule = 0;           // 0 balance of strengths, 1 VirtualSeabedLevel
  std::array<double, 3> VirtualSeabedLevel{};  // [0] permanent, [1] variable
  Integer SeismicInputRule = 0;            // 0 SeismicCoefficient, 1 product of SeismicFactors
  double SeismicCoefficient = 0;
  std::array<double, 4> SeismicFactors{};  // [0] regional, [1] ground type, [2] importance
  Integer ApparentSeismicRule = 0;
  double ApparentSeismicCoefficient = 0;
  Integer SeismicAtRwl = 0;
  Integer SeismicAtLwl = 0;
  Integer ClayFormulaVariable = 0;
  Integer ClayNearSeabedMethod = 0;
  Integer HydrodynamicPressure = 0;        // 1 acts, 2 does not
  Integer NegativeRootRule = 0;
  Integer ConsiderLiquefaction = 0;
  Integer TopApparentSeismicRule = 0;
  Integer ResidualSideHw = 0;
  Integer FrontSideHw = 0;
  Integer ApparentSeismicRounding = 0;     // 0 四捨五入, 1 二捨三入、七捨八入
  Integer DesignSeismicRounding = 0;       // the same codes
  Integer CompareClayTopNearSeabed = 0;
  Integer CompareClayTopDeep = 0;
  Integer SeismicDecimals = 0;             // 2 or 3
};

// Construction-stage screen (施工時). Tide-level arrays are indexed as TideLevel.
struct ConstructionStageConditionsGroup {
  Integer WaveFormula = 0;                 // 0 "合田式", 1 "黒田/広井（森平）式"
  Integer WaveDissipatingWorks = 0;        // 0 present, 1 absent
  std::array<Integer, 5> CheckTide{};      // [0..3] 0/1 examined
  std::array<Integer, 5> DrawTide{};       // [0..3] 0/1 drawn
  Integer DepthOption = 0;                 // 0 at h, 1 at d
  double OldLambda1 = 0;                   // λ1 of old project files, not written
  double OldLambda2 = 0;
  double MoundHeight = 0;                  // d
  double PressureLowerLimit = 0;           // h'
  double FrontGroundHeight = 0;            // h
  double SeabedSlopeX = 0;                 // slope 1/X
  Integer HbInput = 0;                     // 0 from the slope, 1 direct
  std::array<double, 5> Hb{};              // [0..3] per tide level
  Integer StillWaterPressure = 0;
};

struct GodaWaveRecord {
  Integer Breaking = 0;                    // 0 "受けない", 1 "受ける"
  Integer LengthMode = 0;                  // 0 computed, 1 entered
  double H13 = 0;
  double Hmax = 0;
  double Period = 0;
  double Length = 0;
  double Angle = 0;
  double Reserved = 0;
  double Lambda1 = 0;
  double Lambda2 = 0;
};

struct HiroiWaveRecord {
  Integer LengthMode = 0;
  double H13 = 0;
  double HD = 0;
  double Period = 0;
  double Length = 0;
  double Angle = 0;
};

// Sheet-pile screen (tab 矢板).
struct SheetPileConditionsGroup {
  Integer PileType = 0;                    // 0..6, 9 (see the screen); 7, 8 unused
  Integer USubtype = 0;                    // 0 改良型, 1 一般型, 2 広幅型
  Integer SteelGrade = 0;
  double YoungModulus = 0;                 // kN/mm2; 0 = the section's own
  Integer YoungModulusExponent = 0;        // old project files only
  std::array<double, 4> AllowableTopDisplacement{};     // [0] perm., [1] var., [2] construction
  std::array<double, 4> AllowableSeabedDisplacement{};  // same indexing
  std::array<double, 4> YieldStress{};                  // same indexing
  Integer SecondaryStressCheck = 0;        // 1 "検討する", 2 "検討しない"
  double SecondaryStressKh = 0;
  double SecondaryStressAlpha = 0;
  Integer SecondaryLoadMode = 0;           // 0 computed, 1 entered
  std::array<double, 3> SecondaryLoad{};   // [0] before, [1] after corrosion
  Integer JointEfficiencyFlag = 0;         // 0/1: the efficiencies are passed on
  double JointEfficiencySectionI = 0;
  double JointEfficiencyEmbedmentI = 0;
  double JointEfficiencySectionZ = 0;
  double PileLengthRoundingUnit = 0;       // m
};

// Depths at which bending moments are reported.
struct DepthList {
  Integer Count = 0;                       // 0..101
  std::array<double, 101> Depth{};         // 0..Count-1 used
};

// Chosen catalogue numbers, packed from index 0; the list ends at the first 0.
struct PileSelection {
  Integer Count = 0;
  std::array<Integer, 101> Id{};
};

struct PipePileRecord {
  double OuterDiameter = 0;                // mm
  double Thickness = 0;                    // mm
  Integer JointType = 0;                   // 0 "継手有効間隔入力", 1..5 joint forms
  double JointSpacing = 0;                 // mm, for JointType 0
  double I = 0;                            // cm4/m
  double Z = 0;                            // cm3/m
  double A = 0;                            // cm2/m
};

// Corrosion (tab 腐食).
struct CorrosionConditionsGroup {
  Integer CorrodedCheck = 0;
  std::array<double, 5> SeaCorrosionRate{};   // [0..3] mm/year
  std::array<double, 4> LandCorrosionRate{};  // [0..2] mm/year
  double ServiceLife = 0;
  std::array<double, 3> CorrosionAllowance{}; // [0] water side, [1] land side
  std::array<Integer, 3> ReductionRate{};     // % : [0] in sea water, [1] in the mud
  Integer CorrodedSectionSource = 0;
  Integer SignificantDigits = 0;
  Integer CathodicProtection = 0;
  double ProtectionRate = 0;
  double ProtectionYears = 0;
};

// The arbitrary land-side ground shape.
struct ArbitraryGroundRecord {
  double SeaSlope = 0;                     // copy of GroundSurface.SeaSlopeAngle
  Integer EmbankmentCount = 0;             // not saved
  std::array<double, 4> EmbankmentTop{};   // layers 0..2
  std::array<double, 4> EmbankmentWetWeight{};
  std::array<double, 4> EmbankmentSatWeight{};
  Integer SurchargeRangeCount = 0;         // not saved
  std::array<double, 6> SurchargeXmin{};   // ranges 0..4
  std::array<double, 6> SurchargeXmax{};
  std::array<double, 6> SurchargePermanent{};
  std::array<double, 6> SurchargeVariable{};
  Integer PointCount = 0;                  // points 0..PointCount-1 in use
  std::array<double, 81> PointX{};         // points 0..79
  std::array<double, 81> PointY{};
};

// Ground-surface screen (地表面).
struct GroundSurfaceGroup {
  double LandSlopeAngle = 0;
  std::array<double, 3> LandSurcharge{};   // [0] permanent, [1] variable
  double StraightSeaSlope = 0;             // copy of SeaSlopeAngle
  ArbitraryGroundRecord Arbitrary;
  double DummyLength = 0;
  Integer EmbankmentFailureAngle = 0;
  double SeaSlopeAngle = 0;
  std::array<double, 3> SeaSurcharge{};    // [0] permanent, [1] variable
};

// One soil layer of one side. The per-method arrays are indexed by KMethod:
// 0 "直接入力", 1 "k=1500N", 2 "N→kh図(横山)", 3 "N→kc図", 4 "道示 N→k",
// 5 "道示 E0→k", 6 "N→kh図(福岡･宇都)", 7 "N→kh(相関式)".
struct SoilLayer {
  double TopElevation = 0;
  std::array<double, 3> UnitWeight{};      // [0] wet, [1] saturated
  Integer SoilType = 0;                    // 0 砂質土, 1 粘性土, 2 ｃ－φ, 3 固化材
  std::array<double, 4> Strength{};        // [0] φ, [1] C0, [2] K
  Integer KMethod = 0;
  std::array<double, 9> CoefficientByMethod{};
  std::array<double, 9> NValueByMethod{};
  double DeformationModulus = 0;           // E0, method 5
};

struct LiquefactionLayer {
  Integer Liquefies = 0;
  double SlurryUnitWeight = 0;
  std::array<double, 9> CoefficientByMethod{};
  std::array<double, 9> NValueByMethod{};
  double DeformationModulus = 0;
};

struct LateralResistanceSetting {
  Integer Mode = 0;                        // 0 direct, 1 from the average N, 2 from the N increase rate
  std::array<double, 4> Value{};           // [0] direct constant
  std::array<double, 4> NBasis{};          // [1] average N, [2] increase rate of N
};

struct LiquefiedResistanceSetting {
  std::array<double, 4> Value{};
  std::array<double, 4> NBasis{};
};

// Values of the soil-layer screen outside the grids; index 0 land, 1 sea.
struct SoilSideSettingsGroup {
  std::array<double, 3> ChangLoadingWidth{};
  std::array<std::array<double, 3>, 3> ChangAlpha{};  // (side, state 0 perm. / 1 var.)
  std::array<Integer, 3> ThreeQuarterReduction{};
  std::array<double, 3> LiquefactionK{};
};

// One arbitrary earth-pressure table: depth ranges with strengths.
struct ArbitraryPressureTable {
  Integer Count = 0;                                     // 0..16
  std::array<std::array<double, 3>, 16> Level{};         // (i, 0) top, (i, 1) bottom
  std::array<std::array<double, 3>, 16> Strength{};      // (i, 0) top, (i, 1) bottom
};

struct OtherForceRecord {
  std::string Name;                        // text of 20 characters
  Integer Direction = 0;                   // 0 "主働", 1 "受働"
  double Force = 0;
  double Height = 0;
};

// Partial factors of the completed state: rows 0 γtanφ, 1 γc, 2 γw, 3 γδ,
// 4 γq, 5 γRWL, 6 other forces, 7 γkh, 8 γks/γkc/γkch, 9 γσy, 10 γa; columns
// 0 permanent (displacement, embedment), 1 permanent (stress), 2 variable.
// Row 7 is one value for all columns, held in column 0.
struct PartialFactorTable {
  std::array<std::array<double, 4>, 11> Values{};
  double Kh() const { return Values[7][0]; }
};

struct DesignData {
  DesignConditionsGroup DesignConditions;
  HeightConditionsGroup HeightConditions;
  CompletedStateConditionsGroup CompletedStateConditions;
  ConstructionStageConditionsGroup ConstructionStageConditions;
  std::array<GodaWaveRecord, 5> GodaWaves{};    // rows 0..3 by tide level
  std::array<HiroiWaveRecord, 5> HiroiWaves{};
  SheetPileConditionsGroup SheetPileConditions;
  DepthList CompletedMomentDepths;
  DepthList ConstructionMomentDepths;
  PileSelection SelectedSteelPiles;
  PileSelection SelectedUserSteelPiles;
  PileSelection SelectedPcPiles;
  PileSelection SelectedUserPcPiles;
  std::array<PipePileRecord, 11> PipePiles{};   // rows 0..9; ends at a zero diameter or thickness
  CorrosionConditionsGroup CorrosionConditions;
  GroundSurfaceGroup GroundSurface;
  std::array<SoilLayer, 16> LandSoilLayers{};   // rows 0..14; ends at a zero wet unit weight
  std::array<SoilLayer, 16> SeaSoilLayers{};
  std::array<LiquefactionLayer, 16> LandLiquefactionLayers{};
  std::array<LiquefactionLayer, 16> SeaLiquefactionLayers{};
  std::array<LateralResistanceSetting, 3> LateralResistance{};            // 0 land, 1 sea
  std::array<LiquefiedResistanceSetting, 3> LiquefiedLateralResistance{};
  SoilSideSettingsGroup SoilSideSettings;
  std::array<Integer, 3> SoilLayerCount{};                // not saved
  std::array<Integer, 3> UseCharacteristicForVariable{};
  std::array<Integer, 3> ArbitraryPressureView{};         // not saved
  // (state 0 permanent / 1 variable, case 0 characteristic / 1 design values)
  std::array<std::array<ArbitraryPressureTable, 3>, 3> LandArbitraryPressure{};
  std::array<std::array<ArbitraryPressureTable, 3>, 3> SeaArbitraryPressure{};
  std::array<OtherForceRecord, 6> PermanentOtherForces{};  // rows 0..4; ends at a zero force
  std::array<OtherForceRecord, 6> VariableOtherForces{};
  double AdoptedEmbedmentDepth = 0;
  double AdoptedPileLength = 0;
  double SchematicOriginY = 0;                            // schematic view only, not saved
  // Partial factors: kept in the project's factor file, not the project file.
  PartialFactorTable PartialFactors;
  std::array<double, 4> ConstructionPartialFactors{};     // γPH, γks/γkc/γkch, γσy, γa
  std::array<double, 5> CombinedStressFactors{};          // γm, γb, γa perm., γa var.; [4] memory only
};

// Program-wide values beside the design model.
namespace Module1 {

inline DesignData Design;                // the model of the open project
inline std::string AppPath;              // program folder
inline std::string LastDir;              // folder of the project last opened or saved
inline std::string ProjectName;          // "無題" while untitled
inline Integer ProjectFileVersion = 0;   // version code of the project file last read
inline std::string ProgramVersion;
inline Integer CalMode = 0;              // 0 port and fishing port ("港湾・漁港"), 1 river ("河川")
inline Integer StartupCalMode = 0;       // CalMode as read from the settings at start
inline Integer SessionReady = 0;
inline Integer LastMaterialOption = 0;
inline std::string ProjectTitle;         // text of 36 characters; files carry the first 32

// Unit weights of water (kN/m3) read from "Furyoku.dat" at start-up.
inline double BuoyancyPort = 0;
inline double BuoyancyPortClay = 0;
inline double BuoyancyRiver = 0;
inline double BuoyancyRiverClay = 0;

}  // namespace Module1

}  // namespace vorenta
