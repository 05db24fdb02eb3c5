#include "core/rewards/add_reward.h"

#include <fmt/core.h>

#include "activities/activity_calls.h"
#include "board/chess_board.h"
#include "collections/card_season/card_season_controller.h"
#include "collections/season_pass/season_pass_calls.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/databases/databases.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "events/dig/gewl_controller.h"
#include "events/fishing/fish_controller.h"
#include "online/shop/pack_goods.h"
#include "town/community/community_gifts.h"
#include "town/events/event_points.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/profile/personl_controller.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace GameData {
namespace {

constexpr int kChestPointsPerKey = 50;

bool InRange(int id, int first, int last) { return id >= first && id <= last; }

void Skip(int id, std::string_view why) { engine::LogWarning("the reward {} has no effect: {}", id, why); }

void CloseIfOpen(const std::string& windowName) {
  if (ui::BaseWindow* window = UIManager::FindWindow(windowName); window && window->IsOpen()) window->CloseWindow();
}

void ShowPointsOn(const std::string& windowName, std::string_view labelName, const Json& node) {
  if (ui::BaseWindow* window = UIManager::FindWindow(windowName)) {
    if (const engine::Label label = window->Root().TryFind(labelName)) label.SetText(node["point"].Long());
  }
}

/// The weekly event's node, when the running weekly event is the one named.
Json WeeklyEventNode(std::string_view prefix) {
  const Json week = PlayerData()["WeekActivity"];
  return week.IsObject() && week["code"].String().starts_with(prefix) ? week : Json();
}

bool BoardActivityRuns(std::string_view type) {
  const Json activity = PlayerData()["Activity"];
  const int step = activity["step"].Int(-1);
  return activity["type"].String() == type && step >= 0 && step < GameConfig::Table().activityTable[type].Size();
}

void UnlockSeasonLine(int id, int line) {
  const Json unlock = PlayerData()["Season"]["unlock"];
  if (!unlock.IsArray() || line >= unlock.Size()) return Skip(id, "no season pass is saved");
  unlock.Set(line, true);
  SavePlayer();
  const std::string code = std::to_string(GameConfig::Season().code);
  CloseIfOpen("SeasonUnlockPage_" + code);
  if (UIManager::FindWindow("SeasonPage_" + code)) SeasonPage::BuySeasonPack(line);
  UIManager::RefreshWindow("ShopPage");
  UIManager::CheckSeasonRedPoint();
}

void UnlockFloorLine(int id, int line) {
  const Json unlock = WeeklyEventNode("Floor")["unlock"];
  if (!unlock.IsArray() || line >= unlock.Size()) return Skip(id, "the floor event does not run");
  unlock.Set(line, true);
  SavePlayer();
  if (UIManager::FindWindow("FloorPage")) FloorPage::BuyFloorPack(line);
  UIManager::CheckFloorRedPoint();
}

void GrantToken(int id, int count, int source) {
  const Json player = PlayerData();
  switch (id) {
    case RewardId::kCoin:
      return ChangeCoin(count, {}, false, source);
    case RewardId::kGem:
      return ChangeGem(count, {}, false, {}, source);
    case RewardId::kEnergy:
      return ChangeEnergy(count, {}, false, source);
    case RewardId::kAdCard: {
      const Json adCard = player.Ensure("AdCard");
      adCard.Add("free", count);
      PushDataList("AdCard", adCard["free"]);
      UIManager::RefreshAdCard();
      return SavePlayer();
    }
    case RewardId::kStarterPack:
      player.Set("StarterReward", 0);
      BuyStarterPack();
      if (const engine::Node button = UIManager::HudParts().starterRewardBtn) button.SetActive(false);
      return UIManager::RefreshWindow("StarterRewardPage");
    case RewardId::kVipPack:
      BuyVipPack(30);
      return CloseIfOpen("VipPage");
    case RewardId::kWeeklyPack:
      return BuyWeeklyPack();
    case RewardId::kSeasonLine0:
      return UnlockSeasonLine(id, 0);
    case RewardId::kSeasonLine1:
      return UnlockSeasonLine(id, 1);
    case RewardId::kBottleToken:
      if (BoardActivityRuns("Bottle")) GetActivityCurrency(count);
      return;
    case RewardId::kLotteryToken:
      if (!WeeklyEventNode("LotteryActivity").Exists()) return Skip(id, "the lottery does not run");
      return GetLotteryActivityCurrency(count);
    case RewardId::kFloorLine1:
      return UnlockFloorLine(id, 1);
    case RewardId::kFloorLine0:
      return UnlockFloorLine(id, 0);
    case RewardId::kHuntPass: {
      const Json pass = WeeklyEventNode("TreasureHunt")["pass"];
      if (!pass.IsObject()) return Skip(id, "the treasure hunt does not run");
      pass.Set("unlock", true);
      SavePlayer();
      if (UIManager::FindWindow("TreasureHuntWindow")) TreasureHuntPage::BuyPassPack();
      return;
    }
    case RewardId::kChestKeys: {
      const Json chest = player["ChestActivity"];
      if (!chest.IsObject()) return Skip(id, "the chest ladder has no save");
      chest.Add("point", static_cast<int64_t>(count) * kChestPointsPerKey);
      SavePlayer();
      return UIManager::RefreshWindow("ChestActivityPage");
    }
    case RewardId::kChestPass: {
      const Json pass = player["ChestActivity"]["pass"];
      if (!pass.IsObject()) return Skip(id, "the chest ladder has no pass");
      pass.Set("unlock", true);
      SavePlayer();
      if (UIManager::FindWindow("ChestActivityPage")) ChestActivityPage::BuyPassPack();
      return;
    }
    case RewardId::kDicePoints:
    case RewardId::kDice:
      if (!player["Monopoly"].IsObject()) return Skip(id, "the dice board has no save");
      return id == RewardId::kDice ? GetMonopolyCurrency(count) : GetMonopolyPoint(count);
    case RewardId::kSurfingToken:
      if (BoardActivityRuns("Surfing")) GetActivityCurrency(count);
      return;
    case RewardId::kPickaxe:
      return GewlController::AddPickaxeCount(count);
    case RewardId::kBait:
      return FishController::AddBait(count);
    default:
      return;  // The other ids of the hundred are tokens of nothing.
  }
}

/// The number after the first "_" of a code such as "MainDecorActivity_4".
std::optional<int> CodeNumber(const std::string& code) {
  const size_t underscore = code.find('_');
  if (underscore == std::string::npos) return std::nullopt;
  const std::optional<int64_t> number = engine::ParseInt(std::string_view(code).substr(underscore + 1));
  if (!number || *number < 0 || *number > RewardId::kEventPointsLast - RewardId::kEventPointsFirst) return std::nullopt;
  return static_cast<int>(*number);
}

void GrantEventPoints(const Json& entry, int id, int count) {
  const Json player = PlayerData();
  if (const Json decoration = player["MainDecorActivity"]; decoration.Exists()) {
    const std::optional<int> number = CodeNumber(decoration["code"].String());
    if (!number) return Skip(id, "the decoration event's code holds no number");
    entry.Set("id", RewardId::kEventPointsFirst + *number);
    ChangeMainDecorActivityPoint(count);
    return ShowPointsOn(fmt::format("MainDecorActivityWindow_{}", *number), "mainDecorPoint",
                        PlayerData()["MainDecorActivity"]);
  }
  const Json event = player["Event"];
  if (!event.IsObject()) return Skip(id, "no decoration event is saved");
  const int step = event["step"].Int();
  entry.Set("id", RewardId::kEventPointsFirst + step);
  ChangeEventPoint(count);
  ShowPointsOn(fmt::format("MonthEventPage_{}", step), "eventPoint", PlayerData()["Event"]);
}

void GrantGemBundle(int id) {
  // The bundle is its size; the count does not multiply it.
  static constexpr int kGems[] = {50, 100, 300};
  const int index = id - RewardId::kGemBundlesFirst;
  if (index < 0 || index >= static_cast<int>(std::size(kGems))) return;
  ChangeGem(kGems[index], {}, false, {}, kGrantSource);
}

void GrantPiece(int id, int count) {
  if (!GameConfig::Database().groupDatabase.Has(id)) return Skip(id, "the piece catalogue has no such piece");
  const Json queue = ChessBoard().Ensure("Reward", Json::Array());
  for (int i = 0; i < count; ++i) queue.Push(id);
}

void Grant(const Json& entry, int source) {
  const int id = entry["id"].Int();
  const int count = entry["count"].Int();
  if (InRange(id, RewardId::kTokensFirst, RewardId::kTokensLast)) return GrantToken(id, count, source);
  if (InRange(id, RewardId::kEventPointsFirst, RewardId::kEventPointsLast)) return GrantEventPoints(entry, id, count);
  if (InRange(id, RewardId::kCommunityGiftsFirst, RewardId::kCommunityGiftsLast)) return ChangeGifts(id % 100, count);
  if (InRange(id, RewardId::kGemBundlesFirst, RewardId::kGemBundlesLast)) return GrantGemBundle(id);
  if (InRange(id, RewardId::kAvatarFramesFirst, RewardId::kAvatarFramesLast)) {
    return PersonlController::UnlockAvatarBorder(fmt::format("activity_{}", id % 100));
  }
  if (InRange(id, RewardId::kCardPacksFirst, RewardId::kCardPacksLast)) {
    CardSeasonController::AddExtraBag(id % 100, count);
    return SavePlayer();
  }
  GrantPiece(id, count);
}

}  // namespace

void AddReward(const Json& rewards, const std::string& animation, int source) {
  PushDataList("Reward", rewards);
  for (int i = 0; i < rewards.Size(); ++i) {
    const Json entry = rewards[i];
    // One entry that fails must not leave the rest of a paid list ungranted.
    engine::Guarded(fmt::format("the reward {}", entry.Dump()), [&] { Grant(entry, source); });
  }
  ChessBoard::RefreshRewardButton();
  SaveBoard();
  if (!animation.empty()) PopManager::PopWindowImmediate("ReceivedPage", {rewards, animation});
}

}  // namespace GameData
