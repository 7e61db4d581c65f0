// Pointer probes: confinement with ClipCursor, and the shape that SetCursor and the default
// WM_SETCURSOR leave when the pointer moves over a child, with and without a class cursor.
#include <windows.h>
#include <string.h>

#include "conform.h"

#define POINTER_CROSS_CLASS "HVConformCross"
#define POINTER_BARE_CLASS  "HVConformBare"

// The predefined shape a cursor handle is, by name.
static const char *CursorName(HCURSOR cursor)
{
    static const struct {
        LPCSTR id;
        const char *name;
    } shapes[] = {
        { IDC_ARROW, "arrow" },
        { IDC_CROSS, "cross" },
        { IDC_WAIT, "wait" },
        { IDC_IBEAM, "ibeam" },
    };
    if (cursor == NULL)
        return "none";
    for (size_t i = 0; i < sizeof shapes / sizeof shapes[0]; i++)
        if (cursor == LoadCursorA(NULL, shapes[i].id))
            return shapes[i].name;
    return "other";
}

static void ProbeClipCursor(void)
{
    POINT pt;
    RECT clip = { 100, 100, 150, 120 }, got;
    HWND owner = MakeWindow("O", WS_POPUP | WS_VISIBLE, 300, 300, 50, 50, NULL);
    SetForegroundWindow(owner);
    Pump();
    SetCursorPos(10, 10);
    ClipCursor(&clip);
    GetCursorPos(&pt);
    GetClipCursor(&got);
    Probe("user.cursor.clip.pulls-in", "cursor=%ld,%ld clip=%ld,%ld,%ld,%ld", pt.x, pt.y, got.left,
          got.top, got.right, got.bottom);
    MouseAt(400, 300, 0);
    Pump();
    GetCursorPos(&pt);
    Probe("user.cursor.clip.input-move", "%ld,%ld", pt.x, pt.y);
    SetCursorPos(0, 500);
    GetCursorPos(&pt);
    Probe("user.cursor.clip.set-cursor-pos", "%ld,%ld", pt.x, pt.y);
    int cy = GetSystemMetrics(SM_CYSCREEN);
    RECT wide = { -50, cy - 68, 30, cy + 132 };
    ClipCursor(&wide);
    GetClipCursor(&got);
    GetCursorPos(&pt);
    Probe("user.cursor.clip.cut-to-screen", "clip=%ld,%ld,%ld,%ld(cy-%ld) cursor=%ld,%ld(cy-%ld)",
          got.left, got.top, got.right, got.bottom, cy - got.bottom, pt.x, pt.y, cy - pt.y);
    ClipCursor(NULL);
    GetClipCursor(&got);
    Probe("user.cursor.clip.freed", "%d",
          got.left == 0 && got.top == 0 && got.right == GetSystemMetrics(SM_CXSCREEN) &&
              got.bottom == cy);
    DestroyWindow(owner);
    Pump();
}

static HWND MakeChild(const char *cls, HWND parent, int x)
{
    return CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE, x, 0, 50, 50, parent, NULL,
                           GetModuleHandleA(NULL), NULL);
}

static void ProbeShapes(void)
{
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hCursor = LoadCursorA(NULL, IDC_CROSS);
    wc.lpszClassName = POINTER_CROSS_CLASS;
    RegisterClassA(&wc);
    wc.hCursor = NULL;
    wc.lpszClassName = POINTER_BARE_CLASS;
    RegisterClassA(&wc);
    // A parent with the arrow as its class cursor, a child with the cross and one with none.
    HWND parent = MakeWindow("P", WS_POPUP | WS_VISIBLE, 100, 100, 150, 100, NULL);
    HWND crossed = MakeChild(POINTER_CROSS_CLASS, parent, 0);
    MakeChild(POINTER_BARE_CLASS, parent, 50);
    SetActiveWindow(parent);
    Pump();

    MouseAt(110, 110, 0);
    Pump();
    Probe("user.cursor.shape.child-class-cursor", "%s", CursorName(GetCursor()));
    // Into the child without a class cursor first, so that no late report of the pointer over
    // the other child can set its shape after ours.
    MouseAt(160, 110, 0);
    Pump();
    SetCursor(LoadCursorA(NULL, IDC_WAIT));
    MouseAt(165, 115, 0);
    Pump();
    Probe("user.cursor.shape.child-without-class-cursor", "%s", CursorName(GetCursor()));
    MouseAt(110, 170, 0);
    Pump();
    Probe("user.cursor.shape.parent-client", "%s", CursorName(GetCursor()));
    SetCursor(LoadCursorA(NULL, IDC_WAIT));
    SetCapture(parent);
    MouseAt(115, 115, 0);
    Pump();
    Probe("user.cursor.shape.captured", "%s", CursorName(GetCursor()));
    ReleaseCapture();
    DestroyWindow(crossed);
    DestroyWindow(parent);
    Pump();
}

void ProbePointer(void)
{
    if (!ProbeWanted("user.cursor"))
        return;
    ProbeClipCursor();
    ProbeShapes();
}
