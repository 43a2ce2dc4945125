#pragma once
// A band matrix with kl sub- and ku super-diagonals, solved by Gaussian
// elimination with partial pivoting (the upper factor reaches kl + ku past
// the diagonal). The transfer-matrix method solves the states of a pile
// with it, and so does the generator of the standard-curve tables.
#include <cstddef>
#include <vector>

namespace nemrat {

class BandSystem {
 public:
  BandSystem(int size, int kl, int ku);
  // Entry (r, c); |c - r| must lie within the band.
  double& at(int r, int c);
  // Solves A x = b in place of b; A is destroyed. False when a pivot is
  // negligible (1e-13) against the largest entry of its row.
  bool solve(std::vector<double>& b);

 private:
  int n_;
  int kl_;
  int ku_;
  int width_;
  std::vector<double> a_;
};

}  // namespace nemrat
