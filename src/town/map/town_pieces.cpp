#include "town/map/town_pieces.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/config/game_config.h"
#include "engine/art/picture.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "engine/scene/widgets.h"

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

Vec3 SpotCamera(int day, int task) {
  return SpotPlace(std::to_string(day) + "_" + std::to_string(task) + "_0") + Vec3{0, 0, -60};
}

Vec3 EventSlotPlace(int slot) { return Place(Town()["eventSlots"], slot); }
Vec3 WeekSlotPlace(int slot) { return Place(Town()["weekActivitySlots"], slot); }
Vec3 SpecialPlace(int index) { return Place(Town()["specials"], index); }

Vec3 CommunityPlace(std::string_view residentAndLevel) {
  const std::vector<int> n = Numbers(residentAndLevel);
  const int resident = n.empty() ? 0 : n[0];
  // The residents' yards line the road at the town's near edge, one each.
  return {-560.f + 80.f * static_cast<float>((resident - 1) % 14), 0, -700};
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
  const engine::Image picture = piece.Find("picture");
  picture.SetSprite(key);
  picture.SetNativeSize();
  world.Place(piece, at);
  piece.SetOpacity(std::clamp((4.4f - world.ScaleAt(at)) / 1.f, 0.f, 1.f));
  return piece;
}

engine::Node AddPerson(const engine::Node& parent, const std::string& character, Vec3 at, int facing) {
  std::string person = character;
  if (person.ends_with("sit")) person.resize(person.size() - 3);
  const engine::Node piece = AddPiece(parent, "Figure/" + person, character, at);
  if (piece) {
    // People are drawn a little smaller than their portraits, and stand by the buildings.
    piece.Find("picture").SetScale(0.32f);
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
  LayOutGround(ground);
}

void LayOutGround(const engine::Node& ground) {
  const engine::World world = MapWorld();
  if (!ground || !world) return;
  const std::vector<engine::Node> strips = ground.Children();
  const Json bands = Town()["ground"];
  const engine::Rect screen = world.WorldRect();
  for (int i = 0; i < std::min<int>(bands.Size(), static_cast<int>(strips.size())); ++i) {
    const Vec3 rig = world.Camera().rig;
    const float nearZ = bands[i]["z"][0].Float(), farZ = bands[i]["z"][1].Float();
    // Depths behind the camera or far beyond the view are held to just outside the screen.
    const float margin = 400;
    const float yNear = std::clamp(world.ToScreen({rig.x, 0, nearZ}).y, screen.min.y - margin, screen.max.y + margin);
    const float yFar = std::clamp(world.ToScreen({rig.x, 0, farZ}).y, screen.min.y - margin, screen.max.y + margin);
    const float height = std::max(0.f, yFar - yNear);
    strips[i].SetActive(height > 0.5f);
    strips[i].SetSize({screen.Size().x + 2 * margin, height + 1});
    strips[i].SetWorldPosition({screen.Center().x, (yNear + yFar) / 2});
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
