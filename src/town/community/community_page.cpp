/*
 * Draws the community window and passes the player's taps to the rules in the community namespace.
 * The constructor makes a card for each resident; the room, shop, gift list, introduction and
 * upgrade panel are instantiated at first use, and RefreshWindow fills what exists so far from the
 * player document. ShowProgressPage opens a resident's room, ChooseGift and PresentGift work
 * there, and a gained level comes back through CommunityUpgrade. The open resident is kept in the
 * run state behind index(), which a played scene also writes.
 */
#include "town/community/community_page.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/feedback/game_util.h"
#include "core/pool/object_pool.h"
#include "core/save/game_data.h"
#include "engine/base/run_state.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "town/community/community.h"
#include "town/story/plot_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

// The curtain covers the screen this long after it starts to fall.
constexpr float kCurtainCovers = 0.55f;
constexpr float kGiftFlySize = 1;
constexpr float kScrollSeconds = 0.2f;
// The expressions of a resident: as usual, after a gift, while holding today's energy gift.
constexpr int kUsual = 0, kThanks = 1, kHolding = 2;

Json Community() { return GameData::PlayerData()["Community"]; }
Json Resident(int r) { return community::Table()[r]; }

bool GuideRuns() { return GuidePage::communityGuideStep() > 0; }

/// The energy gift of the day waits with resident `r`.
bool HoldsEnergyGift(int r) { return community::EnergyGiftWaiting() && Community()["reward"]["npc"].Int() == r; }

// Switches the page to `show`, so it serves for opening as well as closing. The switch waits until
// the curtain covers the screen, or the change would be seen; the page may be gone by then, hence
// the test.
void HideAfterCurtain(const engine::Node& page, bool show) {
  AudioManager::PlaySound("SfxButtonClick");
  AudioManager::PlaySound("SfxScenesSwitch");
  UIManager::Curtainfall();
  TimerManager::Delay(kCurtainCovers, [page, show] {
    if (page) page.SetActive(show);
  });
}

CommunityPage* LoadedPage() { return dynamic_cast<CommunityPage*>(UIManager::FindWindow("CommunityPage")); }

}  // namespace

// Both are references into community::Played, so assigning to index() changes what a plot's build
// reads, and playing a scene sets them too.
int& CommunityPage::index() { return community::Played().index; }
int& CommunityPage::level() { return community::Played().level; }

CommunityPage::CommunityPage(engine::Node root) : BaseWindow(std::move(root)) {
  communityGiftBtn.OnClick([this] { ShowGifts(); });
  communityShopBtn.OnClick([this] {
    // The shop is built before it is shown, and the countdown is set last because RefreshTime
    // returns while the page is inactive.
    TheShop();
    communityShopPage.SetActive(true);
    RefreshTime();
  });

  const Json table = community::Table();
  for (int r = 0; r < table.Size(); ++r) {
    cards.emplace_back(communityItem.Spawn(communityItemPanel));
    CommunityItem& card = cards.back();
    // The handler keeps the number and not `card`: that reference may dangle once a later
    // emplace_back moves the vector's elements.
    card.detailBtn.OnClick([this, r] {
      if (GuideRuns() && r == 0) GuidePage::CheckCommunityGuide();
      ShowProgressPage(r);
    });
    card.Refresh(r);
  }
  RefreshWindow();
}

CommunityPage::Room::Room(const engine::Node& page) : page(page) {}

CommunityPage::Shop::Shop(const engine::Node& page) : page(page) {}

// Builds the room once and returns the same one afterwards. The prefab is instantiated under the
// page before Room is made, because the room's buttons are used straight away.
CommunityPage::Room& CommunityPage::TheRoom() {
  if (room) return *room;
  engine::Instantiate("CommunityRoom", communityProgressPage);
  room = std::make_unique<Room>(communityProgressPage);
  room->communityProgressCloseBtn.OnClick([this] { HideAfterCurtain(communityProgressPage, false); });
  room->communityPresentBtn.OnClick([this] { PresentGift(); });
  room->communityProgressDetailBtn.OnClick([this] { ShowIntroduction(index()); });
  room->communityProgressGiftBtn.OnClick([this] { CollectEnergyGift(); });
  // A toggle's place in this list is its gift kind, so the prefab's order has to match the save's
  // gift list.
  for (const engine::Node& toggle : communityProgressPage.FindAll("gifts")) {
    room->gifts.push_back({engine::Toggle(toggle), toggle.GetString("info")});
  }
  for (int k = 0; k < static_cast<int>(room->gifts.size()); ++k) {
    room->gifts[k].toggle.OnChange([this, k](bool on) {
      if (on) ChooseGift(k);
    });
  }
  RefreshWindow();
  return *room;
}

// An empty giftNums means that the panel has not been built. The refresh puts the counts into the
// new labels before they are shown.
void CommunityPage::ShowGifts() {
  if (giftNums.empty()) {
    engine::Instantiate("CommunityGiftsPanel", communityGiftsPage);
    engine::Button(communityGiftsPage.Find("communityBlockerBtn")).OnClick([this] {
      communityGiftsPage.SetActive(false);
    });
    giftNums = communityGiftsPage.FindAll<engine::Label>("giftNums");
    RefreshWindow();
  }
  communityGiftsPage.SetActive(true);
}

void CommunityPage::ShowIntroduction(int r) {
  if (!communityIntroduction) {
    engine::Instantiate("CommunityIntroductionPanel", communityIntroductionPage);
    engine::Button(communityIntroductionPage.Find("communityIntroductionCloseBtn")).OnClick([this] {
      UIManager::ChangePage(communityIntroductionPage, false);
    });
    communityIntroduction = communityIntroductionPage.Find("communityIntroduction");
    communityIntroductionName = communityIntroductionPage.Find("communityIntroductionName");
    communityIntroductionDetail = communityIntroductionPage.Find("communityIntroductionDetail");
    communityIntroductionAvatar = communityIntroductionPage.Find("communityIntroductionAvatar");
  }
  const Json resident = Resident(r);
  const std::string character = resident["character"].String();
  const PlotManager::StoryChar* person = PlotManager::FindChar(character);
  communityIntroduction.SetText(resident["relationship"].String());
  communityIntroductionName.SetText(person ? person->name : character);
  communityIntroductionAvatar.SetSprite(person ? person->sprite : std::string());
  communityIntroductionDetail.SetText(resident["detail"].String());
  UIManager::ChangePage(communityIntroductionPage, true);
}

CommunityPage::Shop& CommunityPage::TheShop() {
  if (shop) return *shop;
  engine::Instantiate("CommunityGiftShop", communityShopPage);
  shop = std::make_unique<Shop>(communityShopPage);
  shop->communityShopCloseBtn.OnClick([this] { communityShopPage.SetActive(false); });
  for (const engine::Node& slot : communityShopPage.FindAll("goods")) {
    shop->goods.push_back({slot.Find("buyBtn"), slot.Find("empty"), slot.Find("icon"), slot.Find("count"),
                           slot.Find("currency"), slot.Find("price")});
  }
  for (int i = 0; i < static_cast<int>(shop->goods.size()); ++i) {
    shop->goods[i].buyBtn.OnClick([this, i] { shop->goods[i].BuyGoods(i); });
  }
  // Needs `shop` to be assigned, since RefreshWindow returns early without it and the slots would
  // stay unfilled.
  RefreshWindow();
  return *shop;
}

// Runs on construction, after several of the lazy builds and when ChangeGifts redraws the window,
// so it has to work while panels are absent. It leaves the room's favour bar to DrawBar.
void CommunityPage::RefreshWindow() {
  const Json held = Community()["gift"];
  int total = 0;
  for (int k = 0; k < held.Size(); ++k) {
    const int n = held[k].Int();
    if (room && k < static_cast<int>(room->gifts.size())) {
      engine::Label(room->gifts[k].toggle.Find("count")).SetText(std::to_string(n));
      if (room->gifts[k].toggle.IsOn()) room->communityPresentBtn.SetActive(n > 0);
    }
    if (k < static_cast<int>(giftNums.size())) giftNums[k].SetText("x" + std::to_string(n));
    total += n;
  }
  const int worth = community::GiftsWorth();
  communityGiftCount.SetText(std::to_string(total));
  communityShopBtn.Find("shopBadge").SetActive(Community()["shop"][0]["count"].Int() > 0);
  const Json progress = Community()["progress"];
  for (int r = 0; r < progress.Size() && r < static_cast<int>(cards.size()); ++r) {
    const int level = progress[r]["level"].Int();
    const Json levels = Resident(r)["level"];
    // The arrow says that the gifts held would be enough for the next level: at 70 of 100 points a
    // worth of 30 shows it, 29 does not. Favourite bonuses are not counted. A resident past the
    // last level has no next cost, so the bound is tested first.
    const bool canRise = level < levels.Size() && worth >= levels[level]["point"].Int() - progress[r]["point"].Int();
    cards[r].arrow.SetActive(canRise && community::IsUnlocked(r));
    cards[r].Refresh(r);
  }
  // The shop's goods follow the save, which a purchase elsewhere or the daily reset may have changed.
  if (!shop) return;
  for (int i = 0; i < static_cast<int>(shop->goods.size()); ++i) shop->goods[i].Refresh(i);
}

void CommunityPage::ActionWhenOpenWindow(const ui::WindowArgs& args) {
  if (GuideRuns()) GuidePage::CheckCommunityGuide();
  // No caller passes this; it closes the window and moves the tutorial on.
  if (ui::Arg<bool>(args, 0, false)) {
    if (closeBtn) closeBtn.Click();
    GuidePage::CheckCommunityGuide();
  }
  ShowCardGift();
}

// Tweens from an earlier opening are stopped on all cards before one starts again, so that they do
// not pile up or go on for a resident whose gift is gone.
void CommunityPage::ShowCardGift() {
  for (CommunityItem& card : cards) {
    engine::KillTweens(card.gift);
    card.gift.SetActive(false);
  }
  if (!community::EnergyGiftWaiting()) return;
  CommunityItem* card = CardOf(Community()["reward"]["npc"].Int());
  if (!card) return;
  card->gift.SetActive(true);
  // A killed tween may leave the node between 1 and 1.15, so the scale starts afresh.
  card->gift.SetScale({1, 1});
  engine::ScaleTo(card->gift, 1.15f, 0.4f).Eased(engine::Ease::kOutQuad).Delayed(0.1f).Yoyo();
}

CommunityItem* CommunityPage::CardOf(int resident) {
  return resident >= 0 && resident < static_cast<int>(cards.size()) ? &cards[resident] : nullptr;
}

void CommunityPage::RefreshTime() {
  if (!shop || !communityShopPage.Active()) return;
  const engine::DateTime now = TimerManager::ToDateTime(TimerManager::NowT());
  // Seconds to midnight on the game's clock: at 23:59:50 it is 86400 - 82800 - 3540 - 50 = 10, and
  // at midnight a full day.
  const int64_t left = 86400 - now.hour * 3600 - now.minute * 60 - now.second;
  shop->communityShopCountDown.SetText(TimerManager::RefreshTimer(left));
}

void CommunityPage::ShowProgressPage(int r) {
  Room& at = TheRoom();
  HideAfterCurtain(communityProgressPage, true);
  loadFinished = false;
  // Set before the load, whose callback compares it with `r`, and before ChooseGift, which values
  // gifts for this resident.
  index() = r;
  const Json resident = Resident(r);
  const std::string character = resident["character"].String();
  at.communityRoomDialogue.SetActive(false);
  const int expression = HoldsEnergyGift(r) ? kHolding : kUsual;
  at.npc.LoadData(character, [this, character, r, expression](bool found) {
    // A load that ends after the player has gone to another resident is dropped, so it can neither
    // play the old character nor mark the new one as loaded.
    if (!found || index() != r) return;
    room->npc.Play(character + "_" + Resident(r)["expression"][expression]["ani"].String(), engine::Loop::kForever);
    loadFinished = true;
  });
  at.communityGiftDialog.SetText(resident["expression"][expression]["dialog"].String());

  // Nodes go back to the pool before the list is cleared, because the steps hold the handles to
  // them.
  for (const CommunityProgressItem& step : steps) ObjectPool::PushToPoll(step.Root());
  steps.clear();
  const Json levels = resident["level"];
  for (int l = 0; l < levels.Size(); ++l) {
    const engine::Node node = ObjectPool::GetFromPool(communityProgressItem, at.communityProgressItemPanel);
    node.SetSiblingIndex(l + 1);
    steps.emplace_back(node);
    steps.back().Refresh(r, l);
  }
  const int level = Community()["progress"][r]["level"].Int();
  // The share of levels gained: 3 of 12 gives 0.25. A table without levels shows a full bar.
  at.communityProgressLevel.SetValue(levels.Size() > 0 ? static_cast<float>(level) / levels.Size() : 1);
  at.communityProgressLevelTxt.SetText(std::to_string(level));
  DrawBar(r);

  const PlotManager::StoryChar* person = PlotManager::FindChar(character);
  at.communityProgressName.SetText(person ? person->name : character);
  at.communityProgressGiftBtn.SetActive(HoldsEnergyGift(r));
  // The gift chosen last still stands; its line tells what it is worth to this resident.
  for (int k = 0; k < static_cast<int>(at.gifts.size()); ++k) {
    if (at.gifts[k].toggle.IsOn()) ChooseGift(k);
  }
  at.communityProgressScroll.SetNormalizedPosition({0, 1});
}

// Draws the favour towards the next level: 45 of 60 points gives 0.75. A cost of 0 counts as full,
// and so does a resident with no level left to gain.
void CommunityPage::DrawBar(int r) {
  if (!room) return;
  const Json entry = Community()["progress"][r];
  const Json levels = Resident(r)["level"];
  const int level = entry["level"].Int(), point = entry["point"].Int();
  if (level < levels.Size()) {
    const int need = levels[level]["point"].Int();
    room->communityProgress.SetValue(need > 0 ? static_cast<float>(point) / need : 1);
    room->communityProgressTxt.SetText(fmt::format("{}/{}", point, need));
  } else {
    room->communityProgress.SetValue(1);
    room->communityProgressTxt.SetText("MAX");
  }
}

// Runs on a choice and again at each opening of a room, because the worth depends on the resident:
// a price of 6 reads 6, or 8 for a favourite.
void CommunityPage::ChooseGift(int kind) {
  if (!room) return;
  if (GuideRuns() && kind == 1) GuidePage::CheckCommunityGuide();
  room->giftsInfoTxt.SetText(room->gifts[kind].info + fmt::format("，增加<color=#A5FF5A>{}</color>好感度。",
                                                                  community::GiftValue(index(), kind)));
  const engine::Node mark = room->gifts[kind].toggle.Find("selected");
  mark.SetScale({0, 0});
  const engine::Curve curve =
      engine::HasCurve("scaleAnima") ? engine::CurveByName("scaleAnima") : engine::Curve{{0, 0}, {1, 1}};
  engine::ScaleTo(mark, 1, 0.5f).Eased(curve);
  room->communityPresentBtn.SetActive(Community()["gift"][kind].Int() > 0);
}

void CommunityPage::PresentGift() {
  if (!room) return;
  std::vector<Gift>& gifts = room->gifts;
  const auto chosen = std::find_if(gifts.begin(), gifts.end(), [](const Gift& gift) { return gift.toggle.IsOn(); });
  if (chosen == gifts.end()) return;
  const int kind = static_cast<int>(chosen - gifts.begin());
  AudioManager::PlaySound("SfxButtonClick");
  if (GuideRuns()) GuidePage::CheckCommunityGuide();
  // An empty stock ends here, before the thanks and the flying picture, which do not look at
  // GiveGift's result.
  if (Community()["gift"][kind].Int() <= 0) return;
  const Json thanks = Resident(index())["expression"][kThanks];
  // May open the upgrade panel before it returns, as GetCommunityPoint calls CommunityUpgrade on a
  // loaded page.
  GivingGifts(index(), kind);
  // Until the character has loaded, the thanks come as text alone.
  if (loadFinished) {
    room->npc.Play(Resident(index())["character"].String() + "_" + thanks["ani"].String(), engine::Loop::kForever);
  }
  room->communityGiftDialog.SetText(thanks["dialog"].String());
  const engine::Sprite picture = "Piece/" + std::to_string(community::kGiftFirst + kind);
  GameUtil::ShowGiftToolAni(picture, kGiftFlySize, chosen->toggle.WorldPosition(), room->communityProgressLevelTxt,
                            [this] {
                              if (room->communityProgressHeart) room->communityProgressHeart.Play("idle_aixin");
                              AudioManager::PlaySound("SfxHeartGet");
                            });
}

void CommunityPage::GivingGifts(int r, int kind) {
  if (!community::GiveGift(r, kind)) return;
  // The redraw that ChangeGifts asks for covers counts and cards but not the room's bar.
  DrawBar(r);
}

void CommunityPage::EnsureUpgradePanel() {
  // A level is gained in few of the page's openings, so its panel waits for the first.
  if (communityUpgradeStartBtn) return;
  engine::Instantiate("CommunityUpgradePanel", communityUpgradePage);
  communityUpgradeStartBtn = communityUpgradePage.Find("communityUpgradeStartBtn");
  communityUpgradeLevel = communityUpgradePage.Find("communityUpgradeLevel");
  communityUpgradeHeadBox = communityUpgradePage.Find("communityUpgradeHeadBox");
  communityUpgradeHead = communityUpgradePage.Find("communityUpgradeHead");
  communityUpgradeReward = communityUpgradePage.Find("communityUpgradeReward");
  communityUpgradeRewardNum = communityUpgradePage.Find("communityUpgradeRewardNum");
  communityUpgradeStartBtn.OnClick([this] { communityUpgradePage.SetActive(false); });
  engine::Button(communityUpgradePage.Find("communityUpgradeCloseBtn")).OnClick([this] {
    communityUpgradePage.SetActive(false);
  });
}

// `level` is the new level, counted from 1, so its reward and step are at level - 1: reaching 3
// shows the reward of levels[2] and opens steps[2].
void CommunityPage::CommunityUpgrade(int r, int level) {
  EnsureUpgradePanel();
  const Json levels = Resident(r)["level"];
  Room& at = TheRoom();
  at.communityProgressLevel.SetValue(levels.Size() > 0 ? static_cast<float>(level) / levels.Size() : 1);
  at.communityProgressLevelTxt.SetText(std::to_string(level));
  communityUpgradeLevel.SetText(std::to_string(level));
  // `steps` belongs to the resident whose room was opened last, so a rise of another one leaves it
  // alone; false means reached but not collected.
  if (r == index() && level - 1 >= 0 && level - 1 < static_cast<int>(steps.size()))
    steps[level - 1].StepCompleted(false);
  const PlotManager::StoryChar* person = PlotManager::FindChar(Resident(r)["character"].String());
  communityUpgradeHead.SetSprite(person ? person->sprite : std::string());
  if (person) communityUpgradeHeadBox.SetTint(person->color);
  const Json reward = levels[level - 1]["reward"];
  if (community::IsStoryReward(reward)) {
    communityUpgradeReward.SetSprite("Icon/video");
    communityUpgradeRewardNum.SetActive(false);
  } else {
    const int id = reward["id"].Int();
    const auto& catalogue = GameConfig::Database().groupDatabase;
    communityUpgradeReward.SetSprite(catalogue.Has(id) ? catalogue.GetInfo(id).sprite : std::string());
    communityUpgradeRewardNum.SetActive(true);
    communityUpgradeRewardNum.SetText("x" + std::to_string(reward["count"].Int()));
  }
  communityUpgradePage.SetActive(true);
  // Moves the list to the step after the one just gained. The number passed is the sibling place
  // that ShowProgressPage gave it: at level 3, step 3 stands at place 4. After the last step there
  // is none and the list stays.
  if (level < static_cast<int>(steps.size())) at.communityProgressNavigation.Navigate(level + 1, kScrollSeconds, {});
}

// The button goes first, whatever the rules answer. After a collection no gift waits, so
// ShowCardGift just clears the mark on the card.
void CommunityPage::CollectEnergyGift() {
  if (room) room->communityProgressGiftBtn.SetActive(false);
  if (!community::CollectEnergyGift()) return;
  ShowCardGift();
}

// Looks the page up itself, as a scene may begin without it loaded. A scene that builds hides the
// room and closes the window; others keep the room open and show its dialogue.
void CommunityPage::OnSceneBegin(bool builds) {
  CommunityPage* page = LoadedPage();
  if (!page) return;
  if (page->room) page->room->communityRoomDialogue.SetActive(true);
  if (!builds) return;
  page->communityProgressPage.SetActive(false);
  if (page->closeBtn) {
    page->closeBtn.Click();
  } else {
    page->CloseWindow();
  }
}

// A scene that built has closed the window by now, so the page or its room may be absent.
void CommunityPage::OnSceneEnd() {
  if (CommunityPage* page = LoadedPage(); page && page->room) page->room->communityRoomDialogue.SetActive(false);
}

SHELLBAY_WINDOW(CommunityPage);
