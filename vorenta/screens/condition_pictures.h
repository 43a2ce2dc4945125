#pragma once
// The explanatory pictures of the condition screens, drawn at run time in
// the 16-colour palette (an 8-bit indexed image whose colour table holds
// exactly those 16 colours):
//  - the five pictures of the completed-state screen's image list img_lst1,
//    390 x 190 pixels, each of two sketches (1) and (2) for the first and
//    second option of its frame, or the two clay formulas:
//      1 ground-surface shape: a level ground with one surcharge, a ground
//        rising in two slopes with a surcharge on each raised flat;
//      2 load calculation: one failure line from the seabed at the wall with
//        one surcharge for all layers, a failure line from the bottom of each
//        layer with a surcharge of its own;
//      3 R.W.L.: the land-side pressure line with and without a jump there;
//      4 L.W.L.: the sea-side line below the seabed with and without a jump;
//      5 (式－1) and (式－2), the clay strength formulas;
//  - img_gm5 of the construction-stage screen, 220 x 370 pixels on black: the
//    wall with its cap, the still-water level, the foot protection with d
//    and h', the seabed falling seaward at 1/X, h at the wall front and hb at
//    the end of the dimension line 5H1/3.
#include <QImage>
#include <QPixmap>

namespace vorenta::condition_pictures {

inline constexpr int kListWidth = 390;
inline constexpr int kListHeight = 190;
inline constexpr int kListCount = 5;
inline constexpr int kWaveWidth = 220;
inline constexpr int kWaveHeight = 370;

// Picture n (1 to 5) of img_lst1, its ground in front of the wall named
// 海底面, or 河床面 for river mode; std::out_of_range for another n.
QImage ExplanatoryImage(int n, bool river = false);
// The picture of img_gm5.
QImage ConstructionStageImage();

inline QPixmap ExplanatoryPicture(int n, bool river = false) {
  return QPixmap::fromImage(ExplanatoryImage(n, river));
}
inline QPixmap ConstructionStagePicture() { return QPixmap::fromImage(ConstructionStageImage()); }

}  // namespace vorenta::condition_pictures
