/*
 * Keeps the event's bait, catch counts, catch log, passport claims and shop flag in the save, and
 * turns them into rewards. A cast is settled within one call: the bait is taken, the kinds are
 * drawn by weight, then logged, counted and saved. A collection completed by a cast is at first
 * only counted as owed; TakeOwedAwards pays it later, or RessiueAward does when the event ends.
 * Packs, awards and passport rows are found by their position in the lists that LoadTable fills,
 * and a catch's kind is the index of its award row and of its entry in fishDrawItems.
 */
#include "events/fishing/fish_controller.h"

#include <utility>

#include "board/chess_board.h"
#include "core/bus/message.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/shared/utility.h"
#include "core/tables/packaged_tables.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/json/mapping.h"
#include "events/fishing/fish_entries.h"
#include "events/fishing/fish_messages.h"
#include "ui/pop_manager.h"

using namespace fishing;

namespace {

Json RewardsJson(const std::vector<NetApis::Reward>& rewards) { return engine::ToJson(rewards); }

/// The passport's final reward: gems, energy and a piece.
constexpr int kFinalPiece = 5803;

}  // namespace

// ---- Tables ----

void FishController::LoadTable() {
  // The final reward and the default weights are set before the tables are looked up, so both hold
  // even when JsonTables gives null and the method returns early.
  finalReward = {{RewardId::kGem, 188}, {RewardId::kEnergy, 500}, {kFinalPiece, 10}};
  fishWeights = {1, 2, 3, 4};
  shopItems.clear();
  collectAwardItems.clear();
  passportItems.clear();
  passportShopItems.clear();
  const cfg::Tables* tables = GameConfig::JsonTables();
  if (!tables) return;
  shopItems = tables->FishShop().DataList();
  collectAwardItems = tables->FishCollectAward().DataList();
  // The passport's rows are read for its page; nothing makes the save's record, so nothing offers the page.
  passportItems = tables->FishPassport().DataList();
  passportShopItems = tables->FishPassportShop().DataList();
  // The table replaces only the weights that both lists have: three rows would leave the fourth
  // weight at 4, and rows past the fourth are not drawn.
  for (size_t i = 0; i < collectAwardItems.size() && i < fishWeights.size(); ++i) {
    fishWeights[i] = collectAwardItems[i].weight;
  }
  // Registered at start-up with the base, so that a purchase delivered after the window still finds its goods.
  for (const cfg::Fish::ShopItem& row : shopItems) goodConfigs.push_back(row.goodConfig);
}

// The pointer leads into collectAwardItems, so it must not be kept across another LoadTable, which
// refills that list.
const cfg::Fish::CollectAwardItem* FishController::CollectAward(int kind) const {
  if (kind < 0 || kind >= static_cast<int>(collectAwardItems.size())) return nullptr;
  return &collectAwardItems[static_cast<size_t>(kind)];
}

// ---- The save ----

void FishController::ResetSave() {
  BaseActivityController::ResetSave();
  // One fresh entry per kind, so that the counts can be indexed by kind from the first cast on.
  saveData->fishDrawItems.assign(kKinds, FishSaveData::FishDrawItem());
  saveData->bait = 0;
  saveData->extraShopTime = std::vector<int>();
  saveData->records.clear();
  saveData->buyShop = false;
}

void FishController::InitSave(events::EventEntryHandlers handlers) {
  // The page, when it shows, closes only once its catch has landed; the entries hide at once.
  engine::Action end = std::move(handlers.end);
  // The framework's own end handler was moved into `end` first, because this assignment replaces
  // it; the wrapper deals with the page and then calls it if there is one.
  handlers.end = [end] {
    fishing::ClosePageAfterCatch();
    if (end) end();
  };
  BaseActivityController::InitSave(std::move(handlers));
}

void FishController::PlayGuide() {
  // The callback looks the entry button up when it runs, not when the notice is queued.
  PopManager::PopWindow("FishNoticePage", {true}, [] { fishing::StartGuide(0, fishing::EntryButton()); });
  BaseActivityController::PlayGuide();
}

// ---- Bait ----

int FishController::RandomGetPoint() {
  if (!CheckUnLock() || !saveData) return -1;
  // A PerSlot of 7 lets the rolls 0 to 6 win.
  return engine::RandomInt(0, 100) < PerSlot() ? 1 : -1;
}

void FishController::AddRandomBait(int level) {
  if (!saveData) return;
  // RandomBait turns the piece's value into an amount. The widget is not redrawn here, unlike in
  // AddBait; FishCookSlider::RefreshAddProgress does that for a picked-up piece.
  saveData->bait += RandomBait(level);
  Save();
}

void FishController::AddBait(int val) {
  if (!saveData) {
    engine::LogInfo("bait granted while the fishing event has no save in this run is dropped");
    return;
  }
  saveData->bait += val;
  Save();
  fishing::RefreshWidget();
}

// The balance is not clamped, so a caller that takes more than is held would leave it negative;
// both casts compare it with their cost beforehand.
void FishController::UseBait(int val) {
  if (!saveData) return;
  saveData->bait -= val;
  Save();
}

// ---- Casting ----

int FishController::GetRandomFish(std::vector<FishSaveData::FishDrawItem>& drawItems) {
  if (!saveData || saveData->bait < kBaitNum) return -1;
  UseBait(kBaitNum);
  const int kind = Utility::GetWeightRandom(fishWeights);
  // The log is not saved on its own, since UpdateDrawItems saves right after it.
  AddRewardRecord({kind}, false);
  drawItems = UpdateDrawItems({kind});
  return kind;
}

// With 8 bait a cast, ten casts need 80; with 79 nothing is drawn and nothing is taken. The draws
// are independent, so a kind can come up several times, and `drawItems` gets one snapshot per
// draw, in the same order as the ids.
std::optional<std::vector<int>> FishController::GetTenFish(std::vector<FishSaveData::FishDrawItem>& drawItems,
                                                           int time) {
  const int cost = time * kBaitNum;
  if (!saveData || time <= 0 || saveData->bait < cost) return std::nullopt;
  UseBait(cost);
  std::vector<int> ids;
  for (int i = 0; i < time; ++i) ids.push_back(Utility::GetWeightRandom(fishWeights));
  AddRewardRecord(ids, false);
  drawItems = UpdateDrawItems(ids);
  return ids;
}

void FishController::AddRewardRecord(const std::vector<int>& ids, bool save) {
  if (!saveData) return;
  // All casts of one batch are logged with the same time.
  AddRecords(saveData->records, ids, TimerManager::NowT());
  if (save) Save();
}

std::vector<FishSaveData::FishDrawItem> FishController::UpdateDrawItems(const std::vector<int>& ids) {
  if (!saveData) return {};
  // A save with fewer entries than there are kinds is padded before CountCatches indexes it by
  // kind.
  if (saveData->fishDrawItems.size() < static_cast<size_t>(kKinds)) saveData->fishDrawItems.resize(kKinds);
  std::vector<FishSaveData::FishDrawItem> snapshots = CountCatches(saveData->fishDrawItems, ids);
  Save();
  return snapshots;
}

// ---- Collections ----

std::vector<NetApis::Reward> FishController::CollectOwed() {
  std::vector<NetApis::Reward> list;
  if (!saveData) return list;
  for (int kind = 0; kind < static_cast<int>(saveData->fishDrawItems.size()); ++kind) {
    FishSaveData::FishDrawItem& entry = saveData->fishDrawItems[static_cast<size_t>(kind)];
    const cfg::Fish::CollectAwardItem* award = CollectAward(kind);
    // Each owed collection adds its whole reward list once, so an `achieve` of 2 pays the list
    // twice before the merge below. The counters end at zero, and it is the caller who saves them.
    while (entry.achieve > 0) {
      if (award) list.insert(list.end(), award->rewardlist.begin(), award->rewardlist.end());
      entry.achieve -= 1;
    }
  }
  return Utility::CombineRewardList(list);
}

Json FishController::TakeOwedAwards() {
  // CollectOwed has already set the counters to zero, so a second call before the next completed
  // collection finds nothing and pays nothing.
  const std::vector<NetApis::Reward> list = CollectOwed();
  const Json paid = RewardsJson(list);
  // The grant and the lowered counts go into the same frame's save.
  if (!list.empty()) GameData::AddReward(paid, "", GameData::kGrantSource);
  Save();
  return paid;
}

engine::Routine FishController::GainExistAward(float waitTime) {
  const Json paid = Instance().TakeOwedAwards();
  if (paid.Size() == 0) co_return;
  // The payment is done by now; the wait delays only the window, and a wait of 0 goes straight on
  // to it.
  if (waitTime > 0) co_await engine::Seconds(waitTime);
  PopManager::PopWindowImmediate("ReceivedPage", {paid, std::string(GameData::kClaimedBanner)});
}

// ---- The passport ----

std::vector<NetApis::Reward> FishController::GetLevelPassRewards(int level, int index) const {
  if (level < 0 || level >= static_cast<int>(passportItems.size())) return {};
  const cfg::Fish::PassportItem& row = passportItems[static_cast<size_t>(level)];
  switch (index) {
    case 0:
      return row.rewardlist1;
    case 1:
      return row.rewardlist2;
    case 2:
      return row.rewardlist3;
    default:
      return {};
  }
}

namespace {

/// The word and bit of a step's line in the claim masks: three words per block of 32 steps.
std::pair<size_t, int> ClaimBit(int step, int line) { return {static_cast<size_t>(line + (step / 32) * 3), step % 32}; }

}  // namespace

bool FishController::CheckPassReceived(int index, int rewardIndex) const {
  if (!saveData || !saveData->pass || index < 0 || rewardIndex < 0) return false;
  const auto [word, bit] = ClaimBit(index, rewardIndex);
  const std::vector<int>& receive = saveData->pass->receive;
  return word < receive.size() && ((static_cast<unsigned>(receive[word]) >> bit) & 1u) != 0;
}

void FishController::ReceivePassportReward(int level, int rewardIndex) {
  if (!saveData || !saveData->pass || level < 0 || rewardIndex < 0) return;
  const std::vector<NetApis::Reward> rewards = GetLevelPassRewards(level, rewardIndex);
  const auto [word, bit] = ClaimBit(level, rewardIndex);
  std::vector<int>& receive = saveData->pass->receive;
  // The words added here are zero, which reads as unclaimed for the other steps and lines they
  // cover.
  if (receive.size() <= word) receive.resize(word + 1, 0);
  // The bit is set on an unsigned value, since step 31 of a block falls on the sign bit of the
  // stored int.
  receive[word] = static_cast<int>(static_cast<unsigned>(receive[word]) | (1u << bit));
  Save();
  GameData::AddReward(RewardsJson(rewards), "", GameData::kGrantSource);
}

void FishController::AddPassportLevel() {
  if (!saveData || !saveData->pass) return;
  NetApis::MutiPassPortData& pass = *saveData->pass;
  // The step stops at the number of passport rows: with 30 rows, step 30 stays 30, though the
  // message and the save still go out.
  pass.step = std::min(pass.step + 1, static_cast<int>(passportItems.size()));
  bus::Message<PassportBought>::Send({});
  Save();
}

bool FishController::ReceivePassFinalReward() {
  if (!saveData || !saveData->pass || saveData->pass->finalGain) return false;
  // The flag is set and saved before the grant, and a later call returns false on it, so the final
  // reward is paid once per passport record.
  saveData->pass->finalGain = true;
  Save();
  GameData::AddReward(RewardsJson(finalReward), GameData::kClaimedBanner, GameData::kGrantSource);
  return true;
}

// ---- The extra shop ----

void FishController::CheckExtraShopTimeOut(int64_t leftT) {
  // buyShop stands for both a purchase and a timed-out offer. Once it is set this returns early,
  // so the repeated calls from the page's countdown save and send the message only once.
  if (!saveData || saveData->buyShop || leftT > kShopClosesAt) return;
  saveData->buyShop = true;
  Save();
  bus::Message<ExtraShopChanged>::Send({});
}

// The index is not checked here; both callers test it against shopItems first.
void FishController::GrantPack(int index, bool withBait) {
  std::vector<NetApis::Reward> rewards;
  for (const NetApis::Reward& reward : shopItems[static_cast<size_t>(index)].rewardlist) {
    if (withBait || reward.id != RewardId::kBait) rewards.push_back(reward);
  }
  GameData::AddReward(RewardsJson(rewards), GameData::kClaimedBanner, GameData::kGrantSource);
}

void FishController::SuccessBuyExtraShop(int index) {
  if (index < 0 || index >= static_cast<int>(shopItems.size())) {
    engine::LogError("the fishing shop has no pack at {}", index);
    return;
  }
  // Every delivered order is granted; the flag only closes the offer.
  saveData->buyShop = true;
  Save();
  GrantPack(index, true);
  // Sent last, so that listeners find buyShop already set and the page can hide the shop.
  bus::Message<ExtraShopChanged>::Send({});
}

void FishController::GrantLatePack(int index) {
  if (index < 0 || index >= static_cast<int>(shopItems.size())) return;
  // Bait is worth nothing without a running window; the rest of the pack is paid as usual.
  GrantPack(index, false);
}

// ---- The end ----

void FishController::RessiueAward() {
  std::vector<NetApis::Reward> paid = CollectOwed();
  ChessBoard::RemoveAllChess({kFishChain});
  // The amount does not matter: 1 bait left and 100 bait left pay the same energy.
  if (saveData && saveData->bait > 0) paid.emplace_back(RewardId::kEnergy, kLeftBaitEnergy);
  // Merged a second time, because a collection may have paid energy too and the bait's energy was
  // added after CollectOwed's own merge.
  paid = Utility::CombineRewardList(paid);
  if (!paid.empty()) GameData::AddReward(RewardsJson(paid), "", GameData::kGrantSource);
  Save();
  PopManager::PopWindow("FishNoticePage", {false});
}
