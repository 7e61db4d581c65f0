/* The sample's program: its window and an ordinary message loop, until the window is closed. */
#include <windows.h>

#include "sample.h"

static int SampleRun(HINSTANCE hInstance)
{
    MSG msg;
    if (SampleCreate(hInstance) == NULL)
        return 1;
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return (int)msg.wParam;
}

#ifdef _WIN32
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR cmdLine, int show)
{
    (void)hPrevInstance;
    (void)cmdLine;
    (void)show;
    return SampleRun(hInstance);
}
#else
/* Over the stand-in a host is an ordinary program. */
int main(void)
{
    return SampleRun(GetModuleHandleA(NULL));
}
#endif
