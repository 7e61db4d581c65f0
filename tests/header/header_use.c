/* Everything a host takes from the public header, used once: every exported function through
   a pointer of its own type, every record, and the constants in expressions, so that a
   declaration a language cannot read fails here. Compiled, never run. */
#include <windows.h>
#include <hvctrl32.h>
#ifndef _WIN32
#include <standin.h> /* what a Linux host may add, for pictures of its windows */
#endif

typedef void (*AnyFunction)(void);

/* A cast from each function to the generic pointer; the table shows every prototype parses
   with its calling convention. */
static const AnyFunction exportedFunctions[] = {
    (AnyFunction)DllMain, (AnyFunction)InitControls,
    (AnyFunction)trim, (AnyFunction)GetToken, (AnyFunction)strcmpwild, (AnyFunction)strcmpiwild,
    (AnyFunction)GetSmallFont, (AnyFunction)Comment, (AnyFunction)DisplayStatusMessage,
    (AnyFunction)InflateWnd, (AnyFunction)MoveWnd, (AnyFunction)cwCenter,
    (AnyFunction)winCenter, (AnyFunction)MyDialogYield, (AnyFunction)SetMyDialogFont,
    (AnyFunction)HvGetPrivateProfileString, (AnyFunction)HvWritePrivateProfileString,
    (AnyFunction)HvGetPrivateProfileInt, (AnyFunction)HvWritePrivateProfileInt,
    (AnyFunction)HvGetPrivateProfileBool, (AnyFunction)HvWritePrivateProfileBool,
    (AnyFunction)HvWritePrivateProfileItem,
    (AnyFunction)CopyBitmap, (AnyFunction)ChangeBitmapColor, (AnyFunction)ChangeBitmapColorDC,
    (AnyFunction)SwapBitmapColors, (AnyFunction)LoadTransparentBitmap,
    (AnyFunction)LoadTransparentBitmap1, (AnyFunction)DimBitmap,
    (AnyFunction)CreateDisabledBitmap,
    (AnyFunction)InitBMPButtons, (AnyFunction)RegisterHeader, (AnyFunction)RegisterGasGauge,
    (AnyFunction)statusCreateTools, (AnyFunction)statusDeleteTools, (AnyFunction)statusInit,
    (AnyFunction)statusGetHeight, (AnyFunction)statusUpdateStatus,
    (AnyFunction)statusUpdateCount, (AnyFunction)statusWndProc, (AnyFunction)fnText,
    (AnyFunction)PaintText, (AnyFunction)MsgTimer,
    (AnyFunction)InitTimeDisplay,
    (AnyFunction)InitializeTips, (AnyFunction)CreateTip, (AnyFunction)DestroyTip,
    (AnyFunction)SetTipsStatus,
    (AnyFunction)InitBumps, (AnyFunction)InitDips};

/* The window procedures are window procedures. */
static const WNDPROC procedures[] = {statusWndProc, fnText};

static const char* const classNames[] = {
    HV_BMPBUTTON_CLASS, HVCALENDAR_CLASS, HVCALENDARCHANGER_CLASS, HV_SLIDER_CLASS,
    HV_GASGAUGE_CLASS, HV_STATUS_CLASS, HV_STEXT_CLASS, HV_TIMEDISPLAY_CLASS, HV_TIP_CLASS,
    HV_BUMPS_CLASS, HV_DIPS_CLASS, HV_STATUS_MESSAGE_NAME};

static const UINT messages[] = {
    BBM_SETIMAGES, BBM_SETENABLED, BBM_SETLATCH,
    CLN_DATECHANGED, CLM_SETDAY, CLM_SETDAYCOUNT, CLM_SETMONTH, CLM_SETYEAR, CLM_SETSTARTCELL,
    CLM_TODAY, CLM_GETDATE, CLM_SETDATE,
    SLM_SETCOLUMNCOUNT, SLM_SETCOLUMNTEXT, SLM_SETCOLUMNALIGN, SLM_SETTEXTCOLOR,
    SLM_SETBKCOLOR, SLM_SETCOLUMNPOS, SLM_SETNOTIFYWND, SLM_GETCOLUMNCOUNT, SLM_GETCOLUMNALIGN,
    SLM_GETCOLUMNPOS, SLN_COLUMNCLICK, SLN_RBUTTONDOWN, SLN_DBLCLK, SLN_BEGINDRAG,
    SLN_DRAGUPDATE,
    GGM_SETPOS, GGM_SETRANGE, GGM_DELTAPOS, GGM_NOP, GGM_ADDRANGE,
    TIP_SHOW};

static const int values[] = {
    SLA_LEFT, SLA_RIGHT, SLA_CENTER,
    GGC_SETBARCOLOR, GGC_SETBKCOLOR, GGC_SETRANGE, GGC_SETPOS, GGC_SETFLAGS, GGF_SHOWPERCENT,
    GGW_RANGE, GGW_POSITION, GGW_WIDTH, GGW_HEIGHT, GGW_BKCOLOR, GGW_BARCOLOR, GGW_FLAGS,
    HV_STATUS_TEXT_ID, HV_STATUS_COUNT_ID,
    HV_TIPPROP_PROCLOW, HV_TIPPROP_PROCHIGH, HV_TIPPROP_DELAY, HV_TIPPROP_WINDOW,
    HV_TIPPROP_TIMEDOUT, HVCTRL32_VERSION};

static const char versionText[] = HVCTRL32_VERSION_STRING;

static const COLORREF keyColour = HV_TRANSPARENT_KEY;

#define COUNT(table) (sizeof table / sizeof table[0])

/* The records, filled as a host fills them; the tables read at an index the caller picks. */
int HeaderUse(HWND calendar, HWND button, HINSTANCE module, unsigned pick)
{
    CalendarDate date;
    BitmapButtonImage image;
    GasGaugeExtra gauge;

    image.bbiModule = module;
    image.bbiBitmap = 1;
    SendMessageA(button, BBM_SETIMAGES, 0, (LPARAM)&image);
    SendMessageA(calendar, CLM_GETDATE, 0, (LPARAM)&date);
    gauge.ggRange = 100;
    gauge.ggPosition = (DWORD)date.cdDay;
    return (exportedFunctions[pick % COUNT(exportedFunctions)] != NULL) +
           (procedures[pick % COUNT(procedures)] != NULL) +
           classNames[pick % COUNT(classNames)][0] + versionText[pick % COUNT(versionText)] + (int)messages[pick % COUNT(messages)] +
           values[pick % COUNT(values)] + (int)gauge.ggPosition + (int)(keyColour & 1);
}
