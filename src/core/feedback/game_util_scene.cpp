/*
 * Loads the pictures and timings of the feedback and builds the layer that shows it, both on first
 * request. Values() reads the config into one object kept in the run state and hands out that same
 * object afterwards. Scene::Get() returns the existing layer or builds it from its layout, and
 * gives null where that is not possible, so callers test the result. Scene::Own() hangs a
 * feature's layout under the layer and remembers the template it found there.
 */
#include "core/feedback/game_util_scene.h"

#include <memory>

#include "core/shared/data_reader.h"
#include "engine/base/run_state.h"
#include "engine/scene/scene.h"

namespace GameUtil {
namespace {

constexpr const char* kLayout = "GameUtil";
constexpr const char* kSceneValues = "config/game_util.json";

// An overload of the public Pictures() that takes no arguments; a list without items gives an
// empty vector.
std::vector<engine::Sprite> Pictures(const Json& list) {
  std::vector<engine::Sprite> pictures;
  for (const Json& key : list.Items()) pictures.push_back(key.String());
  return pictures;
}

float Number(const Json& node, std::string_view key, float fallback) {
  return node.Has(key) ? node[key].Float() : fallback;
}

SceneValues ReadSceneValues() {
  const Json values = ReadDataFile(kSceneValues, Json::Type::kObject);
  const DataReader file(values, kSceneValues);
  SceneValues read;
  read.coinFrames = Pictures(values["coinFrames"]);
  read.gemFrames = Pictures(values["gemFrames"]);
  // The fly-ins call front() on both lists to recognise coins and gems, so an empty list is
  // reported here.
  if (read.coinFrames.empty()) file.Fail("coinFrames", "the coin needs its frames");
  if (read.gemFrames.empty()) file.Fail("gemFrames", "the gem needs its frames");
  read.energyIcon = file.RequiredText("energyIcon");
  read.expIcon = file.RequiredText("expIcon");

  const Json hints = values["hints"];
  // Each fallback is the member's present value, so a key absent from the file leaves the default
  // of SceneValues standing, such as 0.3 for this one.
  read.selectBoxDuration = Number(hints, "selectBoxDuration", read.selectBoxDuration);
  read.attraction = Number(hints, "attraction", read.attraction);
  read.repulsion = Number(hints, "repulsion", read.repulsion);
  read.distance = Number(hints, "distance", read.distance);
  read.scaleChange = Number(hints, "scaleChange", read.scaleChange);
  read.inventoryInChange = Number(hints, "inventoryInChange", read.inventoryInChange);
  read.rewardIconDuration = hints["rewardIconDuration"].Int(read.rewardIconDuration);
  read.eventIcon = values["eventIcon"].String();

  for (const DataReader& frame : file.RequiredArray("avatarFrame")) {
    read.avatarFrame.push_back(
        {frame.RequiredText("avatarFrameName"), frame.RequiredText("id"), frame.Text("sprite"), frame.Text("source")});
  }
  read.Avatars = Pictures(values["Avatars"]);
  read.coinIcon = values["coinIcon"].String();
  read.gemIcon = values["gemIcon"].String();
  read.videoIcon = values["videoIcon"].String();
  read.cardFront = Pictures(values["cardFront"]);
  read.cardBack = Pictures(values["cardBack"]);
  return read;
}

struct ValuesHolder {
  std::unique_ptr<SceneValues> values;
};

}  // namespace

SceneValues& Values() {
  // The pointer is set after the read has succeeded; if the read throws, it stays null and the
  // next call tries again. The reference is mutable, so a change made through it is seen by later
  // callers.
  std::unique_ptr<SceneValues>& values = engine::RunState<ValuesHolder>().values;
  if (!values) values = std::make_unique<SceneValues>(ReadSceneValues());
  return *values;
}

Scene::Scene(engine::Node root) : Component(std::move(root)) {
  // Nothing of it takes taps: tips and fly-ins let every touch through to what lies beneath.
  Root().SetTouchable(false);
}

engine::Template Scene::Own(const OwnTemplate& own) {
  const auto key = std::make_pair(own.layout, own.name);
  if (const auto found = own_.find(key); found != own_.end()) return found->second;
  engine::Template prefab;
  if (engine::HasLayout(own.layout)) {
    // The feature's layout holds its templates and shows nothing itself; it stays, hidden, under this layer.
    const engine::Node holder = engine::Instantiate(own.layout, Root());
    if (holder && holder.TryFind(own.name)) prefab = holder.Find(own.name);
  }
  // A failed search is stored as well, as an empty template, so it is not repeated. The key is the
  // pair of layout and name: two templates from one layout therefore get a holder each.
  own_.emplace(key, prefab);
  return prefab;
}

Scene* Scene::Get() {
  if (Scene* scene = Instance()) return scene;
  // Without a host there is no layout engine, and nothing to show feedback on.
  if (!engine::HasLayout(kLayout)) return nullptr;
  const engine::Node root = engine::Instantiate(kLayout, engine::SceneRoot());
  return root ? &root.Add<Scene>() : nullptr;
}

}  // namespace GameUtil
