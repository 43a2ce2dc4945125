#pragma once
// Chang's method: the wall below the virtual seabed as a beam on an elastic
// foundation with one lateral subgrade reaction coefficient kh, averaged
// over the layers down to the depth 1/beta; the part above as a cantilever
// under the external forces of the case. State 0 (characteristic values)
// gives the embedment depth and the displacements, state 1 (design values)
// the maximum moment, its depth, the first zero, the stresses, the joint
// stress and the moment diagram.
#include "nemrat/loaddiagram.h"

namespace nemrat {

struct BetaDepth {
  int status = 0;     // 0 found, 1 no layer holds the 1/beta depth
  double kh = 0;      // mean kh down to 1/beta, 1 decimal
  double beta = 0;    // 1/m, 3 decimals
};

// beta = (kh B / 4 / EI)^0.25 with B = 1 m, unrounded.
double chang_beta(double kh, double ei);

// Mean kh of the layers below the virtual seabed of situation s down to
// the depth 1/beta, and beta from it.
BetaDepth find_beta_depth(int s, double ei);

// Maximum moment of the embedded part for the load P = M0 / h at height h
// above the virtual seabed (negative for a seaward load), 3 decimals. A
// load at the seabed itself (h = 0) takes the limit of the formula with P.
double compute_chang_max_moment(double beta, double h, double m0, double p);

// Depth of the maximum moment and of the first zero of the moment below the
// virtual seabed (0.0 for column 1, the sea-water section).
double compute_max_moment_depth(int column, double beta, double h);
double compute_first_zero_depth(int column, double beta, double h);

// The moment of Chang's solution at the distance x below the virtual seabed.
double chang_moment_below_seabed(double x, double beta, double h, double p);

// Embedment depth by the sum of beta_i L_i over the layers reaching m.
double find_layered_embedment_depth(int s, double ei);

// Embedment depth m / beta, with the kh and beta of the 1/beta search.
struct BetaEmbedment {
  double depth = 0;
  double kh = 0;
  double beta = 0;
};
BetaEmbedment compute_beta_embedment_depth(int s, double ei);

// m of the embedment rules: cstm2 slot 4 when positive, else 3.0.
double embedment_numerator();

// Displacements of section state j: y0 at the virtual seabed, H theta,
// the cantilever bending and the head displacement; the subgrade reaction.
int compute_chang_deflections(int s, int j, double beta, double ei_free, double ei_embedded);

// Moment diagram in steps of 0.5 m down the free part (from the load
// diagram) and below the virtual seabed (Chang's solution) to the embedment
// depth of situation s; the maximum moment sits one past the last point.
int compute_chang_moment_curve(int s, LoadDiagram& diagram, MomentCurve& curve, double h, double p);

// Moments at the given depths below the top of the diagram.
int compute_chang_moments_at_depths(int count, const double* depths, LoadDiagram& diagram,
                                    MomentCurve& curve, double h, double p);

// One case of Chang's method for candidate n, situation s, state p.
int solve_chang(int candidate, int s, int p, LoadDiagram& diagram, MomentCurve& curve,
                MomentCurve& depth_curve, double first_factor, double second_factor, double member_factor,
                const double analysis_factors[2]);

}  // namespace nemrat
