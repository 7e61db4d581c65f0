// Dialog probes: a dialog from an in-memory template (creation, the font and dialog units, the
// focus, Tab, the default button, Enter and Escape, the arrow keys), the standard buttons'
// checks and pictures, an owned pop-up made with WS_POPUP | WS_CHILD; and the library's tips
// on that dialog.
#include <windows.h>
#include <string.h>

#include "hvctrl32.h"

#include "conform.h"

// Builds dialog templates in memory, creates dialogs and loose windows, drives them with messages
// and made-up keys, and reports what the system did through Probe, one id per result. ProbeDialogs
// is the entry: it runs the self-contained modal, pop-up and button probes, then creates one
// sample dialog that ProbeCreation, ProbeNavigation and ProbeTips examine in that order, each
// finding the focus, checks and default button as the one before left them. The template, scratch
// text, pixel map and logs are static buffers shared by these functions, so a user must reset a
// buffer before filling it and report it before the next user overwrites it.
#define ID_LABEL  10
#define ID_CHECK  11
#define ID_RADIO1 12
#define ID_RADIO2 13
#define ID_RADIO3 14

// Room for 1024 words. The Put functions write without a bound, so a larger template needs a
// larger array.
static DWORD g_store[512];  // DWORD-aligned, as a template must be
// Index of the next free word. Its parity also tells AddItem whether the next item would start on
// a DWORD boundary.
static int g_words;
// Scratch for lists built up with TextAppend, which adds to what is there, so users empty it
// first.
static char g_text[1024];
static char g_map[4096];

// A template is a stream of 16-bit words in which the DWORD fields span two, hence this view of
// the store.
static WORD *Words(void)
{
    return (WORD *)g_store;
}
static void PutWord(WORD w)
{
    Words()[g_words++] = w;
}
static void PutDword(DWORD d)
{
    // The low word goes first, as a little-endian DWORD lies in memory.
    PutWord(LOWORD(d));
    PutWord(HIWORD(d));
}
static void PutText(const char *s)
{
    // The BYTE cast stops sign extension: a char of 0xE9 must become 0x00E9, not 0xFFE9. Widening
    // this way suits plain ASCII text, which is what the templates use.
    while (*s)
        PutWord((BYTE)*s++);
    PutWord(0);
}

// A DIALOG template with the font "Arial" 8 and `count` items to follow.
static void BeginTemplate(DWORD style, int count, short x, short y, short cx, short cy)
{
    g_words = 0;
    // DS_SETFONT announces the point size and face name written after the title. Without it they
    // would be read as the start of the first item.
    PutDword(style | DS_SETFONT);
    PutDword(0);
    // Must equal the number of AddItem calls that follow, since the system reads that many items.
    PutWord((WORD)count);
    PutWord((WORD)x);
    PutWord((WORD)y);
    PutWord((WORD)cx);
    PutWord((WORD)cy);
    PutWord(0);  // no menu
    PutWord(0);  // the dialog class
    PutText("Probe");
    PutWord(8);
    PutText("Arial");
}

// Appends one item in the layout the dialog manager expects. The position and size are in dialog
// units, and the call is valid only after BeginTemplate.
static void AddItem(WORD classOrdinal, const char *text, WORD id, DWORD style, short x, short y,
                    short cx, short cy)
{
    // An item must start on a DWORD boundary. In SampleTemplate the header takes 24 words and the
    // first six items end at word 125, so "Cancel" gets a filler word and starts at 126.
    if (g_words & 1)
        PutWord(0);
    PutDword(style | WS_CHILD | WS_VISIBLE);
    PutDword(0);
    PutWord((WORD)x);
    PutWord((WORD)y);
    PutWord((WORD)cx);
    PutWord((WORD)cy);
    PutWord(id);
    // 0xFFFF says that a class ordinal follows instead of a class name: 0x80 is the button, 0x82
    // the static control.
    PutWord(0xFFFF);
    PutWord(classOrdinal);
    PutText(text);
    PutWord(0);  // no creation data
}

// Item order sets the Tab order and the group limits, and the probes' expectations rest on it.
static void SampleTemplate(void)
{
    // WS_VISIBLE is left out, so the dialog stays hidden through ProbeCreation until
    // ProbeNavigation shows it.
    BeginTemplate(WS_POPUP | WS_BORDER, 7, 20, 20, 160, 100);
    AddItem(0x82, "Name:", ID_LABEL, SS_LEFT, 4, 4, 40, 10);
    AddItem(0x80, "Check", ID_CHECK, BS_AUTOCHECKBOX | WS_TABSTOP, 4, 16, 60, 10);
    // WS_GROUP here and on "OK" encloses the three radio buttons in one group, within which the
    // arrow keys move.
    AddItem(0x80, "One", ID_RADIO1, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 4, 30, 40, 10);
    AddItem(0x80, "Two", ID_RADIO2, BS_AUTORADIOBUTTON, 4, 42, 40, 10);
    AddItem(0x80, "Three", ID_RADIO3, BS_AUTORADIOBUTTON, 4, 54, 40, 10);
    AddItem(0x80, "OK", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 60, 80, 40, 14);
    AddItem(0x80, "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 110, 80, 40, 14);
}

// TRUE only from just before the creation call until WM_INITDIALOG arrives, so later messages stay
// out of g_procLog.
static BOOL g_recording;
static char g_procLog[512];
// Control identifiers from WM_COMMAND in order of arrival. The dialog procedure appends at any
// time, so a probe clears it just before the part it measures.
static char g_commands[128];

// Logs and answers without ever closing the dialog, so Enter and Escape can be probed repeatedly
// on the same window.
static INT_PTR CALLBACK ProbeDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    (void)hwnd;
    (void)lParam;
    if (g_recording)
        TextAppend(g_procLog, sizeof g_procLog, "%s%x", g_procLog[0] ? " " : "", msg);
    // The message was logged above, so the list ends with 110, WM_INITDIALOG in hex. Returning
    // TRUE lets the dialog manager set the initial focus.
    if (msg == WM_INITDIALOG) {
        g_recording = FALSE;
        return TRUE;
    }
    if (msg == WM_COMMAND) {
        // The low word is the control's identifier; the notification code in the high word is not
        // logged.
        TextAppend(g_commands, sizeof g_commands, "%s%d", g_commands[0] ? " " : "", LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

// -1 stands for no window, which keeps a lost focus apart from a real identifier.
static int IdOf(HWND hwnd)
{
    return hwnd ? GetDlgCtrlID(hwnd) : -1;
}

// Yields 0 for BS_PUSHBUTTON and 1 for BS_DEFPUSHBUTTON, so the two values show which button bears
// the default style.
static int TypeOf(HWND dlg, int id)
{
    return (int)(GetWindowLongA(GetDlgItem(dlg, id), GWL_STYLE) & BS_TYPEMASK);
}

// Hands a made-up key straight to the dialog manager, addressed to the focused control, so the
// result does not depend on real keyboard input. Pump then handles whatever was posted.
static void Key(HWND dlg, WPARAM vk)
{
    MSG msg = { GetFocus(), WM_KEYDOWN, vk, 1, 0, { 0, 0 } };
    IsDialogMessageA(dlg, &msg);
    Pump();
}

// Returns NULL if creation fails. The caller destroys the dialog.
static HWND CreateSample(void)
{
    SampleTemplate();
    g_procLog[0] = '\0';
    g_recording = TRUE;
    HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(NULL), (LPCDLGTEMPLATEA)g_store, NULL,
                                          ProbeDialogProc, 0);
    // Needed when creation fails before WM_INITDIALOG, which otherwise ends the recording.
    g_recording = FALSE;
    return dlg;
}

static void ProbeCreation(HWND dlg)
{
    Probe("user.dialog.create.procmessages", "%s", g_procLog);
    g_text[0] = '\0';
    // Walks the children from the top of the Z order down.
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char name[32];
        GetClassNameA(c, name, sizeof name);
        TextAppend(g_text, sizeof g_text, "%s%s:%d", g_text[0] ? " " : "", name, GetDlgCtrlID(c));
    }
    Probe("user.dialog.create.children", "%s", g_text);
    char name[32];
    GetClassNameA(dlg, name, sizeof name);
    Probe("user.dialog.create.class", "%s visible=%d", name, IsWindowVisible(dlg) ? 1 : 0);

    // The font belongs to the dialog, so it is used here but not deleted.
    HFONT font = (HFONT)SendMessageA(dlg, WM_GETFONT, 0, 0);
    LOGFONTA lf = {};
    GetObjectA(font, sizeof lf, &lf);
    // Starts at 1, and a single control with another font turns it to 0 for good.
    int shared = 1;
    for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        shared &= (HFONT)SendMessageA(c, WM_GETFONT, 0, 0) == font;
    Probe("user.dialog.font", "height=%ld weight=%ld face=%s controls-share=%d", lf.lfHeight,
          lf.lfWeight, lf.lfFaceName, shared);

    HDC hdc = GetDC(NULL);
    HGDIOBJ old = SelectObject(hdc, font);
    SIZE extent;
    GetTextExtentPoint32A(hdc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &extent);
    TEXTMETRICA tm;
    GetTextMetricsA(hdc, &tm);
    SelectObject(hdc, old);
    ReleaseDC(NULL, hdc);
    // Dividing by 26 gives twice the average letter width, and adding 1 before halving rounds it
    // up: 312 pixels give 12 and then 6, 338 give 13 and then 7.
    int ux = (extent.cx / 26 + 1) / 2, uy = tm.tmHeight;
    // Four horizontal and eight vertical dialog units make one base unit, so mapping this box must
    // give back ux and uy.
    RECT units = { 0, 0, 4, 8 };
    MapDialogRect(dlg, &units);
    RECT client;
    GetClientRect(dlg, &client);
    RECT check;
    GetWindowRect(GetDlgItem(dlg, ID_CHECK), &check);
    // A RECT is passed as its two corner points to bring it from screen to client coordinates.
    MapWindowPoints(NULL, dlg, (POINT *)&check, 2);
    POINT origin = { 0, 0 };
    ClientToScreen(dlg, &origin);
    // The expected pixels come from the template's numbers by MulDiv, which rounds to nearest:
    // with uy 13, a height of 100 units is 162.5 and becomes 163. The 64 is the check box's left
    // edge 4 plus its width 60.
    Probe("user.dialog.units", "measured=%d client=%d control=%d origin=%d",
          units.right == ux && units.bottom == uy,
          client.right == MulDiv(160, ux, 4) && client.bottom == MulDiv(100, uy, 8),
          check.left == MulDiv(4, ux, 4) && check.top == MulDiv(16, uy, 8) &&
              check.right == MulDiv(64, ux, 4),
          origin.x == MulDiv(20, ux, 4) && origin.y == MulDiv(20, uy, 8));
}

// The steps build on one another: each starts with the focus, checks and default button left by
// the previous one, so moving a step changes later results.
static void ProbeNavigation(HWND dlg)
{
    ShowWindow(dlg, SW_SHOW);
    Pump();
    Probe("user.dialog.show.focus", "%d", IdOf(GetFocus()));
    g_text[0] = '\0';
    // The template has four tab stops (11, 12, 1 and 2), so five presses go past a full round and
    // show the wrap.
    for (int i = 0; i < 5; i++) {
        Key(dlg, VK_TAB);
        TextAppend(g_text, sizeof g_text, "%s%d", i ? " " : "", IdOf(GetFocus()));
    }
    Probe("user.dialog.tab", "%s", g_text);

    LRESULT def = SendMessageA(dlg, DM_GETDEFID, 0, 0);
    // The high word holds the DC_HASDEFID mark when a default identifier is set.
    Probe("user.dialog.defid", "%d %x", LOWORD(def), HIWORD(def));
    // With lParam TRUE, wParam is the control to focus. Unlike SetFocus, this message also lets
    // the dialog manager move the default style between buttons.
    SendMessageA(dlg, WM_NEXTDLGCTL, (WPARAM)GetDlgItem(dlg, IDCANCEL), TRUE);
    Probe("user.dialog.defbutton.on-cancel", "ok=%d cancel=%d", TypeOf(dlg, IDOK),
          TypeOf(dlg, IDCANCEL));
    SendMessageA(dlg, WM_NEXTDLGCTL, (WPARAM)GetDlgItem(dlg, ID_CHECK), TRUE);
    Probe("user.dialog.defbutton.on-check", "ok=%d cancel=%d", TypeOf(dlg, IDOK),
          TypeOf(dlg, IDCANCEL));

    // Drops commands caused by the steps above, leaving those of the next four keys: Enter on the
    // check box, Enter on Cancel, Escape, and Enter after the default has changed.
    g_commands[0] = '\0';
    Key(dlg, VK_RETURN);
    SendMessageA(dlg, WM_NEXTDLGCTL, (WPARAM)GetDlgItem(dlg, IDCANCEL), TRUE);
    Key(dlg, VK_RETURN);
    Key(dlg, VK_ESCAPE);
    SendMessageA(dlg, WM_NEXTDLGCTL, (WPARAM)GetDlgItem(dlg, ID_CHECK), TRUE);
    // Stays in force for the dialog's remaining life, including ProbeTips.
    SendMessageA(dlg, DM_SETDEFID, IDCANCEL, 0);
    Key(dlg, VK_RETURN);
    Probe("user.dialog.keys", "%s ok=%d cancel=%d", g_commands, TypeOf(dlg, IDOK),
          TypeOf(dlg, IDCANCEL));

    SendMessageA(dlg, WM_NEXTDLGCTL, (WPARAM)GetDlgItem(dlg, ID_RADIO1), TRUE);
    g_text[0] = '\0';
    // Three presses in a group of three show the wrap. An entry such as 13:010 means the focus is
    // on "Two" and it alone is checked.
    for (int i = 0; i < 3; i++) {
        Key(dlg, VK_DOWN);
        TextAppend(g_text, sizeof g_text, "%s%d:%d%d%d", i ? " " : "", IdOf(GetFocus()),
                   IsDlgButtonChecked(dlg, ID_RADIO1), IsDlgButtonChecked(dlg, ID_RADIO2),
                   IsDlgButtonChecked(dlg, ID_RADIO3));
    }
    Probe("user.dialog.arrows", "%s", g_text);
    Probe("user.dialog.groupitem", "%d %d",
          IdOf(GetNextDlgGroupItem(dlg, GetDlgItem(dlg, ID_CHECK), FALSE)),
          IdOf(GetNextDlgGroupItem(dlg, GetDlgItem(dlg, IDOK), FALSE)));

    RECT r;
    GetWindowRect(GetDlgItem(dlg, ID_LABEL), &r);
    // A point just inside the label. A plain static control is transparent to hit testing, so the
    // dialog beneath it should be found.
    POINT inLabel = { r.left + 2, r.top + 2 };
    Probe("user.static.hittest", "%s", WindowFromPoint(inLabel) == dlg ? "dialog" : "other");
}

static HWND Button(HWND parent, const char *text, DWORD style, int x, int y, int cx, int cy, int id)
{
    // For a WS_CHILD window the menu parameter carries the identifier. The button is destroyed
    // along with its parent.
    return CreateWindowExA(0, "Button", text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, parent,
                           (HMENU)(UINT_PTR)id, GetModuleHandleA(NULL), NULL);
}

static void ProbeButtons(void)
{
    // A bare dialog-class window at the screen's corner paints the background in the face colour.
    HWND parent = CreateWindowExA(0, "#32770", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, NULL,
                                  NULL, GetModuleHandleA(NULL), NULL);
    HWND two = Button(parent, "", BS_CHECKBOX, 100, 0, 20, 20, 1);
    HWND three = Button(parent, "", BS_3STATE, 100, 20, 20, 20, 2);
    HWND autoCheck = Button(parent, "", BS_AUTOCHECKBOX, 100, 40, 20, 20, 3);
    // The same indeterminate state goes to a two-state and a three-state box, to show what each
    // one stores.
    SendMessageA(two, BM_SETCHECK, BST_INDETERMINATE, 0);
    SendMessageA(three, BM_SETCHECK, BST_INDETERMINATE, 0);
    SendMessageA(autoCheck, BM_CLICK, 0, 0);
    Probe("user.button.checks", "two=%ld three=%ld auto=%ld focus-state=%lx",
          (long)SendMessageA(two, BM_GETCHECK, 0, 0), (long)SendMessageA(three, BM_GETCHECK, 0, 0),
          (long)SendMessageA(autoCheck, BM_GETCHECK, 0, 0),
          (long)SendMessageA(autoCheck, BM_GETSTATE, 0, 0));
    // The last three buttons exist just for this query. Each has its own place, so the order in
    // which the arguments are evaluated does not matter, and they go with the parent below.
    Probe("user.button.dlgcodes", "%lx %lx %lx %lx", (long)SendMessageA(two, WM_GETDLGCODE, 0, 0),
          (long)SendMessageA(Button(parent, "", BS_PUSHBUTTON, 150, 0, 10, 10, 4), WM_GETDLGCODE, 0,
                             0),
          (long)SendMessageA(Button(parent, "", BS_DEFPUSHBUTTON, 150, 10, 10, 10, 5),
                             WM_GETDLGCODE, 0, 0),
          (long)SendMessageA(Button(parent, "", BS_AUTORADIOBUTTON, 150, 20, 10, 10, 6),
                             WM_GETDLGCODE, 0, 0));
    DestroyWindow(parent);

    // A fresh parent without the buttons above. Being borderless at 0,0, its client coordinates
    // equal screen coordinates, so the maps below can use the buttons' own positions.
    parent = CreateWindowExA(0, "#32770", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, NULL, NULL,
                             GetModuleHandleA(NULL), NULL);
    Button(parent, "", BS_PUSHBUTTON, 0, 0, 8, 6, 1);
    HWND pushed = Button(parent, "", BS_PUSHBUTTON, 10, 0, 8, 6, 2);
    HWND def = Button(parent, "", BS_DEFPUSHBUTTON, 0, 10, 12, 10, 3);
    HWND check = Button(parent, "", BS_CHECKBOX, 30, 0, 13, 13, 4);
    HWND radio = Button(parent, "", BS_RADIOBUTTON, 50, 0, 13, 13, 5);
    SendMessageA(pushed, BM_SETSTATE, TRUE, 0);
    SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
    // Must come before Pump, so that the default button is painted with its focus mark before the
    // screen is read.
    SetFocus(def);
    Pump();
    HDC screen = GetDC(NULL);
    // Eighteen columns take in both push buttons: the raised one at 0-7, a gap of two, and the
    // pressed one at 10-17.
    PixelMap(screen, 0, 0, 18, 6, g_map, sizeof g_map);
    Probe("user.button.picture.push", "%s", g_map);
    PixelMap(screen, 0, 10, 12, 10, g_map, sizeof g_map);
    Probe("user.button.picture.default-focus", "%s", g_map);
    PixelMap(screen, 30, 0, 13, 13, g_map, sizeof g_map);
    Probe("user.button.picture.check", "%s", g_map);
    // Starts two columns left of the radio button at 50 and ends one past it, so the map includes
    // some background.
    PixelMap(screen, 48, 0, 16, 13, g_map, sizeof g_map);
    Probe("user.button.picture.radio", "%s", g_map);
    ReleaseDC(NULL, screen);
    DestroyWindow(parent);
}

static void ProbePopupChild(void)
{
    HWND top = MakeWindow("T", WS_POPUP | WS_VISIBLE, 300, 300, 200, 100, NULL);
    HWND inner = MakeWindow("i", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, top);
    // No menu: a pop-up's menu parameter is a menu, not an identifier.
    HWND popup = CreateWindowExA(0, CONFORM_LOG_CLASS, "P", WS_POPUP | WS_CHILD, 5, 6, 30, 20,
                                 inner, NULL, GetModuleHandleA(NULL), NULL);
    TagWindow(popup, "P");
    RECT r;
    // Tells how 5,6 was understood: as a screen position, or from the corner of the inner window,
    // which would give 315,316.
    GetWindowRect(popup, &r);
    Probe("user.window.popupchild", "owner=%s parent=%s ischild=%d rect=%ld,%ld,%ld,%ld",
          TagOf(GetWindow(popup, GW_OWNER)), TagOf(GetParent(popup)), IsChild(top, popup) ? 1 : 0,
          r.left, r.top, r.right, r.bottom);
    // SWP_NOSIZE makes the zero sizes meaningless, and SWP_NOACTIVATE lets the next probe show
    // whether the active window stayed the same.
    SetWindowPos(popup, HWND_TOPMOST, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Probe("user.window.popupchild.topmost", "visible=%d topmost=%d first=%d active=%s",
          IsWindowVisible(popup) ? 1 : 0,
          (GetWindowLongA(popup, GWL_EXSTYLE) & WS_EX_TOPMOST) ? 1 : 0,
          GetWindow(GetDesktopWindow(), GW_CHILD) == popup, TagOf(GetActiveWindow()));
    // Only the top window is destroyed here; the next probe tells whether the pop-up went with it.
    DestroyWindow(top);
    Probe("user.window.popupchild.destroyed", "%d", IsWindow(popup) ? 1 : 0);
}

static void ProbeTips(HINSTANCE library, HWND dlg)
{
    HWND ok = GetDlgItem(dlg, IDOK);
    // Kept to detect the hook now and to check at the end that the original procedure is back.
    LONG own = GetWindowLongA(ok, GWL_WNDPROC);
    // An existing control, an identifier the dialog lacks, and an empty text.
    Probe("lib.tips.create", "%d %d %d", CreateTip(library, dlg, IDOK, "Keeps it"),
          CreateTip(library, dlg, 99, "x"), CreateTip(library, dlg, ID_CHECK, ""));
    // The library leaves the tip's window handle as a property of the control, under this integer
    // atom.
    HWND tip = (HWND)GetPropA(ok, MAKEINTATOM(10003));
    // Measures the text by itself, so that "pad" below is the tip's client size less the bare
    // text.
    HFONT font = CreateFontA(-8, 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "Helv");
    HDC hdc = GetDC(NULL);
    HGDIOBJ old = SelectObject(hdc, font);
    SIZE extent;
    GetTextExtentPointA(hdc, "Keeps it", 8, &extent);
    SelectObject(hdc, old);
    ReleaseDC(NULL, hdc);
    DeleteObject(font);
    RECT client;
    GetClientRect(tip, &client);
    Probe("lib.tips.window", "owner=%d visible=%d pad=%ld,%ld hooked=%d hittest=%ld",
          GetWindow(tip, GW_OWNER) == dlg, IsWindowVisible(tip) ? 1 : 0, client.right - extent.cx,
          client.bottom - extent.cy, GetWindowLongA(ok, GWL_WNDPROC) != own,
          (long)SendMessageA(tip, WM_NCHITTEST, 0, 0));

    int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    // A fixed size makes the offsets and the corner maps below independent of the text's width.
    SetWindowPos(tip, NULL, 0, 0, 60, 20, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    g_text[0] = '\0';
    // The first point leaves ample room. The second is 10 pixels from the screen's far corner,
    // where a 60 x 20 tip cannot fit below and to the right.
    POINT at[] = { { 100, 100 }, { cx - 10, cy - 10 } };
    for (int i = 0; i < 2; i++) {
        SendMessageA(tip, TIP_SHOW, 1, MAKELPARAM(at[i].x, at[i].y));
        RECT r;
        GetWindowRect(tip, &r);
        TextAppend(g_text, sizeof g_text, "%s%ld,%ld", i ? " " : "", r.left - at[i].x,
                   r.top - at[i].y);
    }
    Probe("lib.tips.placement", "%s visible=%d topmost=%d", g_text, IsWindowVisible(tip) ? 1 : 0,
          (GetWindowLongA(tip, GWL_EXSTYLE) & WS_EX_TOPMOST) ? 1 : 0);
    SendMessageA(tip, TIP_SHOW, 1, MAKELPARAM(100, 100));
    Pump();
    HDC screen = GetDC(NULL);
    // Reads where a tip for 100,100 is expected to start, 12 pixels right and 20 down; the second
    // map covers its last four columns and rows.
    PixelMap(screen, 112, 120, 4, 4, g_map, sizeof g_map);
    Probe("lib.tips.picture.top-left", "%s", g_map);
    PixelMap(screen, 112 + 60 - 4, 120 + 20 - 4, 4, 4, g_map, sizeof g_map);
    Probe("lib.tips.picture.bottom-right", "%s", g_map);
    ReleaseDC(NULL, screen);
    // Hides the tip, so that the delay probe starts from a hidden one.
    SendMessageA(tip, TIP_SHOW, 0, 0);

    // The delay's end with the cursor over the control shows the tip and takes the capture.
    RECT r;
    GetWindowRect(ok, &r);
    MouseAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0);
    Pump();
    POINT cursor;
    GetCursorPos(&cursor);
    // Sent directly, so that the probe need not wait for the real delay. "cursor-inside" tells
    // whether the cursor really got to the button.
    SendMessageA(ok, WM_TIMER, 1, 0);
    Probe("lib.tips.delay-end", "cursor-inside=%d visible=%d capture=%d",
          PtInRect(&r, cursor) ? 1 : 0, IsWindowVisible(tip) ? 1 : 0, GetCapture() == ok);
    SendMessageA(ok, WM_KEYDOWN, 'A', 0);
    Probe("lib.tips.key", "visible=%d capture=%d", IsWindowVisible(tip) ? 1 : 0,
          GetCapture() == ok);

    // A control whose tip window is gone is hooked again and still answers.
    DestroyWindow(tip);
    CreateTip(library, dlg, IDOK, "Again");
    // Fetched again because the old handle died with its window. The query below goes through the
    // new hook, so it must precede DestroyTip.
    tip = (HWND)GetPropA(ok, MAKEINTATOM(10003));
    LRESULT code = SendMessageA(ok, WM_GETDLGCODE, 0, 0);
    DestroyTip(dlg, IDOK);
    Probe("lib.tips.rehooked", "tip=%d code=%lx restored=%d", IsWindow(tip) ? 1 : 0, (long)code,
          GetWindowLongA(ok, GWL_WNDPROC) == own);
    // Takes the cursor off the button, so that later probes start without it there.
    MouseAt(0, 0, 0);
    Pump();
}

// Static so that ModalProc can look at the owner while the modal call is still running.
static HWND g_owner;
static char g_modal[256];

// Ends at once from WM_INITDIALOG (lParam 1) or at the WM_COMMAND it posts itself (lParam 2).
static INT_PTR CALLBACK ModalProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_INITDIALOG) {
        TextAppend(g_modal, sizeof g_modal, "init:owner-enabled=%d,visible=%d ",
                   IsWindowEnabled(g_owner) ? 1 : 0, IsWindowVisible(hwnd) ? 1 : 0);
        // The results 3 and 5 tell the two endings apart. The command is posted, not sent, so that
        // it arrives through the modal loop once initialization is over.
        if (lParam == 1)
            EndDialog(hwnd, 3);
        else
            PostMessageA(hwnd, WM_COMMAND, IDOK, 0);
        return TRUE;
    }
    if (msg == WM_COMMAND && LOWORD(wParam) == IDOK) {
        TextAppend(g_modal, sizeof g_modal, "command:owner-enabled=%d,visible=%d,active=%d ",
                   IsWindowEnabled(g_owner) ? 1 : 0, IsWindowVisible(hwnd) ? 1 : 0,
                   GetActiveWindow() == hwnd);
        // EndDialog only marks the dialog as ended; the procedure carries on, and the next entry
        // records the owner and the dialog before the modal call returns.
        EndDialog(hwnd, 5);
        TextAppend(g_modal, sizeof g_modal, "ended:owner-enabled=%d,visible=%d ",
                   IsWindowEnabled(g_owner) ? 1 : 0, IsWindowVisible(hwnd) ? 1 : 0);
        return TRUE;
    }
    return FALSE;
}

static void ProbeModal(void)
{
    g_owner = MakeWindow("O", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, NULL);
    SetActiveWindow(g_owner);
    // Overwrites the shared template, which is harmless because CreateSample rebuilds its own.
    // DS_NOIDLEMSG keeps WM_ENTERIDLE from being sent to the owner.
    BeginTemplate(WS_POPUP | WS_BORDER | DS_NOIDLEMSG, 1, 10, 10, 80, 40);
    AddItem(0x80, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 10, 40, 14);
    for (LPARAM how = 1; how <= 2; how++) {
        g_modal[0] = '\0';
        INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(NULL), (LPCDLGTEMPLATEA)g_store,
                                                 g_owner, ModalProc, how);
        // g_modal ends in a space, so "result=" follows it directly.
        Probe(how == 1 ? "user.dialog.modal.ended-in-init" : "user.dialog.modal.ended-by-command",
              "%sresult=%d owner-enabled=%d active=%s", g_modal, (int)result,
              IsWindowEnabled(g_owner) ? 1 : 0, TagOf(GetActiveWindow()));
    }
    DestroyWindow(g_owner);
    Pump();
}

void ProbeDialogs(HINSTANCE library)
{
    if (ProbeWanted("user.dialog.modal"))
        ProbeModal();
    if (ProbeWanted("user.window.popupchild"))
        ProbePopupChild();
    if (ProbeWanted("user.button"))
        ProbeButtons();
    // The sample dialog serves three groups of probes, so it is created if one of them is wanted.
    if (!ProbeWanted("user.dialog") && !ProbeWanted("user.static") && !ProbeWanted("lib.tips"))
        return;
    HWND dlg = CreateSample();
    if (dlg == NULL) {
        Probe("user.dialog.create", "failed");
        return;
    }
    ProbeCreation(dlg);
    ProbeNavigation(dlg);
    if (ProbeWanted("lib.tips")) {
        // Comes after the navigation probes, so that those see the controls without the library's
        // hooks.
        InitializeTips(library);
        // The dialog's controls belong to the program; a tip is made with the library's module.
        ProbeTips(library, dlg);
    }
    DestroyWindow(dlg);
    Pump();
}
