/*
 * Turns the design model into the text of a project file and back again. A single template walks
 * the model in file order, and the reader or writer passed to it decides whether each item is
 * fetched or put out. Building sets the tag and title before that walk and the ground point count
 * after it; parsing looks at the first item and takes either the same walk or the chain of
 * old-layout readers, then a few adjustments common to both. Parsing touches only the ProjectImage
 * it is given, so a caller fills one with FromGlobals, parses into it, and calls ToGlobals only
 * when the result is ok.
 */
#include "data/project_file.h"

#include <cmath>
#include <stdexcept>

#include "data/numeric_helpers.h"
#include "data/project_layout.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace vorenta {

// Copies the same six values that ToGlobals writes back. A member added to one and not the other
// would either reset the open project's value to its default or drop what the file held.
ProjectImage ProjectImage::FromGlobals() {
  ProjectImage p;
  p.Design = Module1::Design;
  p.ProjectTitle = Module1::ProjectTitle;
  p.CalMode = Module1::CalMode;
  p.ProjectFileVersion = Module1::ProjectFileVersion;
  p.RoundingMode = basMarume::RoundingMode;
  p.LastMaterialOption = Module1::LastMaterialOption;
  return p;
}

// Overwrites the open project without any check, so it must be given an image whose read
// succeeded; after a failed parse the image may be half filled.
void ProjectImage::ToGlobals() const {
  Module1::Design = Design;
  Module1::ProjectTitle = ProjectTitle;
  Module1::CalMode = CalMode;
  Module1::ProjectFileVersion = ProjectFileVersion;
  basMarume::RoundingMode = RoundingMode;
  Module1::LastMaterialOption = LastMaterialOption;
}

namespace project_layout {

// Statements 3 to 92 of the current layout. One description serves the
// writer and the reader, so the two cannot drift apart.
template <class IO>
void ExchangeBody(IO& io, DesignData& d, Integer& cal_mode) {
  // From here on the order of the calls is the file format: items are taken by position, with L()
  // closing each line. An item inserted, removed or moved shifts everything behind it, and
  // existing "<10>" and "<11>" files, which both come through here, would no longer be read
  // correctly.
  io.I(cal_mode);
  io.L();

  DesignConditionsGroup& dc = d.DesignConditions;
  io.I(dc.DesignStandard), io.I(dc.EmbedmentMethod), io.I(dc.CheckCompleted), io.I(dc.CheckConstruction);
  io.I(dc.DecideByStress), io.I(dc.DecideByTopDisplacement);
  io.Ic(dc.DecideBySeabedReaction, 1);  // a placeholder: every calculation sets it to 1
  io.D(dc.WaterUnitWeight);
  io.L();

  HeightConditionsGroup& h = d.HeightConditions;
  for (int t = 0; t < 5; ++t) io.D(h.TideLevel[t]);
  io.T(h.ArbitraryTideName, 10);
  io.L();
  io.I(h.ResidualLevelRule), io.D(h.SuperstructureTop), io.D(h.PileTop);
  io.D(h.DesignSeabed[0]), io.D(h.DesignSeabed[1]), io.D(h.ConstructionSeabed);
  io.D(h.CohesionReferenceLevel), io.D(h.PileEmbedmentLevel), io.D(h.LastLayerBottom);
  io.L();

  CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
  io.I(cs.CheckPermanent), io.I(cs.CheckVariable), io.I(cs.GroundShape), io.I(cs.SurchargeMethod);
  io.L();
  io.I(cs.SeismicInputRule), io.D(cs.SeismicCoefficient);
  for (int k = 0; k < 3; ++k) io.D(cs.SeismicFactors[k]);
  io.I(cs.ApparentSeismicRule), io.D(cs.ApparentSeismicCoefficient);
  io.I(cs.SeismicAtRwl), io.I(cs.SeismicAtLwl), io.I(cs.ClayFormulaVariable), io.I(cs.ClayNearSeabedMethod);
  io.L();

  ConstructionStageConditionsGroup& st = d.ConstructionStageConditions;
  io.I(st.WaveFormula), io.I(st.WaveDissipatingWorks);
  for (int t = 0; t < 4; ++t) io.I(st.CheckTide[t]);
  for (int t = 0; t < 4; ++t) io.I(st.DrawTide[t]);
  io.I(st.DepthOption);
  io.L();
  io.D(st.MoundHeight), io.D(st.PressureLowerLimit), io.D(st.FrontGroundHeight), io.D(st.SeabedSlopeX);
  io.I(st.HbInput);
  for (int t = 0; t < 4; ++t) io.D(st.Hb[t]);
  io.L();

  // The four records of each wave formula are written whatever WaveFormula and CheckTide say.
  // Values of the formula or tide not in use therefore survive a save, and the number of lines
  // here stays fixed.
  for (int t = 0; t < 4; ++t) {
    GodaWaveRecord& g = d.GodaWaves[t];
    io.I(g.Breaking), io.I(g.LengthMode), io.D(g.H13), io.D(g.Hmax), io.D(g.Period), io.D(g.Length);
    io.D(g.Angle), io.D(g.Reserved), io.D(g.Lambda1), io.D(g.Lambda2);
    io.L();
  }
  for (int t = 0; t < 4; ++t) {
    HiroiWaveRecord& w = d.HiroiWaves[t];
    io.I(w.LengthMode), io.D(w.H13), io.D(w.HD), io.D(w.Period), io.D(w.Length), io.D(w.Angle);
    io.L();
  }

  SheetPileConditionsGroup& sp = d.SheetPileConditions;
  io.I(sp.PileType), io.I(sp.USubtype), io.I(sp.SteelGrade), io.D(sp.YoungModulus);
  io.Xc(sp.YoungModulusExponent, 0);  // the modulus is kept in kN/mm2 itself
  for (int k = 0; k < 3; ++k) io.D(sp.AllowableTopDisplacement[k]);
  for (int k = 0; k < 3; ++k) io.D(sp.YieldStress[k]);
  io.D(sp.PileLengthRoundingUnit);
  io.L();

  Selection(io, d.SelectedSteelPiles);
  Selection(io, d.SelectedUserSteelPiles);
  for (int r = 0; r < 10; ++r) {
    PipePileRecord& p = d.PipePiles[r];
    io.D(p.OuterDiameter), io.D(p.Thickness), io.I(p.JointType), io.D(p.JointSpacing);
    io.D(p.I), io.D(p.Z), io.D(p.A);
    io.L();
  }
  Selection(io, d.SelectedPcPiles);
  Selection(io, d.SelectedUserPcPiles);

  CorrosionConditionsGroup& co = d.CorrosionConditions;
  for (int k = 0; k < 4; ++k) io.D(co.SeaCorrosionRate[k]);
  for (int k = 0; k < 3; ++k) io.D(co.LandCorrosionRate[k]);
  io.D(co.ServiceLife), io.I(co.ReductionRate[0]), io.I(co.ReductionRate[1]);
  io.L();

  GroundSurfaceGroup& gs = d.GroundSurface;
  ArbitraryGroundRecord& a = gs.Arbitrary;
  // The sea slope stands in the file three times: in the two copies refreshed here and as
  // SeaSlopeAngle itself much further down. The refresh is why the model is passed as non-const
  // even when writing. A read skips it, because the next items overwrite both copies anyway and
  // SeaSlopeAngle still holds the angle of the project open before.
  if constexpr (!IO::kReading) {
    gs.StraightSeaSlope = gs.SeaSlopeAngle;
    a.SeaSlope = gs.SeaSlopeAngle;
  }
  io.D(gs.LandSlopeAngle), io.D(gs.StraightSeaSlope), io.D(gs.LandSurcharge[0]), io.D(gs.LandSurcharge[1]);
  io.L();
  io.D(a.SeaSlope);
  for (int k = 0; k < 3; ++k) io.D(a.EmbankmentTop[k]);
  for (int k = 0; k < 3; ++k) io.D(a.EmbankmentWetWeight[k]);
  for (int k = 0; k < 3; ++k) io.D(a.EmbankmentSatWeight[k]);
  io.L();
  for (int k = 0; k < 5; ++k) io.D(a.SurchargeXmin[k]);
  for (int k = 0; k < 5; ++k) io.D(a.SurchargeXmax[k]);
  io.L();
  for (int k = 0; k < 5; ++k) io.D(a.SurchargePermanent[k]);
  for (int k = 0; k < 5; ++k) io.D(a.SurchargeVariable[k]);
  io.L();
  Points(io, a.PointX);
  Points(io, a.PointY);

  // The land side comes first, then the sea side, each with its full 15 layers. Unused layers are
  // exchanged too, so there are 30 entries however many layers the design uses.
  for (auto* side : {&d.LandSoilLayers, &d.SeaSoilLayers}) {
    for (int i = 0; i < 15; ++i) {
      SoilLayer& s = (*side)[i];
      SoilLine(io, s);
      MethodSlots(io, s.CoefficientByMethod, kSevenMethods);
      MethodSlots(io, s.NValueByMethod, kSevenMethods);
      io.D(s.DeformationModulus);
      io.L();
    }
  }
  // The ThreeQuarterReduction pair is not indexed by side, so the same two values go out on both
  // lines. In a read the second line wins: with 1, 0 on the first and 0, 0 on the second, the
  // model ends with 0, 0.
  for (int side = 0; side < 2; ++side) {
    LateralResistanceSetting& lr = d.LateralResistance[side];
    io.I(lr.Mode);
    for (int k = 0; k < 3; ++k) io.D(lr.Value[k]);
    for (int k = 0; k < 3; ++k) io.D(lr.NBasis[k]);
    io.I(d.SoilSideSettings.ThreeQuarterReduction[0]), io.I(d.SoilSideSettings.ThreeQuarterReduction[1]);
    io.L();
  }
  Forces(io, d.PermanentOtherForces);
  Forces(io, d.VariableOtherForces);

  // kAdoptedValuesLine holds the index of this line for comparing project files, so a line added
  // or removed above must be followed there. Below it, the items return to groups already
  // exchanged above, so a group's members are not found in one place.
  io.D(d.AdoptedEmbedmentDepth), io.D(d.AdoptedPileLength);
  io.L();
  io.I(co.CorrodedCheck);
  io.L();
  io.I(cs.HydrodynamicPressure), io.I(sp.SecondaryStressCheck), io.D(sp.SecondaryStressKh);
  io.L();
  io.I(cs.ClayFormulaPermanent);
  io.L();
  io.I(sp.JointEfficiencyFlag), io.D(sp.JointEfficiencySectionI), io.D(sp.JointEfficiencyEmbedmentI);
  io.D(sp.JointEfficiencySectionZ), io.I(st.StillWaterPressure);
  io.L();
  io.I(cs.NegativeRootRule);
  io.L();
  io.D(dc.WallFrictionPermanent[0]), io.D(dc.WallFrictionPermanent[1]);
  io.D(dc.WallFrictionVariable[0]), io.D(dc.WallFrictionVariable[1]);
  io.L();
  io.I(cs.VirtualSeabedRule), io.D(cs.VirtualSeabedLevel[0]), io.D(cs.VirtualSeabedLevel[1]);
  io.L();
  io.D(dc.ClayFailureAnglePermanent[0]), io.D(dc.ClayFailureAnglePermanent[1]);
  io.D(dc.ClayFailureAngleVariable[0]), io.D(dc.ClayFailureAngleVariable[1]);
  io.D(dc.ConsolidationCoefficient);
  io.L();
  Liquefaction(io, d, kSevenMethods);
  // In a read this value arrives after its two copies and is not compared with them; they are
  // brought level with it at the next write.
  io.D(gs.SeaSlopeAngle), io.D(gs.SeaSurcharge[0]), io.D(gs.SeaSurcharge[1]);
  io.L();
  io.I(cs.EarthPressureByInput);
  io.L();
  // The second index of the tables is the outer loop: land [0][0], land [1][0], sea [0][0], sea
  // [1][0], then the same four with second index 1.
  for (int c = 0; c < 2; ++c) {
    for (auto* side : {&d.LandArbitraryPressure, &d.SeaArbitraryPressure})
      for (int s = 0; s < 2; ++s) PressureTable(io, (*side)[s][c]);
  }
  io.I(d.UseCharacteristicForVariable[0]), io.I(d.UseCharacteristicForVariable[1]);
  io.L();
  io.D(dc.WallInclination), io.I(cs.TopApparentSeismicRule), io.I(cs.ResidualSideHw), io.I(cs.FrontSideHw);
  io.D(gs.DummyLength), io.I(co.CorrodedSectionSource), io.I(co.SignificantDigits);
  io.I(cs.DesignSeismicRounding), io.I(cs.ApparentSeismicRounding), io.D(dc.ClayNDivisor);
  io.L();
  io.D(dc.PileDivisionPitch), io.I(dc.PileTipCondition), io.I(dc.CorrodedSectionForDisplacement);
  io.D(dc.EmbedmentNumerator), io.I(dc.InWaterStressMoment);
  io.L();
  io.D(d.SoilSideSettings.ChangLoadingWidth[0]), io.D(d.SoilSideSettings.ChangLoadingWidth[1]);
  io.L();
  io.I(gs.EmbankmentFailureAngle);
  io.L();
  // After a read, ParseProjectFile copies this value into the image's RoundingMode as well, which
  // becomes the program-wide rounding mode through ToGlobals.
  io.I(dc.RoundingRule);
  io.L();
  io.I(cs.CompareClayTopNearSeabed), io.I(cs.CompareClayTopDeep);
  io.L();
  io.I(cs.SeismicDecimals);
  io.L();
  io.I(co.CathodicProtection), io.D(co.ProtectionRate), io.D(co.ProtectionYears);
  io.L();
  io.I(dc.DecideBySeabedDisplacement);
  for (int k = 0; k < 3; ++k) io.D(sp.AllowableSeabedDisplacement[k]);
  io.L();
  Depths(io, d.CompletedMomentDepths);
  Depths(io, d.ConstructionMomentDepths);
  auto& alpha = d.SoilSideSettings.ChangAlpha;
  io.D(alpha[0][0]), io.D(alpha[0][1]), io.D(alpha[1][0]), io.D(alpha[1][1]);
  io.L();
  io.D(co.CorrosionAllowance[0]), io.D(co.CorrosionAllowance[1]);
  io.L();
  io.I(dc.MultiLayerEmbedmentMethod);
  io.L();
  io.I(dc.GroundClass), io.D(sp.SecondaryStressAlpha);
  io.L();
  io.I(sp.SecondaryLoadMode), io.D(sp.SecondaryLoad[0]), io.D(sp.SecondaryLoad[1]);
  io.L();
}

}  // namespace project_layout

namespace Form1 {

// The whole tag must match, so the order of the table does not matter. The result is a code and
// not the number in the tag: "<2.01>" gives 4, while "<9>" or "<2.0>" is not in the table and
// gives 0.
Integer ProjectVersionOfTag(std::string_view first_item) {
  const std::string_view tag = TrimBlanks(first_item);
  struct Tag {
    const char* text;
    Integer version;
  };
  static constexpr Tag kTags[] = {{"<11>", 11}, {"<10>", 10}, {"<8>", 8},     {"<7>", 7},     {"<6>", 6},
                                  {"<5>", 5},   {"<2.01>", 4}, {"<2.00>", 3}, {"<1.02>", 2}, {"<1.01>", 1}};
  for (const Tag& t : kTags)
    if (tag == t.text) return t.version;
  return 0;
}

bool IsLaterVersionTag(std::string_view first_item) {
  const std::string_view tag = TrimBlanks(first_item);
  // At least three characters are needed so that something stands between the brackets; "<>" is an
  // ordinary title.
  if (tag.size() < 3 || tag.front() != '<' || tag.back() != '>') return false;
  const std::string_view number = tag.substr(1, tag.size() - 2);
  bool digit = false, point = false;
  // Accepts digits with at most one point, and that only after a digit. "<12>" and "<11.5>" pass,
  // while "<.5>" and "<A-1>" are left to be titles.
  for (char c : number) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point && digit) {
      point = true;
    } else {
      return false;
    }
  }
  if (!digit || number.back() == '.') return false;
  // The limit belongs to the same layout as kProjectTag and the first entry of kTags, so the three
  // change together. "<11>" itself is not later, since the comparison is strict.
  return platform::c_atof(number) > 11;
}

// The tag written must be one that ProjectVersionOfTag maps to 10 or more; otherwise
// ParseProjectFile would send the file to the old-layout readers instead of back through
// ExchangeBody.
std::string BuildProjectFile(DesignData& data, std::string_view title, Integer cal_mode) {
  project_layout::Writer io;
  io.w.T(kProjectTag);
  io.w.EndLine();
  // The cut comes before the trim, so a blank that the cut leaves at the new end is removed as
  // well.
  io.w.T(TrimBlanks(tables::CutToChars(title, 32)));
  io.w.EndLine();
  Integer mode = cal_mode;
  project_layout::ExchangeBody(io, data, mode);
  // The number of ground points entered, after everything the layout had
  // before: the points alone cannot tell a last point at (0, 0) from no
  // point, and a reader of the layout before stops at the item before.
  Integer points = project_layout::SavedPointCount(data.GroundSurface.Arbitrary);
  io.Count(points, 80, "地表面形状の点");
  io.L();
  return io.w.Bytes();
}

std::string ProjectRefusalMessage(const std::filesystem::path& path, std::string_view why) {
  return "プロジェクトファイル「" + path.filename().string() + "」は読み込めません。\n" + std::string(why);
}

// Problems found in the text are thrown as ProjectFormatError from any depth and turned into a
// result in the one handler below. The message is the bare reason; ReadProjectImage adds the file
// name.
ProjectReadResult ParseProjectFile(std::string_view bytes, ProjectImage& image) {
  ProjectReadResult result;
  try {
    ProjectTextReader in(bytes);
    if (in.AtEnd()) throw ProjectFormatError(0, "ファイルが空です。");
    const std::string first = in.Text();
    const Integer version = ProjectVersionOfTag(first);
    // Taken for a title, the tag of a later layout would only lead to a
    // puzzling message about its second line.
    if (version == 0 && IsLaterVersionTag(first))
      throw ProjectFormatError(0, std::string("新しいバージョンのプログラムで保存されたファイルです（版 ") +
                                      std::string(TrimBlanks(first)) +
                                      "）。このバージョンでは開けません。");
    image.ProjectFileVersion = version;
    // Without a tag the first item was already the title, so nothing more is fetched; with a tag
    // the title is the next item.
    image.ProjectTitle = FixedWidthText(version == 0 ? first : in.Text(), 36);
    DesignData& d = image.Design;
    Integer entered_points = -1;  // files written before the count was saved have none
    // The point count is read only if something is left, so files ending after the body are
    // accepted and keep the -1.
    if (version >= 10) {
      project_layout::Reader io{in};
      project_layout::ExchangeBody(io, d, image.CalMode);
      if (!in.AtEnd()) io.Count(entered_points, 80, "地表面形状の点");
      for (PileSelection* s : {&d.SelectedSteelPiles, &d.SelectedUserSteelPiles, &d.SelectedPcPiles,
                               &d.SelectedUserPcPiles})
        project_layout::Recount(*s);
      image.RoundingMode = d.DesignConditions.RoundingRule;
    } else {
      // The three readers continue from where the one before stopped, so their order is the order
      // of the file. The conversion and the defaults take no input and need the image filled
      // first.
      ReadOldProjectBody(in, image);
      ReadOldProjectOptions(in, image);
      ReadOldProjectAdditions(in, image);
      ConvertOldProjectData(image, result.notices);
      SetDefaultsForOldProject(image);
    }
    // Data left over means the reader and the file are out of step, so the values already taken
    // cannot be relied on and the whole file is refused.
    if (!in.AtEnd())
      throw ProjectFormatError(in.Line(), "最後の項目の後に読み取れないデータがあります。");
    // Up to version 10 the hat-type pile was a U-type subtype.
    if (version <= 10 && d.SheetPileConditions.PileType == 0 && d.SheetPileConditions.USubtype == 3)
      d.SheetPileConditions.PileType = 9;
    // The image began as a copy of the open project; without this its last material option would
    // carry over to the project being read.
    image.LastMaterialOption = -1;
    project_layout::SetPointCount(d.GroundSurface.Arbitrary);
    // A point after the saved count (a file edited by hand) is not dropped.
    Integer& points = d.GroundSurface.Arbitrary.PointCount;
    // The larger count wins. With five points entered and the last at (0, 0), the coordinates
    // alone give 4 and the saved 5 restores it; the -1 of a file without a count changes nothing.
    if (entered_points > points) points = entered_points;
    result.ok = true;
  } catch (const ProjectFormatError& e) {
    // Notices may already have been collected when a later check fails, and must not be shown for
    // a refused file. A line number of 0 marks an error about the file as a whole, whose message
    // gets no line prefix.
    result.ok = false;
    result.notices.clear();
    result.message = e.line() > 0 ? std::to_string(e.line()) + " 行目: " + e.what() : e.what();
  }
  return result;
}

ProjectReadResult ReadProjectImage(const std::filesystem::path& path, ProjectImage& image) {
  std::string bytes;
  // When the file cannot be read the image is not touched, unlike after a failed parse.
  if (!platform::read_file_bytes(path, bytes)) {
    ProjectReadResult r;
    r.message = ProjectRefusalMessage(path, "ファイルを開けません。");
    return r;
  }
  ProjectReadResult r = ParseProjectFile(bytes, image);
  if (!r) r.message = ProjectRefusalMessage(path, r.message);
  return r;
}

}  // namespace Form1

}  // namespace vorenta
