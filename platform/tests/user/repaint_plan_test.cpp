// What a placing repaints, decided from the window's state before and after: which pixels keep
// (and how far they move on the screen), what is invalidated, whether its old place is exposed
// to what lies beneath, and what is erased at once.
#include "user/repaint_plan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using standin::user::Invalidation;
using standin::user::KeptPixels;
using standin::user::PlacedState;
using standin::user::PlanRepaint;
using standin::user::RepaintInput;
using standin::user::RepaintPlan;

// A child of a parent whose client starts at the screen's (0, 0), with a `ring`-pixel frame.
PlacedState Child(int x, int y, int cx, int cy, int ring = 0, bool visible = true) {
  PlacedState s;
  s.screen = RECT{x, y, x + cx, y + cy};
  s.client = RECT{x + ring, y + ring, x + cx - ring, y + cy - ring};
  s.clientOrigin = POINT{x + ring, y + ring};
  s.visible = visible;
  return s;
}
// The same window with its client `by` pixels further right and down, at the same size.
PlacedState Shifted(PlacedState s, int by) {
  s.client = RECT{s.client.left + by, s.client.top + by, s.client.right + by, s.client.bottom + by};
  s.clientOrigin.x += by;
  s.clientOrigin.y += by;
  return s;
}
PlacedState Hidden(int x, int y, int cx, int cy) { return Child(x, y, cx, cy, 0, false); }

// One line a failing case prints in full: "keep client +0+0, invalidate all-but-kept, expose,
// erase exposed".
std::string Describe(const RepaintPlan& plan) {
  std::string out;
  auto add = [&out](const std::string& part) { out += (out.empty() ? "" : ", ") + part; };
  if (plan.keep != KeptPixels::None)
    add(std::string("keep ") + (plan.keep == KeptPixels::Window ? "window " : "client ") +
        (plan.dx < 0 ? "" : "+") + std::to_string(plan.dx) + (plan.dy < 0 ? "" : "+") +
        std::to_string(plan.dy));
  switch (plan.invalidate) {
    case Invalidation::None: break;
    case Invalidation::AllButKept: add("invalidate all-but-kept"); break;
    case Invalidation::Frame: add("invalidate frame"); break;
    case Invalidation::Everything: add("invalidate everything"); break;
    case Invalidation::FrameAndNewClient: add("invalidate frame+new-client"); break;
  }
  if (plan.exposeOld) add("expose");
  if (plan.eraseSelf) add("erase self");
  if (plan.eraseExposed) add("erase exposed");
  if (plan.bitsStale) add("stale");
  return out.empty() ? "nothing" : out;
}

constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;

struct Case {
  const char* name;
  PlacedState before, after;
  UINT flags;
  UINT classStyle;
  bool restacked, topLevel, bitsStale, parentHidden;
  const char* plan;
};

TEST(RepaintPlan, decides_what_keeps_and_what_repaints) {
  const Case cases[] = {
      {"moved_keeps_its_pixels", Child(10, 10, 50, 40), Child(15, 8, 50, 40),
       SWP_NOSIZE | SWP_NOZORDER, 0, false, false, false, false,
       "keep window +5-2, invalidate all-but-kept, expose"},
      {"moved_top_level_erases_itself", Child(10, 10, 50, 40), Child(15, 8, 50, 40),
       SWP_NOSIZE | SWP_NOZORDER, 0, false, true, false, false,
       "keep window +5-2, invalidate all-but-kept, expose, erase self"},
      {"moved_without_copying", Child(10, 10, 50, 40), Child(15, 8, 50, 40),
       SWP_NOSIZE | SWP_NOZORDER | SWP_NOCOPYBITS, 0, false, false, false, false,
       "invalidate everything, expose"},
      {"moved_one_short_of_far", Child(10, 10, 50, 40), Child(10 + (1 << 20) - 1, 10, 50, 40),
       SWP_NOSIZE | SWP_NOZORDER, 0, false, false, false, false,
       "keep window +1048575+0, invalidate all-but-kept, expose"},
      {"moved_far_keeps_nothing", Child(10, 10, 50, 40), Child(10 + (1 << 20), 10, 50, 40),
       SWP_NOSIZE | SWP_NOZORDER, 0, false, false, false, false,
       "invalidate everything, expose"},
      {"moved_far_up_keeps_nothing", Child(10, 10, 50, 40), Child(10, 10 - (1 << 20), 50, 40),
       SWP_NOSIZE | SWP_NOZORDER, 0, false, false, false, false,
       "invalidate everything, expose"},
      {"moved_far_left_keeps_nothing", Child(10, 10, 50, 40), Child(10 - (1 << 20), 10, 50, 40),
       SWP_NOSIZE | SWP_NOZORDER, 0, false, false, false, false,
       "invalidate everything, expose"},
      {"moved_far_down_keeps_nothing", Child(10, 10, 50, 40), Child(10, 10 + (1 << 20), 50, 40),
       SWP_NOSIZE | SWP_NOZORDER, 0, false, false, false, false,
       "invalidate everything, expose"},
      {"moved_with_stale_bits_repaints_and_is_fresh", Child(10, 10, 50, 40),
       Child(15, 10, 50, 40), SWP_NOSIZE | SWP_NOZORDER, 0, false, false, true, false,
       "invalidate everything, expose"},
      {"restacked_in_place_keeps_its_pixels", Child(10, 10, 50, 40), Child(10, 10, 50, 40),
       SWP_NOMOVE | SWP_NOSIZE, 0, true, false, false, false,
       "keep window +0+0, invalidate all-but-kept"},
      {"sized_keeps_its_client", Child(10, 10, 50, 40), Child(10, 10, 60, 30),
       SWP_NOMOVE | SWP_NOZORDER, 0, false, false, false, false,
       "keep client +0+0, invalidate all-but-kept, expose, erase exposed"},
      {"sized_wider_with_hredraw_repaints", Child(10, 10, 50, 40), Child(10, 10, 60, 40),
       SWP_NOMOVE | SWP_NOZORDER, CS_HREDRAW, false, false, false, false,
       "invalidate everything, expose, erase exposed"},
      {"sized_taller_with_hredraw_keeps_its_client", Child(10, 10, 50, 40),
       Child(10, 10, 50, 50), SWP_NOMOVE | SWP_NOZORDER, CS_HREDRAW, false, false, false,
       false, "keep client +0+0, invalidate all-but-kept, expose, erase exposed"},
      {"sized_taller_with_vredraw_repaints", Child(10, 10, 50, 40), Child(10, 10, 50, 50),
       SWP_NOMOVE | SWP_NOZORDER, CS_VREDRAW, false, false, false, false,
       "invalidate everything, expose, erase exposed"},
      {"sized_without_copying_repaints_what_is_new", Child(10, 10, 50, 40),
       Child(10, 10, 60, 50), SWP_NOMOVE | SWP_NOZORDER | SWP_NOCOPYBITS, 0, false, false,
       false, false, "invalidate frame+new-client, expose, erase exposed"},
      {"sized_with_stale_bits_repaints_what_is_new_and_is_fresh", Child(10, 10, 50, 40),
       Child(10, 10, 60, 50), SWP_NOMOVE | SWP_NOZORDER, 0, false, false, true, false,
       "invalidate frame+new-client, expose, erase exposed"},
      {"sized_with_its_client_sent_far_keeps_nothing", Child(10, 10, 50, 40),
       Shifted(Child(10, 10, 60, 50), 1 << 20), SWP_NOMOVE | SWP_NOZORDER, 0, false, false,
       false, false, "invalidate everything, expose, erase exposed"},
      {"moved_and_sized_keeps_its_client", Child(10, 10, 50, 40, 2), Child(20, 30, 60, 50, 2),
       SWP_NOZORDER, 0, false, false, false, false,
       "keep client +10+20, invalidate all-but-kept, expose, erase exposed"},
      {"moved_far_and_sized_keeps_nothing", Child(10, 10, 50, 40), Child(10 + (1 << 20), 10, 60, 40),
       SWP_NOZORDER, 0, false, false, false, false,
       "invalidate everything, expose, erase exposed"},
      {"new_frame_around_the_same_client", Child(10, 10, 50, 40, 2), Child(10, 10, 50, 40, 2),
       kKeepPlace | SWP_FRAMECHANGED, 0, false, false, false, false, "invalidate frame"},
      {"new_frame_that_sizes_the_client", Child(10, 10, 50, 40, 2), Child(10, 10, 50, 40, 3),
       kKeepPlace | SWP_FRAMECHANGED, 0, false, false, false, false,
       "keep client +1+1, invalidate all-but-kept"},
      {"new_frame_that_moves_the_client", Child(10, 10, 50, 40, 2), Shifted(Child(10, 10, 50, 40, 2), 1),
       kKeepPlace | SWP_FRAMECHANGED, 0, false, false, false, false, "invalidate everything"},
      {"shown_repaints_and_erases_itself", Hidden(10, 10, 50, 40), Child(10, 10, 50, 40),
       kKeepPlace | SWP_SHOWWINDOW, 0, false, false, true, false,
       "invalidate everything, erase self"},
      {"hidden_exposes_and_erases_beneath", Child(10, 10, 50, 40), Hidden(10, 10, 50, 40),
       kKeepPlace | SWP_HIDEWINDOW, 0, false, false, false, false,
       "expose, erase exposed"},
      {"moved_while_hidden_repaints_nothing", Hidden(10, 10, 50, 40), Hidden(20, 10, 50, 40),
       SWP_NOSIZE | SWP_NOZORDER, 0, false, false, false, false, "nothing"},
      {"moved_unseen_goes_stale", Child(10, 10, 50, 40), Child(20, 10, 50, 40),
       SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW, 0, false, false, false, false, "stale"},
      {"restacked_unseen_stays_fresh", Child(10, 10, 50, 40), Child(10, 10, 50, 40),
       SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW, 0, true, false, false, false, "nothing"},
      {"under_a_hidden_parent_nothing_repaints", Child(10, 10, 50, 40), Child(20, 10, 50, 40),
       SWP_NOSIZE | SWP_NOZORDER, 0, false, false, false, true, "nothing"},
      {"under_a_hidden_parent_stale_stays_stale", Child(10, 10, 50, 40),
       Child(20, 10, 60, 40), SWP_NOZORDER, 0, false, false, true, true, "stale"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RepaintInput in;
    in.before = c.before;
    in.after = c.after;
    in.flags = c.flags;
    in.classStyle = c.classStyle;
    in.restacked = c.restacked;
    in.topLevel = c.topLevel;
    in.bitsStale = c.bitsStale;
    in.parentShown = !c.parentHidden;
    EXPECT_EQ(Describe(PlanRepaint(in)), c.plan);
  }
}

// The client counts as moved and sized by its place in the parent, whatever the flags say; a
// new parent moves it even at the same coordinates.
TEST(RepaintPlan, reports_how_the_client_changed) {
  const struct {
    const char* name;
    PlacedState before, after;
    bool reparented, moved, sized;
  } cases[] = {
      {"same_place", Child(10, 10, 50, 40, 2), Child(10, 10, 50, 40, 2), false, false, false},
      {"new_parent_same_place", Child(10, 10, 50, 40), Child(10, 10, 50, 40), true, true, false},
      {"frame_grew_inward", Child(10, 10, 50, 40, 2), Child(10, 10, 50, 40, 3), false, true, true},
      {"window_moved", Child(10, 10, 50, 40), Child(11, 10, 50, 40), false, true, false},
      {"width_only", Child(10, 10, 50, 40), Child(10, 10, 51, 40), false, false, true},
      {"height_only", Child(10, 10, 50, 40), Child(10, 10, 50, 41), false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RepaintInput in;
    in.before = c.before;
    in.after = c.after;
    in.reparented = c.reparented;
    in.flags = SWP_NOREDRAW;
    const RepaintPlan plan = PlanRepaint(in);
    EXPECT_EQ(plan.clientMoved, c.moved);
    EXPECT_EQ(plan.clientSized, c.sized);
  }
}

}  // namespace
