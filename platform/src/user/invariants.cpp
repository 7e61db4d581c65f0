// StandinCheckWindows: the window manager's invariants, checked from the desktop down, for
// tests and the fuzz harness that drive it through long sequences of calls.
#include "user/input_state.h"
#include "user/window.h"

#include <standin.h>

#include <cstdarg>
#include <cstdio>
#include <set>
#include <string>

namespace standin::user {
namespace {

class Checker {
 public:
  int broken = 0;
  std::string report;

  void Fail(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    ++broken;
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    report += line;
    report += '\n';
  }

  void Walk(const Window* w) {
    if (w->grid) CheckGrid(w);
    for (const Window* child : w->children) {
      if (!seen_.insert(child).second) {
        Fail("%p appears twice in the tree", static_cast<void*>(child->hwnd));
        continue;
      }
      if (child->dead || Lookup(child->hwnd) != child)
        Fail("%p is in the tree after its release", static_cast<void*>(child->hwnd));
      if (child->parent != w)
        Fail("%p is listed under a window that is not its parent", static_cast<void*>(child->hwnd));
      CheckWindow(child);
      Walk(child);
    }
  }

  size_t Seen() const { return seen_.size(); }

 private:
  void CheckWindow(const Window* w) {
    const void* h = w->hwnd;
    if (w->rect.right < w->rect.left || w->rect.bottom < w->rect.top)
      Fail("%p has its window edges the wrong way round", h);
    if (w->client.right < w->client.left || w->client.bottom < w->client.top)
      Fail("%p has its client edges the wrong way round", h);
    if (!w->update.empty()) {
      const RECT box = w->update.box();
      const RECT client = ClientRectLocal(w);
      if (box.left < client.left || box.top < client.top || box.right > client.right ||
          box.bottom > client.bottom)
        Fail("%p has an update region (%ld,%ld)-(%ld,%ld) outside its client area %ldx%ld", h,
             box.left, box.top, box.right, box.bottom, client.right, client.bottom);
    }
    if (w->owner && Lookup(w->owner->hwnd) != w->owner) Fail("%p is owned by a released window", h);
    if (w->parent && w->parent->grid && !EqualRect(&w->gridRect, &w->rect))
      Fail("%p moved without its parent's grid being told", h);
  }

  // Every child is filed where its rectangle lies, and the grid counts as many as there are.
  void CheckGrid(const Window* parent) {
    if (parent->grid->Members() != parent->children.size())
      Fail("%p's grid holds %u children of %u", static_cast<void*>(parent->hwnd),
           static_cast<unsigned>(parent->grid->Members()),
           static_cast<unsigned>(parent->children.size()));
    for (const Window* child : parent->children)
      if (!parent->grid->Holds(child))
        Fail("%p is not where its parent's grid filed it", static_cast<void*>(child->hwnd));
  }

  std::set<const Window*> seen_;
};

}  // namespace
}  // namespace standin::user

using namespace standin;
using namespace standin::user;

extern "C" int StandinCheckWindows(LPSTR report, int size) {
  Checker check;
  check.Walk(Desktop());
  const int live = LiveWindowCount();
  if (static_cast<size_t>(live) != check.Seen())
    check.Fail("%d live windows, %u of them in the tree", live,
               static_cast<unsigned>(check.Seen()));
  const struct {
    const char* what;
    HWND hwnd;
  } named[] = {{"the focus", GetFocus()},
               {"the active window", GetActiveWindow()},
               {"the capture", GetCapture()}};
  for (const auto& n : named)
    if (n.hwnd && !IsWindow(n.hwnd))
      check.Fail("%s is %p, which is no window", n.what, static_cast<void*>(n.hwnd));
  if (report && size > 0)
    std::snprintf(report, static_cast<size_t>(size), "%s", check.report.c_str());
  return check.broken;
}
