#include "town/map/town_pieces.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/config/game_config.h"
#include "engine/art/picture.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "engine/scene/widgets.h"
#include "town/map/map_camera.h"

namespace town {
namespace {

struct Tables {
  Json town;
  Json scene;
};

const Json& Town() {
  Tables& tables = engine::RunState<Tables>();
  if (!tables.town.Exists()) tables.town = ReadTownTable("Town");
  return tables.town;
}

/// The numbers of a name such as "3_2_1".
std::vector<int> Numbers(std::string_view name) {
  std::vector<int> numbers;
  size_t start = 0;
  while (start <= name.size()) {
    const size_t end = std::min(name.find('_', start), name.size());
    int value = 0;
    const auto [ptr, ec] = std::from_chars(name.data() + start, name.data() + end, value);
    if (ec != std::errc() || ptr != name.data() + end) return {};
    numbers.push_back(value);
    start = end + 1;
  }
  return numbers;
}

Vec3 Place(const Json& list, int index) { return ToVec3(list[index]); }

}  // namespace

Json ReadTownTable(std::string_view name) {
  try {
    return GameConfig::ReadTable(name);
  } catch (const engine::AssetError& error) {
    engine::LogError("The town's table {} cannot be read: {}", name, error.what());
    return Json::Array();
  }
}

Vec3 ToVec3(const Json& xyz) { return {xyz[0].Float(), xyz[1].Float(), xyz[2].Float()}; }

Vec3 SpotPlace(std::string_view pieceName) {
  const std::vector<int> n = Numbers(pieceName);
  if (n.size() < 2) return {};
  const std::string id = std::to_string(n[0]) + "_" + std::to_string(n[1]);
  for (const Json& spot : Town()["spots"].Items()) {
    if (spot["id"].String() == id) return ToVec3(spot["at"]);
  }
  return {};
}

bool IsGroundPatch(std::string_view pieceName) {
  const std::vector<int> n = Numbers(pieceName);
  if (n.size() < 2) return false;
  const std::string id = std::to_string(n[0]) + "_" + std::to_string(n[1]);
  for (const Json& spot : Town()["spots"].Items()) {
    if (spot["id"].String() == id) return spot["kind"].String() == "tile";
  }
  return false;
}

Vec3 SpotCamera(int day, int task) {
  // As the task table's cameras are: a little in front of the spot, and inside the rig's bounds.
  MapCamera camera;
  camera.rig = SpotPlace(std::to_string(day) + "_" + std::to_string(task) + "_0") + Vec3{0, 0, -40};
  camera.Clamp();
  return camera.rig;
}

Vec3 EventSlotPlace(int slot) { return Place(Town()["eventSlots"], slot); }
Vec3 WeekSlotPlace(int slot) { return Place(Town()["weekActivitySlots"], slot); }
Vec3 SpecialPlace(int index) { return Place(Town()["specials"], index); }
Vec3 MonopolySlotPlace(int slot) { return Place(Town()["diceSlots"], slot); }

Vec3 CommunityPlace(std::string_view residentAndLevel) {
  const std::vector<int> n = Numbers(residentAndLevel);
  const int resident = n.empty() ? 1 : n[0];
  // Each resident has a yard of their own, where their scenes build.
  const Json yards = Town()["communityYards"];
  if (yards.Size() == 0 || resident < 1) return {};
  return Place(yards, (resident - 1) % yards.Size());
}

Json TaskRow(int day, int task) {
  const Json table = GameConfig::Table().taskTable;
  if (!table.IsArray()) return {};
  return table[day - 1][task - 1];
}

std::string PieceKey(std::string_view pieceName) {
  const std::vector<int> n = Numbers(pieceName);
  return "Build/Day" + std::to_string(n.empty() ? 0 : n[0]) + "/" + std::string(pieceName);
}

std::string EventDecorationKey(int slot, int code) {
  return "Build/MonthEvent/" + std::to_string(code) + "/" + std::to_string(slot) + "_" + std::to_string(code);
}

std::string WeekDecorationKey(int slot, int code) {
  return "Build/WeekActivity/" + std::to_string(code) + "/" + std::to_string(slot) + "_" + std::to_string(code);
}

std::string MonopolyDecorationKey(int slot, int code) {
  return "Build/Monopoly/" + std::to_string(code) + "/" + std::to_string(slot) + "_" + std::to_string(code);
}

engine::Node DayContainer(int day) {
  const engine::World world = MapWorld();
  if (!world) return {};
  const std::string name = "Day" + std::to_string(day);
  if (const engine::Node existing = world.TryFind(name)) return existing;
  const engine::Node container = engine::Instantiate("TownGroup", world);
  container.SetName(name);
  // The days stand between the scenery and the people.
  container.SetSiblingIndex(world.Find("characterPanel").SiblingIndex());
  return container;
}

namespace {

/// The town's pictures are drawn in world units and shown at the scale of the place they stand at, which is above 1
/// near the camera. A picture is rasterised at its layout size, so it is laid out this much larger and scaled back:
/// it stays sharp up to that scale instead of being stretched.
constexpr float kSharpUpTo = 1.7f;

void ShowPicture(const engine::Image& picture, const std::string& key, float scale) {
  picture.SetSprite(key);
  picture.SetSize(engine::PictureSize(key) * (scale * kSharpUpTo));
  picture.SetScale(1 / kSharpUpTo);
}

}  // namespace

engine::Node AddPiece(const engine::Node& parent, const std::string& key, const std::string& name, Vec3 at) {
  const engine::World world = MapWorld();
  if (!parent || !world) return {};
  if (!engine::HasPicture(key)) {
    engine::LogWarning("The town has no picture {}; {} is left out", key, name);
    return {};
  }
  const engine::Node piece = engine::Instantiate("TownPiece", parent);
  if (!piece) return {};
  piece.SetName(name);
  ShowPicture(piece.Find("picture"), key, 1);
  world.Place(piece, at);
  piece.SetOpacity(std::clamp((4.4f - world.ScaleAt(at)) / 1.f, 0.f, 1.f));
  return piece;
}

engine::Node AddPerson(const engine::Node& parent, const std::string& character, Vec3 at, int facing) {
  // A key ending in "sit" is the seated figure, on a stool; without that picture the person stands.
  std::string figure = "Figure/" + character;
  if (character.ends_with("sit") && !engine::HasPicture(figure)) figure.resize(figure.size() - 3);
  const engine::Node piece = AddPiece(parent, figure, character, at);
  if (piece) {
    // People are drawn a little smaller than their portraits, and stand by the buildings.
    ShowPicture(piece.Find("picture"), figure, kPersonScale);
    piece.SetScale({static_cast<float>(facing), 1});
    MapWorld().Place(piece, at);
  }
  return piece;
}

void StopBobbing(const engine::Node& piece) {
  if (piece) piece.SetOffset({0, 0});
}

void BuildGround(const engine::Node& ground) {
  if (!ground || ground.ChildCount() > 0) return;
  for (const Json& band : Town()["ground"].Items()) {
    const engine::Node strip = engine::Instantiate("TownBand", ground);
    if (!strip) continue;
    strip.SetString("nearColor", band["fill"][0].String());
    strip.SetString("farColor", band["fill"][1].String());
  }
  for (const Json& path : Town()["paths"].Items()) {
    const engine::Node strip = engine::Instantiate("TownPath", ground);
    if (strip && path["fill"].Exists()) strip.SetString("color", path["fill"].String());
  }
  LayOutGround(ground);
}

namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
float Degrees(Vec2 direction) { return std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>; }

/// A ground line through two points given as [x0, z0, x1, z1], as two points near the rig, so that both are in front
/// of the camera however long the line is.
std::pair<Vec3, Vec3> LineNearRig(const Json& line, Vec3 rig) {
  const Vec3 a{line[0].Float(), 0, line[1].Float()}, b{line[2].Float(), 0, line[3].Float()};
  const Vec3 along = b - a;
  const float length = std::sqrt(along.x * along.x + along.z * along.z);
  if (length < 1e-3f) return {a, a};
  const Vec3 unit = along * (1 / length);
  const Vec3 closest = a + unit * ((rig.x - a.x) * unit.x + (rig.z - a.z) * unit.z);
  return {closest - unit * 300, closest + unit * 300};
}

}  // namespace

void LayOutGround(const engine::Node& ground) {
  const engine::World world = MapWorld();
  if (!ground || !world) return;
  const std::vector<engine::Node> strips = ground.Children();
  const Json bands = Town()["ground"];
  const Json paths = Town()["paths"];
  const engine::Rect screen = world.WorldRect();
  const Vec3 rig = world.Camera().rig;
  const Vec2 corners[] = {screen.min, screen.max, {screen.min.x, screen.max.y}, {screen.max.x, screen.min.y}};
  size_t k = 0;
  // A band covers the ground on the left of its edge, as seen from above with the edge's start behind: a later band
  // covers an earlier one. Its colour runs from the near one at the edge to the far one at the screen's last corner.
  for (const Json& band : bands.Items()) {
    if (k >= strips.size()) return;
    const engine::Node& strip = strips[k++];
    const auto [a, b] = LineNearRig(band["edge"], rig);
    const Vec2 p = world.ToScreen(a), q = world.ToScreen(b);
    const float length = Length(q - p);
    if (length < 1e-3f) continue;
    const Vec2 unit = (q - p) * (1 / length);
    const Vec2 left{-unit.y, unit.x};
    float reach = 0, spread = 0;
    for (const Vec2 corner : corners) {
      reach = std::max(reach, Dot(corner - p, left));
      spread = std::max(spread, std::abs(Dot(corner - p, unit)));
    }
    strip.SetActive(reach > 0);
    if (reach <= 0) continue;
    reach += 20;
    spread += 20;
    strip.SetSize({2 * spread, reach});
    strip.SetRotation(-Degrees(unit));
    strip.SetWorldPosition(p + left * (reach / 2));
  }
  // A path is a rounded strip between two ground points, as wide on the ground as it says.
  for (const Json& path : paths.Items()) {
    if (k >= strips.size()) return;
    const engine::Node& strip = strips[k++];
    const Json at = path["at"];
    const Vec3 a{at[0].Float(), 0, at[1].Float()}, b{at[2].Float(), 0, at[3].Float()};
    const Vec2 p = world.ToScreen(a), q = world.ToScreen(b);
    const float length = Length(q - p);
    Vec3 across{-(b.z - a.z), 0, b.x - a.x};
    const float worldLength = std::sqrt(across.x * across.x + across.z * across.z);
    if (length < 1e-3f || worldLength < 1e-3f) continue;
    across = across * (path["width"].Float() / 2 / worldLength);
    const Vec3 middle = (a + b) * 0.5f;
    const Vec2 unit = (q - p) * (1 / length);
    const float width =
        std::abs(Dot(world.ToScreen(middle + across) - world.ToScreen(middle - across), {-unit.y, unit.x}));
    strip.SetSize({length + width, width});
    strip.SetRotation(-Degrees(unit));
    strip.SetWorldPosition((p + q) * 0.5f);
  }
}

void BuildScenery(const engine::Node& panel) {
  if (!panel || panel.ChildCount() > 0) return;
  int k = 0;
  for (const Json& prop : Town()["scenery"].Items()) {
    AddPiece(panel, prop["picture"].String(), "Scenery" + std::to_string(k++), ToVec3(prop["at"]));
  }
}

void FadeNearPieces(const engine::World& world) {
  constexpr float kFadeFrom = 3.4f, kGoneAt = 4.4f;
  for (const engine::Node& panel : world.Children()) {
    if (panel.Name() == "Ground") continue;
    for (const engine::Node& piece : panel.Children()) {
      if (piece.Name() == "taskBtn") continue;
      const float scale = world.ScaleAt(world.PlaceOf(piece));
      piece.SetOpacity(std::clamp((kGoneAt - scale) / (kGoneAt - kFadeFrom), 0.f, 1.f));
    }
  }
}

}  // namespace town
