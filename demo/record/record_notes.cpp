/*
 * Collects, in one static block, the rectangles of text painted on screen and the places of
 * windows shot, then writes them out as plain text files. RecordStartNotes sets the folder and
 * opens the gate that RecordNoteText checks; RecordEnd closes it before writing. Shots don't look
 * at that gate, but they need the folder set first.
 */
#include "record_notes.h"

#include <stdio.h>

#include "record.h"

#define RECORD_MAX_TEXT  4096
#define RECORD_MAX_SHOTS 64

// One run per process, so one block of notes.
static struct {
    RECT text[RECORD_MAX_TEXT];
    int textCount;
    struct {
        char name[32];
        RECT screen;
        RECT client;
    } shots[RECORD_MAX_SHOTS];
    int shotCount;
    char folder[MAX_PATH];
    int written;  // pictures written
    BOOL noting;  // between RecordBegin and RecordEnd
} g_notes;

void RecordStartNotes(LPCSTR folder)
{
    lstrcpynA(g_notes.folder, folder, sizeof g_notes.folder);
    g_notes.noting = TRUE;
}

// Takes a rectangle in the DC's logical coordinates. Empty or reversed widths are dropped, and so
// is whatever comes after the table is full.
void RecordNoteText(HDC hdc, const RECT *cells)
{
    if (!g_notes.noting || g_notes.textCount >= RECORD_MAX_TEXT || cells->right <= cells->left)
        return;
    // A memory DC has no place on the screen, so its coordinates would mean nothing here.
    if (GetObjectType(hdc) == OBJ_MEMDC)
        return;
    POINT corners[2] = { { cells->left, cells->top }, { cells->right, cells->bottom } };
    // Device coordinates count from the DC's own origin, which is added below: with the origin at
    // 100,50, device corners 4,2 and 40,16 become 104,52 and 140,66.
    LPtoDP(hdc, corners, 2);
    POINT origin = { 0, 0 };
    GetDCOrgEx(hdc, &origin);
    RECT *r = &g_notes.text[g_notes.textCount++];
    SetRect(r, origin.x + corners[0].x, origin.y + corners[0].y, origin.x + corners[1].x,
            origin.y + corners[1].y);
}

static void RecordNoteShot(LPCSTR name, HWND hwnd)
{
    if (g_notes.shotCount >= RECORD_MAX_SHOTS)
        return;
    lstrcpynA(g_notes.shots[g_notes.shotCount].name, name, 32);
    GetWindowRect(hwnd, &g_notes.shots[g_notes.shotCount].screen);
    RECT *client = &g_notes.shots[g_notes.shotCount].client;
    GetClientRect(hwnd, client);
    // The client rectangle starts at 0,0; mapping its two corners to NULL, the desktop, gives
    // screen coordinates.
    MapWindowPoints(hwnd, NULL, (POINT *)client, 2);
    g_notes.shotCount++;
}

static BOOL RecordWriteNotes(LPCSTR folder, BOOL ok)
{
    char path[MAX_PATH];
    wsprintfA(path, "%s/shots.txt", folder);
    FILE *shots = fopen(path, "w");
    wsprintfA(path, "%s/text.txt", folder);
    FILE *text = fopen(path, "w");
    wsprintfA(path, "%s/status.txt", folder);
    FILE *status = fopen(path, "w");
    // Tells only whether all three files opened; one that failed doesn't keep the others from
    // being filled.
    BOOL written = shots != NULL && text != NULL && status != NULL;
    for (int i = 0; shots != NULL && i < g_notes.shotCount; i++) {
        const RECT *r = &g_notes.shots[i].screen, *c = &g_notes.shots[i].client;
        fprintf(shots, "%s %ld %ld %ld %ld %ld %ld %ld %ld\n", g_notes.shots[i].name,
                (long)r->left, (long)r->top, (long)r->right, (long)r->bottom, (long)c->left,
                (long)c->top, (long)c->right, (long)c->bottom);
    }
    for (int i = 0; text != NULL && i < g_notes.textCount; i++) {
        const RECT *r = &g_notes.text[i];
        fprintf(text, "%ld %ld %ld %ld\n", (long)r->left, (long)r->top, (long)r->right,
                (long)r->bottom);
    }
    if (status != NULL)
        fprintf(status, "%s\n", ok ? "ok" : "failed");
    if (shots != NULL)
        fclose(shots);
    if (text != NULL)
        fclose(text);
    if (status != NULL)
        fclose(status);
    return written;
}

BOOL RecordShot(LPCSTR name, HWND hwnd)
{
    RecordPump();
    // Noted before the picture is written, so a failed picture still has its line in shots.txt but
    // isn't counted in written.
    RecordNoteShot(name, hwnd);
    if (!RecordWritePicture(g_notes.folder, name, hwnd))
        return FALSE;
    g_notes.written++;
    return TRUE;
}

int RecordShotCount(void)
{
    return g_notes.written;
}

BOOL RecordEnd(BOOL ok)
{
    g_notes.noting = FALSE;
    return RecordWriteNotes(g_notes.folder, ok);
}
