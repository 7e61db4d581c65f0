// The fixture of every test: a fresh desktop before, and afterwards the closing check that the
// stand-in saw no leaked block, window, DC or GDI object and no misuse.
#pragma once

#include <standin.h>
#include <gtest/gtest.h>

#include <string>

namespace hvtest {

// Readable list of what is still alive and every misuse line; empty when all is clean.
std::string DescribeLeaksAndMisuse(int allowedMisuse = 0);

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A test that provokes misuse on purpose says how many lines it expects.
  int expectedMisuse = 0;
};

}  // namespace hvtest
