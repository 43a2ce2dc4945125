// Stands in for KOLBEX in the tests of the calculator's side. It takes no
// arguments (as KOLBEX is started); KOLBEX_STANDIN_MODE says what it does:
//   crash          ends by a signal
//   exit1          ends with exit code 1 without answering
//   silent         ends with exit code 0 without answering
//   remove         removes KOLBEX.DAT and ends with exit code 0
//   reply:<text>   writes <text> ("|" for a line end) as KOLBEX.DAT, exit 0
#include <cstdio>
#include <cstdlib>
#include <string>

int main() {
  const char* env = std::getenv("KOLBEX_STANDIN_MODE");
  std::string mode = env ? env : "";
  if (mode == "crash") std::abort();
  if (mode == "exit1") return 1;
  if (mode == "remove") return std::remove("KOLBEX.DAT") == 0 ? 0 : 3;
  if (mode.rfind("reply:", 0) == 0) {
    std::string text = mode.substr(6);
    for (char& c : text)
      if (c == '|') c = '\n';
    std::FILE* f = std::fopen("KOLBEX.DAT", "wb");
    if (!f) return 3;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  return 0;
}
