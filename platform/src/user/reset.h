// What each part of the window manager does on StandinReset, called in a fixed order by
// reset.cpp (static initialisers of different files run in no defined order).
#pragma once

namespace standin::user {

void ResetClasses();
void ResetGlobalAtoms();
void ResetQueue();
void ResetTimers();
void ResetInput();
void ResetFocus();
void ResetCursors();
void ResetIcons();
void ResetSystem();
void ResetMessageBox();
void ResetNcTrack();

}  // namespace standin::user
