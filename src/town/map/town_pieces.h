// What stands in the town and where: the town's table of spots and slots, the containers of the story days, making
// and placing pieces and people, and the ground's strips.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/json/json.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace town {

/// People stand at this share of their portraits' size.
inline constexpr float kPersonScale = 0.25f;

/// A packaged table of the town ("Town", "Scene"); an empty array when it is missing.
Json ReadTownTable(std::string_view name);
Vec3 ToVec3(const Json& xyz);

// ---- Where things stand ----

/// Where the piece d_t_v stands: its spot's place in the town's table.
Vec3 SpotPlace(std::string_view pieceName);
/// Whether the piece d_t_v is a patch of the ground (tiled or planted), which never bobs as a preview.
bool IsGroundPatch(std::string_view pieceName);
/// The camera's place for a task when the task table gives none: its spot.
Vec3 SpotCamera(int day, int task);
Vec3 EventSlotPlace(int slot);
Vec3 WeekSlotPlace(int slot);
Vec3 SpecialPlace(int index);
/// Place `slot` of a list of places in the town's table, which a feature names ("eventSlots").
Vec3 ListedPlace(std::string_view list, int slot);
/// A community piece "r_l" stands in its resident's yard.
Vec3 CommunityPlace(std::string_view residentAndLevel);
/// The story table's row of a task; a missing node when the table has none.
Json TaskRow(int day, int task);

// ---- Picture keys ----

/// The number after the "_" of a calendar code that names a decoration set: a plain decimal number below 32, since it
/// names a bit of a slot's mask. Anything else reads as none.
std::optional<int> SetNumber(const std::string& code);

std::string PieceKey(std::string_view pieceName);
/// The pieces of the event's decoration set `code` stand in the art folder that the event names (event_decorations.h).
std::string EventDecorationKey(int slot, int code);
std::string WeekDecorationKey(int slot, int code);
/// A decoration of set `code` for slot `slot` in an art folder of its own: "Build/<folder>/<code>/<slot>_<code>".
std::string DecorationKey(std::string_view folder, int slot, int code);

// ---- Making them ----

engine::World MapWorld();
/// Re-draws the world after the camera moved.
void ShowCamera();
/// The container "Day" + d, made when missing, below the people.
engine::Node DayContainer(int day);
/// A piece named `name` standing at `at`; a missing picture is skipped (logged) and gives a null node, so that the
/// loading goes on.
engine::Node AddPiece(const engine::Node& parent, const std::string& key, const std::string& name, Vec3 at);
/// One of the town's people, facing right for `facing` 1 and left for -1.
engine::Node AddPerson(const engine::Node& parent, const std::string& character, Vec3 at, int facing);
void StopBobbing(const engine::Node& piece);
/// Whether the picture `key`, standing at `at` as a piece, shows on the screen from where the camera is now.
bool InView(const std::string& key, Vec3 at);

// ---- The ground ----

void BuildGround(const engine::Node& ground);
/// Sets the ground's places from the camera: the bands of sea, sand and grass, each on the far side of a straight
/// edge, and the paths over them.
void LayOutGround(const engine::Node& ground);
/// Builds the scenery's props that the screen shows, or with `all` every one.
void BuildScenery(const engine::Node& panel, bool all);
/// Builds up to `count` of the props that BuildScenery left, each in its place among the others; false once none is
/// left.
bool BuildMoreScenery(const engine::Node& panel, int count);
/// What stands right under the camera would cover the screen: it fades out as it comes near.
void FadeNearPieces(const engine::World& world);

}  // namespace town
