// CreateDialogIndirectParamA and CreateDialogParamA. The order is the dialog window (hidden),
// WM_SETFONT to the dialog with the template's font, each control in template order (each
// followed by WM_SETFONT), WM_INITDIALOG, the focus, and last the showing.
#include "user/dialog/create_dialog.h"

#include "user/dialog/measuring_dc.h"

#include "user/window.h"
#include "core/diagnostics.h"

#include <array>
#include <cstring>

namespace standin::user::dialog {
namespace {

constexpr int kDefaultLogPixels = 96;

HFONT CreateTemplateFont(const DialogTemplate& t) {
  if (!t.hasFont) return nullptr;
  LOGFONTA lf{};
  // Without any DC to ask, the logical inch of the display the stock fonts are described for.
  MeasuringDc screen;
  int logPixels = screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : kDefaultLogPixels;
  lf.lfHeight = -MulDiv(t.pointSize, logPixels, 72);
  if (t.extended) {
    lf.lfWeight = t.weight;
    lf.lfItalic = t.italic;
    lf.lfCharSet = t.charset;
  } else {
    // A DIALOG template names no weight: the default one, except that before 4.0 the font is
    // bold unless the dialog asks for the 3-D look.
    DWORD v = GetVersion();
    int version = LOBYTE(LOWORD(v)) * 256 + HIBYTE(LOWORD(v));
    lf.lfWeight = (version < 0x0400 && !(t.style & DS_3DLOOK)) ? FW_BOLD : FW_DONTCARE;
    lf.lfCharSet = DEFAULT_CHARSET;
  }
  std::strncpy(lf.lfFaceName, t.face.c_str(), LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

// The dialog's window rectangle: the template gives the client area in dialog units, relative
// to the parent's client area (to the screen with DS_ABSALIGN), or centred with DS_CENTER.
RECT Placement(const DialogTemplate& t, DWORD style, DWORD exStyle, HWND parent, SIZE units) {
  RECT r = MapUnits(RECT{t.x, t.y, t.x + t.cx, t.y + t.cy}, units);
  AdjustWindowRectEx(&r, style, FALSE, exStyle);
  if ((style & (WS_CHILD | WS_POPUP)) == WS_CHILD) return r;
  if (t.style & DS_CENTER) {
    int w = r.right - r.left, h = r.bottom - r.top;
    int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
    return RECT{x, y, x + w, y + h};
  }
  if (!(t.style & DS_ABSALIGN) && parent) {
    POINT origin{0, 0};
    ClientToScreen(parent, &origin);
    OffsetRect(&r, origin.x, origin.y);
  }
  return r;
}

bool CreateControls(HWND dlg, HINSTANCE instance, const DialogTemplate& t, HFONT font, SIZE units) {
  HWND previous = nullptr;
  for (const ItemTemplate& item : t.items) {
    std::string cls = ItemClassName(item);
    // A title given as an ordinal reaches the control as 0xFF and the ordinal's two bytes.
    std::array<char, 4> ordinal{static_cast<char>(0xFF),
                                static_cast<char>(LOBYTE(item.title.ordinal)),
                                static_cast<char>(HIBYTE(item.title.ordinal)), 0};
    LPCSTR title = item.title.ordinal ? ordinal.data() : item.title.text.c_str();
    RECT r = MapUnits(RECT{item.x, item.y, item.x + item.cx, item.y + item.cy}, units);
    DWORD style = (item.style | WS_CHILD) & ~WS_POPUP;
    LPVOID data = item.creationData.empty() ? nullptr : const_cast<BYTE*>(item.creationData.data());
    HWND control = nullptr;
    if (!cls.empty())
      control = CreateWindowExA(item.exStyle | WS_EX_NOPARENTNOTIFY, cls.c_str(), title, style,
                                r.left, r.top, r.right - r.left, r.bottom - r.top, dlg,
                                reinterpret_cast<HMENU>(item.id), instance, data);
    if (!Lookup(dlg)) return false;
    if (!control) {
      if (t.style & DS_NOFAILCREATE) continue;
      return false;
    }
    // A new window goes to the top of its siblings; controls stand in template order instead,
    // each below the one before, which makes the template's order the tab order.
    Window* c = Lookup(control);
    Window* before = Lookup(previous);
    if (c && before && before->parent == c->parent) {
      Window* parent = c->parent;
      UnlinkChild(c);
      LinkChild(parent, c, before);
    }
    if (font) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    previous = control;
  }
  return true;
}

// The template's first default push button names the default identifier.
void TakeDefaultId(HWND dlg, const DialogTemplate& t) {
  for (const ItemTemplate& item : t.items)
    if (NameEquals(ItemClassName(item), "Button") &&
        (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON &&
        GetDlgItem(dlg, static_cast<int>(item.id))) {
      SetDefaultId(dlg, static_cast<WORD>(item.id));
      return;
    }
}

void FocusAfterInit(HWND dlg, HWND control) {
  SaveFocus(dlg, control);
  // A dialog that is not active yet gets the focus there when it is activated (DefDlgProcA).
  Window* top = TopLevelOf(Lookup(dlg));
  if (top && GetActiveWindow() == top->hwnd) SetFocus(control);
}

}  // namespace

HWND CreateFromTemplate(HINSTANCE instance, const DialogTemplate& t, HWND parent, DLGPROC proc,
                        LPARAM param, ModalLoop* loop) {
  if (t.menu.present) {
    // The stand-in has no menus, so a template that names one cannot be built.
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return nullptr;
  }
  if (parent && !IsWindow(parent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  LPCSTR cls = !t.cls.present  ? WC_DIALOG
               : t.cls.ordinal ? MAKEINTATOM(t.cls.ordinal)
                               : t.cls.text.c_str();
  DWORD style = t.style & ~WS_VISIBLE;
  DWORD exStyle = t.exStyle | ((t.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0) |
                  ((t.style & DS_CONTEXTHELP) ? WS_EX_CONTEXTHELP : 0) |
                  ((t.style & DS_SYSMODAL) ? WS_EX_TOPMOST : 0);
  HFONT font = CreateTemplateFont(t);
  SIZE units = BaseUnits(font);
  RECT r = Placement(t, style, exStyle, parent, units);
  HWND dlg =
      CreateWindowExA(exStyle, cls, t.title.c_str(), style, r.left, r.top, r.right - r.left,
                      r.bottom - r.top, parent, nullptr, instance, reinterpret_cast<LPVOID>(param));
  if (dlg && !IsDialogWindow(dlg)) {
    ReportMisuse("dialog class \"%s\" reserves fewer than DLGWINDOWEXTRA window extra bytes",
                 Lookup(dlg)->cls->name.c_str());
    DestroyWindow(dlg);
    dlg = nullptr;
  }
  if (!dlg) {
    if (font) DeleteObject(font);
    return nullptr;
  }
  if (loop) loop->dialog = dlg;
  SetWindowLongA(dlg, DWL_DLGPROC, reinterpret_cast<LONG>(proc));
  SetOwnedFont(dlg, font);  // deleted by DefDlgProcA at WM_NCDESTROY
  if (font) SendMessageA(dlg, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (!IsWindow(dlg) || !CreateControls(dlg, instance, t, font, units)) {
    if (IsWindow(dlg)) DestroyWindow(dlg);
    return nullptr;
  }
  TakeDefaultId(dlg, t);
  HWND first = GetNextDlgTabItem(dlg, nullptr, FALSE);
  LRESULT setFocus = SendMessageA(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
  if (!IsWindow(dlg)) return nullptr;
  if (setFocus && first && IsWindow(first)) FocusAfterInit(dlg, first);
  if (!loop && (t.style & WS_VISIBLE) && IsWindow(dlg)) ShowWindow(dlg, SW_SHOWNORMAL);
  if ((t.style & DS_SETFOREGROUND) && IsWindow(dlg)) SetForegroundWindow(dlg);
  return IsWindow(dlg) ? dlg : nullptr;
}

std::optional<DialogTemplate> TemplateResource(HINSTANCE instance, LPCSTR name) {
  HRSRC info = FindResourceA(instance, name, RT_DIALOG);
  if (!info) return std::nullopt;
  const void* data = LockResource(LoadResource(instance, info));
  auto t = ReadTemplate(data, SizeofResource(instance, info));
  if (!t) SetLastError(ERROR_INVALID_DATA);
  return t;
}

}  // namespace standin::user::dialog

using namespace standin::user::dialog;

extern "C" {

HWND WINAPI CreateDialogIndirectParamA(HINSTANCE hInstance, LPCDLGTEMPLATEA lpTemplate,
                                       HWND hWndParent, DLGPROC lpDialogFunc, LPARAM dwInitParam) {
  standin::user::CallGuard guard;
  auto t = ReadTemplate(lpTemplate, kUnknownSize);
  if (!t) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return CreateFromTemplate(hInstance, *t, hWndParent, lpDialogFunc, dwInitParam, nullptr);
}

HWND WINAPI CreateDialogParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent,
                               DLGPROC lpDialogFunc, LPARAM dwInitParam) {
  standin::user::CallGuard guard;
  auto t = TemplateResource(hInstance, lpTemplateName);
  return t ? CreateFromTemplate(hInstance, *t, hWndParent, lpDialogFunc, dwInitParam, nullptr)
           : nullptr;
}

}  // extern "C"
