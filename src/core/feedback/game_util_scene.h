// The scene object behind `GameUtil`: the panels, templates and single effects of the tips, fly-ins and board hints,
// built from the layout "GameUtil" over everything else, and the scene values of assets/config/game_util.json
// (pictures, timings, avatars and frames).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/feedback/game_util.h"
#include "core/shared/singleton.h"
#include "engine/art/picture.h"
#include "engine/motion/ease.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

namespace GameUtil {

/// One avatar frame of the profile and the rankings.
struct AvatarFrame {
  std::string avatarFrameName;  ///< Shown name.
  std::string id;               ///< "activity_1", "season_{code}_{band}", ...
  engine::Sprite sprite;
  std::string source;  ///< Shown text on how the frame is won.
};

/// The scene values of assets/config/game_util.json, read once a run.
struct SceneValues {
  std::vector<engine::Sprite> coinFrames;  ///< The first is the coin's picture in fly-ins.
  std::vector<engine::Sprite> gemFrames;   ///< The first is the gem's picture.
  engine::Sprite energyIcon;
  engine::Sprite expIcon;

  float selectBoxDuration = 0.3f;
  float attraction = 15;
  float repulsion = 25;
  float distance = 7.5f;
  float scaleChange = 1.25f;
  float inventoryInChange = 1.5f;
  int rewardIconDuration = 60;  ///< Frames.

  /// The event point of the order cards; the main screen puts the running decoration event's picture here.
  engine::Sprite eventIcon;

  std::vector<AvatarFrame> avatarFrame;  ///< Entry 0 is "none".
  std::vector<engine::Sprite> Avatars;

  engine::Sprite coinIcon;
  engine::Sprite gemIcon;
  engine::Sprite videoIcon;
  std::vector<engine::Sprite> cardFront;  ///< By card style.
  std::vector<engine::Sprite> cardBack;
};

SceneValues& Values();

class Scene final : public engine::Component, public MonoSingleton<Scene> {
 public:
  explicit Scene(engine::Node root);

  /// The scene object, its layout built over the scene on first use; null where there is no scene (a test of the
  /// rules alone), so that feedback never stands in a rule's way.
  static Scene* Get();

  /// A feature's own template (core/feedback/game_util.h), built on first use; null where it cannot be found.
  engine::Template Own(const OwnTemplate& own);

  // ---- Tips and fly-ins ----
  engine::Node tipPanel = Find("tipPanel");
  engine::Template slotTip = Find("slotTip");
  engine::Node collectPanel = Find("collectPanel");
  engine::Template CollectChess = Find("CollectChess");
  engine::Template collectSeasonPoint = Find("collectSeasonPoint");
  engine::Curve collectAnima = engine::CurveByName("collectAnima");

  // ---- Board hints: their single parts are in the board's layout ----
  engine::Curve selectBoxAnima = engine::CurveByName("selectBoxAnima");
  engine::Template collectSpine = Find("collectSpine");
  engine::Node collectEffectPanel = Find("collectEffectPanel");
  engine::Curve rewardIconAni = engine::CurveByName("rewardIconAni");

 private:
  /// The features' own templates by layout and name.
  std::map<std::pair<std::string, std::string>, engine::Template> own_;
};

}  // namespace GameUtil
