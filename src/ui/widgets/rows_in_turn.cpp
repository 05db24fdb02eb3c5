#include "ui/widgets/rows_in_turn.h"

#include <algorithm>
#include <utility>

#include "engine/motion/routine.h"

namespace ui {
namespace {

/// Whether the built rows reach past the view's far edge, so that the opening shows the view full.
bool Filled(const engine::ScrollView& view) {
  const engine::Node content = view.Content();
  content.ForceLayout();
  const engine::Vec2 shown = view.Size();
  const engine::Vec2 built = content.Size();
  return view.GetFlag("horizontal") ? built.x > shown.x : built.y > shown.y;
}

engine::Routine BuildRest(int from, int count, int perFrame, std::function<void(int)> build) {
  for (int row = from; row < count;) {
    co_await engine::NextFrame();
    for (const int end = std::min(count, row + perFrame); row < end; ++row) build(row);
  }
}

}  // namespace

int BuildRowsInTurn(engine::Scope owner, const engine::ScrollView& view, int count, int perFrame,
                    std::function<void(int row)> build) {
  perFrame = std::max(1, perFrame);
  int row = 0;
  while (row < count) {
    for (const int end = std::min(count, row + perFrame); row < end; ++row) build(row);
    if (Filled(view)) break;
  }
  if (row < count) engine::Start(owner, BuildRest(row, count, perFrame, std::move(build)));
  return row;
}

}  // namespace ui
