// Each step runs once, when the save's version sorts before the step's own (as text, so 2.10.0 would sort before
// 2.9.0: versions keep one digit per part). Most steps first write their version.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/orders/order_save.h"
#include "core/features/feature_registry.h"
#include "core/migration/migration_steps.h"
#include "core/migration/update_save_data.h"
#include "core/save/game_data.h"

namespace GameData::Migration {
namespace {

// Looked up at every call, so that a step after `RebuildOldSave` edits the save put in place
// there, not the old one.
Json Player() { return PlayerData(); }
Json Board() { return ChessBoard(); }

Json CommunityProgress() { return Json::Object({{"level", 0}, {"point", 0}, {"receive", 0}}); }

// Leaves the other bits alone: clearing 1 << 10 (1024) in 1280, which is 1024 + 256, gives 256.
void ClearBits(std::string_view key, int bits) { Player().Set(key, Player()[key].Int() & ~bits); }

void Step211() {
  Player().Set("WeekActivity", Json::Object());
  // The slots that a feature kept before the week's own come first, added by the feature's step of this version.
  const Json weekRenovate = Player().Set("WeekActivityRenovate", Json::Array());
  for (int i = 0; i < 4; ++i) weekRenovate.Push(Json::Array({0, 0}));
  // With a day alone nothing is added or removed: the list is only padded until day 86 exists.
  UpdateRenovate(86);
}

void Step219() {
  if (!Board().Has("SelectChest")) {
    Board().Set("SelectChest", Json::Object({{"6200", Json::Array()}, {"6300", Json::Array()}}));
  }
}

void Step223() { Player().Ensure("Community").Ensure("progress", Json::Array()).Push(CommunityProgress()); }

void Step224() {
  const Json progress = Player().Ensure("Community").Ensure("progress", Json::Array());
  // A save that came to step 2.2.3 with two records has three now and gets its fourth here; one
  // that came with three has four already and is left alone.
  if (progress.Size() == 3) progress.Push(CommunityProgress());
}

void Step230() {
  UpdateRenovate(92, {"5_0"});
  const Json weekRenovate = Player()["WeekActivityRenovate"];
  // Sets the lowest bit of each slot's second number and keeps the rest: [5, 2] becomes [5, 3]. An
  // empty entry, or one that is no array, restarts as [0, 0] and ends as [0, 1].
  for (int i = 0; i < weekRenovate.Size(); ++i) {
    Json entry = weekRenovate[i];
    if (!entry.IsArray() || entry.Empty()) entry = weekRenovate.Set(i, Json::Array({0, 0}));
    while (entry.Size() < 2) entry.Push(0);
    entry.Set(1, entry[1].Int() | 1);
  }
}

void Step231() {
  const Json card = Player()["Card"];
  if (card.IsObject() && card.Has("video")) {
    // Copied before the old key is removed, since the count moves from the card record to the
    // board.
    Board().Set("OrderRefreshCount", card["video"].Clone());
    card.Remove("video");
  } else {
    Board().Set("OrderRefreshCount", 0);
  }
  Player().Set("OrangeTreeSpeedUpCount", 0);
  Player().Set("VideoRefreshCount", 0);
}

void Step234() {
  const Json frames = Player().Ensure("AvatarFrame");
  for (const char* key : {"season_1_1", "season_1_2", "season_1_3"}) frames.Set(key, false);
}

void Step238() {
  Board().Set("CostMultiple", 0);
  const int spent = Run().totalRecharge;
  // Tested from the highest threshold down, so the first match is the highest one reached: 99
  // gives 0, 499 gives 1, 500 gives 2 and 1000 gives 3.
  const int round = spent >= 1000 ? 3 : spent >= 500 ? 2 : spent >= 100 ? 1 : 0;
  Player().Set("CyclePack", Json::Object({{"round", round}, {"free", 0}, {"step", 0}}));
  Player().Remove("Track");
}

void Step240() {
  Board().Set("OrderRecoveryT", 0);
  Board().Remove("ReserveOrder");
}

void Step241() {
  const Json orders = Board()["Order"];
  const Json poolSort = Board()["OrderPoolSort"];
  // Each of the first five orders takes the number at its own position in the old list, so this
  // must come before that list is removed.
  for (int i = 0; i < 5 && i < orders.Size(); ++i) {
    if (orders[i].IsObject()) orders[i].Set("poolIndex", poolSort[i].Int());
  }
  Board().Remove("OrderPoolSort");
  Board().Set("OrderFinishSort", Json::Array());
}

void Step272() {
  // Below level 50 nothing else changes, yet the save still moves to 2.7.2, because the version is
  // written before the step runs; reaching 50 later does not bring the step back.
  if (Player()["Level"].Int() < 50) return;
  Board().Set("CostMultiple", 2);
  ClearBits("SideGuide", 1 << 13);
}

struct VersionStep {
  const char* version;
  // False for 2.1.0, where the rebuilt save has its template's version, and for 2.3.8 and 2.3.9,
  // after which the save keeps its earlier version until 2.4.0 writes one.
  bool writesVersion;
  std::function<void()> run;
};

const std::vector<VersionStep>& Steps() {
  static const std::vector<VersionStep> steps = {
      {"2.1.0", false, RebuildOldSave},
      {"2.1.1", true, Step211},
      {"2.1.4", true,
       [] {
         UpdateRenovate(87, {"2_0", "5_0", "8_0", "11_0"});
       }},
      {"2.1.5", true,
       [] {
         ClearBits("SideGuide", 1 << 10);
         UpdateRenovate(88);
       }},
      {"2.1.7", true,
       [] {
         Player().Set("Notice", false);
         UpdateRenovate(89, {"5_0"});
       }},
      {"2.1.9", true, Step219},
      {"2.2.2", true, [] { UpdateRenovate(90); }},
      {"2.2.3", true, Step223},
      {"2.2.4", true, Step224},
      {"2.2.7", true, [] { UpdateRenovate(91); }},
      {"2.3.0", true, Step230},
      {"2.3.1", true, Step231},
      {"2.3.2", true,
       [] {
         UpdateRenovate(93);
         UpdateRenovate(94);
       }},
      {"2.3.4", true, Step234},
      {"2.3.8", false, Step238},
      {"2.3.9", false, [] { UpdateRenovate(95); }},
      {"2.4.0", true, Step240},
      {"2.4.1", true, Step241},
      {"2.4.2", true, RemoveRetiredOrders},
      {"2.4.3", true, [] { UpdateRenovate(96); }},
      {"2.4.4", true, [] { Player().Remove("DailyPack"); }},
      {"2.4.5", true, [] { Board().Set("Reward", FlattenRewardQueue(Board()["Reward"])); }},
      {"2.4.6", true, [] { Board().Set("OrderReserves", Player()["Level"].Int() > 40 ? 12 : 100); }},
      {"2.4.7", true,
       [] {
         if (Player()["Season"].IsObject()) Player()["Season"].Remove("task");
       }},
      {"2.4.8", true, [] { UpdateRenovate(97); }},
      {"2.5.4", true,
       [] {
         UpdateRenovate(98, {"2_0", "5_0"});
       }},
      {"2.5.5", true, RemoveRetiredOrders},
      {"2.5.8", true, [] { UpdateRenovate(99); }},
      {"2.6.2", true, [] { UpdateRenovate(100, {"5_0"}); }},
      {"2.6.4", true, [] { UpdateRenovate(101); }},
      {"2.6.9", true, [] { UpdateRenovate(102, {"5_0"}); }},
      {"2.7.0", true, [] { Board().Set("OrderRecoveryT", 1); }},
      {"2.7.2", true, Step272},
  };
  return steps;
}

/// A missing version sorts before every other.
bool SaveIsBefore(std::string_view version) { return Player()["Version"].String() < version; }

}  // namespace

void RunVersionSteps() {
  // The shared steps and the features' own, by version; within a version the shared step comes first, then the
  // features' in their rank order. A version is tested once, before any of its steps writes it.
  std::vector<features::VersionStep> all;
  for (const VersionStep& step : Steps()) all.push_back({step.version, step.writesVersion, step.run});
  for (const features::Feature& feature : features::AllFeatures()) {
    all.insert(all.end(), feature.versionSteps.begin(), feature.versionSteps.end());
  }
  // Must be stable: a feature's step for 2.1.1 sorted ahead of `Step211` would lose what it added
  // to "WeekActivityRenovate", which that step replaces with a new array.
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.version < b.version; });
  for (auto first = all.begin(); first != all.end();) {
    const auto last = std::find_if(first, all.end(), [&](const auto& step) { return step.version != first->version; });
    // Read anew for each group, so after 2.1.0 the rebuilt save's version decides which later
    // groups run. A save at 2.4.6 skips the groups up to and including 2.4.6.
    if (SaveIsBefore(first->version)) {
      for (auto step = first; step != last; ++step) {
        if (step->writesVersion) Player().Set("Version", step->version);
        if (step->run) step->run();
      }
    }
    first = last;
  }
}

// Plain numbers pass through, so a queue that is already flat comes out the same and a second run
// does no harm. For example, [7, {"id": 9, "count": 3}] becomes [7, 9, 9, 9]; a record with count
// 0 vanishes, as does an entry that is neither number nor object.
Json FlattenRewardQueue(const Json& queue) {
  Json flat = Json::Array();
  for (const Json& entry : queue.Items()) {
    if (entry.IsNumber()) {
      flat.Push(entry.Int());
    } else if (entry.IsObject()) {
      for (int i = 0; i < entry["count"].Int(); ++i) flat.Push(entry["id"].Int());
    }
  }
  return flat;
}

void RemoveRetiredOrders() {
  static constexpr int kRetired[] = {1006, 1007, 1008, 1307, 1308};
  const Json orders = Board()["Order"];
  for (int slot = 0; slot < orders.Size(); ++slot) {
    for (const int good : orders[slot]["goods"].Ints()) {
      if (std::find(std::begin(kRetired), std::end(kRetired), good) != std::end(kRetired)) {
        RemoveOrder(slot);
        // One match is enough: the order has been removed, so its other goods need no test.
        break;
      }
    }
  }
}

}  // namespace GameData::Migration
