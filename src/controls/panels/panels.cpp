// Raised and sunken panels (HVBumpsWindow, HVDipsWindow): frames for a group of controls.
// They keep no state at all (no block, no properties, no extra bytes in use), so creation and
// destruction have nothing to set up or free.
#include <windows.h>

#include "hvctrl32.h"
#include "frame/frame.h"
#include "controls/panels/panels.h"

// ---- Painting -------------------------------------------------------------------------------

void DrawGrip(HDC hdc, int left, int top, int right, int bottom)
{
    BevelPens pens;
    MakeBevelPens(hdc, BEVEL_PENS_HIGHLIGHT_SHADOW_FACE, &pens);

    RECT rc = { left, top, right, bottom };
    InflateRect(&rc, -1, -1);
    int l = rc.left;
    int t = rc.top;
    int b = rc.bottom;

    // Each ridge: highlight down its left side, a face line in its middle, then shadow down
    // its right side and along its foot, overpainting the top-right highlight pixel.
    for (int x = l; x <= l + 4; x += 4) {
        if (UsePen(hdc, pens.highlight)) {
            MoveToEx(hdc, x + 3, t + 1, NULL);
            LineTo(hdc, x + 1, t + 1);
            LineTo(hdc, x + 1, b - 2);
        }
        if (UsePen(hdc, pens.face)) {
            MoveToEx(hdc, x + 2, t + 2, NULL);
            LineTo(hdc, x + 2, b - 3);
        }
        if (UsePen(hdc, pens.shadow)) {
            MoveToEx(hdc, x + 3, t + 1, NULL);
            LineTo(hdc, x + 3, b - 2);
            LineTo(hdc, x, b - 2);
        }
    }

    ReleaseBevelPens(hdc, &pens);
}

// The panels draw their whole edge whatever the update region; the paint DC clips it.
static void PanelPaint(HWND hwnd, int mode, BOOL grip)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (!hdc) {
        EndPaint(hwnd, &ps);
        return;
    }
    RECT rc;
    GetClientRect(hwnd, &rc);
    DrawBevel(hdc, rc.left, rc.top, rc.right, rc.bottom, mode);
    if (grip)
        DrawGrip(hdc, rc.left, rc.top, rc.right, rc.bottom);
    EndPaint(hwnd, &ps);
}

// ---- Window procedures ---------------------------------------------------------------------

// One procedure for both classes; they differ only in the edge they paint.
static LRESULT PanelWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, BOOL raised)
{
    switch (msg) {
    case WM_CREATE:
        return 1;
    case WM_PAINT:
        PanelPaint(hwnd, raised ? BEVEL_RAISED : BEVEL_SUNKEN, raised);
        return 0;
    // Never erased: whatever the parent painted beneath shows through.
    case WM_ERASEBKGND:
        return 0;
    case WM_NCDESTROY:
        return 0;
    // The children notify the panel's parent as if the panel were not there.
    case WM_COMMAND:
        SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

static LRESULT CALLBACK BumpsWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return PanelWndProc(hwnd, msg, wParam, lParam, TRUE);
}

static LRESULT CALLBACK DipsWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return PanelWndProc(hwnd, msg, wParam, lParam, FALSE);
}

// ---- Registration ---------------------------------------------------------------------------

extern "C" UINT __cdecl InitBumps(HINSTANCE hInstance)
{
    return RegisterControlClass(hInstance, CLASS_BUMPS, BumpsWndProc);
}

extern "C" UINT __cdecl InitDips(HINSTANCE hInstance)
{
    return RegisterControlClass(hInstance, CLASS_DIPS, DipsWndProc);
}
