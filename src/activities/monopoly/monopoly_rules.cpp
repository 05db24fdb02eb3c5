/*
 * Decides what a roll, a landing, a piece or an exchange does, and writes it to the player's save
 * before the window animates it. Play is the path of a roll: it spends a die, moves the step, pays
 * the cell and, on a puzzle cell, collects a piece and pays its reward too. The GameData functions
 * further down make the single changes and save them. Taken entries and collected pieces are kept
 * as bit masks, and whether a stage is open is worked out from them, not stored.
 */
#include "activities/monopoly/monopoly_rules.h"

#include "activities/activity_calls.h"
#include "activities/monopoly/monopoly_page.h"
#include "activities/monopoly/monopoly_schedule.h"
#include "activities/monopoly/monopoly_town.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "town/story/plot_manager.h"
#include "ui/window_registry.h"

namespace DiceBoard {

namespace {

/// The bonus of a full album: 80 gems and 200 energy.
Json AlbumBonus() {
  return Json::Array({Json::Object({{"id", RewardId::kGem}, {"count", 80}}),
                      Json::Object({{"id", RewardId::kEnergy}, {"count", 200}})});
}

constexpr int kAllPieces = (1 << kPieces) - 1;
/// The decoration's mask keeps one bit per edition code that fits an int.
constexpr int kMaskBits = 31;

}  // namespace

Json Node() { return GameData::PlayerData()["Monopoly"]; }

// A missing step reads as -1 and counts as no edition; step 0 is a running board with the token on
// the start.
bool Running() { return Node().IsObject() && Node()["step"].Int(-1) >= 0; }

bool IsRewardCell(int id) { return id < -kPlainIds || id > kPlainIds; }

void PayLanding(int id, int count) {
  const Json player = GameData::PlayerData();
  // Coins, gems and energy go straight into the save; the page's landing counts the HUD up afterwards.
  switch (id) {
    case RewardId::kCoin:
      player.Add("Coin", count);
      break;
    case RewardId::kGem:
      player.Add("Gem", count);
      break;
    case RewardId::kEnergy:
      player.Add("Energy", count);
      break;
    case RewardId::kDicePoints:
      return GameData::GetMonopolyPoint(count);
    case RewardId::kDice:
      player.Ensure("Monopoly").Add("dice", count);
      UIManager::CheckMonopolyRedPoint();
      break;
    default:
      return;
  }
  GameData::SavePlayer();
}

std::optional<Roll> Play(int roll, int cells, std::optional<int> piece) {
  const Json node = Node();
  if (!Running() || node["dice"].Int() <= 0 || cells <= 0 || roll < 1) return std::nullopt;
  Roll played{.roll = roll, .from = node["step"].Int() % cells};
  GameData::GetMonopolyCurrency(-1);
  GameData::ChangeMonopolyStep(roll, cells);
  played.cell = node["step"].Int();
  const Json cell = GameConfig::FeatureTable("Monopoly")["Cell"][played.cell];
  played.id = cell["id"].Int();
  PayLanding(played.id, cell["count"].Int());
  if (played.id == kPuzzleId) {
    played.piece = piece ? *piece : engine::RandomInt(0, kPieces);
    GameData::CollectMonopolyPuzzle(played.piece);
    const Json reward = GameConfig::FeatureTable("Monopoly")["Collect"][played.piece][0];
    PayLanding(reward["id"].Int(), reward["count"].Int());
  }
  return played;
}

bool AlbumComplete() { return (Node()["collect"]["state"].Int() & kAllPieces) == kAllPieces; }

bool ClaimAlbum() {
  const Json collect = Node()["collect"];
  if (!AlbumComplete() || collect["receive"].Bool()) return false;
  // Marked as received before the bonus is added; a second call then stops at the test above.
  collect.Set("receive", true);
  GameData::AddReward(AlbumBonus(), GameData::kClaimedBanner, GameData::kGrantSource);
  GameData::SavePlayer();
  return true;
}

bool Taken(int entry) {
  return entry >= 0 && entry < kStages * kStageEntries && ((Node()["exchange"].Long() >> entry) & 1) != 0;
}

// Looks at the stage just before; earlier ones need no test, because a redemption is accepted only
// while its own stage is open.
bool StageOpen(int stage) {
  if (stage <= 0) return true;
  for (int column = 0; column < kStageEntries; ++column) {
    if (!Taken((stage - 1) * kStageEntries + column)) return false;
  }
  return true;
}

}  // namespace DiceBoard

namespace GameData {

void GetMonopolyCurrency(int value) {
  // A negative value spends dice. No lower limit is kept here; Play checks that a die is held
  // before it passes -1.
  PlayerData().Ensure("Monopoly").Add("dice", value);
  UIManager::RefreshWindow("MonopolyPage");
  UIManager::CheckMonopolyRedPoint();
  SavePlayer();
}

void GetMonopolyPoint(int value) {
  PlayerData().Ensure("Monopoly").Add("point", value);
  SavePlayer();
}

void ChangeMonopolyStep(int roll, int maxStep) {
  if (maxStep <= 0) return;
  const Json node = PlayerData().Ensure("Monopoly");
  // On a ring of 24 cells, step 20 and a roll of 6 give 26: one die and step 2. A roll of 4 gives
  // exactly 24: step 0 and no die from here.
  const int next = node["step"].Int() + roll;
  // Only a walk beyond the start cell counts as a pass; a landing on it gives nothing but the cell's own reward.
  if (next > maxStep) node.Add("dice", 1);
  node.Set("step", next % maxStep);
  SavePlayer();
}

void CollectMonopolyPuzzle(int piece) {
  if (piece < 0 || piece >= DiceBoard::kPieces) return;
  const Json collect = PlayerData().Ensure("Monopoly").Ensure("collect");
  const int bit = 1 << piece;
  const int state = collect["state"].Int();
  // A piece already held is not marked as new again. Piece 2 has bit 4 and turns a state of 1 into
  // 5.
  if ((state & bit) == 0) collect.Set("new", collect["new"].Int() | bit);
  collect.Set("state", state | bit);
  SavePlayer();
}

bool GetMonopolyReward(int index) {
  const Json node = DiceBoard::Node();
  const Json entry = GameConfig::FeatureTable("Monopoly")["Exchange"][index];
  // All conditions are tested before the first write, so a refusal leaves the save untouched.
  if (!DiceBoard::Running() || !entry.IsObject() || entry["renovate"].Int() < 0 || DiceBoard::Taken(index) ||
      !DiceBoard::StageOpen(index / DiceBoard::kStageEntries) || node["point"].Int() < entry["price"].Int()) {
    return false;
  }
  node.Set("exchange", node["exchange"].Long() | (int64_t{1} << index));
  GetMonopolyPoint(-entry["price"].Int());
  if (entry.Has("reward")) {
    AddReward(entry["reward"], kClaimedBanner, kGrantSource);
  } else if (entry.Has("renovate")) {
    const int decoration = entry["renovate"].Int();
    const int code = DiceBoard::Window().code;
    // Filled up to the slot needed: decoration 2 on an empty list pushes three slots. A slot holds
    // the code of the latest redemption's edition and a mask of editions, where code 3 sets the
    // value 8.
    const Json renovate = node.Ensure("renovate", Json::Array());
    while (renovate.Size() <= decoration) renovate.Push(Json::Array({0, 0}));
    const Json slot = renovate[decoration];
    slot.Set(0, code);
    if (code >= 0 && code < DiceBoard::kMaskBits) {
      slot.Set(1, slot[1].Int() | (1 << code));
    } else {
      engine::LogInfo("the dice board's edition {} has no bit in the decoration's mask", code);
    }
    // Set and saved before the window closes and the story scene starts, so the number is in place
    // when that scene is asked for.
    MonopolyPage::index() = decoration;
    SavePlayer();
    MonopolyPage::LeaveForStory();
    PlotManager::ShowStoryMask(DiceBoard::kDecorationScene);
  }
  SavePlayer();
  return true;
}

}  // namespace GameData
