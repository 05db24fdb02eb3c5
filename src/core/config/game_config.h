// The game's configuration: tuning values and unlock levels with their defaults, the remote switches that the backend
// sends at start-up, and the packaged tables that the main load reads. The deployment's addresses, ids and keys are
// in deployment.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/json.h"

namespace GameConfig {

/// Tuning values and the player level at which each feature opens. Rebuilt at every run; only the writes named here
/// change them.
struct Values {
  int bubbleUnlockLevel = 3;
  int merge_reward_level = 7;
  int bubble_duration = 60;  ///< Seconds.
  int balloon_per = 8;       ///< Per cent, per merge of a product.
  int enery_cd = 120;        ///< Seconds per energy point.
  int eneryLimit = 100;
  int order_cd = 900;
  int maxOrderCount = 5;
  int shopUnlockLevel = 3;
  int dailyUnlockLevel = 4;
  int specialUnlockLevel = 5;
  int activityUnlockLevel = 6;
  int weekActivityUnlockLevel = 8;
  int illustratUnlockLevel = 9;
  int memoirUnlockLevel = 10;
  int growthUnlockLevel = 13;
  int cardUnlockLevel = 16;
  int communityUnlockLevel = 20;
  int costMultipleUnlockLevel = 20;
  int energyVideoLimit = 8;   ///< The configuration load makes it 3.
  int videoForStrength = 25;  ///< The configuration load makes it 15.
  int videoForStrengthWaitMinutes = 5;
  /// The cap of the order reserves: 12 for saves above level 40 at start-up, and what level-ups set.
  int orderStorageLimit = 100;
  int gemForStrength = 0;
  int bubbly_per = 20;

  bool isPay = true;
  bool isVideo = true;
};

Values& Get();

// ---- Remote switches, by name. An absent switch, or one whose value does not convert, reads as 0 or no text ----

int CloudInt(std::string_view name);
float CloudFloat(std::string_view name);
std::string CloudText(std::string_view name);
/// Adds one switch as the backend sent it. A name sent twice keeps its first value; false then.
bool AddCloudSwitch(std::string_view name, const Json& value);
/// The switches as received.
Json CloudControlData();

// ---- The windows that the event calendar sets ----

/// The running season pass (an odd code is a ranking season) or card album season.
struct SeasonWindow {
  int id = 0;
  int code = 0;
  int64_t startT = 0;
  int64_t endT = 0;
};

SeasonWindow& Season();
SeasonWindow& Card();

// ---- Packaged tables ----

/// The packaged tables that the features read in memory; empty nodes until the main load has loaded them.
struct Tables {
  Json taskTable;
  Json levelTable;
  Json orderTable;  ///< The order pool of the player's level.
  Json pushTable;
  Json communityOrderTable;
  Json cardOrderTable;
  Json cardTable;
  Json guideTable;
  Json activityTable;
  Json specialTable;
  Json memoirTable;
  Json communityTable;
  Json sceneTable;
  Json benefitTable;
  Json bankTable;
  Json growthFundTable;
  Json shopTable;
  Json seasonTable;
  Json weekActivityTable;
  Json plotTable;
};

Tables& Table();

/// A feature's own packaged table, by its path below assets/tables without ".json" ("Kite"): what the main load
/// read for the features that list it (`features::Feature::tables`), or what the feature put there itself. An empty
/// node until then; rebuilt at every run.
Json& FeatureTable(std::string_view path);

/// The packaged JSON table at `path` below assets/tables, without ".json" ("Order/Order_3"). Throws
/// `engine::AssetError` naming it when it is missing or no JSON.
Json ReadTable(std::string_view path);

/// The order pool of a player level: "Order/Order_" and the level clamped to 0..31.
Json ReadOrderPool(int level);

/// Loads the configuration of the main load: tables, databases, configuration tables and the goods catalogue.
void Init();

}  // namespace GameConfig
