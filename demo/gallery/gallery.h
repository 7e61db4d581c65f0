// The gallery: a host application that shows every control of the library in one window.
// Each control family is a scene (scene_<name>.cpp) and one line in the table of scenes.cpp.
#ifndef HVGALLERY_GALLERY_H
#define HVGALLERY_GALLERY_H

#include <windows.h>

// A scene: its controls, created as children of the main window inside an area of its own.
struct GalleryScene {
    LPCSTR name;   // short name, also of its pictures: panels -> panels.png
    LPCSTR title;  // drawn above its area
    int width;     // the area it needs, in client pixels
    int height;
    // Creates the scene's windows inside `area` (client coordinates of `parent`) and names
    // the ones worth a picture of their own with GalleryAddShot. FALSE if something failed.
    BOOL (*create)(HWND parent, HINSTANCE hLibrary, const RECT *area);
    // The scripted part of a headless run: input and messages as a user would give them.
    // Null for a scene with nothing to do. FALSE if something did not react as it should.
    BOOL (*script)(HWND parent, const RECT *area);
};

extern const GalleryScene *const g_GalleryScenes[];
extern const int g_GallerySceneCount;

// A window that gets a picture of its own, written as <name>.png.
struct GalleryShot {
    char name[32];
    HWND hwnd;
};

#define GALLERY_MAX_SHOTS 32
void GalleryAddShot(LPCSTR name, HWND hwnd);
int GalleryShotCount(void);
const GalleryShot *GalleryShotAt(int index);

// Loads the library, registers its classes and creates the captioned main window with every
// scene; null (after saying why on standard error) when any of it fails.
HWND GalleryCreate(HINSTANCE hInstance);
// TRUE when the whole main window, frame included, fits the screen; otherwise says so on
// standard error. A scripted run fails when it does not.
BOOL GalleryFitsScreen(HWND hwndMain);
// Runs the scripts of all scenes, in table order, then what they asked to run at the end;
// FALSE if any failed.
BOOL GalleryRunScripts(HWND hwndMain);
// Asks for `finish` to run once every script has run, before the pictures are taken: for the
// looks only the latest input shows (a hover, the focus), which later scripts would move on.
// FALSE from it fails the run.
#define GALLERY_MAX_FINISHERS 8
void GalleryAtEnd(BOOL (*finish)(HWND hwndMain));
// Logs a line in the main window's command strip, as the host's reaction to a notification.
void GalleryLog(HWND hwndMain, LPCSTR text);
// The main window's last logged line.
LPCSTR GalleryLastLog(HWND hwndMain);

// Writes a picture of `hwnd` as it is now, as <name>.png, for a look that later input would
// change (demo/record); the interactive run writes no pictures.
BOOL GallerySaveShot(LPCSTR name, HWND hwnd);

// Modeless dialogs of the scenes: their keys go to the dialog manager first in the
// interactive run's message loop. GalleryDialogMessage is TRUE when a dialog took the message.
#define GALLERY_MAX_DIALOGS 4
void GalleryAddDialog(HWND hwndDialog);
BOOL GalleryDialogMessage(MSG *msg);

// Delivers whatever is pending, paint included.
void GalleryPump(void);

// Clicks the left mouse button at a point in the client area of `hwnd`, through the system's
// input injection, and lets the messages run.
void GalleryClick(HWND hwnd, int x, int y);
// Mouse input at a screen point: one absolute mouse_event that moves there and gives
// `buttons` (0 for a move alone, MOUSEEVENTF_LEFTDOWN, ...), so that each event carries its
// position. Scripts move the mouse with it rather than with SetCursorPos, whose new position
// a display server may report back later, out of order with the input that followed.
void GalleryMouseAt(int x, int y, DWORD buttons);

#endif
