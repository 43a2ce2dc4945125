// A batch program that writes report files through the frame, for the
// tests of the failures that must end a run with exit code 1 and of a work
// file a killed run leaves. Its one argument picks the case.
#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "daskev/elements.h"
#include "daskev/layout.h"
#include "daskev/report.h"
#include "englib/frame.h"

namespace {
std::string g_mode;

void driver() {
  using namespace daskev;
  if (g_mode == "open") {
    // The folder does not exist: the file cannot be created.
    ReportFile f = open_report_file("NODIR/JD000JKN.PDT");
    f.close();
  } else if (g_mode == "write") {
    // The folder disappears between opening and closing; a file named like
    // it stands in its place, so even root cannot write there.
    std::filesystem::create_directory("SUB");
    ReportFile f = open_report_file("SUB/JD102DAT.PDT");
    f.title("完成時-永続状態:土圧及び残留水圧(特性値)");
    std::filesystem::remove_all("SUB");
    { std::FILE* stand_in = std::fopen("SUB", "w"); std::fclose(stand_in); }
    f.close();
  } else if (g_mode == "unfinished") {
    // A fatal error while a document is open leaves no document behind.
    ReportFile f = open_report_file("JD101KJU.PDT");
    f.title("完成時-永続状態:上載荷重(海底面)");
    englib::fatal_error(60);
  } else if (g_mode == "commit") {
    // Two documents written whole; then a folder takes the place of the
    // second one, so the report cannot be put in place when the run ends.
    ReportFile first = open_report_file("JD100FOR.PDT");
    first.title("完成時-永続状態:外力算出式");
    first.close();
    ReportFile second = open_report_file("JD101KJU.PDT");
    second.title("完成時-永続状態:上載荷重(海底面)");
    std::filesystem::create_directories("JD101KJU.PDT/SUB");
    second.close();
  } else if (g_mode == "overflow") {
    check_capacity(11, 10, "多角形の点");
  } else if (g_mode == "scale57" || g_mode == "scale63") {
    ModelExtent e;
    e.add(0, 0);
    if (g_mode == "scale57") e.add(0.00005, 10);
    else e.add(10, 0.00005);
    fit_one_scale(e, 2000, 5000);
  } else if (g_mode == "nan") {
    set_condition_figure_layout();
    ReportFile f = open_report_file("JOKEN_Z0.PZK");
    draw_line(f, 0, 0, std::nan(""), 100);
    f.close();
  } else if (g_mode == "work") {
    ReportFile f = open_work_file("PFMTEMP.TMP");
    f.line("@-2 形状寸法");
    f.close();
  } else if (g_mode == "killed work") {
    // Killed while the work file, emptied at its open, was being replaced:
    // the replacement stands unfinished beside it.
    ReportFile f = open_work_file("PFMTEMP.TMP");
    f.line("@-2 形状寸法");
    { std::FILE* part = std::fopen("PFMTEMP.TMP.tmp~", "wb"); std::fputs("@-2", part); std::fclose(part); }
    ::kill(::getpid(), SIGKILL);
  } else if (g_mode == "ok") {
    ReportFile f = open_report_file("CTRAIAL0.PDT");
    f.title("完成時         :計算ﾄﾗｲｱﾙ結果表");
    f.close();
  }
}
}  // namespace

int main(int argc, char** argv) {
  g_mode = argc > 1 ? argv[1] : "";
  return englib::run_batch_program("テスト", driver);
}
