/* Win32 declarations: the dialog manager (dialog templates in memory or as RT_DIALOG
   resources, modeless and modal dialogs, the default dialog procedure, keyboard navigation,
   dialog units) and the two standard control classes dialogs are made of, "Button" and
   "Static". */
#ifndef STANDIN_WIN_DIALOG_H
#define STANDIN_WIN_DIALOG_H

#include "types.h"
#include "user.h"

/* ---- Templates ----------------------------------------------------------------------------- */

/* A DIALOG template: this header, then the menu, class and title (each 0x0000 for none,
   0xFFFF and an ordinal, or a zero-terminated UTF-16 string), with DS_SETFONT the point size
   and face name, then each item DWORD-aligned. A DIALOGEX template starts with the WORDs 1 and
   0xFFFF instead and carries a help identifier and the font's weight, italic flag and
   character set as well. */
#pragma pack(push, 2)
typedef struct {
  DWORD style;
  DWORD dwExtendedStyle;
  WORD cdit;
  short x;
  short y;
  short cx;
  short cy;
} DLGTEMPLATE, *LPDLGTEMPLATEA, *LPDLGTEMPLATE;
typedef const DLGTEMPLATE *LPCDLGTEMPLATEA, *LPCDLGTEMPLATE;

/* An item: this header, then the class and title (as above; the class ordinals 0x0080 stand
   for "Button" and 0x0082 for "Static"), then a WORD giving the size of the creation data that
   follows, which reaches WM_CREATE as the address of that WORD. */
typedef struct {
  DWORD style;
  DWORD dwExtendedStyle;
  short x;
  short y;
  short cx;
  short cy;
  WORD id;
} DLGITEMTEMPLATE, *PDLGITEMTEMPLATEA, *LPDLGITEMTEMPLATE;
#pragma pack(pop)

STANDIN_LAYOUT_CHECK(sizeof(DLGTEMPLATE) == 18 && sizeof(DLGITEMTEMPLATE) == 18,
              "dialog template records");

/* Dialog styles. */
#define DS_ABSALIGN 0x0001L     /* the template's position is in screen coordinates */
#define DS_SYSMODAL 0x0002L     /* topmost */
#define DS_3DLOOK 0x0004L       /* a DIALOG template's font is not bold on versions before 4.0 */
#define DS_NOFAILCREATE 0x0010L /* the dialog is created even when a control cannot be */
#define DS_SETFONT 0x0040L
#define DS_MODALFRAME 0x0080L /* adds WS_EX_DLGMODALFRAME */
#define DS_NOIDLEMSG 0x0100L  /* the modal loop sends no WM_ENTERIDLE */
#define DS_SETFOREGROUND 0x0200L
#define DS_CENTER 0x0800L      /* centred on the screen */
#define DS_CENTERMOUSE 0x1000L /* centred on the cursor */
#define DS_CONTEXTHELP 0x2000L /* adds WS_EX_CONTEXTHELP */

/* The dialog class, its extra bytes (DWL_MSGRESULT, DWL_DLGPROC and DWL_USER at 0, 4 and 8;
   the rest belongs to the dialog manager) and its messages. */
#define WC_DIALOG MAKEINTATOM(0x8002)
#define DLGWINDOWEXTRA 30
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B
#define MSGF_DIALOGBOX 0

/* ---- Button ------------------------------------------------------------------------------ */

#define BS_PUSHBUTTON 0x00000000L
#define BS_DEFPUSHBUTTON 0x00000001L
#define BS_CHECKBOX 0x00000002L
#define BS_AUTOCHECKBOX 0x00000003L
#define BS_RADIOBUTTON 0x00000004L
#define BS_3STATE 0x00000005L
#define BS_AUTO3STATE 0x00000006L
#define BS_GROUPBOX 0x00000007L
#define BS_AUTORADIOBUTTON 0x00000009L
#define BS_TYPEMASK 0x0000000FL
#define BS_LEFTTEXT 0x00000020L /* check boxes and radio buttons: the box on the right */
#define BS_RIGHTBUTTON BS_LEFTTEXT
/* Where the text goes vertically (the box of a check box or radio button follows it), and
   text that wraps to more lines. */
#define BS_TOP 0x00000400L
#define BS_BOTTOM 0x00000800L
#define BS_VCENTER 0x00000C00L
#define BS_MULTILINE 0x00002000L

#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_GETSTATE 0x00F2
#define BM_SETSTATE 0x00F3
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5

#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002
#define BST_PUSHED 0x0004
#define BST_FOCUS 0x0008

#define BN_CLICKED 0

/* ---- Static ------------------------------------------------------------------------------ */

#define SS_LEFT 0x00000000L /* word-wrapped, left-aligned */
#define SS_CENTER 0x00000001L
#define SS_RIGHT 0x00000002L
#define SS_SIMPLE 0x0000000BL         /* one line, left-aligned, not clipped to the words */
#define SS_LEFTNOWORDWRAP 0x0000000CL /* one line, left-aligned, tabs expanded */
#define SS_TYPEMASK 0x0000001FL
#define SS_NOPREFIX 0x00000080L /* '&' is drawn, not taken as a mnemonic prefix */

STANDIN_BEGIN_DECLS

/* ---- Creating and ending dialogs ----------------------------------------------------------- */

WINUSERAPI HWND WINAPI CreateDialogIndirectParamA(HINSTANCE hInstance, LPCDLGTEMPLATEA lpTemplate,
                                                  HWND hWndParent, DLGPROC lpDialogFunc,
                                                  LPARAM dwInitParam);
WINUSERAPI HWND WINAPI CreateDialogParamA(HINSTANCE hInstance, LPCSTR lpTemplateName,
                                          HWND hWndParent, DLGPROC lpDialogFunc,
                                          LPARAM dwInitParam);
WINUSERAPI INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE hInstance,
                                                  LPCDLGTEMPLATEA hDialogTemplate, HWND hWndParent,
                                                  DLGPROC lpDialogFunc, LPARAM dwInitParam);
WINUSERAPI INT_PTR WINAPI DialogBoxParamA(HINSTANCE hInstance, LPCSTR lpTemplateName,
                                          HWND hWndParent, DLGPROC lpDialogFunc,
                                          LPARAM dwInitParam);
WINUSERAPI BOOL WINAPI EndDialog(HWND hDlg, INT_PTR nResult);
WINUSERAPI LRESULT WINAPI DefDlgProcA(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam);

#define CreateDialogA(hInstance, lpName, hWndParent, lpDialogFunc) \
  CreateDialogParamA(hInstance, lpName, hWndParent, lpDialogFunc, 0L)
#define CreateDialogIndirectA(hInstance, lpTemplate, hWndParent, lpDialogFunc) \
  CreateDialogIndirectParamA(hInstance, lpTemplate, hWndParent, lpDialogFunc, 0L)
#define DialogBoxA(hInstance, lpTemplate, hWndParent, lpDialogFunc) \
  DialogBoxParamA(hInstance, lpTemplate, hWndParent, lpDialogFunc, 0L)
#define DialogBoxIndirectA(hInstance, lpTemplate, hWndParent, lpDialogFunc) \
  DialogBoxIndirectParamA(hInstance, lpTemplate, hWndParent, lpDialogFunc, 0L)

/* ---- Keyboard navigation and dialog units ------------------------------------------------ */

WINUSERAPI BOOL WINAPI IsDialogMessageA(HWND hDlg, LPMSG lpMsg);
WINUSERAPI HWND WINAPI GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
WINUSERAPI HWND WINAPI GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
WINUSERAPI BOOL WINAPI MapDialogRect(HWND hDlg, LPRECT lpRect);
WINUSERAPI LONG WINAPI GetDialogBaseUnits(void);

/* ---- Buttons of a dialog -------------------------------------------------------------------- */

WINUSERAPI BOOL WINAPI CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck);
WINUSERAPI UINT WINAPI IsDlgButtonChecked(HWND hDlg, int nIDButton);
WINUSERAPI BOOL WINAPI CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton,
                                        int nIDCheckButton);

#define CreateDialog CreateDialogA
#define CreateDialogIndirect CreateDialogIndirectA
#define CreateDialogParam CreateDialogParamA
#define CreateDialogIndirectParam CreateDialogIndirectParamA
#define DialogBox DialogBoxA
#define DialogBoxIndirect DialogBoxIndirectA
#define DialogBoxParam DialogBoxParamA
#define DialogBoxIndirectParam DialogBoxIndirectParamA
#define DefDlgProc DefDlgProcA
#define IsDialogMessage IsDialogMessageA

STANDIN_END_DECLS

#endif
