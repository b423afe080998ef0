// The Windows layer's test executable: GoogleTest, or one child run of
// windows_test_util.h when started as such a child.
#include <gtest/gtest.h>

#include "windows_test_util.h"

int main(int argc, char** argv) {
  int status;
  if (child_main(argc, argv, &status))
    return status;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
