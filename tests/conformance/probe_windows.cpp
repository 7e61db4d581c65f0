// Window probes: the messages of creating, showing, moving, sizing, activating, focusing and
// destroying top-level and child windows; clicks on active and inactive windows and their
// children; and the painting messages after invalidations and moves.
#include <windows.h>
#include <string.h>

#include "conform.h"

// Records who holds activation, focus and capture right after a logged step. The three getters
// answer for the calling thread only, so a window owned by another thread comes back as NULL.
static void ProbeState(const char *id)
{
    Probe(id, "active=%s focus=%s capture=%s", TagOf(GetActiveWindow()), TagOf(GetFocus()),
          TagOf(GetCapture()));
}

// Coordinates mix two spaces: the window rectangle is in screen coordinates even for a child. The
// client rectangle starts at 0,0, so its right and bottom are the width and height, and mapping
// client point 0,0 to the screen gives its position. Visibility also depends on the parents, so a
// shown child of a hidden window prints 0.
static void ProbeRects(const char *id, HWND hwnd)
{
    RECT w, c;
    GetWindowRect(hwnd, &w);
    GetClientRect(hwnd, &c);
    POINT origin = { 0, 0 };
    ClientToScreen(hwnd, &origin);
    Probe(id, "window=%ld,%ld,%ld,%ld client=%ldx%ld at %ld,%ld visible=%d", w.left, w.top, w.right,
          w.bottom, c.right, c.bottom, origin.x, origin.y, IsWindowVisible(hwnd) ? 1 : 0);
}

// One continuous scenario: each step starts from the activation, focus and geometry the previous
// one left, so inserting or reordering steps changes what later ids record.
void ProbeWindows(void)
{
    if (!ProbeWanted("user.window"))
        return;
    // Assigned inside the logged expressions so that creation itself is logged. c1 is a child of
    // a, c2 a child of b.
    HWND a = NULL, b = NULL, c1 = NULL, c2 = NULL;

    LOGGED("user.window.create.top-hidden", FALSE,
           a = MakeWindow("A", TOP_STYLE, 100, 100, 200, 150, NULL));
    ProbeRects("user.window.create.top-hidden.rects", a);
    LOGGED("user.window.create.child-hidden-parent", FALSE,
           c1 = MakeWindow("c", CHILD_STYLE, 10, 10, 60, 40, a));
    LOGGED("user.window.show.top", FALSE, ShowWindow(a, SW_SHOW));
    // The action is empty, so anything logged here was left pending by the ShowWindow call above.
    LOGGED("user.window.show.top.pump", TRUE, (void)0);
    ProbeState("user.window.show.top.state");
    LOGGED("user.window.create.top-visible", TRUE,
           b = MakeWindow("B", TOP_STYLE | WS_VISIBLE, 400, 100, 200, 150, NULL));
    ProbeState("user.window.create.top-visible.state");
    LOGGED("user.window.create.child-visible", TRUE,
           c2 = MakeWindow("d", CHILD_STYLE, 80, 10, 60, 40, b));

    LOGGED("user.window.move.top", TRUE, MoveWindow(b, 410, 110, 200, 150, TRUE));
    LOGGED("user.window.size.top", TRUE, MoveWindow(b, 410, 110, 220, 160, TRUE));
    // Repeats the previous rectangle exactly, so neither position nor size changes.
    LOGGED("user.window.move.same-rect", TRUE, MoveWindow(b, 410, 110, 220, 160, TRUE));
    // The flags make the call ignore the zero width and height; the next call ignores its zero
    // position in the same way. B ends at 420,120 with size 230x170.
    LOGGED("user.window.setpos.move-only", TRUE,
           SetWindowPos(b, NULL, 420, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    LOGGED("user.window.setpos.size-only", TRUE,
           SetWindowPos(b, NULL, 0, 0, 230, 170, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
    // Position, size and order all stay put; SWP_FRAMECHANGED alone makes the system recalculate
    // the frame.
    LOGGED(
        "user.window.setpos.frame-changed", TRUE,
        SetWindowPos(b, NULL, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED));
    // A child is placed relative to its parent's client area, so these numbers are not screen
    // coordinates like those passed for B.
    LOGGED("user.window.move.child", TRUE, MoveWindow(c2, 90, 20, 60, 40, TRUE));
    LOGGED("user.window.size.child", TRUE, MoveWindow(c2, 90, 20, 70, 50, TRUE));
    ProbeRects("user.window.size.child.rects", c2);

    ProbeZOrder("user.window.activate.A.zorder-before");
    LOGGED("user.window.activate.A", TRUE, SetActiveWindow(a));
    ProbeState("user.window.activate.A.state");
    ProbeZOrder("user.window.activate.A.zorder");
    LOGGED("user.window.focus.child", TRUE, SetFocus(c1));
    ProbeState("user.window.focus.child.state");
    // c2 belongs to B while A is active, so giving it the focus also has to activate B. The focus
    // step before it stayed inside the active window.
    LOGGED("user.window.focus.other-top", TRUE, SetFocus(c2));
    ProbeState("user.window.focus.other-top.state");
    LOGGED("user.window.activate.A-again", TRUE, SetActiveWindow(a));
    ProbeState("user.window.activate.A-again.state");
    LOGGED("user.window.hide.child", TRUE, ShowWindow(c1, SW_HIDE));
    ProbeState("user.window.hide.child.state");
    LOGGED("user.window.show.child", TRUE, ShowWindow(c1, SW_SHOW));
    LOGGED("user.window.focus.top", TRUE, SetFocus(a));
    LOGGED("user.window.disable.top", TRUE, EnableWindow(b, FALSE));
    LOGGED("user.window.enable.top", TRUE, EnableWindow(b, TRUE));

    LOGGED("user.window.destroy.child-visible", TRUE, DestroyWindow(c2));
    // Hiding B first keeps the hide messages out of the destroy step that follows.
    LOGGED("user.window.hide.top-inactive", TRUE, ShowWindow(b, SW_HIDE));
    ProbeState("user.window.hide.top-inactive.state");
    LOGGED("user.window.destroy.top-inactive", TRUE, DestroyWindow(b));
    // Puts the focus on the child so that A is destroyed while its own child holds it. c1 goes
    // down with A and needs no DestroyWindow of its own.
    SetFocus(c1);
    LOGGED("user.window.destroy.top-active-focus-child", TRUE, DestroyWindow(a));
    ProbeState("user.window.destroy.top-active-focus-child.state");
}

// A top-level window P with a child k, and a second top-level Q beside it.
void ProbeInput(void)
{
    if (!ProbeWanted("user.click"))
        return;
    HWND p = MakeWindow("P", TOP_STYLE | WS_VISIBLE, 100, 100, 240, 160, NULL);
    HWND k = MakeWindow("k", CHILD_STYLE, 20, 20, 80, 50, p);
    HWND q = MakeWindow("Q", TOP_STYLE | WS_VISIBLE, 400, 100, 240, 160, NULL);
    // With this extended style P gets no WM_PARENTNOTIFY for n, neither for its creation and
    // destruction nor for clicks on it, unlike k.
    HWND n = MakeWindowEx(WS_EX_NOPARENTNOTIFY, "n", CHILD_STYLE, 120, 20, 80, 50, p);
    Pump();
    // P must be inactive before the first click, or that click would not show an activation.
    SetActiveWindow(q);
    Pump();

    // The first and last points are relative to their child, the middle one to P. At 150,100 it
    // lies below both children, which end at y = 70 in P, so it hits P itself. The conversions
    // stay valid because P never moves.
    POINT child = { 30, 30 }, client = { 150, 100 }, quiet = { 10, 10 };
    ClientToScreen(k, &child);
    ClientToScreen(p, &client);
    ClientToScreen(n, &quiet);
    // Press and release are logged apart so the state can be read while the button is still down.
    LOGGED("user.click.child-of-inactive.down", TRUE,
           MouseAt(child.x, child.y, MOUSEEVENTF_LEFTDOWN));
    ProbeState("user.click.child-of-inactive.state");
    LOGGED("user.click.child-of-inactive.up", TRUE, MouseAt(child.x, child.y, MOUSEEVENTF_LEFTUP));
    LOGGED("user.click.child-of-active", TRUE, ClickAt(child.x, child.y, FALSE));
    LOGGED("user.click.right-child", TRUE, ClickAt(child.x, child.y, TRUE));
    LOGGED("user.click.no-parent-notify", TRUE, ClickAt(quiet.x, quiet.y, FALSE));
    LOGGED("user.click.top-client-active", TRUE, ClickAt(client.x, client.y, FALSE));
    // The earlier clicks left P active, so activation goes back to Q before each click that needs
    // an inactive P.
    SetActiveWindow(q);
    Pump();
    LOGGED("user.click.top-client-inactive", TRUE, ClickAt(client.x, client.y, FALSE));
    ProbeState("user.click.top-client-inactive.state");
    SetActiveWindow(q);
    Pump();
    LOGGED("user.click.child-of-inactive-right", TRUE, ClickAt(child.x, child.y, TRUE));
    ProbeState("user.click.child-of-inactive-right.state");
    // The point lies over P, but k holds the capture and receives the mouse messages. The comma
    // operator keeps capture, click and release in order within one logged step.
    LOGGED("user.click.captured-elsewhere", TRUE,
           (SetCapture(k), ClickAt(client.x + 5, client.y, FALSE), ReleaseCapture()));
    LOGGED("user.click.capture-released", TRUE, (SetCapture(p), ReleaseCapture()));
    // A disabled child takes no mouse input, so the click over k goes to its parent.
    EnableWindow(k, FALSE);
    LOGGED("user.click.disabled-child", TRUE, ClickAt(child.x, child.y, FALSE));
    EnableWindow(k, TRUE);
    DestroyWindow(q);
    DestroyWindow(p);
    Pump();
}

void ProbePainting(void)
{
    if (!ProbeWanted("user.paint"))
        return;
    HWND w = MakeWindow("W", TOP_STYLE | WS_VISIBLE, 100, 100, 240, 160, NULL);
    HWND k = MakeWindow("k", CHILD_STYLE, 20, 20, 80, 50, w);
    HWND clip = MakeWindow("C", TOP_STYLE | WS_VISIBLE | WS_CLIPCHILDREN, 400, 100, 240, 160, NULL);
    // No handle is kept: this child is destroyed together with its parent.
    MakeWindow("j", CHILD_STYLE, 20, 20, 80, 50, clip);
    // Drains the painting caused by creation, so the first invalidation starts with nothing
    // pending.
    Pump();

    LOGGED("user.paint.invalidate-erase", TRUE, InvalidateRect(w, NULL, TRUE));
    LOGGED("user.paint.invalidate-no-erase", TRUE, InvalidateRect(w, NULL, FALSE));
    // Client coordinates of W. The child covers 20 to 100 by 20 to 70, so this 10x10 square does
    // not touch it.
    RECT part = { 150, 100, 160, 110 };
    LOGGED("user.paint.invalidate-part-outside-child", TRUE, InvalidateRect(w, &part, TRUE));
    LOGGED("user.paint.invalidate-clipchildren", TRUE, InvalidateRect(clip, NULL, TRUE));
    // Validating within the same step empties the update region before a WM_PAINT can be
    // retrieved.
    LOGGED("user.paint.invalidate-then-validate", TRUE,
           (InvalidateRect(w, NULL, TRUE), ValidateRect(w, NULL)));
    // UpdateWindow sends WM_PAINT directly instead of leaving it for the message loop, so the
    // painting falls inside the call. RDW_UPDATENOW does the same in the two redraw steps below.
    LOGGED("user.paint.update-window", FALSE, (InvalidateRect(w, NULL, TRUE), UpdateWindow(w)));
    Pump();
    LOGGED("user.paint.redraw-frame", FALSE,
           RedrawWindow(w, NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW));
    Pump();
    LOGGED("user.paint.redraw-allchildren", FALSE,
           RedrawWindow(clip, NULL, NULL,
                        RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW));
    Pump();
    LOGGED("user.paint.setpos-move", TRUE,
           SetWindowPos(w, NULL, 110, 110, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    LOGGED("user.paint.setpos-size", TRUE,
           SetWindowPos(w, NULL, 0, 0, 250, 170, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
    LOGGED("user.paint.setpos-child-move", TRUE,
           SetWindowPos(k, NULL, 30, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    // Each child step moves k by another 10 pixels, so it is a real move. This one discards the
    // old client pixels instead of copying them; the next suppresses all repainting, including the
    // area uncovered in the parent.
    LOGGED("user.paint.setpos-nocopybits", TRUE,
           SetWindowPos(k, NULL, 40, 40, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS));
    LOGGED("user.paint.setpos-noredraw", TRUE,
           SetWindowPos(k, NULL, 50, 50, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW));
    LOGGED("user.paint.hide-child", TRUE, ShowWindow(k, SW_HIDE));
    LOGGED("user.paint.show-child", TRUE, ShowWindow(k, SW_SHOW));

    RECT update;
    InvalidateRect(w, &part, FALSE);
    // Must be read before the pump, since painting empties the update region. With nothing else
    // pending it gives 150,100,160,110. FALSE keeps the query from erasing the background.
    BOOL has = GetUpdateRect(w, &update, FALSE);
    Probe("user.paint.get-update-rect", "%d %ld,%ld,%ld,%ld", has ? 1 : 0, update.left, update.top,
          update.right, update.bottom);
    Pump();
    has = GetUpdateRect(w, &update, FALSE);
    Probe("user.paint.get-update-rect.after-pump", "%d", has ? 1 : 0);

    DestroyWindow(clip);
    DestroyWindow(w);
    Pump();
}

// ---- Window data --------------------------------------------------------------------------

// The 16-bit view of the window extra bytes, their bounds, and the default answer to
// WM_GETFONT: what the gauge reads and writes in its 26 bytes, and asks its parent for.
void ProbeWindowData(void)
{
    if (!ProbeWanted("user.data"))
        return;
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(NULL);
    // Ten bytes make 8 the last valid offset for a WORD and 6 the last for a LONG.
    wc.cbWndExtra = 10;
    wc.lpszClassName = "HVConformData";
    RegisterClassA(&wc);
    HWND w = CreateWindowExA(0, "HVConformData", "", WS_POPUP, 0, 0, 20, 20, NULL, NULL,
                             GetModuleHandleA(NULL), NULL);
    // SetWindowWord returns the previous value and extra bytes start as zero, so the three results
    // should be 0000, 1234 and 0000.
    WORD first = SetWindowWord(w, 0, 0x1234);
    WORD again = SetWindowWord(w, 0, 0x5678);
    WORD last = SetWindowWord(w, 8, 0xBEEF);
    // The overlapping reads show the little-endian layout: 0x5678 at offset 0 reads as long
    // 00005678, while 0xBEEF at offset 8 gives beef0000 from offset 6 and ef00 from offset 7.
    Probe("user.data.set-word", "%04x %04x %04x long0=%08lx long6=%08lx word7=%04x", first, again,
          last, (unsigned long)GetWindowLongA(w, 0), (unsigned long)GetWindowLongA(w, 6),
          GetWindowWord(w, 7));
    // Zero can be a stored value as well as a failure, so the last error is cleared before each
    // call and saved before another call can change it. Offset 9 would need a byte beyond the ten,
    // and offset 10 starts beyond them.
    SetLastError(0);
    WORD past = GetWindowWord(w, 9);
    DWORD pastError = GetLastError();
    SetLastError(0);
    WORD setPast = SetWindowWord(w, 10, 1);
    DWORD setPastError = GetLastError();
    Probe("user.data.word-past-the-end", "%04x %lu %04x %lu", past, (unsigned long)pastError,
          setPast, (unsigned long)setPastError);
    LRESULT font = SendMessageA(w, WM_GETFONT, 0, 0);
    // The class uses DefWindowProcA directly, so the second query shows whether default handling
    // remembers a font it was given. A stock font needs no deletion.
    SendMessageA(w, WM_SETFONT, (WPARAM)GetStockObject(ANSI_VAR_FONT), FALSE);
    Probe("user.data.default-getfont", "%ld %ld", (long)font,
          (long)SendMessageA(w, WM_GETFONT, 0, 0));
    // The window has to go first, because a class cannot be unregistered while a window of it
    // exists.
    DestroyWindow(w);
    UnregisterClassA("HVConformData", GetModuleHandleA(NULL));
}
