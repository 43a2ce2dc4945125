#include "nemrat/transfer_matrix_band.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace nemrat {

namespace {
constexpr double kSingular = 1e-13;
std::size_t u(int i) { return static_cast<std::size_t>(i); }
}  // namespace

BandSystem::BandSystem(int size, int kl, int ku)
    : n_(size), kl_(kl), ku_(ku), width_(2 * kl + ku + 1), a_(u(size) * u(2 * kl + ku + 1), 0.0) {}

double& BandSystem::at(int r, int c) {
  const int off = c - r + kl_;
  if (r < 0 || r >= n_ || off < 0 || off >= width_) throw std::logic_error("band matrix entry outside the band");
  return a_[u(r) * u(width_) + u(off)];
}

bool BandSystem::solve(std::vector<double>& b) {
  std::vector<double> row_size(u(n_), 0.0);
  for (int r = 0; r < n_; ++r)
    for (int c = std::max(0, r - kl_); c <= std::min(n_ - 1, r + ku_); ++c)
      row_size[u(r)] = std::max(row_size[u(r)], std::fabs(at(r, c)));
  for (int k = 0; k < n_; ++k) {
    const int last = std::min(n_ - 1, k + kl_);
    int p = k;
    for (int r = k + 1; r <= last; ++r)
      if (std::fabs(at(r, k)) > std::fabs(at(p, k))) p = r;
    if (!(std::fabs(at(p, k)) > kSingular * row_size[u(p)])) return false;
    const int right = std::min(n_ - 1, k + kl_ + ku_);
    if (p != k) {
      for (int c = k; c <= right; ++c) std::swap(at(k, c), at(p, c));
      std::swap(b[u(k)], b[u(p)]);
      std::swap(row_size[u(k)], row_size[u(p)]);
    }
    for (int r = k + 1; r <= last; ++r) {
      const double f = at(r, k) / at(k, k);
      if (f == 0.0) continue;
      at(r, k) = 0.0;
      for (int c = k + 1; c <= right; ++c) at(r, c) -= f * at(k, c);
      b[u(r)] -= f * b[u(k)];
    }
  }
  for (int k = n_ - 1; k >= 0; --k) {
    double sum = b[u(k)];
    for (int c = k + 1; c <= std::min(n_ - 1, k + kl_ + ku_); ++c) sum -= at(k, c) * b[u(c)];
    b[u(k)] = sum / at(k, k);
  }
  return true;
}

}  // namespace nemrat
