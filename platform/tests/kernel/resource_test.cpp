// Resources compiled into a module by hv_resources and found by type and name, as strings or
// integer ids; resources added to made-up modules.
#include "desktop_test.h"

#include <windows.h>

#include <cstring>
#include <string>

namespace {

class ResourceTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    module = LoadLibraryA("KTESTMOD.dll");
    ASSERT_NE(module, nullptr);
  }
  void TearDown() override {
    FreeLibrary(module);
    DesktopTest::TearDown();
  }

  // The resource's bytes, or "(missing)" with the last error.
  std::string Text(HMODULE from, LPCSTR name, LPCSTR type) {
    HRSRC info = FindResourceA(from, name, type);
    if (!info) return "(missing " + std::to_string(GetLastError()) + ")";
    auto* data = static_cast<const char*>(LockResource(LoadResource(from, info)));
    return std::string(data, SizeofResource(from, info));
  }

  HMODULE module = nullptr;
};

TEST_F(ResourceTest, NamesAndTypesAsStringsOrIds) {
  const std::string seven("seven\0", 6);
  EXPECT_EQ(Text(module, MAKEINTRESOURCEA(7), RT_RCDATA), seven);
  EXPECT_EQ(Text(module, "#7", RT_RCDATA), seven);
  EXPECT_EQ(Text(module, "#7", "#10"), seven);
  const std::string hello("hello from the module\0", 22);
  EXPECT_EQ(Text(module, "Greeting", "Salutation"), hello);
  EXPECT_EQ(Text(module, "GREETING", "salutation"), hello) << "compared without regard to case";

  EXPECT_EQ(Text(module, "Greeting", "Valediction"), "(missing 1813)");  // ERROR_RESOURCE_TYPE_NOT_FOUND
  EXPECT_EQ(Text(module, "Farewell", "Salutation"), "(missing 1814)");   // ERROR_RESOURCE_NAME_NOT_FOUND
  EXPECT_EQ(Text(module, MAKEINTRESOURCEA(8), RT_RCDATA), "(missing 1814)");

  // The executable's own resources, through the null module handle.
  EXPECT_EQ(Text(nullptr, "ExeData", RT_RCDATA), std::string("in the executable\0", 18));
  EXPECT_EQ(Text(GetModuleHandleA(nullptr), "exedata", RT_RCDATA), std::string("in the executable\0", 18));
}

TEST_F(ResourceTest, CursorGroupLeadsToItsImage) {
  HRSRC group = FindResourceA(module, "pointer", RT_GROUP_CURSOR);
  ASSERT_NE(group, nullptr);
  auto* dir = static_cast<const BYTE*>(LockResource(LoadResource(module, group)));
  ASSERT_EQ(SizeofResource(module, group), 6u + 14u);  // header and one directory entry
  WORD header[3], entry[7];
  std::memcpy(header, dir, sizeof header);
  std::memcpy(entry, dir + 6, sizeof entry);
  EXPECT_EQ(header[1], 2) << "a cursor directory";
  EXPECT_EQ(header[2], 1);
  EXPECT_EQ(entry[0], 16) << "width";
  EXPECT_EQ(entry[1], 32) << "height of the two masks";
  WORD id = entry[6];

  HRSRC image = FindResourceA(module, MAKEINTRESOURCEA(id), RT_CURSOR);
  ASSERT_NE(image, nullptr);
  auto* bits = static_cast<const BYTE*>(LockResource(LoadResource(module, image)));
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bits) % 4, 0u) << "resource data is DWORD-aligned";
  WORD hotSpot[2];
  DWORD infoSize;
  std::memcpy(hotSpot, bits, sizeof hotSpot);
  std::memcpy(&infoSize, bits + 4, sizeof infoSize);
  EXPECT_EQ(hotSpot[0], 3);
  EXPECT_EQ(hotSpot[1], 5);
  EXPECT_EQ(infoSize, 40u) << "a BITMAPINFOHEADER follows the hot spot";
  EXPECT_EQ(SizeofResource(module, image), 4u + 40u + 8u + 64u + 64u);
}

// A module's cursor is shared: found again by its name in any case, not the caller's to
// destroy, and gone with the module (the cursor shown with it), so that the module loaded
// again gives a cursor of its own.
TEST_F(ResourceTest, SharedCursorGoesWithItsModule) {
  HCURSOR cursor = LoadCursorA(module, "pointer");
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(LoadCursorA(module, "POINTER"), cursor);
  EXPECT_TRUE(DestroyCursor(cursor));
  EXPECT_EQ(LoadCursorA(module, "Pointer"), cursor);
  SetCursor(cursor);

  ASSERT_TRUE(FreeLibrary(module));
  EXPECT_EQ(GetCursor(), nullptr);
  SetLastError(0);
  EXPECT_FALSE(DestroyCursor(cursor));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_CURSOR_HANDLE));

  module = LoadLibraryA("KTESTMOD.dll");
  ASSERT_NE(module, nullptr);
  HCURSOR again = LoadCursorA(module, "pointer");
  EXPECT_NE(again, nullptr);
  EXPECT_NE(again, cursor);
}

TEST_F(ResourceTest, LanguagesAreMatchedExactlyWhenAskedFor) {
  EXPECT_NE(FindResourceExA(module, RT_RCDATA, "#7", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)), nullptr);
  EXPECT_NE(FindResourceExA(module, RT_RCDATA, "#7", MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)), nullptr);
  EXPECT_EQ(FindResourceExA(module, RT_RCDATA, "#7", 0x0407), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_LANG_NOT_FOUND));
}

TEST_F(ResourceTest, AddedResourcesAreCopiesThatCanBeReplaced) {
  HINSTANCE made = StandinCreateModule("ADDED");
  EXPECT_EQ(FindResourceA(made, "x", RT_RCDATA), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));

  char data[] = "first";
  ASSERT_TRUE(StandinAddResource(made, RT_BITMAP, MAKEINTRESOURCEA(3), data, 5));
  data[0] = 'F';
  EXPECT_EQ(Text(made, MAKEINTRESOURCEA(3), RT_BITMAP), "first");
  HRSRC found = FindResourceA(made, "#3", RT_BITMAP);
  ASSERT_TRUE(StandinAddResource(made, RT_BITMAP, MAKEINTRESOURCEA(3), "second", 6));
  EXPECT_EQ(FindResourceA(made, "#3", RT_BITMAP), found);
  EXPECT_EQ(SizeofResource(made, found), 6u);

  // An added resource of a compiled module shadows its compiled one.
  ASSERT_TRUE(StandinAddResource(module, "Salutation", "Greeting", "hi", 2));
  EXPECT_EQ(Text(module, "greeting", "SALUTATION"), "hi");
  ASSERT_TRUE(StandinAddResource(made, "EMPTY", "NOTHING", nullptr, 0));
  EXPECT_EQ(Text(made, "nothing", "empty"), "");
  EXPECT_TRUE(StandinDestroyModule(made));
}

TEST_F(ResourceTest, StrayResourceHandlesAreMisuse) {
  int notAResource = 0;
  HRSRC bogus = reinterpret_cast<HRSRC>(&notAResource);
  EXPECT_EQ(LoadResource(module, bogus), nullptr);
  EXPECT_EQ(SizeofResource(module, bogus), 0u);
  EXPECT_FALSE(StandinAddResource(module, nullptr, "x", "y", 1));
  EXPECT_EQ(StandinMisuseCount(), 3);
  expectedMisuse = 3;
}

}  // namespace
