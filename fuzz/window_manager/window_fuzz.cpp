// Drives the window manager with random sequences of the calls a host and the library make:
// creating, showing, moving, sizing, restacking, reparenting, restyling, invalidating and
// painting windows, capture, focus, enabling, timers, destroying (from outside and from inside
// window procedures), injected mouse and keyboard input, and injected faults, with coordinates that reach both ends of the
// 32-bit range. After every step the stand-in's own invariants must hold; at the end of each
// sequence, with every window destroyed, nothing may be left alive and nothing misused.
//
// Each seed is one sequence, so a failure is replayed by running its seed alone:
//   window_fuzz --seeds 17-17 --steps 400 --trace
#include <windows.h>
#include <standin.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace {

std::mt19937 rng;

// Gives 0 to n - 1. n must be above zero, since it is the divisor; Any tests for an empty list
// before it asks.
int Below(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
bool OneIn(int n) { return Below(n) == 0; }

// Mostly on and around the screen, sometimes at or near either end of the range.
int Coordinate() {
  switch (Below(12)) {
    case 0: return INT_MAX - Below(4);
    case 1: return INT_MIN + 1 + Below(4);  // INT_MIN itself is CW_USEDEFAULT
    // A power of two from 1 << 20 to 1 << 30, of either sign; a shift of 31 would no longer fit an
    // int.
    case 2: return (OneIn(2) ? 1 : -1) * (1 << (20 + Below(11)));
    default: return Below(1200) - 100;
  }
}
int Size() {
  // One in ten is huge, one in ten is 0 down to -49, and the rest are 0 to 399, so empty and
  // negative sizes turn up regularly.
  switch (Below(10)) {
    case 0: return INT_MAX - Below(4);
    case 1: return -Below(50);
    default: return Below(400);
  }
}

struct Sequence {
  // Handles only. A window may die inside a procedure or along with its parent, so an entry can be
  // stale until Prune has run.
  std::vector<HWND> windows;
  std::deque<std::string> recent;  // the last steps, shown when a check fails
  bool trace = false;

  // The attribute counts the hidden this as argument 1, which makes the format 2. Step notes a
  // call before making it, so with trace on, a crash leaves the guilty call as the last line
  // printed.
  void Note(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    char line[200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (trace) std::fprintf(stderr, "  %s\n", line);
    recent.emplace_back(line);
    if (recent.size() > 24) recent.pop_front();
  }

  // Returns null for an empty list and otherwise about once in 16 calls, so callers must cope with
  // it; most of them pass it on, which tries the calls with a null handle too.
  HWND Any() {
    Prune();
    if (windows.empty() || OneIn(16)) return nullptr;
    return windows[static_cast<size_t>(Below(static_cast<int>(windows.size())))];
  }
  void Prune() {
    std::erase_if(windows, [](HWND h) { return !IsWindow(h); });
  }
};

// Lets FuzzProc, which gets no Sequence, pick another window. Run clears it before the final
// teardown, so focus changes during that no longer pick new targets.
Sequence* current = nullptr;

// Paints properly; sometimes does something rude from inside a message.
LRESULT CALLBACK FuzzProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // Each use tests rude before it draws, so polite windows take no random number for these
  // choices.
  const bool rude = GetClassLongA(hwnd, GCL_STYLE) & CS_DBLCLKS;
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (dc) {
        PatBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
               ps.rcPaint.bottom - ps.rcPaint.top, OneIn(2) ? WHITENESS : PATCOPY);
        EndPaint(hwnd, &ps);
      }
      // Comes after EndPaint, so the window's DC has been given back before the window goes.
      if (rude && OneIn(8)) DestroyWindow(hwnd);
      return 0;
    }
    case WM_LBUTTONDOWN:
      // A rude window destroys itself in 1 of 3 presses and takes the capture in 2 of 9 (2/3 *
      // 1/3); otherwise it does nothing.
      if (rude && OneIn(3))
        DestroyWindow(hwnd);
      else if (rude && OneIn(3))
        SetCapture(hwnd);
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case WM_KEYDOWN:
      // Destroying the parent takes this window with it while its own message is still being
      // handled.
      if (rude && OneIn(4)) DestroyWindow(GetParent(hwnd) ? GetParent(hwnd) : hwnd);
      return 0;
    case WM_SETFOCUS:
      // Moves the focus on from within a focus change. The next window may be rude as well and do
      // the same, so these calls can nest.
      if (rude && OneIn(6) && current) {
        if (HWND other = current->Any()) SetFocus(other);
      }
      return 0;
    case WM_WINDOWPOSCHANGING:
      // Changes the width and the x position behind the caller's back, so the window may end up
      // somewhere other than the noted call says.
      if (rude && OneIn(6)) {
        auto* pos = reinterpret_cast<WINDOWPOS*>(lp);
        pos->cx = Size();
        pos->x = Coordinate();
      }
      return 0;
    default: return DefWindowProcA(hwnd, msg, wp, lp);
  }
}

// One structure is reused for the three classes, so whatever is not set again carries over from
// the class before.
void RegisterClasses() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = FuzzProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "FuzzPolite";
  RegisterClassA(&wc);
  wc.style = CS_DBLCLKS | CS_HREDRAW;  // the class style marks the rude ones
  wc.hbrBackground = nullptr;
  wc.lpszClassName = "FuzzRude";
  RegisterClassA(&wc);
  // Clears the rude mark; this class goes straight to DefWindowProcA and covers the default
  // handling of every message.
  wc.style = 0;
  wc.lpfnWndProc = DefWindowProcA;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = "FuzzPlain";
  RegisterClassA(&wc);
}

void Create(Sequence& s) {
  static const char* const classes[] = {"FuzzPolite", "FuzzRude", "FuzzPlain"};
  static const DWORD styles[] = {WS_POPUP,
                                 WS_POPUP | WS_BORDER,
                                 WS_OVERLAPPEDWINDOW,
                                 WS_CHILD,
                                 WS_CHILD | WS_CLIPSIBLINGS,
                                 WS_CHILD | WS_BORDER,
                                 WS_POPUP | WS_CLIPCHILDREN};
  DWORD style = styles[Below(7)] | (OneIn(4) ? 0 : WS_VISIBLE);
  HWND parent = s.Any();
  // A child window cannot be created without a parent, so the step makes a popup instead of being
  // wasted.
  if ((style & WS_CHILD) && !parent) style = (style & ~WS_CHILD) | WS_POPUP;
  const DWORD exStyle = OneIn(8) ? WS_EX_TOPMOST : 0;
  const char* cls = classes[Below(3)];
  const int x = Coordinate(), y = Coordinate(), cx = Size(), cy = Size();
  s.Note("CreateWindowExA(%s, %08lx, %d, %d, %d, %d, parent %p)", cls, style, x, y, cx, cy,
         static_cast<void*>(parent));
  HWND w = CreateWindowExA(exStyle, cls, "fuzz", style, x, y, cx, cy, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
  // Null is an accepted result, since an injected fault may make the creation fail.
  if (w) s.windows.push_back(w);
}

void Step(Sequence& s) {
  // Picked once for the whole step and possibly null. The call under test may destroy it, so no
  // case relies on it afterwards.
  HWND w = s.Any();
  switch (Below(22)) {
    case 0:
    case 1:
      // Any has just pruned the list, so the limit of 48 counts living windows. At the limit the
      // step does nothing.
      if (s.windows.size() < 48) Create(s);
      break;
    case 2: {
      static const int commands[] = {SW_HIDE,     SW_SHOW,          SW_SHOWNA,  SW_SHOWNOACTIVATE,
                                     SW_MINIMIZE, SW_SHOWMAXIMIZED, SW_RESTORE, SW_SHOWNORMAL};
      const int cmd = commands[Below(8)];
      s.Note("ShowWindow(%p, %d)", static_cast<void*>(w), cmd);
      ShowWindow(w, cmd);
      break;
    }
    case 3: {
      const int x = Coordinate(), y = Coordinate(), cx = Size(), cy = Size();
      s.Note("MoveWindow(%p, %d, %d, %d, %d)", static_cast<void*>(w), x, y, cx, cy);
      MoveWindow(w, x, y, cx, cy, !OneIn(4));
      break;
    }
    case 4: {
      static const HWND anchors[] = {HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST};
      // A null from Any equals HWND_TOP, so it is a valid anchor here; the anchor may also be w
      // itself.
      HWND after = OneIn(2) ? anchors[Below(4)] : s.Any();
      // Each flag is on half the time, independently, so contradictory pairs such as
      // SWP_SHOWWINDOW with SWP_HIDEWINDOW occur.
      const UINT flags = static_cast<UINT>(rng()) &
                         (SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE |
                          SWP_FRAMECHANGED | SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_DEFERERASE);
      const int x = Coordinate(), y = Coordinate(), cx = Size(), cy = Size();
      s.Note("SetWindowPos(%p, %p, %d, %d, %d, %d, %04x)", static_cast<void*>(w),
             static_cast<void*>(after), x, y, cx, cy, flags);
      SetWindowPos(w, after, x, y, cx, cy, flags);
      break;
    }
    case 5: {
      // The edges are drawn independently, so the rectangle may be inverted or empty.
      RECT r{Coordinate(), Coordinate(), Coordinate(), Coordinate()};
      const bool whole = OneIn(3);
      s.Note("InvalidateRect(%p, %s)", static_cast<void*>(w), whole ? "all" : "part");
      InvalidateRect(w, whole ? nullptr : &r, OneIn(2));
      break;
    }
    case 6: {
      RECT r{Below(50), Below(50), Below(200), Below(200)};
      s.Note("ValidateRect(%p)", static_cast<void*>(w));
      ValidateRect(w, OneIn(2) ? nullptr : &r);
      break;
    }
    case 7:
      s.Note("UpdateWindow(%p)", static_cast<void*>(w));
      UpdateWindow(w);
      break;
    case 8:
    case 9:
      s.Note("StandinPump()");
      StandinPump();
      break;
    case 10:
      s.Note("SetCapture(%p) / ReleaseCapture", static_cast<void*>(w));
      if (w && OneIn(2))
        SetCapture(w);
      else
        ReleaseCapture();
      break;
    case 11:
      s.Note("SetFocus(%p)", static_cast<void*>(w));
      SetFocus(w);
      break;
    case 12:
      s.Note("EnableWindow(%p)", static_cast<void*>(w));
      EnableWindow(w, OneIn(3) ? FALSE : TRUE);
      break;
    case 13:
      s.Note("DestroyWindow(%p)", static_cast<void*>(w));
      DestroyWindow(w);
      break;
    case 14: {
      // Five in six values lie within 1024 by 768, where windows are likely to be hit; the others
      // can fall far outside.
      const int x = OneIn(6) ? Coordinate() : Below(1024), y = OneIn(6) ? Coordinate() : Below(768);
      static const DWORD buttons[] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP,
                                      MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_MOVE};
      const DWORD button = buttons[Below(5)];
      s.Note("SetCursorPos(%d, %d), mouse_event(%04lx)", x, y, button);
      SetCursorPos(x, y);
      mouse_event(button, 0, 0, 0, 0);
      // Without the pump, input may still be waiting when later steps move or destroy its target.
      // Presses and releases are drawn separately, so they need not pair up.
      if (OneIn(2)) StandinPump();
      break;
    }
    case 15: {
      static const BYTE keys[] = {VK_RETURN, VK_SPACE, VK_TAB, VK_ESCAPE, 'A', VK_SHIFT, VK_LEFT};
      const BYTE vk = keys[Below(7)];
      const bool up = OneIn(2);
      s.Note("keybd_event(%02x, %s)", vk, up ? "up" : "down");
      keybd_event(vk, 0, up ? KEYEVENTF_KEYUP : 0, 0);
      if (OneIn(2)) StandinPump();
      break;
    }
    case 16: {
      // The queries: their answers are checked by the invariants, not here.
      RECT r;
      POINT pt{Coordinate(), Coordinate()};
      s.Note("queries on %p at (%ld, %ld)", static_cast<void*>(w), pt.x, pt.y);
      GetUpdateRect(w, &r, OneIn(4));
      WindowFromPoint(pt);
      ClientToScreen(w, &pt);
      ScreenToClient(w, &pt);
      ChildWindowFromPoint(w, pt);
      GetWindowRect(w, &r);
      break;
    }
    case 18: {
      HWND parent = s.Any();
      // The new parent may be null, w itself or one of its own descendants.
      s.Note("SetParent(%p, %p)", static_cast<void*>(w), static_cast<void*>(parent));
      SetParent(w, parent);
      break;
    }
    case 19: {
      static const DWORD bits[] = {WS_VISIBLE, WS_DISABLED, WS_CLIPCHILDREN, WS_CLIPSIBLINGS,
                                   WS_BORDER};
      const DWORD bit = bits[Below(5)];
      const LONG style = GetWindowLongA(w, GWL_STYLE);
      s.Note("SetWindowLongA(%p, GWL_STYLE, ^%08lx)", static_cast<void*>(w), bit);
      // Flips a single bit directly, so a window can become visible or disabled without ShowWindow
      // or EnableWindow.
      SetWindowLongA(w, GWL_STYLE, style ^ static_cast<LONG>(bit));
      break;
    }
    case 20: {
      const UINT flags = static_cast<UINT>(rng()) & 0x7FF;  // every RDW_ flag
      RECT r{Coordinate(), Coordinate(), Coordinate(), Coordinate()};
      s.Note("RedrawWindow(%p, %04x)", static_cast<void*>(w), flags);
      RedrawWindow(w, OneIn(2) ? nullptr : &r, nullptr, flags);
      break;
    }
    case 21: {
      // Only three ids, so that setting a running timer again and killing a live one both happen
      // often.
      const UINT_PTR id = static_cast<UINT_PTR>(1 + Below(3));
      if (w && OneIn(2)) {
        s.Note("SetTimer(%p, %u)", static_cast<void*>(w), static_cast<unsigned>(id));
        SetTimer(w, id, static_cast<UINT>(1 + Below(200)), nullptr);
      } else {
        s.Note("KillTimer(%p, %u)", static_cast<void*>(w), static_cast<unsigned>(id));
        KillTimer(w, id);
      }
      // Moves the clock by 0 to 299 ms against periods of 1 to 200 ms, so timers can fall due,
      // some more than once.
      StandinAdvanceTime(static_cast<DWORD>(Below(300)));
      break;
    }
    case 17: {
      static const UINT kinds[] = {STANDIN_FAULT_GETDC, STANDIN_FAULT_CREATEWINDOW,
                                   STANDIN_FAULT_GDIOBJECT, STANDIN_FAULT_CREATEDC};
      const UINT kind = kinds[Below(4)];
      const int skip = Below(4);
      s.Note("StandinFailNext(%u, %d)", kind, skip);
      // Nothing in this step uses up the fault; it is left for a later call, perhaps one made
      // inside a window procedure.
      StandinFailNext(kind, skip);
      break;
    }
  }
}

// Returns false so that Run can return the call itself. The detail is printed as it is and has to
// bring its own line end.
bool Fail(const Sequence& s, unsigned seed, int step, const char* what, const char* detail) {
  std::fprintf(stderr, "window_fuzz: seed %u, step %d: %s\n%s", seed, step, what, detail);
  std::fprintf(stderr, "the last steps:\n");
  for (const std::string& line : s.recent) std::fprintf(stderr, "  %s\n", line.c_str());
  return false;
}

bool Run(unsigned seed, int steps, bool trace) {
  StandinReset();
  // The third field is the day of the week, the fourth the day of the month. A fixed start keeps
  // time the same in each replay.
  SYSTEMTIME start = {2000, 1, 6, 15, 9, 30, 0, 0};
  StandinUseVirtualTime(&start);
  rng.seed(seed);
  RegisterClasses();
  Sequence s;
  s.trace = trace;
  current = &s;
  char report[2048];
  for (int step = 0; step < steps; ++step) {
    Step(s);
    if (StandinCheckWindows(report, sizeof report) != 0)
      return Fail(s, seed, step, "a broken invariant", report);
  }
  // Whatever is left goes, top-level windows first in z-order; their children go with them.
  current = nullptr;
  // The top window is asked for again each round, because a destroy can take owned windows along
  // and a remembered next handle might be dead.
  for (HWND top = GetTopWindow(nullptr); top; top = GetTopWindow(nullptr)) DestroyWindow(top);
  StandinPump();
  if (StandinCheckWindows(report, sizeof report) != 0)
    return Fail(s, seed, steps, "a broken invariant at the end", report);
  StandinCounts counts;
  StandinGetCounts(&counts);
  if (counts.windows || counts.dcs || counts.gdiObjects) {
    std::snprintf(report, sizeof report, "%ld windows, %ld DCs and %ld objects are left\n",
                  counts.windows, counts.dcs, counts.gdiObjects);
    return Fail(s, seed, steps, "something is left alive", report);
  }
  StandinUseVirtualTime(nullptr);
  std::string misuse;
  // Read last, so that misuse during the teardown counts too.
  for (int i = 0; i < StandinMisuseCount(); ++i) misuse += std::string(StandinMisuse(i)) + "\n";
  if (!misuse.empty()) return Fail(s, seed, steps, "misuse was reported", misuse.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned first = 1, last = 20;
  int steps = 300;
  bool trace = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--seeds") && i + 1 < argc) {
      // "17" converts one number and runs seed 17 alone; "17-20" converts two and runs four seeds.
      if (std::sscanf(argv[++i], "%u-%u", &first, &last) == 1) last = first;
    } else if (!std::strcmp(argv[i], "--steps") && i + 1 < argc) {
      steps = std::atoi(argv[++i]);
    } else if (!std::strcmp(argv[i], "--trace")) {
      trace = true;
    } else {
      // An option lacking its value also ends up here. Exit code 2 means bad usage, 1 a failed
      // seed.
      std::fprintf(stderr, "usage: %s [--seeds FIRST-LAST] [--steps N] [--trace]\n", argv[0]);
      return 2;
    }
  }
  for (unsigned seed = first; seed <= last; ++seed)
    if (!Run(seed, steps, trace)) return 1;
  std::printf("window_fuzz: seeds %u-%u, %d steps each: every invariant held\n", first, last,
              steps);
  return 0;
}
