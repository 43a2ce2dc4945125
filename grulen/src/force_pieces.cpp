#include "grulen/force_pieces.h"

#include "grulen/guard.h"

namespace grulen {

double compute_piece_force(int shape, double width, double height) {
  const double share = shape == kPieceRectangle ? 1.0 : 0.5;
  return round_checked(share * width * height, 3, "水平力");
}

double compute_piece_moment(double force, double arm) {
  return round_checked(force * arm, 3, "モーメント");
}

void compute_piece_centroid(const double x[3], const double level[3], double& centroid_x,
                            double& centroid_level) {
  centroid_x = round_checked((x[0] + x[1] + x[2]) / 3.0, 3, "図心");
  centroid_level = round_checked((level[0] + level[1] + level[2]) / 3.0, 3, "図心");
}

}  // namespace grulen
