#include "desktop_test.h"

#include <sstream>

namespace hvtest {

std::string DescribeLeaksAndMisuse(int allowedMisuse) {
  StandinCounts counts;
  StandinGetCounts(&counts);
  std::ostringstream out;
  auto check = [&out](const char* what, LONG n) {
    if (n != 0) out << "  leaked " << what << ": " << n << "\n";
  };
  check("global blocks", counts.globalBlocks);
  check("local blocks", counts.localBlocks);
  check("heap blocks", counts.heapBlocks);
  check("locks held", counts.locksHeld);
  check("windows", counts.windows);
  check("DCs", counts.dcs);
  check("GDI objects", counts.gdiObjects);
  check("pens", counts.pens);
  check("brushes", counts.brushes);
  check("fonts", counts.fonts);
  check("bitmaps", counts.bitmaps);
  check("regions", counts.regions);
  check("palettes", counts.palettes);
  check("cursors", counts.cursors);
  check("icons", counts.icons);
  check("registry keys", counts.registryKeys);
  int misuse = StandinMisuseCount();
  if (misuse != allowedMisuse) {
    out << "  misuse lines: " << misuse << " (expected " << allowedMisuse << ")\n";
    for (int i = 0; i < misuse; ++i) out << "    " << StandinMisuse(i) << "\n";
  }
  return out.str();
}

void DesktopTest::SetUp() { StandinReset(); }

void DesktopTest::TearDown() {
  std::string problems = DescribeLeaksAndMisuse(expectedMisuse);
  EXPECT_TRUE(problems.empty()) << "the desktop is not clean after the test:\n"
                                << problems;
  StandinReset();
}

}  // namespace hvtest
