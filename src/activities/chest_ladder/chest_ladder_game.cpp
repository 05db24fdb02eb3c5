/*
 * Keeps the ladder's round in the player's saved node and applies each move to it. OpenChest
 * spends a key, feeds the pass, and either brings the cat out or adds a reward to the pot; Redeem
 * keeps the pot after the cat, while CashOut, ResetLevel or the last row's reward ends the round.
 * The Json values act as handles, so a Set on a local one writes to the node, and SavePlayer must
 * follow. A pass step of -1 means settled: ReceiveAllChestActivityReward pays unclaimed pass
 * rewards, turns whole keys into energy and then sets it.
 */
#include "activities/chest_ladder/chest_ladder_game.h"

#include <algorithm>
#include <cstdint>

#include "activities/chest_ladder/chest_ladder_schedule.h"
#include "board/chess_board.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "core/shared/utility.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"

namespace ChestLadder {
namespace {

constexpr int kGolden = 5;
/// The cat comes out of a roll of 0 to 99 at this or below: a little over one chest in six.
constexpr int kCatRoll = 16;
/// The first round's rows that teach the cat: its second row never hides one, its third always does.
constexpr int kCatFreeRow = 1;
constexpr int kCatRow = 2;

// What a pot is worth in gems: energy at a fifth, the two big chests and the builder's box by their own worth.
constexpr int kGemId = 3601;
constexpr int kEnergyId = 3602;
constexpr double kEnergyWorth = 0.2;
constexpr int kBigChestA = 4100;
constexpr int kBigChestB = 4300;
constexpr double kBigChestWorth = 25;
constexpr int kBuilderBox = 6100;
constexpr double kBuilderBoxWorth = 6;
constexpr double kRedemptionShare = 0.4;
constexpr double kLeastPrice = 10;
constexpr double kMostPrice = 200;

constexpr int kGemSpendSource = -1;

const Json& Table() { return GameConfig::FeatureTable("ChestActivity"); }

int PotIndexOf(const Json& pot, int id) {
  for (int i = 0; i < pot.Size(); ++i) {
    if (pot[i]["id"].Int() == id) return i;
  }
  return -1;
}

// The claimed rows of a line, one bit per row: 5 means rows 0 and 2. The cast brings a stored
// negative number back to its 32 bits, so -2147483648 reads as row 31 alone.
uint32_t Mask(const Json& pass, int line) { return static_cast<uint32_t>(pass["receive"][line].Long()); }

}  // namespace

/// Where the settlement's energy flies from: the merge board.
Vec2 BoardPosition() {
  const engine::Node board = ChessBoard::Widgets().root;
  return board ? board.WorldPosition() : Vec2{};
}

namespace {

struct PassFlag {
  bool upgrade = false;
};

}  // namespace

Json Node() { return GameData::PlayerData()["ChestActivity"]; }

bool Running() {
  const Json chest = Node();
  return chest.IsObject() && chest["pass"]["step"].Int(-1) >= 0;
}

// Integer division drops the part of a key: 120 points are two keys, and the other 20 wait.
int Keys() { return Node()["point"].Int() / kPointsPerKey; }

int Rows() { return Table()["Chest"].Size(); }
int PassRows() { return Table()["Rank"].Size(); }

Json RowRewards(int level) { return Table()["Chest"][level]["reward"]; }
Json PassReward(int row, int line) { return Table()["Rank"][row]["reward"][line]; }

bool ShopAllowed() { return GameConfig::Get().isPay && GameConfig::CloudInt("ChestSwitch") == 1; }

bool GoldenRow(int level) { return (level + 1) % kGolden == 0; }

std::string ChestClip(std::string_view clip, int level) {
  return std::string(clip) + (GoldenRow(level) ? "_jin" : "_yin");
}

bool DrawCat(const Json& chest, int roll) {
  const int level = chest["level"].Int();
  const bool revive = chest["revive"].Bool();
  // The first row never hides a cat, and neither does the chest after a redemption. In round 0 the
  // roll is overruled: level 2 gives the cat even on a 99 while `revive` is false.
  bool cat = roll <= kCatRoll && level >= 1 && !revive;
  if (chest["round"].Int() == 0) {
    if (level == kCatFreeRow) cat = false;
    if (level == kCatRow) cat = !revive;
  }
  return cat;
}

std::optional<Opening> OpenChest(int index) {
  if (!Running() || index < 0 || index >= kChests || Keys() < 1) return std::nullopt;
  const Json chest = Node();
  if (chest["cat"].Int(kNoCat) == index) return std::nullopt;
  const int level = chest["level"].Int();
  const Json rewards = RowRewards(level);
  // Tested before the key is spent, so a level beyond the table costs the player nothing.
  if (rewards.Size() < kRewardsPerRow) {
    engine::LogError("the chest ladder has no rewards for its row {}", level);
    return std::nullopt;
  }
  Opening opening{.index = index, .level = level};
  opening.cat = DrawCat(chest, engine::RandomInt(0, 100));
  chest.Add("point", -kPointsPerKey);
  AddPassPoints(kPointsPerKey);
  // The key is spent and the pass has its points by now, even for a cat; level and pot stay as
  // they are, so that Redeem can still price the pot.
  if (opening.cat) {
    chest.Set("cat", index);
    GameData::SavePlayer();
    return opening;
  }
  // Read before the next two lines clear it, since Reveal needs to know which chest the cat took.
  opening.catBefore = chest["cat"].Int(kNoCat);
  chest.Set("revive", false);
  chest.Set("cat", kNoCat);
  opening.won = engine::RandomInt(0, kRewardsPerRow);
  opening.reward = rewards[opening.won].Clone();
  const Json pot = chest.Ensure("reward", Json::Array());
  MyExtensionMethod::CountReward(pot, Json::Array({opening.reward}));
  opening.potSlot = PotIndexOf(pot, opening.reward["id"].Int());
  if (level >= Rows() - 1) {
    opening.roundEnd = true;
    // The copy carries the pot past the reset, and the new round is saved before the grant, so the
    // saved node no longer holds a pot that is being paid.
    opening.paid = pot.Clone();
    chest.Set("level", 0);
    chest.Add("round", 1);
    chest.Set("reward", Json::Array());
    GameData::SavePlayer();
    GameData::AddReward(opening.paid, "", GameData::kGrantSource);
  } else {
    chest.Set("level", level + 1);
    GameData::SavePlayer();
  }
  return opening;
}

// Deals the leftover rewards to the untouched chests without repeats. With chest 1 tapped, reward
// 2 won and no earlier cat, one result is {1, none, cat, 0}; had the cat opened chest 3 before,
// only rewards 0 and 1 are dealt, to chests 0 and 2.
std::vector<int> Reveal(const Opening& opening) {
  std::vector<int> shown(kChests, kRevealNone);
  if (opening.cat) return shown;
  std::vector<int> left;
  for (int e = 0; e < kRewardsPerRow; ++e) {
    if (opening.catBefore == kNoCat || e != opening.won) left.push_back(e);
  }
  for (int j = 0; j < kChests; ++j) {
    if (j == opening.index || j == opening.catBefore || left.empty()) continue;
    const size_t pick = static_cast<size_t>(engine::RandomInt(0, static_cast<int>(left.size())));
    const int e = left[pick];
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    // The won reward stands for the cat among the others: each of the three rewards lies in one chest only.
    shown[static_cast<size_t>(j)] = (e == opening.won && opening.catBefore == kNoCat) ? kRevealCat : e;
  }
  return shown;
}

double RedemptionPrice(const Json& pot) {
  double worth = 0;
  for (const Json& entry : pot.Items()) {
    const int id = entry["id"].Int();
    const double count = entry["count"].Double();
    if (id == kGemId) worth += count;
    if (id == kEnergyId) worth += count * kEnergyWorth;
    if (id == kBigChestA || id == kBigChestB) worth += count * kBigChestWorth;
    if (id == kBuilderBox) worth += count * kBuilderBoxWorth;
  }
  // 100 gems and 50 energy are worth 110, so the price is 44; an empty pot still costs 10, and a
  // worth above 500 stops at 200.
  return std::clamp(worth * kRedemptionShare, kLeastPrice, kMostPrice);
}

bool FreeRedemption(const Json& chest) { return chest["round"].Int() == 0 && chest["level"].Int() == kCatRow; }

int PriceToRedeem(const Json& chest) {
  return FreeRedemption(chest) ? 0 : static_cast<int>(RedemptionPrice(chest["reward"]));
}

bool Redeem() {
  const Json chest = Node();
  if (!Running() || chest["cat"].Int(kNoCat) == kNoCat || chest["revive"].Bool()) return false;
  const int price = PriceToRedeem(chest);
  if (price > 0 && !GameData::TryPayGem(price, kGemSpendSource)) return false;
  // The cat stays set after the payment: OpenChest keeps refusing its chest, and `revive` makes
  // the next one hold a reward for certain.
  chest.Set("revive", true);
  GameData::SavePlayer();
  return true;
}

bool CashOut() {
  const Json chest = Node();
  if (!Running() || chest["reward"].Empty()) return false;
  const Json pot = chest["reward"].Clone();
  GameData::AddReward(pot, GameData::kClaimedBanner, GameData::kGrantSource);
  ResetLevel();
  return true;
}

void ResetLevel() {
  const Json chest = Node();
  if (!chest.IsObject()) return;
  chest.Set("level", 0);
  chest.Add("round", 1);
  // `revive` may still be true here; the first row draws no cat anyway, and the chest opened there
  // clears it.
  chest.Set("cat", kNoCat);
  chest.Set("reward", Json::Array());
  GameData::SavePlayer();
}

void AddPassPoints(int points) {
  const Json pass = Node()["pass"];
  if (!Running() || points <= 0) return;
  int point = pass["point"].Int() + points;
  int step = pass["step"].Int();
  const Json rank = Table()["Rank"];
  // Each row passed takes its own points and the rest carries over: 80 points against a row asking
  // 60 leave 20 towards the next. After the last row points only pile up. Saving is left to the
  // caller.
  while (step < rank.Size() && point >= rank[step]["point"].Int()) {
    point -= rank[step]["point"].Int();
    ++step;
    PassUpgrade() = true;
  }
  pass.Set("point", point);
  pass.Set("step", step);
}

bool& PassUpgrade() { return engine::RunState<PassFlag>().upgrade; }

bool CanClaimPassReward(int row, int line) {
  const Json pass = Node()["pass"];
  // A row is reached once the step is above its index, and 32 is the width of the claim mask.
  if (!Running() || row < 0 || row >= pass["step"].Int() || row >= PassRows() || row >= 32) return false;
  if (line != 0 && !(line == 1 && pass["unlock"].Bool())) return false;
  return (Mask(pass, line) & (1u << row)) == 0;
}

bool ClaimPassReward(int row, int line) {
  if (!CanClaimPassReward(row, line)) return false;
  // Marked and saved before the grant, so a second call for the same reward fails the test above.
  GameData::ReceiveChestActivityPassReward(row, line);
  GameData::AddReward(Json::Array({PassReward(row, line).Clone()}), GameData::kClaimedBanner, GameData::kGrantSource);
  UIManager::CheckChestActivityRedPoint();
  return true;
}

}  // namespace ChestLadder

namespace GameData {

void ReceiveChestActivityPassReward(int index, int pos) {
  const Json receive = ChestLadder::Node()["pass"]["receive"];
  if (!receive.IsArray() || index < 0 || index >= 32 || pos < 0 || pos > 1) return;
  const uint32_t mask = static_cast<uint32_t>(receive[pos].Long()) | (1u << index);
  // Kept as a signed 32-bit number, so that the last row's bit reads back as it was written.
  receive.Set(pos, static_cast<int64_t>(static_cast<int32_t>(mask)));
  SavePlayer();
}

void ReceiveAllChestActivityReward() {
  const Json chest = ChestLadder::Node();
  if (!ChestLadder::Running()) return;
  const Json pass = chest["pass"];
  const int reached = std::min(pass["step"].Int(), ChestLadder::PassRows());
  for (int row = 0; row < reached && row < 32; ++row) {
    for (int line = 0; line < 2; ++line) {
      if (line == 1 && !pass["unlock"].Bool()) continue;
      if (ChestLadder::Mask(pass, line) & (1u << row)) continue;
      AddReward(Json::Array({ChestLadder::PassReward(row, line).Clone()}), "", kGrantSource);
    }
  }
  // One energy for each whole key; points short of a key pay nothing.
  const int keys = ChestLadder::Keys();
  if (keys > 0) ChangeEnergy(keys, ChestLadder::BoardPosition(), true, kGrantSource);
  // This closes the ladder: Running turns false, so a second call pays nothing even though the
  // claim bits were not updated.
  pass.Set("step", -1);
  SavePlayer();
}

}  // namespace GameData
