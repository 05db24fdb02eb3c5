/*
 * Draws prizes for the lottery's card and keeps the result in the week slot's node. There, "slot"
 * holds one number per cell, -1 for covered or else the index of the prize shown, "round" picks
 * the layout, and "coin" is the token balance. Scratch and OneClick check first, then draw, change
 * the node, send records and grant, and spend last, because the spend is what saves. Refresh pays
 * by video or gems and goes through Deal, which saves by itself. The shortfall count and the two
 * events that tell the page what to do live together in RunEvents.
 */
#include "activities/lottery/lottery_card.h"

#include <fmt/core.h>

#include <algorithm>

#include "activities/activity_calls.h"
#include "activities/week_slot.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/feedback/game_util.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "core/shared/utility.h"
#include "engine/base/geometry.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "online/backend/qv_interface.h"
#include "online/sdk/sdk_controller.h"
#include "ui/pop_manager.h"

namespace LotteryCard {
namespace {

constexpr int kTipSize = 43;

struct RunEvents {
  int shortfalls = 0;
  engine::Event<> refreshSlot;
  engine::Event<bool> refreshPointer;
};

RunEvents& Run() { return engine::RunState<RunEvents>(); }

Json CoveredCard() {
  // The cell count comes from layout 0 whatever the round, so the layouts must all hold the same
  // number of prizes. Without layouts the card is empty.
  const Json slots = Json::Array();
  for (int i = 0; i < Layout(0).Size(); ++i) slots.Push(-1);
  return slots;
}

void SendRecords(const Json& records) {
  if (records.Empty()) return;
  // Started without waiting for a result, so the draw goes on regardless of how the sending ends.
  engine::Start(TimerManager::Scope(), QVInterface::SaveRewardRecord(records));
}

}  // namespace

Json Layouts() {
  const Json layouts = GameConfig::Table().weekActivityTable["slot"];
  return layouts.IsArray() ? layouts : Json::Array();
}

Json Layout(int round) {
  const Json layouts = Layouts();
  if (layouts.Empty()) return Json::Array();
  const int n = layouts.Size();
  // The second modulo keeps negative rounds in range: with 4 layouts, round 6 gives 2 and round -1
  // gives 3, where a single modulo would give -1. The empty check above prevents a division by
  // zero.
  return layouts[((round % n) + n) % n];
}

bool IsJackpot(const Json& prize) { return prize.Size() >= 2; }

std::vector<int> ScratchCandidates(const Json& slots, const Json& layout) {
  const int prizes = layout.Size();
  std::vector<int> candidates;
  for (int k = 0; k < prizes; ++k) candidates.push_back(k);
  int opened = 0;
  for (int j = 0; j < prizes && j < slots.Size(); ++j) opened += slots[j].Int() != -1 ? 1 : 0;
  // Here j is first a cell, whose shown prize is removed, and then a prize index tested for the
  // jackpot. A covered cell's -1 matches no candidate. With 6 cells open the jackpot is still
  // removed; with 7 it can be drawn.
  for (int j = 0; j < slots.Size(); ++j) {
    std::erase(candidates, slots[j].Int());
    if (opened <= kJackpotGate && j < prizes && IsJackpot(layout[j])) std::erase(candidates, j);
  }
  return candidates;
}

int OneClickCap(int round) { return kOneClickPrice[std::clamp(round, 0, 3)]; }

int OneClickPrice(const Json& node) {
  int covered = 0;
  for (const Json& cell : node["slot"].Items()) covered += cell.Int() == -1 ? 1 : 0;
  // In round 1 the cap is 13: 14 covered cells cost 13 tokens, while 9 covered cells cost 9.
  // Rounds above 3 keep the cap of 15.
  return std::min(covered, OneClickCap(node["round"].Int()));
}

int RefreshGems(int refresh) { return kRefreshGems[std::clamp(refresh, 0, 4)]; }

std::string RefreshLabel(int refresh) {
  const int gems = RefreshGems(refresh);
  return gems == 0 ? std::string("<sprite=3>刷新") : fmt::format("<sprite=0>{}刷新", gems);
}

Json DrawRecords(const Json& prize, int64_t now) {
  const Json records = Json::Array();
  for (const Json& reward : prize.Items()) {
    records.Push(Json::Object({{"rewardId", reward["id"].Int()},
                               {"rewardNum", reward["count"].Int()},
                               {"rewardTime", now},
                               {"activityCode", kRecordCode}}));
  }
  return records;
}

std::optional<Scratched> Scratch(int cell) {
  const Json node = WeekSlot::NodeOf(WeekSlot::kLottery);
  if (node.Empty()) return std::nullopt;
  const Json slots = node["slot"];
  // Tested before the tokens, so that a tap on an open cell does not count as a shortfall.
  if (cell < 0 || cell >= slots.Size() || slots[cell].Int() != -1) return std::nullopt;
  if (node["coin"].Int() < 1) {
    Shortfall();
    return std::nullopt;
  }
  const Json layout = Layout(node["round"].Int());
  const std::vector<int> candidates = ScratchCandidates(slots, layout);
  if (candidates.empty()) return std::nullopt;
  RefreshPointerEvent().Raise(false);
  Scratched drawn;
  // The upper bound of RandomInt is exclusive, so the size itself is passed and the index stays
  // within the list.
  drawn.prize = candidates[static_cast<size_t>(engine::RandomInt(0, static_cast<int>(candidates.size())))];
  drawn.rewards = layout[drawn.prize].Clone();
  drawn.jackpot = IsJackpot(drawn.rewards);
  // The Json value is a handle to the node's own array, so this writes into the save data. A
  // jackpot then replaces the whole array with a covered card.
  slots.Set(cell, drawn.prize);
  if (drawn.jackpot) {
    node.Add("round", 1);
    node.Set("slot", CoveredCard());
  }
  SendRecords(DrawRecords(drawn.rewards, TimerManager::NowT()));
  GameData::AddReward(drawn.rewards, "", GameData::kGrantSource);
  // The spend saves the node with its new cells and round.
  GameData::GetLotteryActivityCurrency(-1);
  return drawn;
}

std::optional<Opened> OneClick(int price) {
  const Json node = WeekSlot::NodeOf(WeekSlot::kLottery);
  if (node.Empty()) return std::nullopt;
  // The price comes from the caller and is not worked out again here; all covered cells are opened
  // even when the cap made the price lower than their number.
  if (node["coin"].Int() < price) {
    Shortfall();
    return std::nullopt;
  }
  const Json slots = node["slot"];
  const Json layout = Layout(node["round"].Int());
  std::vector<int> candidates;
  for (int k = 0; k < layout.Size(); ++k) candidates.push_back(k);
  // Prizes already shown are out, and the jackpot gate does not apply, since the whole card is
  // opened at once.
  for (const Json& shown : slots.Items()) std::erase(candidates, shown.Int());
  Opened opened;
  opened.total = Json::Array();
  const Json records = Json::Array();
  const int64_t now = TimerManager::NowT();
  for (int i = 0; i < slots.Size() && !candidates.empty(); ++i) {
    if (slots[i].Int() != -1) continue;
    const size_t pick = static_cast<size_t>(engine::RandomInt(0, static_cast<int>(candidates.size())));
    const int k = candidates[pick];
    // A drawn prize leaves the list, so no two cells show the same one.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    for (const Json& record : DrawRecords(layout[k], now).Items()) records.Push(record);
    MyExtensionMethod::CountReward(opened.total, layout[k].Clone());
    opened.cells.emplace_back(i, k);
  }
  // Leaves before anything is granted, dealt or spent when no cell was covered.
  if (opened.cells.empty()) return std::nullopt;
  RefreshPointerEvent().Raise(false);
  SendRecords(records);
  GameData::AddReward(opened.total, "", GameData::kGrantSource);
  node.Add("round", 1);
  node.Set("slot", CoveredCard());
  GameData::GetLotteryActivityCurrency(-price);
  return opened;
}

void Deal(bool refresh) {
  const Json node = WeekSlot::NodeOf(WeekSlot::kLottery);
  if (node.Empty()) return;
  // Scratch and OneClick make this same change themselves and leave the saving to their spend.
  node.Add("round", 1);
  node.Set("slot", CoveredCard());
  if (refresh) node.Add("refresh", 1);
  GameData::SavePlayer();
}

void Refresh(std::function<void()> dealt) {
  const Json node = WeekSlot::NodeOf(WeekSlot::kLottery);
  if (node.Empty()) return;
  // Captures by value, because a video can end long after Refresh has returned. The page's event
  // is raised after Deal, as the page rebuilds from the saved node.
  auto deal = [dealt] {
    // The video may end after the week has moved on.
    if (WeekSlot::NodeOf(WeekSlot::kLottery).Empty()) return;
    RefreshPointerEvent().Raise(false);
    Deal(true);
    RefreshSlotEvent().Raise();
    if (dealt) dealt();
  };
  // Read before the deal, which raises the refresh count and with it the next price. If the gems
  // cannot be paid, no card is dealt.
  const int gems = RefreshGems(node["refresh"].Int());
  if (gems == 0) {
    SDKController::CheckAllowVideo(deal, kVideoSource);
  } else if (GameData::TryPayGem(gems, -1)) {
    deal();
  }
}

void Shortfall() {
  int& count = ShortfallCount();
  count += 1;
  const Json node = WeekSlot::NodeOf(WeekSlot::kLottery);
  // Shortfalls 1 and 2 show the tip and the third opens the shop and starts the count again. When
  // the shop cannot be offered at 3, the tip is shown and the count moves past it.
  if (count == kShortfallsForShop && GameConfig::Get().isPay && !node["isPay"].Bool()) {
    PopManager::PopWindowImmediate("LotteryActivityShopPage");
    count = 0;
    return;
  }
  GameUtil::ShowTip("请前往棋盘获取", {engine::kScreenSize.x / 2, engine::kScreenSize.y / 4}, kTipSize);
}

int& ShortfallCount() { return Run().shortfalls; }

engine::Event<>& RefreshSlotEvent() { return Run().refreshSlot; }
engine::Event<bool>& RefreshPointerEvent() { return Run().refreshPointer; }

}  // namespace LotteryCard
