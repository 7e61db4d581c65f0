// InitControls: registers every class of the library in its fixed order and names the first
// step that fails in a warning box.
#include <windows.h>

#include "hvctrl32.h"
#include "frame/frame.h"
#include "frame/registration.h"

namespace {

typedef UINT (*RegistrationStep)(HINSTANCE hInstance);

struct InitStep {
    RegistrationStep registration;
    LPCSTR failureMessage;  // shown as a format with no arguments: it holds no '%'
};

// The registration functions differ in convention and result type; the rows adapt them.
UINT StepDips(HINSTANCE hInstance)
{
    return InitDips(hInstance);
}
UINT StepBumps(HINSTANCE hInstance)
{
    return InitBumps(hInstance);
}
UINT StepBMPButtons(HINSTANCE hInstance)
{
    return InitBMPButtons(hInstance);
}
UINT StepGasGauge(HINSTANCE hInstance)
{
    return RegisterGasGauge(hInstance);
}
UINT StepHeader(HINSTANCE hInstance)
{
    return RegisterHeader(hInstance);
}
UINT StepStatus(HINSTANCE hInstance)
{
    return (UINT)statusInit(hInstance, 0);
}
UINT StepTips(HINSTANCE hInstance)
{
    return (UINT)InitializeTips(hInstance);
}
UINT StepTimeDisplay(HINSTANCE hInstance)
{
    return InitTimeDisplay(hInstance);
}
UINT StepCalendar(HINSTANCE hInstance)
{
    return InitCalendar(hInstance);
}

// A new control is one new row, in its place in the fixed order: the panels (sunken, then
// raised), the bitmap button, the gauge, the column slider, the status bar (statusInit with 0),
// the tips, the time display, the calendar. The result of the last row is InitControls'.
const InitStep g_InitSteps[] = {
    { StepDips, "InitDips Failure" },
    { StepBumps, "InitBumps Failure" },
    { StepBMPButtons, "InitBMPButtons Failure" },
    { StepGasGauge, "RegisterGasGauge Failure" },
    { StepHeader, "RegisterHeader Failure" },
    { StepStatus, "statusInit Failure" },
    { StepTips, "InitializeTips Failure" },
    { StepTimeDisplay, "InitTimeDisplay Failure" },
    { StepCalendar, "InitCalendar Failure" },
};

}  // namespace

// Classes registered by the steps before a failure stay registered: the library never
// unregisters anything.
extern "C" UINT WINAPI InitControls(HINSTANCE hInstance)
{
    UINT result = 0;
    for (UINT i = 0; i < sizeof g_InitSteps / sizeof g_InitSteps[0]; i++) {
        result = g_InitSteps[i].registration(hInstance);
        if (result == 0) {
            Comment(GetFocus(), "HVCtrls", g_InitSteps[i].failureMessage);
            return 0;
        }
    }
    return result;
}
