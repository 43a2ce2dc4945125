// The GoogleTest main of the test programs without a window: every test in
// a folder of its own.
#include <gtest/gtest.h>

#include "test_folder.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  vkstest::give_each_test_its_own_folder();
  return RUN_ALL_TESTS();
}
