// What every control benchmark stands on: a fresh desktop with the library's classes, a host
// window to put the control in, and the measure that sets a step (a repaint, a drag step, a
// hover) beside a SRCCOPY BitBlt of the control's area in the same run.
#pragma once

#include <windows.h>
#include <benchmark/benchmark.h>

#include <functional>

namespace ctlbench {

// A desktop at the gallery's moment with every library class registered and one visible
// top-level host window; on destruction the host goes, and a benchmark whose desktop is not
// clean afterwards (leaks or misuse) is reported as an error.
class Desk {
 public:
  explicit Desk(benchmark::State& state);
  ~Desk();
  Desk(const Desk&) = delete;
  Desk& operator=(const Desk&) = delete;

  HWND host() const { return host_; }
  HINSTANCE library() const { return library_; }
  bool ready() const { return host_ != nullptr; }
  // A child of the host at (x, y) in its client area, of a library class.
  HWND Child(LPCSTR className, int x, int y, int width, int height, int id, DWORD style = 0);
  // A plain child of the host's own class, as a host's control stands.
  HWND Plain(int x, int y, int width, int height, int id);

 private:
  benchmark::State& state_;
  HINSTANCE library_ = nullptr;
  HWND host_ = nullptr;
};

// Times `step` against a SRCCOPY of the window's client area from a memory bitmap onto the
// window's own DC, alternately within each iteration so that both see the same load. The
// benchmark's time is the step's; counters give the copy's time, the step as a multiple of
// the copy (x_copy), the area, and the share of the area the last step painted over the
// copied colour (painted, 1 for a full repaint).
void MeasureAgainstCopy(benchmark::State& state, HWND window, const std::function<void()>& step);

// The same for a step that paints a window which is not there before it (a tip): the copy of
// width x height goes onto `copyTarget`'s client area, and no painted share is counted.
void MeasureAgainstCopyOnto(benchmark::State& state, HWND copyTarget, int width, int height,
                            const std::function<void()>& step);

// A full repaint of the window and its children, as a host forces one.
void Repaint(HWND window);

// Pumps the queue as a host's message loop would between two pieces of input.
void Pump();

}  // namespace ctlbench
