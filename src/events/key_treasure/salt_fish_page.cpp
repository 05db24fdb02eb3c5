/*
 * Runs the event's page and its gift-shop panel as a view of the controller's save. The
 * constructor builds chests, ladder markers and reward rows, and the refresh methods redraw them
 * from the save. A tap on a chest changes the save through the controller at once; a routine then
 * plays the result under a mask and lifts it at the end. After a grand prize, the reward page
 * calls back to draw the next gate. The shop reports its closing through the mask message, which
 * also refreshes the keys and gift buttons.
 */
#include "events/key_treasure/salt_fish_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <any>

#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/feedback/game_util.h"
#include "core/shared/utility.h"
#include "engine/base/calendar.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "events/key_treasure/salt_fish_controller.h"
#include "events/key_treasure/salt_fish_entries.h"
#include "online/shop/vorsk_interface.h"
#include "town/map/map_manager.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"

namespace {

constexpr int kTipSize = 43;
/// Small enough to leave the chest's lock in sight; the count stays readable at it.
constexpr float kPreviewScale = 0.8f;
constexpr float kPanelFrom = 0.7f;

SaltFishController& Event() { return SaltFishController::Instance(); }

// Reads an optional flag from a message. The pointer form of any_cast gives null on another type
// instead of throwing, so a missing or mistyped entry falls back.
bool ParamFlag(const VelFramework::EventManager::Params& param, size_t index, bool fallback) {
  if (index >= param.size()) return fallback;
  const bool* flag = std::any_cast<bool>(&param[index]);
  return flag ? *flag : fallback;
}

/// The grand prize of a gate; empty for a gate without one.
std::vector<NetApis::Reward> GrandPrize(const cfg::SlatFish_GateItem* gate) {
  // The prize sits at a fixed index, so the list must be longer than that index; a shorter one
  // gives an empty row rather than a read past its end.
  if (!gate || static_cast<int>(gate->normalReward.size()) <= key_treasure::kGrandPrize) return {};
  return gate->normalReward[key_treasure::kGrandPrize].rewardItems;
}

}  // namespace

// ---- The gift shop ----

SaltFishGiftShop::SaltFishGiftShop(engine::Node root) : Component(std::move(root)) {
  shopItems = Event().GetGiftShops();
  const std::vector<engine::Node> slots = Root().FindAll("goods");
  // Slots and packs are paired by index. With three slots and two packs the third slot is hidden;
  // packs beyond the last slot are not shown.
  for (size_t i = 0; i < slots.size(); ++i) {
    Goods slot{
        .goodsPanel = slots[i].Find("goodsPanel"), .payBtn = slots[i].Find("payBtn"), .price = slots[i].Find("price")};
    goods.push_back(slot);
    if (i >= shopItems.size()) {
      slots[i].SetActive(false);
      continue;
    }
    const cfg::SlatFish_GiftShopItem& pack = shopItems[i];
    ui::RewardRow(slot.goodsPanel, &SaltFishController::GetGoodSprite).Show(pack.rewardlist);
    slot.price.SetText(fmt::format("￥{}", pack.goodConfig.price));
    // The handler takes the product id by value, so it depends neither on this loop's reference
    // nor on the pack list. The order runs in the timer manager's scope, not in the panel's.
    const int product = pack.goodConfig.id;
    slot.payBtn.OnClick([product] { engine::Start(TimerManager::Scope(), VorskInterface::GenerateOrder(product)); });
  }
  btn_close.OnClick([this] { Close(); });
}

void SaltFishGiftShop::OnShown() {
  // The text is set here as well, so that the panel doesn't show an old time until the next tick
  // of the event. Without a save it counts as no time left.
  const int64_t left = Event().SaveData() ? Event().SaveData()->endT - TimerManager::NowT() : 0;
  tmp_time.SetText(TimerManager::RefreshTimer(left));
  const engine::Label time = tmp_time;
  timeSubscription = Event().activityUpdateEvent.Add(
      Root(), [time](int64_t leftT) { time.SetText(TimerManager::RefreshTimer(leftT)); });
  VelFramework::EventManager::RegisterLogicMsg(this, NetApis::EventId::All_ExtraShopBuy, &SaltFishGiftShop::OnBought);
}

// Undoes what OnShown registered. The two must stay paired, or reopening the panel would add a
// second timer handler and a second purchase handler.
void SaltFishGiftShop::OnHidden() {
  Event().activityUpdateEvent.Remove(timeSubscription);
  timeSubscription = 0;
  VelFramework::EventManager::ClearSingleLogicMsg(this, NetApis::EventId::All_ExtraShopBuy);
}

void SaltFishGiftShop::OnBought(const VelFramework::EventManager::Params&) { Close(); }

void SaltFishGiftShop::Close() {
  Root().SetActive(false);
  if (action) action();
  Root().SetScale(0);
  // The open page listens for this message: false lifts its mask and makes it read the save again,
  // which hides the gift buttons once the controller reports a purchase.
  VelFramework::EventManager::SendLogicMsg(this, NetApis::EventId::All_ChangeMask, {false});
}

// ---- The page ----

SaltFishPage::SaltFishPage(engine::Node root) : BaseWindow(std::move(root)) {
  btn_finalDetail.OnClick([this] {
    BuildFinalPrize();
    btn_finalReward.SetActive(true);
  });
  btn_finalReward.OnClick([this] { btn_finalReward.SetActive(false); });
  btn_rule.OnClick([this] { OnRuleClick(); });
  btn_giftShop.OnClick([this] { OnGiftShopClick(); });
  btn_giftShopNew.OnClick([this] { OnGiftShopClick(); });
  for (const engine::Node& background : Root().FindAll("sprs_levelBg")) {
    sprs_levelBg.push_back(engine::Image(background).GetSprite());
  }

  const std::vector<engine::Node> chests = tran_TreasureParent.Children();
  for (size_t i = 0; i < chests.size(); ++i) {
    const engine::Image icon = chests[i].Find("icon");
    // The count label is the icon's first child, so hiding the icon by scale 0 hides the count
    // too. An icon without children gets an empty label.
    treasures.push_back({.btn_open = chests[i].Find("btn_open"),
                         .ske_cat = chests[i].Find("spine"),
                         .img_icon = icon,
                         .tmp_count = icon.Children().empty() ? engine::Label() : engine::Label(icon.Children()[0])});
    // The index is captured by value; it is the chest's place in the save's gainStates and
    // rewardSaves, so the order of the children in the scene matters.
    const int index = static_cast<int>(i);
    treasures.back().btn_open.OnClick([this, index] { OnTreasureClick(index); });
  }
  rewards = ui::RewardRow(tran_curRewardParent, &SaltFishController::GetGoodSprite);
  const SaltFishController& event = Event();
  // Markers follow the gate order, one per gate. Gates count from 0 in the save and from 1 on
  // screen.
  for (int i = 0; i < event.GateCount(); ++i) {
    const engine::Node marker = levelTemplate.Spawn(tran_levelScrollParent);
    Level level{
        .img_icon = marker.Find("img_icon"), .tmp_level = marker.Find("tmp_level"), .go_tip = marker.Find("check")};
    level.tmp_level.SetText(fmt::format("{}", i + 1));
    levels.push_back(level);
  }
  SaltFishSaveData* save = Event().SaveData();
  const int64_t now = TimerManager::NowT();
  // The gift shop opens by itself at most once a local day, when the page is first made in a run.
  if (save && !GuidePage::isGuiding() && !Event().CheckGiftShopBuy() && save->saveTime < now) {
    OnGiftShopClick();
    // Moves the stored time to the coming local midnight, so the check above fails for the rest of
    // the day. An opening at 15:00 blocks further ones until 00:00, also after a restart, since
    // the save is written next.
    save->saveTime = engine::LocalMidnight(now, 1);
    Event().Save();
  }
  RefrehTime(save ? save->endT - now : 0);
  // Comes last because it fills the chests, the reward row and the markers built above.
  RefreshContent();
}

void SaltFishPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  VelFramework::EventManager::RegisterLogicMsg(this, NetApis::EventId::All_ChangeMask, &SaltFishPage::ChangeMaskState);
  // The handler holds the node and looks the page up at each tick, rather than keeping a pointer
  // to the page.
  timeSubscription = Event().activityUpdateEvent.Add(Root(), [root = Root()](int64_t leftT) {
    if (SaltFishPage* page = root.Get<SaltFishPage>()) page->RefrehTime(leftT);
  });
  // The constructor drew the page once; keys may have been gained since, so each opening reads
  // them again.
  RefreshData();
  MapManager::SetPreMouseEnable(true);
  // The tutorial goes first: while it runs, the rules button is its next step and the pointer to
  // the first chest waits until that button is tapped.
  if (key_treasure::Guiding()) {
    MyExtensionMethod::ResetCanvasSort(key_treasure::EntryButton());
    key_treasure::StartGuide(1, btn_rule);
  } else if (Event().SaveData() && Event().SaveData()->noUse && !treasures.empty()) {
    GuidePage::RefreshClickPointer(treasures[0].btn_open);
  }
}

// Mirrors the opening: whatever is registered or switched on there is taken back here, including a
// pointer that was never followed.
void SaltFishPage::ActionWhenCloseWindow() {
  Event().activityUpdateEvent.Remove(timeSubscription);
  timeSubscription = 0;
  VelFramework::EventManager::ClearSingleLogicMsg(this, NetApis::EventId::All_ChangeMask);
  MapManager::SetPreMouseEnable(false);
  GuidePage::RemoveClickPointer();
}

void SaltFishPage::RefrehTime(int64_t leftT) { tmp_time.SetText(TimerManager::RefreshTimer(leftT)); }

float SaltFishPage::LadderPosition(int level, int gates) {
  // Up to 8 gates the ladder stays at its start, which also keeps the divisor above zero. With 20
  // gates, gate 10 gives 6 / 12 = 0.5, gate 2 is clamped to 0 and gate 18 to 1.
  if (gates <= 8) return 0;
  return std::clamp(static_cast<float>(level - 4) / static_cast<float>(gates - 8), 0.f, 1.f);
}

void SaltFishPage::RefreshContent() {
  const SaltFishSaveData* save = Event().SaveData();
  const cfg::SlatFish_GateItem* gate = Event().CurrentGate();
  // Without a current gate, as after the last one, the page keeps what it last drew.
  if (!save || !gate) return;
  str_tip = gate->specialTip ? "jin" : "yin";
  // The ladder moves sideways; the vertical position is passed back unchanged.
  const float y = scroll_level.NormalizedPosition().y;
  engine::ScrollTo(scroll_level, {LadderPosition(save->level, Event().GateCount()), y}, 0.2f);
  for (size_t i = 0; i < save->gainStates.size() && i < treasures.size(); ++i) {
    const Treasure& chest = treasures[i];
    // A reveal still running would scale the icon up again after it is hidden here. RefreshLevel,
    // called below, then brings back the previews of closed chests, so it has to follow this loop.
    engine::KillTweens(chest.img_icon);
    chest.img_icon.SetScale(0);
    chest.ske_cat.Clear();
    chest.ske_cat.SetSkin(str_tip);
    chest.ske_cat.Play(GetIdleAnimName(static_cast<int>(i)), engine::Loop::kForever);
  }
  rewards.Show(GrandPrize(gate));
  RefreshData();
  RefreshLevel();
}

std::string SaltFishPage::GetIdleAnimName(int index) const {
  const SaltFishSaveData* save = SaltFishController::Instance().SaveData();
  // The index is checked against the saved flags, so a chest the save doesn't know idles as
  // closed.
  const bool open = save && index >= 0 && index < static_cast<int>(save->gainStates.size()) &&
                    save->gainStates[static_cast<size_t>(index)];
  return (open ? "idle5_" : "idle1_") + str_tip;
}

void SaltFishPage::RefreshLevel() {
  const SaltFishSaveData* save = Event().SaveData();
  const cfg::SlatFish_GateItem* gate = Event().CurrentGate();
  if (!save) return;
  const int gates = Event().GateCount();
  for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
    const Level& marker = levels[static_cast<size_t>(i)];
    const bool passed = i < save->level;
    marker.go_tip.SetActive(passed);
    // The tick above is set even when the scene has fewer than four backgrounds; the marker then
    // keeps its own picture.
    if (sprs_levelBg.size() < 4) continue;
    // Later matches win: passed gates keep the first picture, the current gate takes the second, a
    // special gate the third and the last gate the fourth. A special gate that is also current
    // therefore shows the third.
    std::string background = sprs_levelBg[0];
    if (!passed) {
      const cfg::SlatFish_GateItem* row = Event().GetGateItem(i);
      if (i == save->level) background = sprs_levelBg[1];
      if (row && row->specialTip) background = sprs_levelBg[2];
      if (i == gates - 1) background = sprs_levelBg[3];
    }
    marker.img_icon.SetSprite(background);
  }
  if (!gate) return;
  // The chests of the ordinary rewards show what they hold; the grand prize's shows nothing.
  for (size_t j = 0; j < save->rewardSaves.size() && j < treasures.size(); ++j) {
    // The chest's position and its reward differ: rewardSaves maps one to the other. If chest 0
    // holds reward 3, its preview comes from normalReward[3].
    const int reward = save->rewardSaves[j];
    const bool open = j < save->gainStates.size() && save->gainStates[j];
    const Treasure& chest = treasures[j];
    // The last reward index is the grand prize, so skipping it leaves that chest's icon at scale
    // 0. The size checks cover a gate that lists fewer rewards than usual.
    if (open || reward >= Event().RewardCount() - 1 || reward >= static_cast<int>(gate->normalReward.size()) ||
        gate->normalReward[static_cast<size_t>(reward)].rewardItems.empty())
      continue;
    const NetApis::Reward& first = gate->normalReward[static_cast<size_t>(reward)].rewardItems[0];
    chest.img_icon.SetSprite(SaltFishController::GetGoodSprite(first.id));
    chest.tmp_count.SetText(fmt::format("x{}", first.count));
    chest.img_icon.SetScale(kPreviewScale);
  }
}

void SaltFishPage::RefreshData() {
  const SaltFishSaveData* save = Event().SaveData();
  if (!save) return;
  tmp_key.SetText(save->key);
  // Past the last gate the gift buttons and the board widget are left as they are; the key count
  // above is still updated.
  if (save->level < Event().GateCount()) {
    const bool offer = !Event().CheckGiftShopBuy();
    btn_giftShop.SetActive(offer);
    btn_giftShopNew.SetActive(offer);
    key_treasure::RefreshWidget();
  }
}

void SaltFishPage::SetMask(bool show, bool dark) {
  // The clear variant has zero alpha: it lies over the page without darkening it while a chest
  // plays.
  img_pageMask.SetString("color", dark ? "#b3000000" : "#00000000");
  img_pageMask.SetActive(show);
}

void SaltFishPage::ChangeMaskState(const VelFramework::EventManager::Params& param) {
  const bool show = ParamFlag(param, 0, false);
  SetMask(show, ParamFlag(param, 1, true));
  // Lifting the mask means that a panel has closed, perhaps after a purchase, so keys and buttons
  // are read again.
  if (!show) RefreshData();
}

void SaltFishPage::OnTreasureClick(int index) {
  GuidePage::RemoveClickPointer();
  const SaltFishSaveData* save = Event().SaveData();
  if (!save || index < 0 || index >= static_cast<int>(treasures.size())) return;
  // An opened chest ignores the tap; this comes before the controller is asked to open anything.
  if (index < static_cast<int>(save->gainStates.size()) && save->gainStates[static_cast<size_t>(index)]) return;
  // The save has already changed when this returns a result; the routines below just show it. An
  // empty result is told to the player as too few keys.
  std::optional<key_treasure::OpenedChest> opened = Event().TryOpenTreasure(index);
  if (!opened) {
    GameUtil::ShowTip("钥匙不足", treasures[static_cast<size_t>(index)].btn_open.WorldPosition(), kTipSize);
    return;
  }
  SetMask(true, false);
  if (opened->levelUp) {
    engine::Start(Root(), OpenGrand(index, opened->rewards));
  } else {
    engine::Start(Root(), OpenNormal(index, opened->rewards));
  }
}

// The prize is taken by value because the routine lives on after the tap handler, and its local
// result, are gone.
engine::Routine SaltFishPage::OpenGrand(int index, std::vector<NetApis::Reward> prize) {
  const Treasure chest = treasures[static_cast<size_t>(index)];
  AudioManager::PlaySound("SfxChestFail");
  chest.ske_cat.Play("idle2_" + str_tip);
  co_await engine::Seconds(3);
  SetMask(false);
  const engine::Node root = Root();
  // Runs when the reward page closes, after that page has called CheckLevelEnd. The page may be
  // gone by then, so the node is tested and the page looked up again.
  engine::Action next = [root] {
    if (SaltFishPage* page = root ? root.Get<SaltFishPage>() : nullptr) page->RefreshContent();
  };
  PopManager::PopWindowImmediate("SaltFishRewardPage", {prize, next});
  // SetMask alone doesn't refresh the keys, so the count is set here from the save.
  if (const SaltFishSaveData* save = Event().SaveData()) tmp_key.SetText(save->key);
}

engine::Routine SaltFishPage::OpenNormal(int index, std::vector<NetApis::Reward> gained) {
  const Treasure chest = treasures[static_cast<size_t>(index)];
  chest.ske_cat.Play("idle4_" + str_tip);
  chest.ske_cat.Queue("idle5_" + str_tip, engine::Loop::kForever);
  if (!gained.empty()) {
    chest.img_icon.SetSprite(SaltFishController::GetGoodSprite(gained[0].id));
    chest.tmp_count.SetText(fmt::format("x{}", gained[0].count));
  }
  // The closed chest's preview stands at 0.8; it is reset to 0 so that the reveal grows from
  // nothing.
  engine::KillTweens(chest.img_icon);
  chest.img_icon.SetScale(0);
  engine::ScaleTo(chest.img_icon, 1, 1).Eased(engine::CurveByName("saltFishReveal"));
  co_await engine::Seconds(0.2f);
  AudioManager::PlaySound("sfxRewardCollect");
  // Together with the wait above this makes 2 seconds: the reveal takes the first, the item stays
  // in sight for the second, and then the icon is hidden and the mask lifted.
  co_await engine::Seconds(1.8f);
  chest.img_icon.SetScale(0);
  AudioManager::PlaySound("SfxChestNormal");
  SetMask(false);
  if (const SaltFishSaveData* save = Event().SaveData()) tmp_key.SetText(save->key);
}

void SaltFishPage::BuildFinalPrize() {
  // The spawned child doubles as the mark that the panel is built. It shows the last gate's prize,
  // which doesn't depend on progress, so it needs no later refresh.
  if (!btn_finalReward.Children().empty()) return;
  engine::Template(Find("finalPrizeTemplate")).Spawn(btn_finalReward);
  const SaltFishController& event = Event();
  finalRewards = ui::RewardRow(btn_finalReward.Find("tran_finalRewardParent"), &SaltFishController::GetGoodSprite);
  finalRewards.Show(GrandPrize(event.GetGateItem(event.GateCount() - 1)));
}

void SaltFishPage::BuildGiftShop() {
  if (giftShop) return;
  // The template must be spawned before the component is added: the component looks up its
  // buttons, labels and goods slots under this node as it is constructed.
  const engine::Node shop = engine::Template(Find("giftShopTemplate")).Spawn(go_giftPage);
  // The place keeps the shop's size, so that it pops in about the shop's middle.
  go_giftPage.SetSize(shop.Size());
  giftShop = &go_giftPage.Add<SaltFishGiftShop>();
}

void SaltFishPage::PopIn(const engine::Node& panel) {
  // Stops an earlier pop still running on the panel, so that two tweens don't set its scale at
  // once. The easing overshoots full size and settles back.
  engine::KillTweens(panel);
  panel.SetActive(true);
  panel.SetScale(kPanelFrom);
  engine::ScaleTo(panel, 1, 0.3f).Eased(engine::Ease::kOutBack);
}

void SaltFishPage::OnRuleClick() {
  if (key_treasure::Guiding()) {
    MyExtensionMethod::ResetCanvasSort(btn_rule);
    // Tapping the rules button moves the tutorial on and points at the first chest, and the rules
    // still open as usual.
    key_treasure::StartGuide(2);
    if (!treasures.empty()) GuidePage::RefreshClickPointer(treasures[0].btn_open);
  }
  // The close handler is bound just once, together with the spawn; later openings reuse the same
  // panel.
  if (go_rulePage.Children().empty()) {
    engine::Template(Find("rulesTemplate")).Spawn(go_rulePage);
    engine::Button(go_rulePage.Find("btn_ruleClose")).OnClick([this] { OnRuleCloseClick(); });
  }
  PopIn(go_rulePage);
  SetMask(true);
}

void SaltFishPage::OnRuleCloseClick() {
  go_rulePage.SetActive(false);
  SetMask(false);
  RefreshData();
}

// Called by both gift buttons and by the constructor. The shop is built first, since PopIn scales
// the place it fills.
void SaltFishPage::OnGiftShopClick() {
  BuildGiftShop();
  PopIn(go_giftPage);
  SetMask(true);
}

SHELLBAY_WINDOW(SaltFishPage);
