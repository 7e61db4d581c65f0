// The system colours, once: each index with the name it has under
// HKEY_CURRENT_USER\Control Panel\Colors and the stand-in's default. The stand-in starts from the
// defaults, the defaults program writes the names for a Wine prefix, and the tests' scheme
// recolours every index. It needs nothing but <windows.h>, so a Windows build includes it too.
#ifndef STANDIN_SHARED_SYSTEM_COLORS_H
#define STANDIN_SHARED_SYSTEM_COLORS_H

#include <windows.h>

struct SystemColorEntry {
  int index;
  const char* registryName;
  COLORREF standard;
};

// 25 has no COLOR_ name in the headers; the registry still names it.
inline constexpr SystemColorEntry kSystemColors[] = {
    {COLOR_SCROLLBAR, "Scrollbar", RGB(192, 192, 192)},
    {COLOR_BACKGROUND, "Background", RGB(0, 128, 128)},
    {COLOR_ACTIVECAPTION, "ActiveTitle", RGB(0, 0, 128)},
    {COLOR_INACTIVECAPTION, "InactiveTitle", RGB(128, 128, 128)},
    {COLOR_MENU, "Menu", RGB(192, 192, 192)},
    {COLOR_WINDOW, "Window", RGB(255, 255, 255)},
    {COLOR_WINDOWFRAME, "WindowFrame", RGB(0, 0, 0)},
    {COLOR_MENUTEXT, "MenuText", RGB(0, 0, 0)},
    {COLOR_WINDOWTEXT, "WindowText", RGB(0, 0, 0)},
    {COLOR_CAPTIONTEXT, "TitleText", RGB(255, 255, 255)},
    {COLOR_ACTIVEBORDER, "ActiveBorder", RGB(192, 192, 192)},
    {COLOR_INACTIVEBORDER, "InactiveBorder", RGB(192, 192, 192)},
    {COLOR_APPWORKSPACE, "AppWorkspace", RGB(128, 128, 128)},
    {COLOR_HIGHLIGHT, "Hilight", RGB(0, 0, 128)},
    {COLOR_HIGHLIGHTTEXT, "HilightText", RGB(255, 255, 255)},
    {COLOR_BTNFACE, "ButtonFace", RGB(192, 192, 192)},
    {COLOR_BTNSHADOW, "ButtonShadow", RGB(128, 128, 128)},
    {COLOR_GRAYTEXT, "GrayText", RGB(128, 128, 128)},
    {COLOR_BTNTEXT, "ButtonText", RGB(0, 0, 0)},
    {COLOR_INACTIVECAPTIONTEXT, "InactiveTitleText", RGB(192, 192, 192)},
    {COLOR_BTNHIGHLIGHT, "ButtonHilight", RGB(255, 255, 255)},
    {COLOR_3DDKSHADOW, "ButtonDkShadow", RGB(0, 0, 0)},
    {COLOR_3DLIGHT, "ButtonLight", RGB(223, 223, 223)},
    {COLOR_INFOTEXT, "InfoText", RGB(0, 0, 0)},
    {COLOR_INFOBK, "InfoWindow", RGB(255, 255, 225)},
    {25, "ButtonAlternateFace", RGB(192, 192, 192)},
    {COLOR_HOTLIGHT, "HotTrackingColor", RGB(0, 0, 128)},
    {COLOR_GRADIENTACTIVECAPTION, "GradientActiveTitle", RGB(16, 132, 208)},
    {COLOR_GRADIENTINACTIVECAPTION, "GradientInactiveTitle", RGB(181, 181, 181)},
    {COLOR_MENUHILIGHT, "MenuHilight", RGB(0, 0, 128)},
    {COLOR_MENUBAR, "MenuBar", RGB(192, 192, 192)},
};

inline constexpr int kSystemColorCount =
    static_cast<int>(sizeof kSystemColors / sizeof kSystemColors[0]);

// Every row sits at its own index, so a row is found by indexing.
inline constexpr bool SystemColorsInIndexOrder() {
  for (int i = 0; i < kSystemColorCount; ++i)
    if (kSystemColors[i].index != i) return false;
  return true;
}
static_assert(SystemColorsInIndexOrder(), "kSystemColors is indexed by colour index");

#endif
