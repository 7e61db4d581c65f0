#include "text/text_hook.h"

#include <standin.h>

#include "core/diagnostics.h"

namespace standin::text {
namespace {

StandinTextHook& Hook() {
  static StandinTextHook hook = nullptr;
  return hook;
}

const Registration resetting([] { OnReset(ResetPhase::Text, [] { Hook() = nullptr; }); });

}  // namespace

void NotifyTextRun(HDC hdc, const RECT& cells) {
  // The hook may draw or measure text itself; it is not told of that.
  StandinTextHook hook = Hook();
  if (!hook) return;
  Hook() = nullptr;
  hook(hdc, &cells);
  if (!Hook()) Hook() = hook;
}

}  // namespace standin::text

extern "C" void StandinSetTextHook(StandinTextHook hook) { standin::text::Hook() = hook; }
