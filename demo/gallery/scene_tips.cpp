// Tips on a dialog made from the gallery's own template: two check boxes on a raised panel, a
// label and two push buttons, three of them with a tip. The script rests the mouse on a check
// box until its tip shows, then tabs through the dialog as its user would; each look is
// written as it is reached, since later scenes move the mouse and the focus on.
#include <windows.h>
#include <stdio.h>

#include "hvctrl32.h"
#include "gallery.h"
#include "gallery_resources.h"

#define TIPS_WIDTH  310
#define TIPS_HEIGHT 104

static struct {
    HWND main;
    HWND dialog;
} g_tips;

static INT_PTR CALLBACK TipsDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    (void)hwnd;
    (void)lParam;
    if (msg == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        char line[64];
        wsprintfA(line, "Tips dialog: button %d", LOWORD(wParam));
        GalleryLog(g_tips.main, line);
        return TRUE;
    }
    return FALSE;  // the focus goes where the dialog manager puts it
}

static BOOL TipsSceneCreate(HWND parent, HINSTANCE hLibrary, const RECT *area)
{
    // The template is the gallery's; the controls in it are the library's classes, so the
    // dialog is made with the library's module.
    HINSTANCE self = GetModuleHandleA(NULL);
    HRSRC info = FindResourceA(self, MAKEINTRESOURCEA(IDD_GALLERY_TIPS), RT_DIALOG);
    if (info == NULL)
        return FALSE;
    LPCDLGTEMPLATEA dialogTemplate = (LPCDLGTEMPLATEA)LockResource(LoadResource(self, info));
    g_tips.main = parent;
    g_tips.dialog = CreateDialogIndirectParamA(hLibrary, dialogTemplate, parent, TipsDialogProc, 0);
    if (g_tips.dialog == NULL)
        return FALSE;
    SetWindowPos(g_tips.dialog, NULL, area->left, area->top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CreateTip(hLibrary, g_tips.dialog, IDC_TIPS_BOLD, "Heavier strokes for the text");
    CreateTip(hLibrary, g_tips.dialog, IDOK, "Keeps the choices");
    CreateTip(hLibrary, g_tips.dialog, IDCANCEL, "Leaves the font as it was");
    GalleryAddDialog(g_tips.dialog);
    GalleryAddShot("tips-dialog", g_tips.dialog);
    return TRUE;
}

// A host's loop for its modeless dialog: keys go to the dialog manager first.
static void TipsDialogLoop(void)
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage((int)msg.wParam);
            return;
        }
        if (!GalleryDialogMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

static void TipsPress(BYTE vk)
{
    keybd_event(vk, 0, 0, 0);
    keybd_event(vk, 0, KEYEVENTF_KEYUP, 0);
    TipsDialogLoop();
}

static BOOL TipsSceneScript(HWND parent, const RECT *area)
{
    (void)parent;
    (void)area;
    HWND bold = GetDlgItem(g_tips.dialog, IDC_TIPS_BOLD);
    HWND tip = (HWND)GetPropA(bold, MAKEINTATOM(10003));
    RECT rc;
    GetWindowRect(bold, &rc);
    GalleryMouseAt(rc.left + 20, (rc.top + rc.bottom) / 2, 0);
    TipsDialogLoop();
    Sleep(150);  // the tip shows 100 ms after the mouse came to rest
    TipsDialogLoop();
    if (!IsWindowVisible(tip) || !GallerySaveShot("tips-hover", g_tips.dialog))
        return FALSE;

    // The mouse leaves, taking the tip away; the keyboard walks from the first check box to OK.
    GalleryMouseAt(area->right + 40, area->bottom + 40, 0);
    TipsDialogLoop();
    SendMessageA(g_tips.dialog, WM_NEXTDLGCTL, (WPARAM)bold, TRUE);
    TipsPress(VK_SPACE);
    TipsPress(VK_TAB);
    TipsPress(VK_TAB);
    if (IsWindowVisible(tip) || GetFocus() != GetDlgItem(g_tips.dialog, IDOK))
        return FALSE;
    if (IsDlgButtonChecked(g_tips.dialog, IDC_TIPS_BOLD) != BST_CHECKED)
        return FALSE;
    return GallerySaveShot("tips-focus", g_tips.dialog);
}

extern const GalleryScene g_TipsScene = {
    "tips",          "Tips on a dialog from a template: hover, then Tab",
    TIPS_WIDTH,      TIPS_HEIGHT,
    TipsSceneCreate, TipsSceneScript,
};
