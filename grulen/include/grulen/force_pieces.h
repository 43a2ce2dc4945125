#pragma once
// A pressure diagram over a length of wall is cut into rectangles and
// triangles; each piece gives a force (kN/m) acting at its centroid and a
// moment about a reference level. These are the piece formulas the earth
// and water resultant and the wave resultant share. Every value is rounded
// to 3 decimals; a value that is not finite ends the program.

namespace grulen {

inline constexpr int kPieceTriangle = 0;
inline constexpr int kPieceRectangle = 1;

// 1.0 (rectangle) or 0.5 (triangle) x width x height, rounded to 3.
double compute_piece_force(int shape, double width, double height);

// force x arm, rounded to 3.
double compute_piece_moment(double force, double arm);

// Centroid of a triangle with corners (x[i], level[i]): each coordinate the
// mean of the three corner values, rounded to 3.
void compute_piece_centroid(const double x[3], const double level[3], double& centroid_x,
                            double& centroid_level);

}  // namespace grulen
