// Window lifecycle and queue probes: destroying a window with children and grandchildren,
// hiding and closing the active window, a new parent, a new text or style, the z-order after
// SetWindowPos, the order EnumChildWindows walks, and the order the queue hands out posted
// messages, timers and painting.
#include <windows.h>
#include <string.h>

#include "conform.h"

static void ProbeActive(const char *id)
{
    Probe(id, "active=%s focus=%s foreground=%s", TagOf(GetActiveWindow()), TagOf(GetFocus()),
          TagOf(GetForegroundWindow()));
}

static char g_walk[256];

static BOOL CALLBACK NoteChild(HWND hwnd, LPARAM lParam)
{
    (void)lParam;
    TextAppend(g_walk, sizeof g_walk, "%s%s", g_walk[0] ? " " : "", TagOf(hwnd));
    return TRUE;
}

// The children of `parent` from the top of its z-order down, one level.
static void ProbeChildOrder(const char *id, HWND parent)
{
    char order[96] = "";
    for (HWND w = GetWindow(parent, GW_CHILD); w != NULL; w = GetWindow(w, GW_HWNDNEXT))
        TextAppend(order, sizeof order, "%s%s", order[0] ? " " : "", TagOf(w));
    Probe(id, "%s", order);
}

static void ProbeTree(void)
{
    // P holds c (with grandchildren g and h) and d; EnumChildWindows walks them all.
    HWND p = MakeWindow("P", TOP_STYLE | WS_VISIBLE, 50, 50, 300, 200, NULL);
    HWND c = MakeWindow("c", CHILD_STYLE, 10, 10, 120, 120, p);
    MakeWindow("g", CHILD_STYLE, 5, 5, 40, 40, c);
    MakeWindow("h", CHILD_STYLE, 50, 5, 40, 40, c);
    HWND d = MakeWindow("d", CHILD_STYLE, 150, 10, 60, 60, p);
    Pump();
    ProbeChildOrder("user.life.children.created", p);
    g_walk[0] = '\0';
    EnumChildWindows(p, NoteChild, 0);
    Probe("user.life.enum-children.created", "%s", g_walk);
    // From here on the same order on both: c above d, g above h.
    SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(GetDlgItem(c, 'g'), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Pump();
    g_walk[0] = '\0';
    EnumChildWindows(p, NoteChild, 0);
    Probe("user.life.enum-children", "%s", g_walk);
    LOGGED("user.life.move-and-size.child", TRUE, MoveWindow(d, 152, 12, 58, 58, TRUE));
    // Without SWP_NOACTIVATE a child placed hears WM_CHILDACTIVATE.
    LOGGED("user.life.childactivate.zorder", TRUE,
           SetWindowPos(d, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    LOGGED("user.life.childactivate.move", TRUE,
           SetWindowPos(d, NULL, 151, 11, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
    LOGGED("user.life.childactivate.nothing", TRUE,
           SetWindowPos(d, NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER));
    LOGGED(
        "user.life.childactivate.hide", TRUE,
        SetWindowPos(d, NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_HIDEWINDOW));
    LOGGED(
        "user.life.childactivate.show", TRUE,
        SetWindowPos(d, NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW));
    LOGGED("user.life.childactivate.showwindow", TRUE, ShowWindow(d, SW_HIDE));
    LOGGED("user.life.childactivate.showwindow-show", TRUE, ShowWindow(d, SW_SHOWNORMAL));
    SetWindowPos(d, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    MoveWindow(d, 152, 12, 58, 58, TRUE);
    Pump();
    LOGGED("user.life.setpos.same-place", TRUE,
           SetWindowPos(d, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    LOGGED("user.life.setpos.child-bottom", TRUE,
           SetWindowPos(d, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    ProbeChildOrder("user.life.setpos.child-bottom.order", p);
    LOGGED("user.life.setpos.child-top", TRUE,
           SetWindowPos(d, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    ProbeChildOrder("user.life.setpos.child-top.order", p);
    // Painted at once, every child with it: in which order.
    LOGGED(
        "user.life.updatenow.children", FALSE,
        RedrawWindow(p, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW));
    LogExtraMessages(TRUE);
    LOGGED("user.life.settext.top", TRUE, SetWindowTextA(p, "Title"));
    LOGGED("user.life.settext.child", TRUE, SetWindowTextA(c, "Child"));
    char text[32] = "";
    int n = GetWindowTextA(c, text, sizeof text);
    Probe("user.life.gettext.child", "%d \"%s\"", n, text);
    LOGGED("user.life.setstyle.child", TRUE,
           SetWindowLongA(d, GWL_STYLE, GetWindowLongA(d, GWL_STYLE) | WS_BORDER));
    LOGGED(
        "user.life.setstyle.frame", TRUE,
        SetWindowPos(d, NULL, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED));
    LogExtraMessages(FALSE);

    // Another top-level window Q takes c as its child.
    HWND q = MakeWindow("Q", TOP_STYLE | WS_VISIBLE, 400, 50, 200, 200, NULL);
    Pump();
    LOGGED("user.life.setparent", TRUE, SetParent(c, q));
    Probe("user.life.setparent.parent", "%s", TagOf(GetParent(c)));
    ProbeChildOrder("user.life.setparent.old-children", p);
    LOGGED("user.life.destroy.parent-with-children", TRUE, DestroyWindow(q));
    ProbeActive("user.life.destroy.parent-with-children.state");
    DestroyWindow(p);
    Pump();
}

static void ProbeActivation(void)
{
    HWND a = MakeWindow("A", TOP_STYLE | WS_VISIBLE, 50, 300, 200, 150, NULL);
    HWND b = MakeWindow("B", TOP_STYLE | WS_VISIBLE, 300, 300, 200, 150, NULL);
    HWND k = MakeWindow("k", CHILD_STYLE, 10, 10, 50, 50, b);
    Pump();
    SetFocus(k);
    Pump();
    ProbeActive("user.life.before-hide.state");
    ProbeZOrder("user.life.before-hide.order");
    LOGGED("user.life.hide.top-active", TRUE, ShowWindow(b, SW_HIDE));
    ProbeActive("user.life.hide.top-active.state");
    LOGGED("user.life.show.top-hidden", TRUE, ShowWindow(b, SW_SHOW));
    ProbeActive("user.life.show.top-hidden.state");
    LOGGED("user.life.shownoactivate", TRUE, ShowWindow(a, SW_SHOWNOACTIVATE));
    ProbeActive("user.life.shownoactivate.state");
    LOGGED("user.life.setpos.top-bottom", TRUE,
           SetWindowPos(b, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    ProbeZOrder("user.life.setpos.top-bottom.order");
    LOGGED("user.life.bring-to-top", TRUE, BringWindowToTop(b));
    ProbeZOrder("user.life.bring-to-top.order");
    ProbeActive("user.life.bring-to-top.state");
    LogExtraMessages(TRUE);
    LOGGED("user.life.close.default", TRUE, SendMessageA(b, WM_CLOSE, 0, 0));
    LogExtraMessages(FALSE);
    Probe("user.life.close.default.gone", "%d", IsWindow(b) ? 0 : 1);
    ProbeActive("user.life.close.default.state");
    DestroyWindow(a);
    Pump();
}

// What the queue hands out first: two posted messages, a due timer and an invalid window
// posted in an order the queue does not keep; and a message range picked out of the queue.
static void ProbeQueue(void)
{
    HWND w = MakeWindow("W", TOP_STYLE | WS_VISIBLE, 50, 50, 200, 150, NULL);
    Pump();
    LogExtraMessages(TRUE);
    InvalidateRect(w, NULL, TRUE);
    SetTimer(w, 7, 10, NULL);
    PostMessageA(w, WM_USER + 1, 0, 0);
    PostMessageA(w, WM_USER + 2, 0, 0);
    Sleep(60);  // the timer is due before the queue is read
    LogStart();
    MSG msg;
    for (int i = 0; i < 20 && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE); i++) {
        if (msg.message == WM_TIMER)
            KillTimer(w, 7);
        DispatchMessageA(&msg);
    }
    Probe("user.queue.order", "%s", LogStop());

    PostMessageA(w, WM_USER + 1, 0, 0);
    PostMessageA(w, WM_USER + 3, 0, 0);
    PostMessageA(w, WM_USER + 2, 0, 0);
    LogStart();
    BOOL found = PeekMessageA(&msg, w, WM_USER + 2, WM_USER + 3, PM_REMOVE);
    if (found)
        DispatchMessageA(&msg);
    BOOL kept = PeekMessageA(&msg, w, 0, 0, PM_NOREMOVE);
    UINT next = kept ? msg.message : 0;
    Pump();
    Probe("user.queue.range", "found=%d next=USER+%u log=%s", found ? 1 : 0,
          next ? next - WM_USER : 0u, LogStop());

    // A message posted with no window goes to the thread; GetQueueStatus sees what waits.
    PostMessageA(w, WM_USER + 4, 0, 0);
    PostMessageA(NULL, WM_USER + 4, 0, 0);
    DWORD status = GetQueueStatus(QS_POSTMESSAGE | QS_PAINT | QS_TIMER);
    int threadMessages = 0, windowMessages = 0;
    while (PeekMessageA(&msg, (HWND)-1, 0, 0, PM_REMOVE))
        threadMessages += msg.message == WM_USER + 4;
    while (PeekMessageA(&msg, w, WM_USER + 4, WM_USER + 4, PM_REMOVE))
        windowMessages++;
    Probe("user.queue.thread", "status=%08lx thread=%d window=%d", (unsigned long)status,
          threadMessages, windowMessages);
    LogExtraMessages(FALSE);
    DestroyWindow(w);
    Pump();
}

void ProbeLifecycle(void)
{
    if (ProbeWanted("user.life")) {
        ProbeTree();
        ProbeActivation();
    }
    if (ProbeWanted("user.queue"))
        ProbeQueue();
}
