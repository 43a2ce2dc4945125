// The widget test main gives every test a folder of its own too.
#include <gtest/gtest.h>

#include "test_folder_check.h"

TEST(WidgetTestFolder, EachTestStartsInAFreshEmptyFolderOfItsOwn) { vkstest::expect_a_fresh_folder_of_its_own(); }
