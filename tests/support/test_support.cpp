#include "test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/text.h"

extern char** environ;

namespace vkstest {

ScratchDir::ScratchDir() {
  static std::atomic<int> n{0};
  old_ = std::filesystem::current_path();
  path_ = std::filesystem::temp_directory_path() /
          ("vks-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
  std::filesystem::current_path(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  std::filesystem::current_path(old_, ec);
  std::filesystem::remove_all(path_, ec);
}

void write_bytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream o(p, std::ios::binary);
  o << bytes;
  if (!o) throw std::runtime_error("cannot write " + p.string());
}

std::string edited(std::string text, const TextEdits& edits) {
  for (const auto& [from, to] : edits) {
    const auto at = text.find(from);
    if (at == std::string::npos) {
      ADD_FAILURE() << "not in the text: " << from;
      continue;
    }
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string read_bytes(const std::filesystem::path& p) {
  std::ifstream i(p, std::ios::binary);
  std::ostringstream s;
  s << i.rdbuf();
  return s.str();
}

std::vector<std::string> read_cp932_lines(const std::filesystem::path& p) {
  const std::string text = platform::cp932_to_utf8(read_bytes(p));
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    at = end + 1;
  }
  return lines;
}

void write_cp932(const std::filesystem::path& p, const std::string& utf8) {
  write_bytes(p, platform::utf8_to_cp932(utf8));
}

std::map<std::string, std::string> report_files() {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(".")) {
    const std::string name = e.path().filename().string();
    const std::string ext = e.path().extension().string();
    if (ext == ".PDT" || ext == ".PZK" || ext == ".PFM" || name.back() == '~')
      files[name] = read_bytes(e.path());
  }
  return files;
}

std::map<std::string, std::string> folder_files() {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator("."))
    if (e.is_regular_file()) files[e.path().filename().string()] = read_bytes(e.path());
  return files;
}

void copy_program_tables(const std::filesystem::path& program_dir) {
  for (const char* f : {"KOKENSW.DAT", "CGATA.MST", "SGATA.MST", "YAITA.D01", "YAITA.D02", "YAITA.D03", "YAITA.D04",
                        "YAITA.D05", "YAITA.C01", "YAITA.C02", "YAITA.FDM"})
    std::filesystem::copy_file(program_dir / f, f);
}

RunResult run_capture(const std::filesystem::path& exe, const std::vector<std::string>& args,
                      const std::vector<std::string>& env) {
  RunResult r;
  char tmpl[] = "/tmp/vks-stderr-XXXXXX";
  int fd = ::mkstemp(tmpl);
  if (fd < 0) throw std::runtime_error("mkstemp");

  std::vector<std::string> envs;
  for (char** e = environ; *e; ++e) {
    std::string s(*e);
    if (s.rfind("DISPLAY=", 0) == 0 || s.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
        s.rfind("VKS_HEADLESS_ANSWERS=", 0) == 0 || s.rfind("QT_QPA_PLATFORM=", 0) == 0)
      continue;
    envs.push_back(s);
  }
  envs.push_back("QT_QPA_PLATFORM=offscreen");
  for (const auto& e : env) envs.push_back(e);
  std::vector<char*> envp;
  for (auto& e : envs) envp.push_back(e.data());
  envp.push_back(nullptr);

  std::vector<std::string> argv_s{exe.string()};
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_s) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&fa, fd, 2);
  pid_t pid;
  int rc = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  ::close(fd);
  if (rc == 0) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {}
    if (WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
  }
  r.err = read_bytes(tmpl);
  ::unlink(tmpl);
  return r;
}

void run_programs_cleanly(const std::filesystem::path& program_dir, std::initializer_list<const char*> programs) {
  for (const char* p : programs) {
    const auto r = run_capture(program_dir / p);
    ASSERT_EQ(r.exit_code, 0) << p << ": " << r.err;
    EXPECT_EQ(r.err, "") << p;
  }
}

}  // namespace vkstest
