// A trivial C++ program: the standard library linked and used, nothing else.
#include <iostream>
#include <string>

int main(int argc, char**) {
  std::string s(static_cast<std::size_t>(argc), 'x');
  if (s.size() > 100) std::cout << s << '\n';
  return 0;
}
