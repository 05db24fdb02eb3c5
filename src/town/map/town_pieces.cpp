#include "town/map/town_pieces.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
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
#include "town/map/event_decorations.h"
#include "town/map/map_camera.h"
#include "town/map/map_state.h"
#include "town/map/sharp_pictures.h"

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

Vec3 ListedPlace(std::string_view list, int slot) { return Place(Town()[list], slot); }
Vec3 EventSlotPlace(int slot) { return ListedPlace("eventSlots", slot); }
Vec3 WeekSlotPlace(int slot) { return ListedPlace("weekActivitySlots", slot); }
Vec3 SpecialPlace(int index) { return ListedPlace("specials", index); }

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

std::optional<int> SetNumber(const std::string& code) {
  constexpr int kMaskBits = 32;
  const size_t cut = code.find('_');
  if (cut == std::string::npos || cut + 1 >= code.size()) return std::nullopt;
  int n = 0;
  const char* first = code.data() + cut + 1;
  const char* last = code.data() + code.size();
  const auto [ptr, ec] = std::from_chars(first, last, n);
  if (ec != std::errc() || ptr != last || *first == '+' || *first == '-' || n < 0 || n >= kMaskBits) {
    return std::nullopt;
  }
  return n;
}

std::string DecorationKey(std::string_view folder, int slot, int code) {
  return "Build/" + std::string(folder) + "/" + std::to_string(code) + "/" + std::to_string(slot) + "_" +
         std::to_string(code);
}

std::string EventDecorationKey(int slot, int code) {
  return DecorationKey(TheEventDecorations().artFolder, slot, code);
}

std::string WeekDecorationKey(int slot, int code) { return DecorationKey("WeekActivity", slot, code); }

engine::Node DayContainer(int day) {
  const engine::World world = MapWorld();
  if (!world) return {};
  const std::string name = "Day" + std::to_string(day);
  if (const engine::Node existing = world.TryFind(name)) return existing;
  // The days stand last among the still parts, between the scenery and the people, in the order they are made.
  const engine::Node container = engine::Instantiate("TownGroup", world.Find("stillParts"));
  if (container) container.SetName(name);
  return container;
}

namespace {

/// How far from its point a piece can draw, at a world scale of 1: its picture stands on the point at three quarters
/// of its size (TownPiece), and a little more covers the waves' and the turtles' own motions.
float Reach(const std::string& key, float scale) {
  constexpr float kShownShare = 0.75f, kOwnMotion = 40;
  const Vec2 size = engine::PictureSize(key) * (kShownShare * scale);
  return std::max(size.x / 2, size.y) + kOwnMotion;
}

/// A piece standing at `at`, its picture at `scale` of its size; a missing picture gives a null node.
engine::Node MakePiece(const engine::Node& parent, const std::string& key, const std::string& name, Vec3 at,
                       float scale) {
  const engine::World world = MapWorld();
  if (!parent || !world) return {};
  if (!engine::HasPicture(key)) {
    engine::LogWarning("The town has no picture {}; {} is left out", key, name);
    return {};
  }
  const engine::Node piece = engine::Instantiate("TownPiece", parent);
  if (!piece) return {};
  piece.SetName(name);
  ShowSharp(piece, piece.Find("picture"), key, scale, at);
  world.Place(piece, at, Reach(key, scale));
  piece.SetOpacity(std::clamp((4.4f - world.ScaleAt(at)) / 1.f, 0.f, 1.f));
  return piece;
}

}  // namespace

engine::Node AddPiece(const engine::Node& parent, const std::string& key, const std::string& name, Vec3 at) {
  return MakePiece(parent, key, name, at, 1);
}

engine::Node AddPerson(const engine::Node& parent, const std::string& character, Vec3 at, int facing) {
  // A key ending in "sit" is the seated figure, on a stool; without that picture the person stands.
  std::string figure = "Figure/" + character;
  if (character.ends_with("sit") && !engine::HasPicture(figure)) figure.resize(figure.size() - 3);
  // People are drawn a little smaller than their portraits, and stand by the buildings.
  const engine::Node piece = MakePiece(parent, figure, character, at, kPersonScale);
  if (piece) {
    piece.SetScale({static_cast<float>(facing), 1});
    MapWorld().Place(piece, at);
  }
  return piece;
}

bool InView(const std::string& key, Vec3 at) {
  const engine::World world = MapWorld();
  if (!world || !engine::HasPicture(key)) return false;
  // A piece's picture stands on its point, at three quarters of its size (TownPiece), with a margin for its motion.
  constexpr float kShownShare = 0.75f, kMargin = 40;
  const Vec2 size = engine::PictureSize(key) * (kShownShare * world.ScaleAt(at));
  const Vec2 foot = world.ToScreen(at);
  const engine::Rect screen = world.WorldRect().Grown(kMargin);
  return foot.x + size.x / 2 >= screen.min.x && foot.x - size.x / 2 <= screen.max.x &&
         foot.y + size.y >= screen.min.y && foot.y <= screen.max.y;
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

namespace {

using Polygon = std::vector<Vec2>;

/// The part of a convex polygon where Dot(x - origin, normal) >= offset.
Polygon Keep(const Polygon& shape, Vec2 origin, Vec2 normal, float offset) {
  Polygon kept;
  for (size_t i = 0; i < shape.size(); ++i) {
    const Vec2 a = shape[i], b = shape[(i + 1) % shape.size()];
    const float da = Dot(a - origin, normal) - offset, db = Dot(b - origin, normal) - offset;
    if (da >= 0) kept.push_back(a);
    if ((da >= 0) != (db >= 0)) kept.push_back(a + (b - a) * (da / (da - db)));
  }
  return kept;
}

/// A band's straight edge on the screen: where it starts, along it, and towards the side it covers.
struct Edge {
  Vec2 p;
  Vec2 unit;
  Vec2 left;
  bool shown = false;
  bool coversScreen = false;
};

/// "#rrggbb" of the colour `share` of the way from `from` to `to`.
std::string Between(std::string_view from, std::string_view to, float share) {
  const auto channels = [](std::string_view hex) {
    uint32_t value = 0;
    if (hex.size() == 7 && hex[0] == '#') std::from_chars(hex.data() + 1, hex.data() + 7, value, 16);
    return std::array<int, 3>{static_cast<int>(value >> 16 & 0xff), static_cast<int>(value >> 8 & 0xff),
                              static_cast<int>(value & 0xff)};
  };
  const std::array<int, 3> a = channels(from), b = channels(to);
  std::array<int, 3> mixed{};
  for (size_t i = 0; i < 3; ++i) mixed[i] = static_cast<int>(std::lround(a[i] + (b[i] - a[i]) * share));
  return fmt::format("#{:02x}{:02x}{:02x}", mixed[0], mixed[1], mixed[2]);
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
  const Polygon corners = {screen.min, {screen.max.x, screen.min.y}, screen.max, {screen.min.x, screen.max.y}};
  // A band covers the ground on the left of its edge, as seen from above with the edge's start behind: a later band
  // covers an earlier one. Its colour runs from the near one at the edge to the far one at the screen's last corner.
  std::vector<Edge> edges;
  for (const Json& band : bands.Items()) {
    const auto [a, b] = LineNearRig(band["edge"], rig);
    const Vec2 p = world.ToScreen(a), q = world.ToScreen(b);
    const float length = Length(q - p);
    Edge edge{.p = p};
    if (length >= 1e-3f) {
      edge.unit = (q - p) * (1 / length);
      edge.left = {-edge.unit.y, edge.unit.x};
      edge.coversScreen = true;
      for (const Vec2 corner : corners) {
        edge.shown = edge.shown || Dot(corner - p, edge.left) > 0;
        edge.coversScreen = edge.coversScreen && Dot(corner - p, edge.left) > 0;
      }
    }
    edges.push_back(edge);
  }
  // Where one band covers the whole screen, it and the bands over it hide the sky, which is then not drawn at all.
  if (const engine::Node sky = world.Parent().TryFind("sky")) {
    sky.SetActive(std::none_of(edges.begin(), edges.end(), [](const Edge& edge) { return edge.coversScreen; }));
  }
  // Each band is drawn only as far as the screen shows it, not under the bands that cover it: the ground is the most
  // of what the town draws, and the bands lie over each other. It still reaches a little under the next band's edge,
  // whose smoothed pixels let it show through.
  constexpr float kUnderNext = 4;
  size_t k = 0;
  for (const Json& band : bands.Items()) {
    if (k >= strips.size()) return;
    const engine::Node& strip = strips[k];
    const Edge& edge = edges[k++];
    if (edge.unit.x == 0 && edge.unit.y == 0) continue;
    Polygon seen = Keep(corners, edge.p, edge.left, 0);
    for (size_t j = k; j < edges.size() && !seen.empty(); ++j) {
      if (edges[j].shown) seen = Keep(seen, edges[j].p, -edges[j].left, -kUnderNext);
    }
    strip.SetActive(edge.shown && !seen.empty());
    if (!edge.shown || seen.empty()) continue;
    float whole = 0, reach = 0, from = std::numeric_limits<float>::max(), to = std::numeric_limits<float>::lowest();
    for (const Vec2 corner : corners) whole = std::max(whole, Dot(corner - edge.p, edge.left));
    for (const Vec2 point : seen) {
      reach = std::max(reach, Dot(point - edge.p, edge.left));
      from = std::min(from, Dot(point - edge.p, edge.unit));
      to = std::max(to, Dot(point - edge.p, edge.unit));
    }
    whole += 20;
    reach = std::min(reach + 20, whole);
    from -= 20;
    to += 20;
    strip.SetSize({to - from, reach});
    strip.SetRotation(-Degrees(edge.unit));
    strip.SetWorldPosition(edge.p + edge.unit * ((from + to) / 2) + edge.left * (reach / 2));
    // Cut short, the band ends on the colour that its whole length would show there.
    const std::string nearColor = band["fill"][0].String(), farColor = band["fill"][1].String();
    strip.SetString("farColor", reach < whole ? Between(nearColor, farColor, reach / whole) : farColor);
  }
  // A path is a rounded strip between two ground points, as wide on the ground as it says. A long one is cut to the
  // stretch that the screen shows, its rounded ends out of sight, since the ends are drawn through pictures of their
  // size (TownPath).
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
    // The stretch of the middle line that passes near enough to the screen for the strip to show.
    const engine::Rect around = screen.Grown(width / 2 + 20);
    float from = -width / 2, to = length + width / 2;
    const auto clip = [&](float start, float step, float low, float high) {
      if (std::abs(step) < 1e-6f) {
        if (start < low || start > high) to = from - 1;
        return;
      }
      const float s0 = (low - start) / step, s1 = (high - start) / step;
      from = std::max(from, std::min(s0, s1));
      to = std::min(to, std::max(s0, s1));
    };
    clip(p.x, unit.x, around.min.x, around.max.x);
    clip(p.y, unit.y, around.min.y, around.max.y);
    strip.SetActive(from <= to);
    if (from > to) continue;
    from = std::max(from - width, -width / 2);
    to = std::min(to + width, length + width / 2);
    strip.SetSize({to - from, width});
    strip.SetRotation(-Degrees(unit));
    strip.SetWorldPosition(p + unit * ((from + to) / 2));
    // A cut end lies a width beyond the screen's margin, where its round end cannot show.
    constexpr float kSameEnd = 0.01f;
    strip.SetFlag("startRounded", from <= -width / 2 + kSameEnd);
    strip.SetFlag("endRounded", to >= length + width / 2 - kSameEnd);
  }
}

void BuildScenery(const engine::Node& panel, bool all) {
  MapState& state = State();
  if (!panel || !state.sceneryBuilt.empty()) return;
  const Json props = Town()["scenery"];
  state.sceneryBuilt.assign(props.Size(), false);
  state.sceneryStands.assign(props.Size(), false);
  for (int k = 0; k < props.Size(); ++k) {
    const std::string key = props[k]["picture"].String();
    const Vec3 at = ToVec3(props[k]["at"]);
    if (!all && !InView(key, at)) continue;
    state.sceneryBuilt[k] = true;
    state.sceneryStands[k] = static_cast<bool>(AddPiece(panel, key, "Scenery" + std::to_string(k), at));
  }
}

bool BuildMoreScenery(const engine::Node& panel, int count) {
  MapState& state = State();
  if (!panel) return false;
  const Json props = Town()["scenery"];
  const int total = std::min(props.Size(), static_cast<int>(state.sceneryBuilt.size()));
  // The props are drawn in their order where they stand at the same depth, so a late one goes in among the others.
  int before = 0;
  for (int k = 0; k < total && count > 0; ++k) {
    if (!state.sceneryBuilt[k]) {
      state.sceneryBuilt[k] = true;
      --count;
      if (const engine::Node prop =
              AddPiece(panel, props[k]["picture"].String(), "Scenery" + std::to_string(k), ToVec3(props[k]["at"]))) {
        prop.SetSiblingIndex(before);
        state.sceneryStands[k] = true;
      }
    }
    before += state.sceneryStands[k];
  }
  return std::find(state.sceneryBuilt.begin(), state.sceneryBuilt.end(), false) != state.sceneryBuilt.end();
}

void FadeNearPieces(const engine::World& world) {
  constexpr float kFadeFrom = 3.4f, kGoneAt = 4.4f;
  std::vector<engine::Node> panels = world.Children();
  // The still parts hold panels of their own.
  if (const engine::Node still = world.TryFind("stillParts")) {
    const std::vector<engine::Node> inner = still.Children();
    panels.insert(panels.end(), inner.begin(), inner.end());
  }
  for (const engine::Node& panel : panels) {
    if (panel.Name() == "Ground" || panel.Name() == "stillParts") continue;
    for (const engine::Node& piece : panel.Children()) {
      if (piece.Name() == "taskBtn") continue;
      const float scale = world.ScaleAt(world.PlaceOf(piece));
      piece.SetOpacity(std::clamp((kGoneAt - scale) / (kGoneAt - kFadeFrom), 0.f, 1.f));
    }
  }
}

}  // namespace town
