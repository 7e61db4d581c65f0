// The test program's entry on Windows: the wrappers go into the import tables before the
// first test runs.
#include "hooks.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  hvwin::InstallAllHooks();
  return RUN_ALL_TESTS();
}
