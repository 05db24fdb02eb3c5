/*
 * Shows the casts that the controller has already settled, along with the page's panels: the extra
 * shop, the catch log and the rules. A click draws and saves through FishController, then
 * FishStartAnim plays the catches one after another from the ids and snapshots it was given, pays
 * the owed collections and redraws the page from the save. Panels are built on first opening and
 * ask for the shared mask through ChangeMask messages, which the page hears while it is open. An
 * end of the event during a catch is held in endAction until the animation is over.
 */
#include "events/fishing/fish_page.h"

#include <fmt/core.h>

#include <any>

#include "core/audio/audio_manager.h"
#include "core/bus/message.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/databases/databases.h"
#include "core/feedback/game_util.h"
#include "core/shared/utility.h"
#include "engine/base/calendar.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "events/fishing/fish_controller.h"
#include "events/fishing/fish_cook_slider.h"
#include "events/fishing/fish_entries.h"
#include "events/fishing/fish_messages.h"
#include "events/framework/extra_shop_panel.h"
#include "online/shop/vorsk_interface.h"
#include "town/map/map_manager.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"

using namespace fishing;

namespace {

constexpr int kTipSize = 43;
constexpr float kPanelFrom = 0.7f;
constexpr const char* kNoBait = "鱼钩不足,请前往棋盘获取鱼钩.";
constexpr const char* kDarkMask = "#b3000000";
constexpr const char* kClearMask = "#00000000";

FishController& Event() { return FishController::Instance(); }

engine::Sprite CatalogueSprite(int id) {
  // An id that the catalogue lacks gives an empty sprite; Has is asked before GetInfo.
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  return catalogue.Has(id) ? catalogue.GetInfo(id).sprite : engine::Sprite();
}

}  // namespace

// ---- The flying fish ----

void FishFlyAnim::Reset() {
  Root().SetActive(true);
  // A tween left from the previous flight would go on writing the node's scale or position over
  // the values set below, so it is killed first. PlayFly does leave one: its last scaling is not
  // awaited.
  engine::KillTweens(trans_main);
  trans_main.SetScale(0);
  trans_main.SetPosition({0, 0});
  trans_main.SetActive(true);
  ske_flyEffect.SetActive(false);
  img_flyFishIcon.SetScale(1);
  ske_endEffect.SetActive(false);
}

// At speed 1 a flight takes about 1.8 seconds: 0.3 to grow, 0.3 with the trail, 1 to travel and
// 0.2 to land; speed 2 halves that. The speed divides each duration, so it must not be zero.
// Without a target the travel is skipped, and without `from` the fish starts at the position that
// Reset gave it.
engine::Routine FishFlyAnim::PlayFly(engine::Node from, engine::Sprite sprite, engine::Node target, float speed) {
  Reset();
  img_flyFishIcon.SetSprite(sprite);
  if (from) trans_main.SetWorldPosition(from.WorldPosition());
  co_await engine::Finished(engine::ScaleTo(trans_main, 2, 0.3f / speed));
  ske_flyEffect.SetActive(true);
  engine::PlayClip(ske_flyEffect, "fish_trail");
  co_await engine::Seconds(0.3f / speed);
  // Not awaited, so the fish shrinks while it travels.
  engine::ScaleTo(trans_main, 1, 1 / speed);
  if (target) co_await engine::Finished(engine::MoveWorldTo(trans_main, target, 1 / speed));
  ske_endEffect.SetActive(true);
  engine::PlayClip(ske_endEffect, "fish_land");
  co_await engine::Finished(engine::ScaleTo(trans_main, 1.2f, 0.2f / speed));
  engine::ScaleTo(trans_main, 1, 0.2f / speed);
  trans_main.SetActive(false);
  Root().SetActive(false);
}

// ---- One kind ----

FishAwardItem::FishAwardItem(engine::Node root) : Component(std::move(root)) {
  btn_detail.OnClick([this] { OnDetailClick(); });
}

// RefreshWindow calls this at each opening and after each cast, so the slots are collected only
// the first time. `index` must be set before the call, as the award is looked up by it.
void FishAwardItem::InitComponent() {
  if (awardItems.empty()) {
    for (const engine::Node& slot : tran_items.Children()) {
      awardItems.push_back({slot.Find("icon2"), slot.Find("gou"), slot.Find("icon1")});
    }
  }
  const cfg::Fish::CollectAwardItem* award = Event().CollectAward(index);
  if (!award || award->rewardlist.empty()) return;
  tmp_achieveNum.SetText(award->rewardlist[0].count);
  img_award.SetSprite(CatalogueSprite(award->rewardlist[0].id));
}

void FishAwardItem::UpdateState(const FishSaveData::FishDrawItem& item) {
  drawData = item;
  // The third catch of a collection takes `num` back to 0 and raises `achieve`, so the row is
  // drawn full then instead of empty. With `num` 2 the first two slots show their fish; with `num`
  // 0 and nothing owed, none does.
  const bool full = item.achieve >= 1 && item.num == 0;
  for (size_t j = 0; j < awardItems.size(); ++j) {
    const int slot = static_cast<int>(j);
    awardItems[j].img_icon.SetActive(slot < item.num || full);
    awardItems[j].img_lightIcon.SetActive(slot >= item.num);
  }
}

void FishAwardItem::HideIconState() {
  for (const AwardItem& slot : awardItems) {
    slot.img_icon.SetActive(false);
    slot.img_lightIcon.SetActive(true);
  }
}

engine::Sprite FishAwardItem::GetSprite() const {
  // The slots are filled by InitComponent; before that there is no picture to give.
  return awardItems.empty() ? engine::Sprite() : awardItems[0].img_icon.GetSprite();
}

engine::Routine FishAwardItem::PlayGainAnim(engine::Node from, FishFlyAnim* anim, FishSaveData::FishDrawItem item,
                                            float speed) {
  if (!awardItems.empty() && anim) {
    // The item is the state after the catch, so the slot to fly to is the one just filled: `num` 1
    // gives slot 0, 2 gives slot 1, and 0, after a third catch, gives slot 2. The second modulo
    // keeps the index valid in a layout with fewer slots.
    const AwardItem& slot = awardItems[static_cast<size_t>((item.num + 2) % 3) % awardItems.size()];
    co_await anim->PlayFly(from, slot.img_icon.GetSprite(), slot.img_icon, speed);
  }
  // The row changes only after the flight, so the new fish does not show in its slot before it
  // lands.
  UpdateState(item);
}

engine::Routine FishAwardItem::PlayTipAnim(engine::Sprite sprite, int tip, bool state) {
  // The end of a cast clears the tip and its count, so that the next cast can play the gain again.
  if (!state) {
    imgTip.SetActive(false);
    achieveTip = 0;
    co_return;
  }
  // A count already shown is not celebrated twice: if the third catch of a kind brings `achieve`
  // to 1, a fourth in the same batch still carries 1 and only keeps the tip up.
  if (achieveTip >= tip) {
    imgTip.SetSprite(sprite);
    imgTip.SetActive(true);
    co_return;
  }
  engine::PlayClip(anim_gain, "fish_gain");
  co_await engine::Seconds(1);
  // The full row stays for the clip's second, then empties for the next collection as the tip pops
  // in from double size.
  HideIconState();
  achieveTip = tip;
  engine::KillTweens(imgTip);
  imgTip.SetScale(2);
  engine::ScaleTo(imgTip, 1, 0.5f);
  imgTip.SetSprite(sprite);
  imgTip.SetActive(true);
}

void FishAwardItem::OnDetailClick() {
  bus::Message<ShowRewardDetail>::Send({.kind = index, .position = tran_reward.WorldPosition()});
}

// ---- The catch log ----

FishRecords::FishRecords(engine::Node root) : Component(std::move(root)) {
  // The pictures are looked up by a record's kind, so their order in the layout must be the order
  // of the kinds.
  for (const engine::Node& sprite : Root().FindAll("fishSprites"))
    fishSprites.push_back(engine::Image(sprite).GetSprite());
  btn_close.OnClick([this] { OnCloseClick(); });
}

void FishRecords::OnShown() {
  AudioManager::PlaySound("sfxWindowPop");
  RefreshContent();
}

std::string FishRecords::FormatCatchTime(int64_t gainTime) {
  const engine::DateTime at = TimerManager::ToDateTime(gainTime);
  return fmt::format("{:04}-{:02}-{:02}  {:02}:{:02}", at.year, at.month, at.day, at.hour, at.minute);
}

void FishRecords::RefreshContent() {
  const FishSaveData* save = Event().SaveData();
  const std::vector<FishSaveData::FishRecord> records = save ? save->records : std::vector<FishSaveData::FishRecord>();
  const size_t n = records.size();
  go_noFishTip.SetActive(n == 0);
  // Rows are reused between openings and only added when short: with 12 rows and 5 records, the
  // last 7 are hidden below.
  while (recordItems.size() < n) {
    const engine::Node row = recordTemplate.Spawn(tran_recordsContent);
    recordItems.push_back({.row = row,
                           .tmp_time = row.Find("tmp_time"),
                           .tmp_content = row.Find("tmp_content"),
                           .go_tip = row.Find("go_tip"),
                           .img_icon = row.Find("img_icon")});
  }
  const int64_t today = engine::LocalMidnight(TimerManager::NowT());
  for (size_t i = 0; i < recordItems.size(); ++i) {
    const FishRecordItem& item = recordItems[i];
    if (i >= n) {
      item.row.SetActive(false);
      continue;
    }
    const FishSaveData::FishRecord& record = records[i];
    const int kind = record.id;
    if (kind >= 0 && kind < static_cast<int>(fishSprites.size())) item.img_icon.SetSprite(fishSprites[kind]);
    item.row.SetActive(true);
    // Compared by local midnight, not by elapsed hours: a catch from 23:59 is no longer marked at
    // 00:01.
    item.go_tip.SetActive(engine::LocalMidnight(record.gainTime) == today);
    const cfg::Fish::CollectAwardItem* award = Event().CollectAward(kind);
    item.tmp_content.SetText(fmt::format("成功钓到{}+1", award ? award->key : std::string()));
    item.tmp_time.SetText(FormatCatchTime(record.gainTime));
  }
}

void FishRecords::OnCloseClick() {
  Root().SetActive(false);
  // The mask belongs to the page, so the panel asks for its removal by message.
  bus::Message<ChangeMask>::Send({.show = false});
}

// ---- The extra shop ----

FishExtraShop::FishExtraShop(engine::Node root) : Component(std::move(root)) {
  // The packs are laid out once, when the panel is made; later openings refresh only the
  // countdown.
  std::vector<events::ExtraShopRow> rows;
  for (const cfg::EventShopItem& pack : Event().GetFishShopItems()) {
    rows.push_back({.rewards = pack.rewardlist,
                    .goodsId = pack.goodConfig.id,
                    .price = pack.goodConfig.price,
                    .limit = pack.limitTime});
  }
  Root().Add<events::ExtraShopPanel>().Fill(rows);
  btn_close.OnClick([this] { OnCloseClick(); });
}

void FishExtraShop::OnShown() {
  const FishSaveData* save = Event().SaveData();
  // Drawn at once from the save, so the countdown is right before the first tick arrives.
  RefreshTime(save ? save->endT - TimerManager::NowT() : 0);
  timeSubscription = Event().activityUpdateEvent.Add(Root(), [this](int64_t leftT) { RefreshTime(leftT); });
}

void FishExtraShop::OnHidden() {
  // Pairs with OnShown, which subscribes anew each time; without the removal every reopening would
  // add another handler.
  Event().activityUpdateEvent.Remove(timeSubscription);
  timeSubscription = 0;
}

void FishExtraShop::RefreshTime(int64_t leftT) { tmp_time.SetText(TimerManager::RefreshTimer(leftT)); }

void FishExtraShop::OnCloseClick() {
  Root().SetActive(false);
  // PopIn sets the scale again at the next opening, so the zero does not last.
  Root().SetScale(0);
  bus::Message<ChangeMask>::Send({.show = false});
}

// ---- The page ----

FishPage::FishPage(engine::Node root) : BaseWindow(std::move(root)) {
  FishSaveData* save = Save();
  const int64_t now = TimerManager::NowT();
  // This can already close the extra shop, before the page listens for ExtraShopChanged; the call
  // of UpdateExtraShopState further down picks that up.
  RefreshTime(save ? save->endT - now : 0);
  // The order of these rows is their kind: RefreshWindow gives each its position as index, and a
  // cast finds its row by it.
  for (FishAwardItem* item : Root().EnsureAll<FishAwardItem>("fishAward")) fishAwardItems.push_back(item);
  for (const engine::Node& tip : Root().FindAll("sprs_numTip")) sprs_numTip.push_back(engine::Image(tip).GetSprite());
  flyAnim = &Find("flyAnim").Ensure<FishFlyAnim>();

  btn_fishOne.OnClick([this] { OnFishOneClick(); });
  btn_fishTen.OnClick([this] { OnFishTenClick(); });
  btn_add.OnClick([this] { OnExtraShopClick(); });
  btn_shop.OnClick([this] { OnExtraShopClick(); });
  btn_passport.OnClick([this] { OnPassportClick(); });
  btn_rule.OnClick([this] { OnRuleClick(); });
  btn_record.OnClick([this] { OnRecordClick(); });
  btn_rewardDetail.OnClick([this] { OnCloseDetail(); });
  // Heard once for the page's life, whether it shows or not.
  bus::Message<ExtraShopChanged>::Subscribe(this, [this](const ExtraShopChanged&) { UpdateExtraShopState(); });

  // Pays collections still owed from before, such as after a cast whose animation was cut short
  // before its payment.
  engine::Start(this, FishController::GainExistAward(0));
  UpdateExtraShopState();
  // The shop opens by itself at most once a local day, when the page is first made in a run. It pops in the frame
  // after the page's first, which the mask holds still meanwhile: the page shows without waiting for its building.
  if (save && !save->buyShop && !GuidePage::isGuiding() && save->saveTime < now) {
    ChangeMaskState(true);
    engine::Start(this, OpenShopAfterFirstFrame());
    // Holds the coming midnight: a page made at 15:00 keeps another one made at 20:00 from opening
    // the shop, while one made the next morning opens it again.
    save->saveTime = engine::LocalMidnight(now, 1);
    Event().Save();
  }
}

FishSaveData* FishPage::Save() const { return Event().SaveData(); }

engine::Routine FishPage::OpenShopAfterFirstFrame() {
  co_await engine::NextFrame();
  OnExtraShopClick();
}

void FishPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  // ClosePageAfterCatch reads this flag to tell an open page from one that is merely loaded.
  Event().isPanelOpen = true;
  // The handler holds the node and looks the page up at each tick, so a tick that finds no page
  // there does nothing.
  timeSubscription = Event().activityUpdateEvent.Add(Root(), [root = Root()](int64_t leftT) {
    if (FishPage* page = root.Get<FishPage>()) page->RefreshTime(leftT);
  });
  bus::Message<ChangeMask>::Subscribe(this, [this](const ChangeMask& mask) { ChangeMaskState(mask.show, mask.dark); });
  bus::Message<PageRedPoint>::Subscribe(this, [this](const PageRedPoint&) { UpdatePassRed(); });
  bus::Message<ShowRewardDetail>::Subscribe(
      this, [this](const ShowRewardDetail& detail) { ShowDetailEvent(detail.kind, detail.position); });
  MapManager::SetPreMouseEnable(true);
  RefreshWindow();
  if (Guiding()) StartGuide(1, btn_rule);
  UpdatePassRed();
}

void FishPage::ActionWhenCloseWindow() {
  Event().isPanelOpen = false;
  // Everything subscribed at the opening is given up here, as the next opening subscribes again
  // and would otherwise be heard twice.
  Event().activityUpdateEvent.Remove(timeSubscription);
  timeSubscription = 0;
  // The page's other subscriptions end with the close; the shop's lasts as long as the page.
  bus::Message<ChangeMask>::Unsubscribe(this);
  bus::Message<PageRedPoint>::Unsubscribe(this);
  bus::Message<ShowRewardDetail>::Unsubscribe(this);
  MapManager::SetPreMouseEnable(false);
}

void FishPage::RefreshWindow() {
  const FishSaveData* save = Save();
  for (size_t i = 0; i < fishAwardItems.size(); ++i) {
    FishAwardItem* item = fishAwardItems[i];
    // Set before InitComponent, which finds the award by this index.
    item->index = static_cast<int>(i);
    item->InitComponent();
    if (save && i < save->fishDrawItems.size()) item->UpdateState(save->fishDrawItems[i]);
  }
  tmp_bait.SetText(save ? save->bait : 0);
  // The passport needs a record that nothing in the event makes; without one nothing offers it.
  btn_passport.SetActive(save && save->pass.has_value());
}

void FishPage::RefreshTime(int64_t leftT) {
  tmp_time.SetText(TimerManager::RefreshTimer(leftT));
  // The countdown also drives the shop's closing time, so an offer can close while the page is
  // being looked at.
  Event().CheckExtraShopTimeOut(leftT);
}

void FishPage::UpdateExtraShopState() {
  const FishSaveData* save = Save();
  if (!save || !save->buyShop) return;
  btn_shop.SetActive(false);
  // The mask is dropped only if the shop's panel was open; otherwise it may belong to the log or
  // the rules.
  if (go_extraPage.Active()) ChangeMaskState(false);
  go_extraPage.SetActive(false);
}

void FishPage::ChangeMaskState(bool show, bool dark) {
  img_pageMask.SetString("color", dark ? kDarkMask : kClearMask);
  img_pageMask.SetActive(show);
  // Bait may have been bought while a panel was up, so the count is drawn again as the mask goes.
  if (!show) {
    const FishSaveData* save = Save();
    tmp_bait.SetText(save ? save->bait : 0);
  }
}

void FishPage::PopIn(const engine::Node& panel, engine::Action done) {
  // A pop still running from an earlier opening would fight the new one over the scale.
  engine::KillTweens(panel);
  panel.SetActive(true);
  panel.SetScale(kPanelFrom);
  engine::Tween tween = engine::ScaleTo(panel, 1, 0.3f).Eased(engine::Ease::kOutBack);
  if (done) tween.OnDone(std::move(done));
}

void FishPage::BuildPanel(const engine::Node& holder, std::string_view layout) {
  // A child under the holder marks the panel as built, so nothing else may be placed there
  // beforehand.
  if (holder.ChildCount() > 0) return;
  engine::Instantiate(layout, holder);
}

void FishPage::OnExtraShopClick() {
  // The packs and the log are built the first time they open: most openings of the page show neither.
  BuildPanel(go_extraPage, "FishExtraShop");
  go_extraPage.Ensure<FishExtraShop>();
  ChangeMaskState(true);
  // Once the panel has popped in, the message makes UpdateExtraShopState look at buyShop again:
  // with the flag set, as when btn_add is pressed after a purchase, the panel closes.
  PopIn(go_extraPage, [] { bus::Message<ExtraShopChanged>::Send({}); });
}

void FishPage::OnRecordClick() {
  BuildPanel(go_record, "FishRecords");
  // Comes after BuildPanel, because the constructor of FishRecords collects its pictures from the
  // built layout.
  go_record.Ensure<FishRecords>();
  ChangeMaskState(true);
  PopIn(go_record);
}

void FishPage::OnRuleClick() {
  if (Guiding()) {
    MyExtensionMethod::ResetCanvasSort(btn_rule);
    StartGuide(2);
  }
  if (go_rulePage.ChildCount() == 0) {
    engine::Template(Find("rulesTemplate")).Spawn(go_rulePage);
    // Bound together with the one-time build, so reopening the rules does not add a second
    // handler.
    engine::Button(go_rulePage.Find("btn_ruleClose")).OnClick([this] { OnRuleCloseClick(); });
  }
  ChangeMaskState(true);
  PopIn(go_rulePage);
}

void FishPage::OnRuleCloseClick() {
  ChangeMaskState(false);
  go_rulePage.SetActive(false);
}

void FishPage::OnPassportClick() { PopManager::PopWindowImmediate("FishPassportPage"); }

void FishPage::ShowDetailEvent(int kind, Vec2 position) {
  const cfg::Fish::CollectAwardItem* award = Event().CollectAward(kind);
  // The detail shows only the first reward of the list, so an award with an empty list opens
  // nothing.
  if (!award || award->rewardlist.empty()) return;
  btn_rewardDetail.SetActive(true);
  img_rewardDetail.Parent().SetWorldPosition(position);
  img_rewardDetail.SetSprite(CatalogueSprite(award->rewardlist[0].id));
  tmp_rewardDetail.SetText(fmt::format("x{}", award->rewardlist[0].count));
}

void FishPage::OnCloseDetail() { btn_rewardDetail.SetActive(false); }

void FishPage::UpdatePassRed() { go_passRed.SetActive(false); }

// ---- Casting ----

void FishPage::OnFishOneClick() {
  std::vector<FishSaveData::FishDrawItem> drawItems;
  const int kind = Event().GetRandomFish(drawItems);
  if (kind < 0) {
    GameUtil::ShowTip(kNoBait, Root().WorldPosition(), kTipSize);
    return;
  }
  Cast({kind}, drawItems);
}

void FishPage::OnFishTenClick() {
  std::vector<FishSaveData::FishDrawItem> drawItems;
  const std::optional<std::vector<int>> ids = Event().GetTenFish(drawItems, kTenCasts);
  if (!ids || ids->empty()) {
    GameUtil::ShowTip(kNoBait, Root().WorldPosition(), kTipSize);
    return;
  }
  Cast(*ids, drawItems);
}

// The bait is already taken and the catch saved when this runs; what follows only shows them. A
// page lost during the animation therefore loses no catch, and collections left owed are paid when
// the page is next made.
void FishPage::Cast(const std::vector<int>& ids, const std::vector<FishSaveData::FishDrawItem>& drawItems) {
  const FishSaveData* save = Save();
  tmp_bait.SetText(save ? save->bait : 0);
  if (FishCookSlider* widget = fishing::Widget()) widget->Refresh(true);
  go_mask.SetActive(true);
  engine::Start(this, FishStartAnim(ids, drawItems));
}

// Both lists are taken by value: the routine runs on for seconds after the click handler, whose
// own lists are gone by then.
engine::Routine FishPage::FishStartAnim(std::vector<int> ids, std::vector<FishSaveData::FishDrawItem> drawItems) {
  go_mask.SetActive(true);
  const bool quick = ids.size() > 1;
  // A single common catch lasts about 3.6 seconds and a rare one about 4.8. Several casts play at
  // double speed, so ten common ones take about 18 seconds.
  const float speed = quick ? 2.f : 1.f;
  for (size_t i = 0; i < ids.size() && i < drawItems.size(); ++i) {
    const int kind = ids[i];
    // A kind without a row on the page is passed over; its catch is already counted in the save.
    if (kind < 0 || kind >= static_cast<int>(fishAwardItems.size())) continue;
    const bool rare = CheckRare(kind);
    spine_mao.SetSpeed(quick ? 2.f : 1.f);
    spine_mao.Play(rare ? "shougan2" : "shougan1");
    co_await engine::Seconds((rare ? 1.2f : 0.3f) / speed);
    FishAwardItem* item = fishAwardItems[static_cast<size_t>(kind)];
    img_yupiao.SetSprite(item->GetSprite());
    img_yupiao.SetOpacity(0);
    img_yupiao.SetActive(true);
    co_await engine::Finished(engine::FadeTo(img_yupiao, 1, 0.3f / speed));
    co_await engine::Seconds((rare ? 1.5f : 1.2f) / speed);
    img_yupiao.SetActive(false);
    // Awaited, because the page has a single flying fish, which the next catch uses again.
    co_await item->PlayGainAnim(img_yupiao, flyAnim, drawItems[i], speed);
    const int achieve = drawItems[i].achieve;
    if (achieve > 0 && !sprs_numTip.empty()) {
      // One collection owed takes the first picture; counts beyond the pictures keep the last, so
      // with 3 pictures an `achieve` of 5 takes index 2.
      const engine::Sprite tip = sprs_numTip[static_cast<size_t>(std::min<int>(achieve, sprs_numTip.size()) - 1)];
      // Started without waiting, so the next catch goes on while the gain clip plays.
      engine::Start(this, item->PlayTipAnim(tip, achieve, true));
    }
  }
  spine_mao.SetSpeed(1);
  spine_mao.Play("idle", engine::Loop::kForever);
  // The last catch's count of owed collections is the wait, in seconds, before their received window.
  const float wait = drawItems.empty() ? 0.f : static_cast<float>(drawItems.back().achieve);
  // Pays what every kind owes, not just the last one caught. It comes before RefreshWindow, which
  // then draws the completed rows empty because their counters are back at zero.
  co_await FishController::GainExistAward(wait);
  for (int id : ids) {
    if (id >= 0 && id < static_cast<int>(fishAwardItems.size())) {
      // A kind caught several times is cleared several times, which changes nothing after the
      // first.
      engine::Start(this, fishAwardItems[static_cast<size_t>(id)]->PlayTipAnim({}, 0, false));
    }
  }
  go_mask.SetActive(false);
  RefreshWindow();
  // The action may destroy the page, so it is taken out of the member first and run as the
  // routine's last statement, with nothing of the page used afterwards.
  if (engine::Action action = std::exchange(endAction, {})) action();
}

// During a catch the action is kept for the end of FishStartAnim, and a later one would replace
// it; otherwise it runs at once, before this returns.
void FishPage::DealEndEvent(engine::Action action) {
  if (Catching()) {
    endAction = std::move(action);
  } else if (action) {
    action();
  }
}

SHELLBAY_WINDOW(FishPage);
