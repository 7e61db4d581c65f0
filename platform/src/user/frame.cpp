#include "user/frame.h"
#include "user/frame_fill.h"

#include "user/caption_buttons.h"
#include "user/coords.h"
#include "user/icons.h"

#include <algorithm>
#include <set>

namespace standin::user {
namespace {

std::set<HWND>& ActiveFrames() {
  static std::set<HWND> frames;
  return frames;
}

bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

// Frames are laid out and painted in window coordinates. No screen is 2^28 pixels wide, so a
// window larger than that is framed as if it ended there, which keeps the arithmetic of the
// caption and its buttons far from the end of the range.
constexpr LONG kFrameExtent = 1 << 28;
RECT FrameRect(const RECT& window) {
  return RECT{0, 0, std::min(WidthOf(window), kFrameExtent),
              std::min(HeightOf(window), kFrameExtent)};
}

// The icon at the caption's left end stands for the system menu; tool windows show none.
HICON CaptionIconOf(const Window* w) {
  if (!(w->style & WS_SYSMENU) || (w->exStyle & WS_EX_TOOLWINDOW)) return nullptr;
  return CaptionIcon(w->smallIcon, w->bigIcon, w->cls->iconSm, w->cls->icon);
}

// The title in the caption font: bold, 8 points at 96 dots per inch.
void CaptionText(HDC dc, const Window* w, RECT band, bool active) {
  if (w->text.empty()) return;
  HFONT font =
      CreateFontA(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  band.left += 2;
  band.right -= 2;
  DrawTextA(dc, w->text.c_str(), static_cast<int>(w->text.size()), &band,
            DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (font) {
    SelectObject(dc, old);
    DeleteObject(font);
  }
}

}  // namespace

FrameSize FrameFor(DWORD style, DWORD exStyle) {
  int frame = 0;
  if (style & WS_THICKFRAME)
    frame = GetSystemMetrics(SM_CXFRAME);
  else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
    frame = GetSystemMetrics(SM_CXDLGFRAME);
  else if (style & WS_BORDER)
    frame = GetSystemMetrics(SM_CXBORDER);
  int border = frame;
  if (exStyle & WS_EX_CLIENTEDGE) border += GetSystemMetrics(SM_CXEDGE);
  if (exStyle & WS_EX_STATICEDGE) border += GetSystemMetrics(SM_CXBORDER);
  int caption = 0;
  if (HasCaption(style))
    caption = GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
  return FrameSize{border, border + caption, border, border, border, frame, caption};
}

CaptionLayout CaptionFor(const Window* w) {
  CaptionLayout c{};
  FrameSize f = FrameFor(w->style, w->exStyle);
  if (!f.caption) return c;
  int width = FrameRect(w->rect).right;
  c.band = RECT{f.frame, f.frame, width - f.frame, f.frame + f.caption - 1};
  if (!(w->style & WS_SYSMENU)) return c;
  // Buttons are two pixels narrower and four lower than the caption's button size, two
  // pixels in from the caption's right end; minimise and maximise sit side by side.
  int bw = GetSystemMetrics(SM_CXSIZE) - 2, bh = GetSystemMetrics(SM_CYSIZE) - 4;
  int top = c.band.top + 2;
  c.close = RECT{c.band.right - 2 - bw, top, c.band.right - 2, top + bh};
  int right = c.close.left - 2;
  if (w->style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)) {
    c.maximize = RECT{right - bw, top, right, top + bh};
    c.minimize = RECT{right - 2 * bw, top, right - bw, top + bh};
  }
  return c;
}

RECT ClientFromWindowRect(DWORD style, DWORD exStyle, RECT r) {
  FrameSize f = FrameFor(style, exStyle);
  RECT c{AddClamped(r.left, f.left), AddClamped(r.top, f.top), AddClamped(r.right, -f.right),
         AddClamped(r.bottom, -f.bottom)};
  c.right = std::max(c.right, c.left);
  c.bottom = std::max(c.bottom, c.top);
  return c;
}

LRESULT FrameHitTest(Window* w, POINT pt) {
  RECT window = ScreenRect(w);
  if (!PtInRect(&window, pt)) return HTNOWHERE;
  RECT client = ClientScreenRect(w);
  if (PtInRect(&client, pt)) return HTCLIENT;
  FrameSize f = FrameFor(w->style, w->exStyle);
  RECT inner = window;
  inner = Inset(inner, f.frame);
  if (!PtInRect(&inner, pt)) {
    if (!(w->style & WS_THICKFRAME)) return HTBORDER;
    // Corners take a caption-sized stretch of each edge, as the sizing cursor shows.
    int corner = GetSystemMetrics(SM_CYCAPTION) + f.border;
    bool left = pt.x < AddClamped(window.left, corner),
         right = pt.x >= AddClamped(window.right, -corner);
    bool top = pt.y < AddClamped(window.top, corner),
         bottom = pt.y >= AddClamped(window.bottom, -corner);
    if (pt.y < inner.top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (pt.y >= inner.bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    if (pt.x < inner.left) return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
    return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
  }
  if (f.caption && pt.y < AddClamped(inner.top, f.caption)) {
    CaptionLayout c = CaptionFor(w);
    POINT local = OffsetClamped(pt, -static_cast<long long>(window.left),
                                -static_cast<long long>(window.top));
    if (PtInRect(&c.close, local)) return HTCLOSE;
    if (PtInRect(&c.maximize, local)) return HTMAXBUTTON;
    if (PtInRect(&c.minimize, local)) return HTMINBUTTON;
    if ((w->style & WS_SYSMENU) && local.x < c.band.left + GetSystemMetrics(SM_CXSIZE))
      return HTSYSMENU;
    return HTCAPTION;
  }
  return HTBORDER;  // client edges
}

void SetFrameActive(Window* w, bool active) {
  if (active)
    ActiveFrames().insert(w->hwnd);
  else
    ActiveFrames().erase(w->hwnd);
}

void FramePaint(Window* w) {
  FrameSize f = FrameFor(w->style, w->exStyle);
  if (f.border == 0 && f.caption == 0) return;
  HDC dc = GetWindowDC(w->hwnd);
  if (!dc) return;
  RECT r = FrameRect(w->rect);
  bool active = ActiveFrames().count(w->hwnd) != 0;
  if (w->style & (WS_THICKFRAME | WS_DLGFRAME) || (w->exStyle & WS_EX_DLGMODALFRAME)) {
    // A raised 3-D edge, then the rest of the frame in face or border colour.
    PaintRaisedEdge(dc, &r);
    int rest = (w->style & WS_THICKFRAME) ? GetSystemMetrics(SM_CXFRAME) - 2
                                          : GetSystemMetrics(SM_CXDLGFRAME) - 2;
    int color = (w->style & WS_THICKFRAME) ? (active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                                           : COLOR_BTNFACE;
    for (int i = 0; i < rest; ++i) PaintRing(dc, &r, color, color);
  } else if (w->style & WS_BORDER) {
    PaintRing(dc, &r, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
  }
  if (f.caption) {
    RECT band{r.left, r.top, r.right, r.top + f.caption - 1};
    FillSystemColor(dc, band, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    // The line between caption and client is in the face colour.
    FillSystemColor(dc, RECT{r.left, band.bottom, r.right, band.bottom + 1}, COLOR_BTNFACE);
    CaptionLayout layout = CaptionFor(w);
    if (HICON icon = CaptionIconOf(w)) {
      int size = GetSystemMetrics(SM_CXSMICON);
      DrawIconEx(dc, band.left + 2, band.top + (band.bottom - band.top - size) / 2, icon, size,
                 GetSystemMetrics(SM_CYSMICON), 0, nullptr, DI_NORMAL);
      band.left += GetSystemMetrics(SM_CXSIZE);
    }
    if (!IsRectEmpty(&layout.close))
      band.right = (IsRectEmpty(&layout.minimize) ? layout.close : layout.minimize).left;
    CaptionText(dc, w, band, active);
    if (!IsRectEmpty(&layout.close))
      PaintCaptionButton(dc, layout.close, CaptionGlyph::Close, true);
    // Either box brings both buttons; the one the style lacks is shown unavailable.
    if (!IsRectEmpty(&layout.maximize))
      PaintCaptionButton(dc, layout.maximize,
                         (w->style & WS_MAXIMIZE) ? CaptionGlyph::Restore : CaptionGlyph::Maximize,
                         (w->style & WS_MAXIMIZEBOX) != 0);
    if (!IsRectEmpty(&layout.minimize))
      PaintCaptionButton(dc, layout.minimize,
                         (w->style & WS_MINIMIZE) ? CaptionGlyph::Restore : CaptionGlyph::Minimize,
                         (w->style & WS_MINIMIZEBOX) != 0);
    r.top += f.caption;
  }
  if (w->exStyle & WS_EX_CLIENTEDGE) {
    PaintRing(dc, &r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    PaintRing(dc, &r, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
  }
  if (w->exStyle & WS_EX_STATICEDGE) PaintRing(dc, &r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
  ReleaseDC(w->hwnd, dc);
}

}  // namespace standin::user
