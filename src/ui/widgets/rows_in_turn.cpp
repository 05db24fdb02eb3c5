#include "ui/widgets/rows_in_turn.h"

#include <algorithm>
#include <utility>

#include "engine/motion/routine.h"

namespace ui {
namespace {

/// Whether the built rows reach past the view's far edge, so that the opening shows the view full. It adds up the
/// rows' own sizes: a window's first opening builds it hidden, and a hidden group lays out nothing.
bool Filled(const engine::ScrollView& view) {
  const engine::Node content = view.Content();
  const bool across = view.GetFlag("horizontal");
  const int columns = across ? 0 : std::max(1, static_cast<int>(view.GetNumber("columns")));
  const float spacing = static_cast<float>(content.GetNumber("spacing"));
  float extent = 0;
  float line = 0;
  int inLine = 0;
  for (const engine::Node& row : content.Children()) {
    const engine::Vec2 size = row.Size();
    if (across) {
      extent += size.x + spacing;
      continue;
    }
    line = std::max(line, size.y);
    if (++inLine == columns) {
      extent += line + spacing;
      line = 0;
      inLine = 0;
    }
  }
  extent += line;
  const engine::Vec2 shown = view.Size();
  return extent > (across ? shown.x : shown.y);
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
