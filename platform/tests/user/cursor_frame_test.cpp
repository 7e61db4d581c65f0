// Cursor resources read from a module, and frames painted in the system colours.
#include "message_log.h"

#include <desktop_test.h>
#include <scheme.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Builds a cursor resource byte by byte, adds it to a module and checks what loading makes of it,
// then covers cursors created from masks in memory and the pixels of a dialog frame. Put appends
// raw values to a buffer, and AddCursor uses it to lay out an image and a group that refers to it.
// The tests load by the group's name; the group leads to the image through the id 1.
class CursorFrameTest : public hvtest::DesktopTest {};

// Copies the value's bytes in memory order with no padding between calls, which is what the packed
// resource layouts need on a little-endian machine.
template <typename T>
void Put(std::vector<BYTE>* out, T v) {
  const BYTE* p = reinterpret_cast<const BYTE*>(&v);
  out->insert(out->end(), p, p + sizeof v);
}

// A 32 x 32 monochrome cursor whose only opaque pixel is (0, 0), drawn inverted (XOR set).
void AddCursor(HINSTANCE module) {
  std::vector<BYTE> image;
  Put<WORD>(&image, 16);
  Put<WORD>(&image, 16);
  BYTE header[40] = {};
  DWORD v = 40;
  std::memcpy(header, &v, 4);
  // The height counts both masks: 32 rows of XOR and 32 of AND.
  LONG width = 32, height = 64;
  std::memcpy(header + 4, &width, 4);
  std::memcpy(header + 8, &height, 4);
  header[12] = 1;
  header[14] = 1;
  image.insert(image.end(), header, header + 40);
  for (int i = 0; i < 8; ++i) image.push_back(i < 4 ? 0 : 0xFF);  // black and white
  // Row 0 is written last. The top bit of a byte is its leftmost pixel, so 0x80 sets pixel (0, 0)
  // here, and 0x7F in the AND mask below clears that same pixel.
  for (int row = 31; row >= 0; --row)                             // XOR, bottom-up
    for (int b = 0; b < 4; ++b) image.push_back(row == 0 && b == 0 ? 0x80 : 0);
  for (int row = 31; row >= 0; --row)  // AND, bottom-up
    for (int b = 0; b < 4; ++b) image.push_back(row == 0 && b == 0 ? 0x7F : 0xFF);
  std::vector<BYTE> group;
  // The group opens with a reserved 0, the type 2 for cursors and a count of 1; the single entry
  // follows, its height doubled as in the image's header.
  Put<WORD>(&group, 0);
  Put<WORD>(&group, 2);
  Put<WORD>(&group, 1);
  Put<WORD>(&group, 32);
  Put<WORD>(&group, 64);
  Put<WORD>(&group, 1);
  Put<WORD>(&group, 1);
  Put<DWORD>(&group, static_cast<DWORD>(image.size()));
  // Must match the id under which the image is added below.
  Put<WORD>(&group, 1);
  ASSERT_TRUE(StandinAddResource(module, RT_CURSOR, MAKEINTRESOURCEA(1), image.data(), image.size()));
  ASSERT_TRUE(StandinAddResource(module, RT_GROUP_CURSOR, "MOVING", group.data(), group.size()));
}

TEST_F(CursorFrameTest, cursor_resource_gives_hot_spot_and_masks) {
  HINSTANCE module = StandinCreateModule("CURSORS.DLL");
  AddCursor(module);
  HCURSOR c = LoadCursorA(module, "moving");
  ASSERT_TRUE(c);
  EXPECT_EQ(LoadCursorA(module, "MOVING"), c);  // shared: the same cursor every time
  EXPECT_EQ(LoadCursorA(module, "MISSING"), nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(c, &info));
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 16u);
  EXPECT_EQ(info.yHotspot, 16u);
  EXPECT_EQ(info.hbmColor, nullptr);
  // Without a colour bitmap the mask holds both planes, one above the other: 64 rows of 4 bytes,
  // with XOR starting at row 32.
  BYTE bits[4 * 64];
  ASSERT_EQ(GetBitmapBits(info.hbmMask, sizeof bits, bits), static_cast<LONG>(sizeof bits));
  EXPECT_EQ(bits[0], 0x7F);       // AND, first row
  EXPECT_EQ(bits[4], 0xFF);       // AND, second row
  EXPECT_EQ(bits[4 * 32], 0x80);  // XOR, first row
  EXPECT_EQ(bits[4 * 33], 0x00);
  DeleteObject(info.hbmMask);
  EXPECT_EQ(SetCursor(c), nullptr);
  EXPECT_EQ(GetCursor(), c);
  EXPECT_TRUE(DestroyCursor(c));  // a shared cursor stays
  EXPECT_EQ(GetCursor(), c);
  // It goes with its module, and the cursor shown is then none.
  StandinDestroyModule(module);
  EXPECT_EQ(GetCursor(), nullptr);
  EXPECT_FALSE(GetIconInfo(c, &info));
}

TEST_F(CursorFrameTest, created_cursors_are_counted_until_destroyed) {
  BYTE andPlane[2 * 16], xorPlane[2 * 16] = {};
  std::memset(andPlane, 0xFF, sizeof andPlane);
  HCURSOR c = CreateCursor(nullptr, 1, 2, 16, 16, andPlane, xorPlane);
  ASSERT_TRUE(c);
  StandinCounts counts;
  StandinGetCounts(&counts);
  EXPECT_EQ(counts.cursors, 1);
  EXPECT_TRUE(DestroyCursor(c));
  EXPECT_FALSE(DestroyCursor(c));
}

TEST_F(CursorFrameTest, dialog_frame_is_a_raised_edge_in_face_colours) {
  hvtest::UseDistinctScheme();
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "Framed";
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND w = CreateWindowExA(0, "Framed", "", WS_POPUP | WS_DLGFRAME | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                           nullptr, nullptr);
  RECT client;
  GetClientRect(w, &client);
  // The frame is 3 wide on each side, as the picture shows, so 10 - 2 * 3 leaves 4 client pixels.
  EXPECT_EQ(client.right, 10 - 2 * GetSystemMetrics(SM_CXDLGFRAME));
  StandinPump();
  EXPECT_PICTURE(nullptr, 0, 0, hvtest::SchemeLegend(),
                 "LLLLLLLLLD",
                 "LHHHHHHHSD",
                 "LHFFFFFFSD",
                 "LHFWWWWFSD",
                 "LHFWWWWFSD",
                 "LHFWWWWFSD",
                 "LHFWWWWFSD",
                 "LHFFFFFFSD",
                 "LSSSSSSSSD",
                 "DDDDDDDDDD");
  DestroyWindow(w);
}

}  // namespace
