/*
 * Works out the state of the season pass from its save node and the table of the node's season.
 * The code in the node picks the table, the node's day picks the thresholds and the reward tier,
 * and its counters are compared with both. Claims are kept as one bit mask per reward line, which
 * TakeUnclaimed reads and marks in one pass. Nothing here saves the game or hands out a reward: a
 * caller that changes the node has to do both.
 */
#include "collections/season_pass/season_rules.h"

#include <algorithm>
#include <string>

#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "core/tables/packaged_tables.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "ui/widgets/claim_mask.h"

namespace SeasonRules {
namespace {

/// Claim words per line: a ladder holds at most 64 steps.
constexpr int kClaimWords = 2;

Json Tasks(const Json& node) { return node["task"]; }
int Value(const Json& node, int slot) { return Tasks(node)[slot]["value"].Int(); }
// In slot 0 "step" is the number of thresholds already claimed; in slots 1 and 2 anything from 1
// up means claimed.
int Step(const Json& node, int slot) { return Tasks(node)[slot]["step"].Int(); }

/// The day's thresholds: coins on a coin day, orders on an order day.
Json DayThresholds(const Json& node, const Json& table) {
  return table["Task"][CoinDay(node) ? "CoinRequire" : "OrderRequire"];
}

/// The final task counts orders on a coin day and coins on an order day.
int FinalTarget(const Json& node, const Json& table) {
  return table["Task"]["FinalRequire"][CoinDay(node) ? 1 : 0].Int();
}

/// The reward tier of the node's day, within the tiers that `rewards` has.
int Tier(const Json& node, const Json& rewards) {
  // Days 0 to 3 give tier 0 and days 4 to 7 tier 1; with five tiers, day 30 gives 7 and is held at
  // 4. The inner max keeps the upper bound at 0 for an empty list, since clamp needs bounds in
  // order.
  return std::clamp(node["day"].Int() / kDaysPerTier, 0, std::max(rewards.Size() - 1, 0));
}

bool GemTaskDone(const Json& node, const Json& table) {
  return Step(node, 1) < 1 && Value(node, 1) >= table["Task"]["GemRequire"].Int();
}

bool FinalTaskDone(const Json& node, const Json& table) {
  return Step(node, 2) < 1 && Value(node, 2) >= FinalTarget(node, table);
}

}  // namespace

Json Node() { return GameData::PlayerData()["Season"]; }

std::optional<int> CodeOf(const Json& node) {
  const std::string code = node["code"].String();
  const size_t mark = code.find('_');
  if (mark == std::string::npos) return std::nullopt;
  // "season_12" gives 12. The text after the first underscore has to be a number of 0 or more.
  const std::optional<int64_t> number = engine::ParseInt(std::string_view(code).substr(mark + 1));
  if (!number || *number < 0) return std::nullopt;
  return static_cast<int>(*number);
}

bool OfEntry(const Json& node, const GameConfig::SeasonWindow& entry) {
  // A node whose code does not parse compares as unequal to every entry, so it belongs to none.
  if (CodeOf(node) != entry.code) return false;
  if (node.Has("id")) return node["id"].Int() == entry.id;
  // Both windows exclude their end: a node that ends at the very second the entry starts does not
  // overlap it.
  return node["startT"].Long() < entry.endT && entry.startT < node["endT"].Long();
}

bool SeasonOpen() {
  const GameConfig::SeasonWindow& season = GameConfig::Season();
  const int64_t now = TimerManager::NowT();
  return season.startT <= now && now < season.endT;
}

bool NodeRuns() {
  const Json node = Node();
  return GameData::PlayerData()["Level"].Int() >= GameConfig::Get().specialUnlockLevel && SeasonOpen() &&
         node["state"].Int() == 0 && OfEntry(node, GameConfig::Season());
}

Json TableOf(const Json& node) {
  const std::optional<int> code = CodeOf(node);
  if (!code) return Json();
  // The table already loaded serves when the codes agree; an older season's is read from the
  // package. A failed read is logged and gives null, so callers test IsObject() first.
  if (*code == GameConfig::Season().code && GameConfig::Table().seasonTable.IsObject()) {
    return GameConfig::Table().seasonTable;
  }
  try {
    return GameConfig::ReadTableOf("Season/Season_" + std::to_string(*code), Json::Type::kObject);
  } catch (const std::exception& error) {
    engine::LogError("the season pass {} has no table: {}", *code, error.what());
    return Json();
  }
}

bool LineOpen(const Json& node, int line) {
  if (line == 0) return true;
  return line > 0 && line < kLines && node["unlock"][line - 1].Bool();
}

bool Claimed(const Json& node, int step, int line) { return ui::ClaimMask::Of(node["reward"][line]).Test(step); }

void SetClaimed(const Json& node, int step, int line) {
  if (line < 0 || line >= kLines || step < 0) return;
  // A node without claims yet gets its array here, filled up to all three lines, so that lines.Set
  // below has a place to write to.
  Json lines = node["reward"];
  if (!lines.IsArray()) lines = node.Set("reward", Json::Array());
  while (lines.Size() < kLines) lines.Push(Json::Array({0, 0}));
  ui::ClaimMask mask = ui::ClaimMask::Of(lines[line]);
  mask.Set(step);
  // The mask is a separate value, so the new bit reaches the node only by this write.
  lines.Set(line, mask.ToJson(kClaimWords));
}

Json TakeUnclaimed(const Json& node, const Json& table, int line) {
  Json rewards = Json::Array();
  if (!LineOpen(node, line)) return rewards;
  const Json steps = table["Step"];
  // A saved step beyond the ladder is cut to the table's length, so no missing step is read.
  const int reached = std::min(node["step"].Int(), steps.Size());
  for (int step = 0; step < reached; ++step) {
    if (Claimed(node, step, line)) continue;
    // Cloned so that later changes to the granted rewards do not reach the season's table.
    for (const Json& reward : steps[step]["reward"][line].Items()) rewards.Push(reward.Clone());
    // The step is marked before the caller grants anything, so a second call returns nothing for
    // it and the caller must not drop the result.
    SetClaimed(node, step, line);
  }
  return rewards;
}

// Ids 5, 7, 5 with counts 1, 2, 3 become 5 with 4 and 7 with 2. The entries are clones, so the
// sums leave the input unchanged.
Json Merged(const Json& rewards) {
  Json merged = Json::Array();
  for (const Json& reward : rewards.Items()) {
    bool added = false;
    for (const Json& entry : merged.Items()) {
      if (entry["id"].Int() != reward["id"].Int()) continue;
      entry.Set("count", entry["count"].Int() + reward["count"].Int());
      added = true;
      break;
    }
    if (!added) merged.Push(reward.Clone());
  }
  return merged;
}

bool CoinDay(const Json& node) { return node["day"].Int() % 2 == 1; }

std::vector<int> ClaimableTasks(const Json& node, const Json& table) {
  std::vector<int> ids;
  // Slots 0 to 3 are all read below, so a node without the full set of tasks has nothing to claim.
  if (!Tasks(node).IsArray() || Tasks(node).Size() < 4) return ids;
  const Json thresholds = DayThresholds(node, table);
  for (int i = 0; i < thresholds.Size() && i < kDayTaskIds; ++i) {
    // With thresholds 10, 20 and 30, a value of 25 and one claim made, only id 1 is added: 0 is
    // claimed and 2 is not reached.
    if (Value(node, 0) >= thresholds[i].Int() && Step(node, 0) <= i) ids.push_back(i);
  }
  if (FinalTaskDone(node, table)) ids.push_back(kFinalTaskId);
  if (GemTaskDone(node, table)) ids.push_back(kGemTaskId);
  // A count of 250 merges adds the merge id twice.
  for (int i = 0; i < Value(node, 3) / kMergesPerClaim; ++i) ids.push_back(kMergeTaskId);
  return ids;
}

int TaskPoints(const Json& node, const Json& table, int id) {
  const Json task = table["Task"];
  if (id >= 0 && id < kDayTaskIds) {
    const Json tiers = task["NormalReward"];
    return tiers[Tier(node, tiers)][id].Int();
  }
  if (id == kGemTaskId) return task["GemReward"][Tier(node, task["GemReward"])].Int();
  if (id == kFinalTaskId) return task["FinalReward"][Tier(node, task["FinalReward"])].Int();
  if (id == kMergeTaskId) return kMergesPerClaim;
  return 0;
}

int TaskTarget(const Json& node, const Json& table, int id) {
  if (id >= 0 && id < kDayTaskIds) return DayThresholds(node, table)[id].Int();
  if (id == kGemTaskId) return table["Task"]["GemRequire"].Int();
  if (id == kFinalTaskId) return FinalTarget(node, table);
  // Unlike TaskPoints, which gives 0, an unknown id gets the merge task's target here.
  return kMergesPerClaim;
}

int RedPointCount(const Json& node, const Json& table, bool taskSeason) {
  int count = taskSeason ? static_cast<int>(ClaimableTasks(node, table).size()) : 0;
  const int reached = std::min(node["step"].Int(), table["Step"].Size());
  for (int line = 0; line < kLines; ++line) {
    if (!LineOpen(node, line)) continue;
    // With five steps reached, three claimed on the free line and none on one bought line, this
    // adds 2 and 5; a closed line adds nothing.
    for (int step = 0; step < reached; ++step) count += Claimed(node, step, line) ? 0 : 1;
  }
  return count;
}

}  // namespace SeasonRules
