#include "old_project_files.h"

#include "platform/text.h"

namespace oldfiles {

namespace {

std::string repeat_zeros(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += i ? ",0" : "0";
  return s;
}

// Slots of the per-method values a layout holds: 4, 5, 6 or 7 methods.
int method_count(int code) {
  if (code == 0 || code == 1 || code == 3) return 4;
  if (code <= 5) return 5;
  if (code <= 7) return 6;
  return 7;
}

std::string series(int first, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(first + i);
  return s;
}

// The mandatory body B1..B25 of a file of the given code.
std::vector<std::string> old_body(int code) {
  static const char* kTags[] = {"", "<1.01>", "<1.02>", "<2.00>", "<2.01>", "<5>", "<6>", "<7>", "<8>"};
  std::vector<std::string> L;
  if (code > 0) L.push_back(std::string("\"") + kTags[code] + "\"");
  L.push_back("\"旧岸壁\"");
  if (code >= 6) L.push_back("1");                                       // B1: river mode
  L.push_back("1,1,1,0,0,1,0,1.03");                                    // B2
  L.push_back("2.5,2,0,1,1.5,\"任意\"");                               // B3
  L.push_back(code >= 5 ? "0,3,2.5,-5,-5.5,-4,-5,-15,-25" : "0,3,2.5,-5,-4,-5,-15,-25");  // B4
  L.push_back("1,1,0,0");                                               // B5
  L.push_back("1,0.15,0.15,1.2,1,2,0,0,0,0,0");                         // B6
  L.push_back("0,0,1,1,0,0,1,0,0,0,0,0.8");                             // B7
  L.push_back("-4,-3.5,-3.4,50,0,0,0,0,0");                             // B8
  for (int t = 0; t < 4; ++t) L.push_back("0,1,1.2,2.16,5,30,0");       // B9
  for (int t = 0; t < 4; ++t) L.push_back("0,1,1.8,5,31.5,0");          // B10
  L.push_back("0,1,0,2.1,6,10,15,20,295,295,390");                      // B11
  L.push_back("0,0,0,0,5,0,7,0,0,0");                                   // B12
  for (int k = 1; k < 10; ++k) L.push_back(repeat_zeros(10));
  for (int k = 0; k < 10; ++k) L.push_back(repeat_zeros(10));           // B13
  const std::string pipe_extra = code >= 5 ? ",120000,3000,230" : "";
  L.push_back("800,9,3,0" + pipe_extra);                                // B14
  L.push_back("600,8,0,0" + pipe_extra);
  L.push_back("700,10,2,0" + pipe_extra);
  for (int r = 3; r < 10; ++r) L.push_back("0,0,0,0" + std::string(code >= 5 ? ",0,0,0" : ""));
  for (int k = 0; k < 20; ++k) L.push_back(repeat_zeros(10));           // B15, B16
  L.push_back("0.3,0.1,0.2,0.03,0.1,0.02,0.04,50,0,0");                 // B17
  L.push_back("0,7,1,0.5");                                             // B18
  L.push_back("9,3,0,0,1.8,0,0,2,0,0");                                 // B19
  L.push_back("0,10,0,0,0,10,30,0,0,0");                                // B20
  L.push_back("1,2,0,0,0,0.5,1,0,0,0");                                 // B21
  L.push_back("0,10,15,40,0,0,0,0,0,0");                                // B22
  for (int k = 1; k < 8; ++k) L.push_back(repeat_zeros(10));
  L.push_back("3,3,4,4,0,0,0,0,0,0");                                   // B23
  for (int k = 1; k < 8; ++k) L.push_back(repeat_zeros(10));
  const int m = method_count(code);
  auto layer = [&](const std::string& a, bool used) {                   // B24, one layer
    L.push_back(a);
    if (m == 4) {
      L.push_back(used ? "2,3,4,5,10,11,12,13" : repeat_zeros(8));
    } else {
      L.push_back(used ? series(2, m) : repeat_zeros(m));
      L.push_back(used ? series(10, m) : repeat_zeros(m));
      L.push_back(used ? "2800" : "0");
    }
  };
  layer("3,1.8,2,0,30,0,0,1", true);
  layer("-10,1.6,1.7,1,0,2,0.1,0", true);
  for (int i = 2; i < 15; ++i) layer(repeat_zeros(8), false);
  layer("-5,1.9,2,0,35,0,0,0", true);
  for (int i = 1; i < 15; ++i) layer(repeat_zeros(8), false);
  L.push_back(m == 4 ? "0,2,1,1,0,5,1" : "0,2,1,1,0,5,1,1,0");
  L.push_back(m == 4 ? "1,3,1,1,0,6,1" : "1,3,1,1,0,6,1,0,1");
  L.push_back("\"牽引力\",0,1.5,2");                                     // B25
  for (int i = 1; i < 5; ++i) L.push_back("\"\",0,0,0");
  L.push_back("\"慣性力\",1,0.5,-2");
  for (int i = 1; i < 5; ++i) L.push_back("\"\",0,0,0");
  return L;
}

}  // namespace

std::vector<std::string> old_file(int code, int groups) {
  std::vector<std::string> L = old_body(code);
  const int m = method_count(code) == 4 ? 5 : method_count(code);  // liquefaction: 5 slots at least
  std::vector<std::vector<std::string>> g = {
      {"10.5,13"}, {"1"},                                                      // B26, B27
      {"1,1,0.2,0.9"}, {"2"}, {"1,0.8,0.45,0.6,1"},                            // O1..O3
      {"3"}, {"20,-10,15,-7.5"}, {"1,-6,-6.5"}, {"40,41,42,43,0.6"}};          // A1..A4
  std::vector<std::string> a5 = {"1,0.5,0.6"};
  for (int i = 0; i < 30; ++i) {
    a5.push_back("1,19");
    a5.push_back(series(100, m));
    a5.push_back(series(200, m));
    a5.push_back("1400");
  }
  a5.push_back("600,0,0,0,3,1");
  a5.push_back("700,0,0,0,2,1");
  g.push_back(a5);
  g.push_back({"12,3,4"});                                                       // A6
  g.push_back({"1", "2", "3,0,0,20", "0,-5,20,45.5", "0", "1", "-5,-15,0,120", "0"});  // A7
  g.push_back({"1,0,0,0,50,0,3,1,1,40.5", "0.2,3,1,2.5,1"});                     // A8
  for (const char* s : {"12,14", "1", "1", "0,0", "3", "1,90,50", "0,5,7.5,10"}) g.push_back({s});  // A9..A15
  g.push_back({"2", "-5", "-7.5", "0"});                                         // A16
  for (const char* s : {"1,2,4,8", "1.5,2.5", "1", "1,0.3", "1,2.5,3.5"}) g.push_back({s});  // A17..A21
  for (int i = 0; i < groups && i < static_cast<int>(g.size()); ++i)
    for (const std::string& l : g[i]) L.push_back(l);
  return L;
}

std::string bytes_of(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += platform::utf8_to_cp932(l) + "\r\n";
  return s;
}

}  // namespace oldfiles
