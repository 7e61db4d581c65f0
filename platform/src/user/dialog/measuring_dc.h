// A DC for measuring fonts as the screen shows them, held for one measurement. The dialog
// manager's layout must not hang on the screen DC a host may be refused: a memory DC measures
// the same, and only when neither can be had is there none.
#pragma once

#include <windows.h>

namespace standin::user::dialog {

class MeasuringDc {
 public:
  MeasuringDc() {
    dc_ = GetDC(nullptr);
    if (!dc_) {
      dc_ = CreateCompatibleDC(nullptr);
      memory_ = dc_ != nullptr;
    }
  }
  ~MeasuringDc() {
    if (!dc_) return;
    if (memory_)
      DeleteDC(dc_);
    else
      ReleaseDC(nullptr, dc_);
  }
  MeasuringDc(const MeasuringDc&) = delete;
  MeasuringDc& operator=(const MeasuringDc&) = delete;

  HDC get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HDC dc_ = nullptr;
  bool memory_ = false;
};

}  // namespace standin::user::dialog
