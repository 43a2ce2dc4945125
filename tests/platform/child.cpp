// A child program for the process tests: "exit N" ends with code N,
// "crash" ends by a signal, "touch NAME" creates a file in the current folder.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Under AddressSanitizer (scripts/test --sanitize) the crash must still end
// the program by its signal, not by the sanitizer's report and exit code.
extern "C" const char* __asan_default_options() { return "handle_segv=0"; }

int main(int argc, char** argv) {
  if (argc >= 3 && !std::strcmp(argv[1], "exit")) return std::atoi(argv[2]);
  if (argc >= 2 && !std::strcmp(argv[1], "crash")) std::raise(SIGSEGV);
  if (argc >= 3 && !std::strcmp(argv[1], "touch")) {
    std::FILE* f = std::fopen(argv[2], "w");
    if (f) std::fclose(f);
    return 0;
  }
  return 9;
}
