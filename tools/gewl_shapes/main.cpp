// gewl_shapes: writes the crown bar's layouts of the dig, as laid out by hand in the layout "GewlShapeConfig", in the
// form of the rows of the dig's crown-layout table. A design-time tool; the game never runs it.
//
//   build/bin/gewl_shapes
//
// Each shown row of the layout gives one line: its name up to the first "_", then for each outline in it the treat's
// kind (by the outline's name; a bone in a row of more than four outlines is either kind of bone, at random), the
// number of its colour, its place, its turn in whole degrees and its scale.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/widgets.h"
#include "events/dig/gewl_controller.h"
#include "support/harness.h"

namespace {

constexpr int kBone = 1;
constexpr int kSmallBone = 8;
constexpr size_t kBonesChooseAbove = 4;

std::string Hex(engine::Color colour) {
  const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
  return fmt::format("{:02x}{:02x}{:02x}", channel(colour.r), channel(colour.g), channel(colour.b));
}

int IndexOf(const std::vector<std::string>& list, const std::string& name) {
  const auto found = std::find(list.begin(), list.end(), name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::string Join(const std::vector<std::string>& parts) {
  std::string joined;
  for (size_t i = 0; i < parts.size(); ++i) joined += (i ? "|" : "") + parts[i];
  return joined;
}

/// Rounded down to `places` decimals.
std::string Down(float value, int places) {
  const double scale = std::pow(10.0, places);
  return fmt::format("{:.{}f}", std::floor(value * scale) / scale, places);
}

std::string Export(const engine::Node& shapes) {
  std::string text;
  for (const engine::Node& row : shapes.Children()) {
    if (!row.Active()) continue;
    const std::string name = row.Name().substr(0, row.Name().find('_'));
    const std::vector<engine::Node> borders = row.Children();
    std::vector<std::string> kinds, colours, poses, rotates, scales;
    for (const engine::Node& border : borders) {
      int kind = IndexOf(dig::kShapes, border.Name());
      if (kind == kBone && borders.size() > kBonesChooseAbove) kind = engine::RandomInt(0, 2) == 0 ? kBone : kSmallBone;
      const std::string colour = Hex(engine::Image(border.Find("border")).Tint());
      engine::LogInfo("{} {}: colour {}", row.Name(), border.Name(), colour);
      const Vec2 at = border.Position();
      const float turn = std::fmod(std::fmod(border.Rotation(), 360.f) + 360.f, 360.f);
      const Vec2 scale = border.Scale();
      kinds.push_back(std::to_string(kind));
      colours.push_back(std::to_string(IndexOf(dig::kColors, colour)));
      poses.push_back(fmt::format("{:.1f},{:.1f}", at.x, at.y));
      rotates.push_back(std::to_string(static_cast<int>(std::floor(turn))));
      scales.push_back(Down(scale.x, 2) + "," + Down(scale.y, 2));
    }
    text += fmt::format("level:{}--idStr:{}--colorStr:{}--posStr:{}--rotateStr:{}--scaleStr:{}\n", name, Join(kinds),
                        Join(colours), Join(poses), Join(rotates), Join(scales));
  }
  return text;
}

}  // namespace

int main() {
  test::Harness harness;
  harness.NewSave();
  if (!harness.Start()) {
    fmt::print(stderr, "gewl_shapes: the game did not start\n");
    return 1;
  }
  const engine::Node layout = engine::Instantiate("GewlShapeConfig", engine::SceneRoot());
  const engine::Node shapes = layout ? layout.TryFind("shapes") : engine::Node();
  if (!shapes) {
    fmt::print(stderr, "gewl_shapes: the layout GewlShapeConfig has no shapes\n");
    return 1;
  }
  harness.Frames(1);
  const std::string text = Export(shapes);
  engine::LogInfo("{}", text);
  fmt::print("{}", text);
  return 0;
}
