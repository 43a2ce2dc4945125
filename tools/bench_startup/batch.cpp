#include "englib/frame.h"
#include "englib/runinfo.h"

static void driver() { englib::read_run_info(englib::run_info); }

int main() { return englib::run_tool_program("bench", driver); }
