#pragma once
// Every test runs in a fresh empty folder of its own, made current before the
// test starts and removed after it ends, so no test can see or spoil what
// another wrote, whatever the order or parallelism of the run.
namespace vkstest {

// Registers the listener that gives each test its own current folder. Call
// once, after testing::InitGoogleTest and before RUN_ALL_TESTS. Every test
// main of the project calls it.
void give_each_test_its_own_folder();

// Names a private runtime folder in XDG_RUNTIME_DIR when none is set (as on
// CI), before a QApplication is made: the toolkit otherwise warns about it on
// every start, also when the build lists the tests.
void set_runtime_folder_when_unset();

}  // namespace vkstest
