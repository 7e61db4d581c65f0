// Prints the stand-in's defaults in the form another Win32 system is set up from, so that the
// project's Windows build, run there, meets the same desktop as the tests meet here:
//   hv_standin_defaults registry   a REGEDIT4 file for a Wine prefix: the system colours with
//                                  no theme, a replacement for each face the font mapper
//                                  substitutes, monochrome text, the dots per inch, and a
//                                  desktop of the screen's size
//   hv_standin_defaults screen     the screen's size and depth, as WIDTHxHEIGHTxDEPTH
// Everything is read from a fresh stand-in desktop through its calls, never restated here.
#include <standin.h>
#include <system_colors.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string Quoted(const char* text) {
  std::string out = "\"";
  for (const char* p = text; *p; ++p) {
    if (*p == '"' || *p == '\\') out += '\\';
    out += *p;
  }
  return out + '"';
}

struct Screen {
  int cx, cy, depth, dpi;
};

Screen ReadScreen() {
  HDC screen = GetDC(nullptr);
  Screen s{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
           GetDeviceCaps(screen, BITSPIXEL), GetDeviceCaps(screen, LOGPIXELSY)};
  ReleaseDC(nullptr, screen);
  return s;
}

void PrintRegistry(const Screen& s) {
  std::printf("REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Colors]\n");
  for (const SystemColorEntry& entry : kSystemColors) {
    COLORREF c = GetSysColor(entry.index);
    std::printf("\"%s\"=\"%u %u %u\"\n", entry.registryName, GetRValue(c), GetGValue(c),
                GetBValue(c));
  }
  // A theme would paint frames and colours of its own over the system colours.
  std::printf(
      "\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager]\n"
      "\"ThemeActive\"=\"0\"\n");
  // The stand-in draws glyphs in one colour, without smoothing, and captions in one colour
  // (the preferences mask is the system's usual one less its gradient captions, 0x10).
  std::printf(
      "\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n\"FontSmoothing\"=\"0\"\n"
      "\"LogPixels\"=dword:%08x\n"
      "\"UserPreferencesMask\"=hex:20,00,02,80,12,00,00,00\n",
      s.dpi);
  std::printf("\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\n");
  char windows[LF_FACESIZE], installed[LF_FACESIZE];
  for (int i = 0; StandinGetFaceSubstitute(i, windows, sizeof windows, installed, sizeof installed);
       ++i)
    std::printf("%s=%s\n", Quoted(windows).c_str(), Quoted(installed).c_str());
  // One desktop window of the screen's size holds every window, as the stand-in's screen does,
  // so no window manager of the display takes part.
  std::printf(
      "\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\n\"Desktop\"=\"Default\"\n"
      "\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\n\"Default\"=\"%dx%d\"\n",
      s.cx, s.cy);
}

}  // namespace

int main(int argc, char** argv) {
  const char* what = argc > 1 ? argv[1] : "";
  StandinReset();
  Screen s = ReadScreen();
  if (std::strcmp(what, "registry") == 0) {
    PrintRegistry(s);
  } else if (std::strcmp(what, "screen") == 0) {
    std::printf("%dx%dx%d\n", s.cx, s.cy, s.depth);
  } else {
    std::fprintf(stderr, "usage: %s registry|screen\n", argv[0]);
    return 2;
  }
  return 0;
}
