/* HVCTRL32: custom window controls and helpers for 32-bit Win32 applications.
   Load the library, call InitControls with its module handle, then create the controls by
   class name and drive them with their messages. This header is the reference: per control,
   the messages it answers and the notifications it sends. */
#ifndef HVCTRL32_H
#define HVCTRL32_H

/* ---- Version --------------------------------------------------------------------------- */
/* The release, kept here and nowhere else: the build reads it for the DLL's version resource
   (which includes this header), the CMake package and pkg-config. HVCTRL32_VERSION is one
   number for comparisons, major x 10000 + minor x 100 + patch (10203 for 1.2.3);
   HVCTRL32_VERSION_STRING is "1.2.3". */
#define HVCTRL32_VERSION_MAJOR 1
#define HVCTRL32_VERSION_MINOR 0
#define HVCTRL32_VERSION_PATCH 0

#define HVCTRL32_VERSION \
    (HVCTRL32_VERSION_MAJOR * 10000 + HVCTRL32_VERSION_MINOR * 100 + HVCTRL32_VERSION_PATCH)
#define HVCTRL32_STRINGIZE_(text) #text
#define HVCTRL32_STRINGIZE(text) HVCTRL32_STRINGIZE_(text)
#define HVCTRL32_VERSION_STRING \
    HVCTRL32_STRINGIZE(HVCTRL32_VERSION_MAJOR.HVCTRL32_VERSION_MINOR.HVCTRL32_VERSION_PATCH)

/* A resource compiler reads only the version. */
#ifndef RC_INVOKED

#include <windows.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The Linux build compiles the library with hidden visibility and exports exactly the names
   of res/exports.txt; everything declared here is visible so that the list can name it. The
   DLL's exports come from its .def file instead. */
#if defined(__GNUC__) && !defined(_WIN32)
#pragma GCC visibility push(default)
#endif

/* The layouts of the records below are checked by the compiler in every language a host may
   use: static_assert in C++11 (and Visual C++ 2010) and later, _Static_assert in C11, and in
   C89, C99 and C++98 an array that would have a negative size, declared and never defined. */
#if defined(__cplusplus) && (__cplusplus >= 201103L || (defined(_MSC_VER) && _MSC_VER >= 1600))
#define HV_LAYOUT_CHECK(condition, message) static_assert(condition, message)
#elif !defined(__cplusplus) && defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define HV_LAYOUT_CHECK(condition, message) _Static_assert(condition, message)
#else
#define HV_LAYOUT_CHECK(condition, message) extern char hvLayoutCheck[(condition) ? 1 : -1]
#endif

/* ---- Library frame and registration ---------------------------------------------------- */

/* Module entry: records the library's module handle for every reason; registers nothing. */
BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD reason, LPVOID reserved);

/* Registers every class of the library with hInstance, in a fixed order. At the first step that
   fails it shows that step's failure message ("InitDips Failure", ...) in a warning box
   captioned "HVCtrls", owned by the window with the focus, and returns 0; the classes of the
   earlier steps stay registered. On success: the class atom of the last step, zero-extended.
   Pass the library's own module handle (from LoadLibraryA) so that its "MOVING" cursor is
   found. A second call with the same module fails with "InitDips Failure". */
UINT WINAPI InitControls(HINSTANCE hInstance);

/* ---- String utilities ------------------------------------------------------------------ */
/* None allocates or keeps state. White space is tab, line feed, vertical tab, form feed,
   carriage return and space. */

/* Tidies s in place: no white space at either end, every inner run of it one space.
   Returns s (NULL for NULL). */
LPSTR __cdecl trim(LPSTR s);

/* Copies field n (0 = the first; a negative n counts as 0) of a list separated by the low byte
   of sep into dest, which must hold the longest field and its terminator. Fields are not
   trimmed; two adjacent separators hold an empty field. Returns 1 when a non-empty field was
   copied, else 0; dest is always terminated. */
int __cdecl GetToken(LPCSTR source, LPSTR dest, int n, int sep);

/* Compares text with a pattern in which `*` stands for any run of characters (an empty one
   too) and `?` for any one character; there is no escape. Returns 0 when the whole text
   matches, otherwise 1 or -1: the sign of the first difference from the pattern's side, with
   characters compared as signed 8-bit values (a `?` meeting the end of the text counts as
   greater). When the pattern holds a star and the text does not match, the sign is that of the
   first character after the first run of stars against the end of the text. */
int __cdecl strcmpwild(LPCSTR pattern, LPCSTR text);

/* strcmpwild without regard to the case of A to Z; characters above 127 are compared as
   they are. */
int __cdecl strcmpiwild(LPCSTR pattern, LPCSTR text);

/* ---- Window and dialog utilities ------------------------------------------------------- */

/* A new variable-pitch sans-serif font: cell height 15, width 6, weight 70, face "MyFont" (which
   the font mapper replaces). The caller deletes it. */
HFONT __cdecl GetSmallFont(void);

/* Formats with the C runtime's printf rules and shows the text in a warning box (MB_OK |
   MB_ICONWARNING) with the given owner and caption; returns 0 once it is closed. A text longer
   than 254 characters is cut there. Shows nothing when no memory can be had. */
int __cdecl Comment(HWND hwndOwner, LPCSTR caption, LPCSTR format, ...);

/* The message DisplayStatusMessage sends, registered under this name. */
#define HV_STATUS_MESSAGE_NAME "KQRLibraryStatus"

/* Formats with wvsprintfA (text cut at 499 characters), sends hwnd the registered message
   "KQRLibraryStatus" with wParam 0 and lParam the text (valid during the call), shows the text
   in a warning box captioned "KQRLib", then dispatches up to 100 pending messages. Returns 0. */
int __cdecl DisplayStatusMessage(HWND hwnd, LPCSTR format, ...);

/* Grows the window by dx and dy (negative shrinks), keeping its place and z-order. Nonzero when
   resized; 0 when hwnd is no window or the system refuses. */
BOOL WINAPI InflateWnd(HWND hwnd, int dx, int dy);

/* Moves the window by dx and dy within its parent's client area (screen for a top-level
   window), keeping its size and z-order. Nonzero when moved. */
BOOL WINAPI MoveWnd(HWND hwnd, int dx, int dy);

/* Centres the window, in screen coordinates, over the client area of hwndReference, then moves
   it down by yOffset. A reference that is no window (null included) means the desktop. Meant
   for top-level windows. Nonzero when moved; 0 when hwnd is no window. */
BOOL __cdecl cwCenter(HWND hwnd, HWND hwndReference, int yOffset);

/* Centres the window on the desktop. Nonzero when moved; 0 when hwnd is no window. */
BOOL WINAPI winCenter(HWND hwnd);

/* Dispatches up to maxMessages pending messages of the calling thread (translated, not given
   to dialog keyboard handling), stopping early when the queue is empty. A quit request is not
   lost: on meeting WM_QUIT it posts it again with the same exit code and stops, so the host's
   own message loop still ends. */
void WINAPI MyDialogYield(int maxMessages);

/* Creates a normal-weight (400) copy of the dialog's font and gives it, without redrawing, to
   every child of the dialog at every depth; the dialog keeps its own font. A dialog without a
   font is taken to use the system font. Returns the new font; the caller deletes it once the
   dialog is gone. */
HFONT __cdecl SetMyDialogFont(HWND hwndDialog);

/* ---- Profile store --------------------------------------------------------------------- */
/* Settings of the current user in the registry, shaped like the private-profile calls: the
   section is a key path below HKEY_CURRENT_USER (backslashes name deeper keys, no prefix is
   added), the key is a value name in it. Strings are REG_SZ, integers REG_DWORD, yes/no values
   the strings "Yes" and "No". Every call opens the section with RegCreateKeyExA, so a read
   creates a missing section. The file name is accepted and ignored. Not reentrant: the string
   read goes through one library-wide buffer of 4097 bytes. */

/* Copies the value into dest, cut to size - 1 characters and terminated (nothing is written
   when size is 0). The default (an empty text when NULL) is taken when key is NULL (the
   registry is not touched), when the value is missing, or when its data is larger than size
   bytes. Data of other types is taken as raw bytes up to the first zero byte. Any size is
   safe: above the 4097 bytes of the shared buffer the value is read straight into dest.
   Always 1. */
int __cdecl HvGetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText, LPSTR dest,
                                      DWORD size, LPCSTR fileName);

/* Stores text as REG_SZ (its length + 1 bytes). 1 when stored; 0 for a NULL key or text
   (an existing value stays) and on any registry failure. */
int __cdecl HvWritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR text, LPCSTR fileName);

/* The REG_DWORD value, or defaultValue when key is NULL, the value is missing, or it is of
   another type (a REG_SZ holding digits included). A trailing file name may follow and is
   ignored. */
int __cdecl HvGetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, ...);

/* Stores value as REG_DWORD. 1 when stored, 0 for a NULL key or a registry failure. A trailing
   file name may follow and is ignored. */
int __cdecl HvWritePrivateProfileInt(LPCSTR section, LPCSTR key, int value, ...);

/* Reads the value as a string of at most 15 characters (longer ones give the default).
   0 for an empty text, "0", and, whatever the case, "N", "NO", "OFF", "F", "FALSE"; 1 for any
   other text. Missing, it gives 1 for a nonzero default, else 0. */
int __cdecl HvGetPrivateProfileBool(LPCSTR section, LPCSTR key, BOOL defaultValue, LPCSTR fileName);

/* Stores "Yes" for a nonzero flag, else "No"; result as HvWritePrivateProfileString. */
int __cdecl HvWritePrivateProfileBool(LPCSTR section, LPCSTR key, BOOL flag, LPCSTR fileName);

/* Formats the arguments with wvsprintfA (its conversions, at most 1023 characters) and stores
   the text as HvWritePrivateProfileString does; 0 also when its work block cannot be had. */
int __cdecl HvWritePrivateProfileItem(LPCSTR section, LPCSTR key, LPCSTR fileName, LPCSTR format,
                                      ...);

/* ---- Bitmap toolkit -------------------------------------------------------------------- */

/* Device-dependent bitmaps, recoloured through memory contexts compatible with the screen. A
   pixel has a colour when a transfer into a one-bit bitmap says so (it equals the source
   context's background colour). Every bitmap returned belongs to the caller (DeleteObject).
   Monochrome bitmaps are never recoloured. */

/* Transparent pictures are drawn with this colour where the background is to show. */
#define HV_TRANSPARENT_KEY RGB(128, 0, 128)

/* A new bitmap of the same size, planes, bits per pixel and bits; null on failure or for a
   null handle. Exported as _CopyBitmap@4. */
HBITMAP WINAPI CopyBitmap(HBITMAP hbm);

/* Replaces every pixel of crOld by crNew in hbm (not selected into a context), matching
   through hpal when one is given. FALSE only when the screen context cannot be had. */
BOOL WINAPI ChangeBitmapColor(HBITMAP hbm, COLORREF crOld, COLORREF crNew, HPALETTE hpal);

/* The same for the bitmap selected into hdc, over (0, 0) to the size in *pbm. Leaves hdc's
   background colour white and its text colour black. */
void WINAPI ChangeBitmapColorDC(HDC hdc, LPBITMAP pbm, COLORREF crOld, COLORREF crNew);

/* Exchanges crA and crB in hbm at once: pixels of crA become crB and pixels of crB become
   crA. Done whole or not at all; FALSE when it could not be done. */
BOOL WINAPI SwapBitmapColors(HBITMAP hbm, COLORREF crA, COLORREF crB, HPALETTE hpal);

/* Loads a bitmap resource (name or MAKEINTRESOURCE id) and exchanges HV_TRANSPARENT_KEY for
   crBackground, so pixels already of crBackground come out in the key colour. Null when the
   resource cannot be loaded or recoloured. */
HBITMAP __cdecl LoadTransparentBitmap(HINSTANCE hInstance, LPCSTR lpszName, COLORREF crBackground);
/* The same function under its second exported name. */
HBITMAP __cdecl LoadTransparentBitmap1(HINSTANCE hInstance, LPCSTR lpszName, COLORREF crBackground);

/* A dimmed copy of hbmSource stored in *phbmResult: button face where a pixel has the colour
   of pixel (0, 0), otherwise by the sum of red, green and blue: white from 554, button
   highlight from 232, button shadow from 58, black below. Works pixel by pixel; for small
   images. Nothing is stored for a null source; null is stored when no copy can be made. */
void WINAPI DimBitmap(HBITMAP hbmSource, HBITMAP *phbmResult);

/* The embossed image of a disabled control, in the screen's format: on button face, the shape
   (pixels differing from pixel (0, 0)) and its copy one pixel up and left in button shadow,
   and the shape's pixels with background at their lower right in button highlight. Null
   when it cannot be made. The source is not changed. */
HBITMAP __cdecl CreateDisabledBitmap(HBITMAP hbmSource);

/* ---- Bitmap button: HVBMPButton -------------------------------------------------------- */
/* A push button that shows only a picture: a bitmap resource of the host, stretched over the
   whole client area. Create it as a child with the control identifier as the menu argument,
   then send BBM_SETIMAGES once. It looks flat while idle; raised while the cursor is over it
   or it has the focus (with a dotted focus rectangle); sunken and shifted one pixel down and
   right while pressed; sunken on the picture with its key colour in button highlight while
   latched; embossed while shown disabled. The picture's HV_TRANSPARENT_KEY pixels take the
   button face (the button highlight when latched); pixels already of that colour come out in
   the key colour. The images are made in the system colours of the moment BBM_SETIMAGES
   arrives and are deleted with the window.

   Hover is tracked with mouse capture: the button captures the mouse while the cursor is over
   it and releases it when the cursor leaves (a press keeps it until the release). A press
   whose release never comes, because another window took the capture or the button was shown
   disabled, is over: the button goes idle (a latched one stays latched).

   Messages (all return 0 unless noted):
     BBM_SETIMAGES   lParam: BitmapButtonImage*; loads the picture three times (face,
                     highlight, disabled), replacing earlier images; does not repaint. A
                     number that cannot be loaded leaves the button without that image (it
                     then draws only its edges); a null lParam changes nothing.
     BBM_SETENABLED  wParam 0 shows the button disabled (it then ignores mouse and keys,
                     answering them with 1), nonzero shows it enabled; the window itself stays
                     enabled. WM_ENABLE (EnableWindow) does the same, and a button created
                     with WS_DISABLED starts shown disabled.
     BBM_SETLATCH    wParam 1 latches the button down; any other value releases it to idle
                     (a button shown disabled included).
   A latched button stays latched through clicks that start on it before the cursor was seen
   over it; a press after the cursor entered it shows pressed and leaves it unlatched. Taking
   the focus shows a button hot with its focus rectangle; a latched one stays latched and one
   shown disabled stays disabled. Losing it makes a button idle, a latched one latched.
   Keyboard, with the focus: Space or Enter down shows pressed, up notifies and shows hot (a
   latched button keeps its look). A key up counts only after the button saw that key go down,
   so in a dialog, where the dialog manager takes Enter for its default button, Enter acts
   once, through the dialog; Space still reaches the button. The button asks for no special
   keys (no WM_GETDLGCODE answer).
   Double clicks are not pressed again: the second press of one does not press the button, but
   each release over the button notifies.
   Notification: WM_COMMAND sent to the parent, wParam the control identifier (GetMenu of the
   button; the high word, the notification code, is 0), lParam 0 -- not the button's window.
   It is sent whenever the left button is released over the button, wherever the press began.
   The parent may destroy or move the button while handling it. */
#define HV_BMPBUTTON_CLASS "HVBMPButton"

#define BBM_SETIMAGES  (WM_USER + 1)
#define BBM_SETENABLED (WM_USER + 2)
#define BBM_SETLATCH   (WM_USER + 3)

/* What BBM_SETIMAGES loads: bitmap resource number bbiBitmap (an integer identifier, never a
   name) of module bbiModule, drawn with HV_TRANSPARENT_KEY where the ground is to show. */
typedef struct BitmapButtonImage {
    HINSTANCE bbiModule;
    WORD bbiBitmap;
} BitmapButtonImage;

HV_LAYOUT_CHECK(offsetof(BitmapButtonImage, bbiModule) == 0, "BitmapButtonImage module at 0");
HV_LAYOUT_CHECK(offsetof(BitmapButtonImage, bbiBitmap) == 4, "BitmapButtonImage number at 4");

/* Registers HV_BMPBUTTON_CLASS for hInstance: the class atom zero-extended, 0 on failure (for
   example when already registered for that module). */
UINT __cdecl InitBMPButtons(HINSTANCE hInstance);

/* ---- Month calendar: HVCalendarWindow, HVCalendarWindowChanger ------------------------- */

/* A month grid with a month and year changer across its top. Create it as a child with the
   module handle given to InitControls; it sizes its fonts from its height at creation.
   A left click or double click on a day of the shown month selects it and notifies; clicks
   on grey cells, the head row and the margins do nothing. Messages take their value from the
   low 16 bits of wParam and return nonzero unless noted:
     CLM_SETDAY        select a day (any value); notifies
     CLM_SETDAYCOUNT   number of days drawn; cuts the selection to it; no notification
     CLM_SETMONTH      month index 0-11; returns the index, changing nothing, when it is shown;
                       else cuts the selection to the month's days and notifies
     CLM_SETYEAR       full year; returns the year, changing nothing, when it is shown; else
                       as CLM_SETMONTH
     CLM_SETSTARTCELL  column 1-7 of day 1 in the first week row; notifies
     CLM_TODAY         today's date; notifies (the changer's caption stays)
     CLM_GETDATE       lParam: CalendarDate* to fill; returns the selected day
     CLM_SETDATE       lParam: CalendarDate* to show (the changer follows); no notification
   Notification: WM_COMMAND posted to the parent, wParam CLN_DATECHANGED, lParam the address
   of a CalendarDate owned by the library that holds the date at the latest notification; it
   stays readable after the calendar is destroyed.
   The changer (created by the calendar) steps the month with its single arrows and the year
   with its double arrows, and a double click in its middle goes to today; it tells its parent
   with CLM_SETMONTH, CLM_SETYEAR (the year first when a month step crosses one) and
   CLM_TODAY, all sent. It answers CLM_SETMONTH and CLM_SETYEAR itself by taking the value
   without repainting or telling anyone. */
#define HVCALENDAR_CLASS        "HVCalendarWindow"
#define HVCALENDARCHANGER_CLASS "HVCalendarWindowChanger"

#define CLN_DATECHANGED  (WM_USER + 1500)
#define CLM_SETDAY       (WM_USER + 1500)
#define CLM_SETDAYCOUNT  (WM_USER + 1501)
#define CLM_SETMONTH     (WM_USER + 1502)
#define CLM_SETYEAR      (WM_USER + 1503)
#define CLM_SETSTARTCELL (WM_USER + 1504)
#define CLM_TODAY        (WM_USER + 1505)
#define CLM_GETDATE      (WM_USER + 1506)
#define CLM_SETDATE      (WM_USER + 1507)

/* Laid out like the day, month and year of the C library's struct tm, but with the month
   counted from 1 and the full year; the first 12 bytes are never read or written. */
typedef struct CalendarDate {
    int cdUnused[3];
    int cdDay;
    int cdMonth;
    int cdYear;
} CalendarDate;

HV_LAYOUT_CHECK(offsetof(CalendarDate, cdDay) == 12, "CalendarDate day at 12");
HV_LAYOUT_CHECK(offsetof(CalendarDate, cdMonth) == 16, "CalendarDate month at 16");
HV_LAYOUT_CHECK(offsetof(CalendarDate, cdYear) == 20, "CalendarDate year at 20");
HV_LAYOUT_CHECK(sizeof(CalendarDate) == 24, "CalendarDate is 24 bytes");

/* ---- Column slider: HVPSS_SLIDER ------------------------------------------------------- */
/* A header bar: labelled columns side by side whose left edges are kept in percent of the bar's
   width, so the columns follow the bar's width without a message. The class is global: create
   it with any module handle. It is placed 2 pixels above and made 2 pixels taller and 1 pixel
   wider than created, so its bottom stays where the creator put it. A column is drawn, as a
   raised 3-D button with its text, once its text is set and while its position is below 100;
   the texts use the font given with WM_SETFONT (the sender keeps it alive and deletes it), in
   the text colour on the background colour. Positions are never sorted or corrected.
   A column index is the low 16 bits of wParam; an invalid one makes the message fail.
     SLM_SETCOLUMNCOUNT  low 16 bits of wParam: new count; every column back to its default
                         (position i x 100 / n, left-aligned, no text); repaints at once.
                         0 when the columns cannot be allocated (the header is then empty).
                         Ends a divider drag in progress first.
     SLM_SETCOLUMNTEXT   lParam: a text, copied. 0 for an invalid index or a null text (the
                         column stays as it was), and when the copy cannot be allocated (the
                         column is then left without text)
     SLM_SETCOLUMNALIGN  low 16 bits of lParam: SLA_LEFT, SLA_RIGHT or SLA_CENTER
     SLM_SETTEXTCOLOR    lParam: COLORREF; always 1
     SLM_SETBKCOLOR      lParam: COLORREF for the text boxes and the erased background; 1
     SLM_SETCOLUMNPOS    low 16 bits of lParam: the column's left edge in percent (0-65535)
     SLM_SETNOTIFYWND    wParam: the window that gets the notifications, 0 for none; 1
     SLM_GETCOLUMNCOUNT  the count (0-65535)
     SLM_GETCOLUMNALIGN  the alignment; -1 for an invalid index
     SLM_GETCOLUMNPOS    the position's low 16 bits; 65535 (not -1) for an invalid index
   The setting messages return 1 on success. WM_SETFONT (lParam > 0 repaints at once) returns
   1; WM_GETFONT is not answered.
   The user drags the divider between two columns (its zone is 5 pixels wide; the pointer shows
   the "MOVING" cursor there): the divider stops on the one before it, and the columns to its
   right move along, keeping their widths (and may be pushed to 100 or more and vanish); with
   Shift held at the press only the dragged divider moves and it stops on the next one too.
   During a drag the pointer is kept inside the header and a 2-pixel inverted line marks the
   divider; the drag ends with the release, with a new column count, or when the header loses
   the mouse capture. Pressing a column away from the dividers pushes it in; releasing it over
   the same column clicks it.
   Notifications, sent to the notify window only (none while it is 0), results unused:
     SLN_BEGINDRAG     sent as a drag begins; wParam: the header
     SLN_DRAGUPDATE    posted on every mouse move of a drag (the columns then repaint live),
                       and sent once when it ends, after the final repaint; wParam: the header.
                       Read the new places with SLM_GETCOLUMNPOS.
     SLN_COLUMNCLICK   sent; wParam: the 0-based column, lParam: the header
     SLN_RBUTTONDOWN   sent on a right press; wParam and lParam those of the WM_RBUTTONDOWN
     SLN_DBLCLK        sent on a left double click (after the click of the first press);
                       wParam and lParam those of the WM_LBUTTONDBLCLK
   A header without columns sends nothing. The notify window may destroy the header while it
   handles any notification that is sent. */
#define HV_SLIDER_CLASS "HVPSS_SLIDER"

#define SLM_SETCOLUMNCOUNT (WM_USER + 4096)
#define SLM_SETCOLUMNTEXT  (WM_USER + 4097)
#define SLM_SETCOLUMNALIGN (WM_USER + 4098)
#define SLM_SETTEXTCOLOR   (WM_USER + 4099)
#define SLM_SETBKCOLOR     (WM_USER + 4100)
#define SLM_SETCOLUMNPOS   (WM_USER + 4101)
#define SLM_SETNOTIFYWND   (WM_USER + 4102)
#define SLM_GETCOLUMNCOUNT (WM_USER + 4103)
#define SLM_GETCOLUMNALIGN (WM_USER + 4105)
#define SLM_GETCOLUMNPOS   (WM_USER + 4106)

#define SLN_COLUMNCLICK (WM_USER + 4108)
#define SLN_RBUTTONDOWN (WM_USER + 4109)
#define SLN_DBLCLK      (WM_USER + 4110)
#define SLN_BEGINDRAG   (WM_USER + 8192)
#define SLN_DRAGUPDATE  (WM_USER + 8193)

#define SLA_LEFT   0
#define SLA_RIGHT  1
#define SLA_CENTER 2

/* Keeps hInstance as the module the "MOVING" cursor is loaded from (the library's own, for the
   cursor to be found), then registers the class for it: the class atom zero-extended, 0 on
   failure (for example when already registered). */
UINT WINAPI RegisterHeader(HINSTANCE hInstance);

/* ---- Gauge: HVGasGauge ----------------------------------------------------------------- */

/* A row of blocks in a sunken outline, filled from the left in proportion to a position within
   a range, with the percentage ("42%") at its right end while GGF_SHOWPERCENT is set. A global
   class: found whatever module the creating call names. It sends nothing to its parent.
   Messages (lParam the value, wParam unused; every one returns 1):
     GGM_SETPOS     position := lParam, held to the range (unsigned); repaints
     GGM_SETRANGE   range := lParam; a position above it becomes the range; repaints
     GGM_DELTAPOS   position := position + lParam (32-bit, wrapping), held to the range;
                    so a negative step below 0 wraps to a large sum and fills the gauge
     GGM_NOP        nothing
     GGM_ADDRANGE   range := range + lParam (32-bit, wrapping); the position is held to it
   WM_COMMAND with a GGC_ code in the low word of wParam and its value in lParam (returns 1
   for any code):
     GGC_SETBARCOLOR, GGC_SETBKCOLOR  store a COLORREF (GGW_BARCOLOR, GGW_BKCOLOR); repaint.
                    The painting always uses the system colours: the bar in COLOR_HIGHLIGHT
                    on COLOR_BTNFACE
     GGC_SETRANGE, GGC_SETPOS         as the messages
     GGC_SETFLAGS   store the flags; no repaint, the change shows at the next painting
   The percentage is position x 100 / range without overflow, at most 100 (0 for range 0).
   Its text is drawn in one font shared by all gauges: the parent's font (WM_GETFONT), or a
   light sans-serif one when the parent has none, at three quarters of the height of the gauge
   created or resized last; destroying any gauge deletes it and the texts fall back to the
   system font until a gauge is created or resized again. A gauge without a parent draws its
   text in the system font. A client area less than 6 pixels high shows no blocks.
   The text's rectangle is the 20 pixels before the right margin; a wider text gets one as wide
   as itself, over the gap after the bar, and where that is not enough the outline and the bar
   end before it. Only a text wider than the whole client is cut, at its end. */
#define HV_GASGAUGE_CLASS "HVGasGauge"

#define GGM_SETPOS   (WM_USER + 0)
#define GGM_SETRANGE (WM_USER + 1)
#define GGM_DELTAPOS (WM_USER + 2)
#define GGM_NOP      (WM_USER + 3)
#define GGM_ADDRANGE (WM_USER + 4)

#define GGC_SETBARCOLOR 100
#define GGC_SETBKCOLOR  101
#define GGC_SETRANGE    102
#define GGC_SETPOS      103
#define GGC_SETFLAGS    104

/* The only flag with an effect; a new gauge has flags 3. */
#define GGF_SHOWPERCENT 2

/* The 26 window extra bytes, which hold all of a gauge's values; a host may read them with
   GetWindowLongA and GetWindowWord at these offsets. */
#pragma pack(push, 2)
typedef struct GasGaugeExtra {
    DWORD ggRange;       /* the position that means full; 100 at creation */
    DWORD ggPosition;    /* 0 to ggRange; 0 at creation */
    WORD ggWidth;        /* the creation width, then the client width of each WM_SIZE */
    WORD ggHeight;       /* likewise the height; the bottom of the outline */
    COLORREF ggBkColor;  /* COLOR_WINDOW at creation; not painted with */
    COLORREF ggBarColor; /* COLOR_HIGHLIGHT at creation; not painted with */
    DWORD ggFlags;       /* GGF_SHOWPERCENT; 3 at creation */
    WORD ggUnused;
} GasGaugeExtra;
#pragma pack(pop)

#define GGW_RANGE    0
#define GGW_POSITION 4
#define GGW_WIDTH    8
#define GGW_HEIGHT   10
#define GGW_BKCOLOR  12
#define GGW_BARCOLOR 16
#define GGW_FLAGS    20

HV_LAYOUT_CHECK(offsetof(GasGaugeExtra, ggRange) == GGW_RANGE, "gauge range at 0");
HV_LAYOUT_CHECK(offsetof(GasGaugeExtra, ggPosition) == GGW_POSITION, "gauge position at 4");
HV_LAYOUT_CHECK(offsetof(GasGaugeExtra, ggWidth) == GGW_WIDTH, "gauge width at 8");
HV_LAYOUT_CHECK(offsetof(GasGaugeExtra, ggHeight) == GGW_HEIGHT, "gauge height at 10");
HV_LAYOUT_CHECK(offsetof(GasGaugeExtra, ggBkColor) == GGW_BKCOLOR, "gauge background colour at 12");
HV_LAYOUT_CHECK(offsetof(GasGaugeExtra, ggBarColor) == GGW_BARCOLOR, "gauge bar colour at 16");
HV_LAYOUT_CHECK(offsetof(GasGaugeExtra, ggFlags) == GGW_FLAGS, "gauge flags at 20");
HV_LAYOUT_CHECK(sizeof(GasGaugeExtra) == 26, "the gauge has 26 window extra bytes");

/* Registers HVGasGauge for hInstance: the class atom, 0 on failure (already registered). */
ATOM WINAPI RegisterGasGauge(HINSTANCE hInstance);

/* ---- Status bar: HVStatusClass, SText -------------------------------------------------- */
/* A status bar: from left to right a status text, a "Total" label and the count (only while
   the count is not empty), a "Time" label and a 12-hour clock from the local time, each in a
   sunken box. Create one bar as a child window (without WS_CLIPCHILDREN: the boxes are drawn
   on the bar beneath its status field) with the module given to InitControls, give it the
   height statusGetHeight, and change its texts with statusUpdateStatus and statusUpdateCount.
   The library serves one bar at a time: its drawing objects are library-wide, and the update
   functions write to the fields of the most recently created bar, whichever bar they are given.
   The clock moves only when the bar repaints or the host calls MsgTimer.

   HVStatusClass (window procedure _statusWndProc@16) answers, each before the default
   procedure, whose result it returns:
     WM_CREATE          creates its two SText fields (HV_STATUS_TEXT_ID, the status text, laid
                        over the bar; HV_STATUS_COUNT_ID, the count, kept 0 by 0); -1 when one
                        cannot be created
     WM_SIZE            lays the status field at (2, 1), 4 narrower and 2 lower than the bar,
                        and repaints the whole bar
     WM_PAINT           MsgTimer
     WM_SYSCOLORCHANGE  makes the drawing objects again in the new colours; the host passes
                        this message on from its top-level window
     WM_DESTROY         deletes the drawing objects (a bar created or painted later makes them
                        again)
   SText (window procedure _fnText@16) holds its text as its window text and draws a one-pixel
   raised frame at its edge, nothing inside it. WM_SETTEXT stores the text, repaints the frame
   at once and returns 0, so SetWindowTextA on a field reports FALSE; WM_ERASEBKGND erases
   nothing. Neither class sends notifications.
   A box's text is centred in a rectangle from row 4 to the row above its bottom edge (H - 4),
   two rows shorter than the font's cell, so the cell stands one row above and below it: the
   lowest row of the descenders (of "g", "p", "y") is cut. This holds for the font at its cell
   of 12 (ascent 10) as for the 13-pixel "Helv" of the classic screen fonts (ascent 11): both
   put the base line on row H - 5 and show one descender row. */

#define HV_STATUS_CLASS "HVStatusClass"
#define HV_STEXT_CLASS  "SText"

/* The child identifiers of the bar's two SText fields (GetDlgItem on the bar finds them). */
#define HV_STATUS_TEXT_ID  1 /* the status text, laid over the bar */
#define HV_STATUS_COUNT_ID 2 /* the count, kept 0 by 0 */

/* Makes the bar's drawing objects (button highlight and shadow brushes of the moment, the font
   "Helv" of cell height 12, or the system font when that cannot be made), releasing any set that
   exists, and returns the bar height: 3/2 of the font's cell height (18 for 12). */
int __cdecl statusCreateTools(void);

/* Deletes the drawing objects and forgets them. The result of deleting the font (0 when there
   was none). */
BOOL __cdecl statusDeleteTools(void);

/* statusCreateTools; then, when previousInstance is 0, registers HVStatusClass and SText for
   hInstance. 1 on success, 0 when a registration fails (SText is not tried after
   HVStatusClass); 1 at once for a nonzero previousInstance. */
int __cdecl statusInit(HINSTANCE hInstance, int previousInstance);

/* The height statusCreateTools measured: 3/2 of the font's cell height, measured on the
   screen (or a memory DC when no screen DC can be had; without either, the cell height the
   font is asked for). Never 0 once the tools were made. */
int __cdecl statusGetHeight(void);

/* Format with the C runtime's printf rules (a text is cut at 254 characters) and make the
   result the status text, or the count text; the bar given is repainted before the call returns
   (up to three pending messages are dispatched). An empty count hides the "Total" and count
   boxes. Nothing happens when no memory can be had; without a bar (none created yet, or the
   newest one destroyed) the text is dropped. */
void __cdecl statusUpdateStatus(HWND hwndBar, LPCSTR format, ...);
void __cdecl statusUpdateCount(HWND hwndBar, LPCSTR format, ...);

/* The window procedures, exported as _statusWndProc@16 and _fnText@16. */
LRESULT WINAPI statusWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI fnText(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

/* Draws a field's raised frame (button highlight left and top, button shadow right and bottom)
   at the edge of its client area into hdc, leaving hdc's background colour the button face and
   its text colour the button text. Exported as _PaintText@8. */
void WINAPI PaintText(HWND hwndField, HDC hdc);

/* Draws every box of the bar and the clock at once through a DC of the bar's own, whatever
   its update region; the texts shown are the first 127 characters of each. Always 0. */
int __cdecl MsgTimer(HWND hwndBar);

/* ---- Time display: HVTimeDisplay ------------------------------------------------------- */

/* A black sunken panel showing the local date and time of the moment it was created -- a
   fixed moment, not a running clock: the 12-hour time (" 9:41am", "12:07am", "12:30pm") in
   cyan, centred in the upper two thirds, and the date ("Tuesday 17 March 1998") in red, centred
   with its bottom 10 pixels above the window's, both in bold sans-serif faces and clipped at
   the window's sides. Messages: WM_COMMAND from a child is sent on to the display's parent
   unchanged (the display returns 0); WM_ERASEBKGND returns 0 (the painting covers
   everything); the rest go to DefWindowProcA. A display created without memory for its state
   shows nothing. Offset 0 of its 14 window extra bytes holds its state; the rest and the 10
   class extra bytes are unused. */
#define HV_TIMEDISPLAY_CLASS "HVTimeDisplay"

/* Registers HVTimeDisplay for hInstance: the class atom zero-extended, 0 on failure. */
UINT __cdecl InitTimeDisplay(HINSTANCE hInstance);

/* ---- Tips: HVtipclass ------------------------------------------------------------------ */
/* Pop-up tips for the controls of a dialog. CreateTip makes a hidden tip window, a pop-up
   owned by the dialog that holds the text and is sized to it in the "Helv" font (character
   height 8; 14 pixels wider and 8 taller than the text), and puts the hook TipHookProc in front
   of the control's window procedure. The hook passes every message on unchanged and, before
   that, watches: a mouse move over the control (its window rectangle) with the left button up
   and the control enabled starts a 100 ms delay (timer 1 of the control), which is not
   restarted by further moves; when it runs out with the cursor still there, the tip is shown
   12 pixels right of and 20 below the cursor, stepped back by 8 pixels until it is on the
   screen, topmost and without taking the activation, and the control takes the mouse capture.
   While it is shown, moves over the control restart a 5 s display time (timer 2). A click, a
   key, a focus change, WM_COMMAND, WM_SYSCOMMAND, WM_ACTIVATEAPP losing the activation, a move
   outside the control (brought by the capture) or the left button held hides the tip and
   re-arms the delay; when the display time runs out the tip is hidden and does not come back
   until such a message. Any timer of the control other than 1 counts as the display time.
   The control's destruction hides a tip still shown and takes the hook away. A tip window the
   host destroys is let go of by the hook at the control's next message: the timers stop, a
   capture the control holds is released, and the next CreateTip makes a tip again.
   The tip window's messages: TIP_SHOW with a nonzero wParam shows it near the screen point in
   lParam (x low, y high word), with 0 hides it; WM_NCHITTEST answers HTTRANSPARENT, so the
   mouse reaches what lies beneath. Its WM_CREATE refuses a null control, one whose class cannot
   be read or is HVtipclass itself, and an empty text.
   Properties of a tipped control, under the integer atoms HV_TIPPROP_* (read them with
   GetPropA(control, MAKEINTATOM(HV_TIPPROP_WINDOW)) and the like). */
#define HV_TIP_CLASS "HVtipclass"
#define TIP_SHOW     (WM_USER + 1024)

#define HV_TIPPROP_PROCLOW  10000 /* the low 16 bits of the control's previous procedure */
#define HV_TIPPROP_PROCHIGH 10001 /* its high 16 bits */
#define HV_TIPPROP_DELAY    10002 /* 1 while the show delay runs or has run, else 0 */
#define HV_TIPPROP_WINDOW   10003 /* the control's tip window */
#define HV_TIPPROP_TIMEDOUT 10004 /* 1 once the display time hid the tip, else 0 */

/* Registers HVtipclass for hInstance; 1 whatever the registration gave. */
int __cdecl InitializeTips(HINSTANCE hInstance);

/* Gives control id of hwndDialog the tip text; hInstance must be the module the class was
   registered with. 0 when the dialog has no such control, else 1 (also when no tip window
   could be made). A control whose tip window still exists is only hooked again, with its first
   text; a control whose tip window is gone gets a new one and keeps its hook. */
int __cdecl CreateTip(HINSTANCE hInstance, HWND hwndDialog, int id, LPCSTR text);

/* Gives control id its previous window procedure back; the properties, the tip window and its
   visibility stay, so that CreateTip can hook the control again. Always 1. */
int __cdecl DestroyTip(HWND hwndDialog, int id);

/* Stores the tips status and returns it. 0, the value at load, lets tips show; any other value
   switches their showing off: a move that would start or prolong a tip hides it instead, and a
   delay that runs out shows nothing. */
LONG __cdecl SetTipsStatus(LONG status);

/* ---- Raised and sunken panels: HVBumpsWindow, HVDipsWindow ----------------------------- */
/* Plain frames for a group of controls. HVBumpsWindow draws a one-pixel raised edge and a grip
   of two raised ridges at its left end; HVDipsWindow a one-pixel sunken edge. Neither erases or
   fills its interior, so the parent's painting shows through. Messages: WM_COMMAND from a child
   is sent on to the panel's parent unchanged (the panel returns 0); WM_CREATE returns 1;
   WM_PAINT, WM_ERASEBKGND and WM_NCDESTROY return 0; the rest go to DefWindowProcA. The extra
   bytes (10 of the class, 14 of each window) are reserved and never touched. */

#define HV_BUMPS_CLASS "HVBumpsWindow"
#define HV_DIPS_CLASS  "HVDipsWindow"

/* Register the classes for hInstance: the class atom zero-extended, 0 on failure (for example
   when already registered for that module). */
UINT __cdecl InitBumps(HINSTANCE hInstance);
UINT __cdecl InitDips(HINSTANCE hInstance);

#if defined(__GNUC__) && !defined(_WIN32)
#pragma GCC visibility pop
#endif

#ifdef __cplusplus
}
#endif

#endif /* RC_INVOKED */

#endif
