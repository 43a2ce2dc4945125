// Starts a trivial C++ program and a batch program on the frame N times
// each and prints the mean start-to-exit time of each and their ratio.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/process.h"

namespace {
double mean_ms(const char* name, int n) {
  auto exe = platform::program_folder() / name;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i) {
    auto r = platform::run_program_at(exe, {});
    if (!r.ok() || r.exit_code != 0) {
      std::fprintf(stderr, "%s failed: %s\n", name, r.error.c_str());
      std::exit(1);
    }
  }
  std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - t0;
  return d.count() / n;
}
}  // namespace

int main(int argc, char** argv) {
  int n = argc > 1 ? std::atoi(argv[1]) : 200;
  if (n < 1) n = 1;
  mean_ms("bench_trivial", 5);  // warm the caches
  mean_ms("bench_batch", 5);
  double trivial = mean_ms("bench_trivial", n);
  double batch = mean_ms("bench_batch", n);
  std::printf("trivial C++ program: %.3f ms\nbatch program frame: %.3f ms\nratio: %.2f (goal < 2)\n", trivial,
              batch, batch / trivial);
  return 0;
}
