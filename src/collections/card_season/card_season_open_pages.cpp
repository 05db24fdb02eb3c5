// The windows that show an opened pack: the pack is tapped open, its cards laid out and flown to the board's widget;
// then one page a completed group, one for a completed season, and the received page with all of it. The cards and
// rewards are the player's before the first of them shows.
#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "collections/card_season/card_season_controller.h"
#include "collections/card_season/card_season_item.h"
#include "core/audio/audio_manager.h"
#include "core/clock/timer_manager.h"
#include "core/feedback/game_util.h"
#include "core/rewards/add_reward.h"
#include "core/shared/utility.h"
#include "engine/json/mapping.h"
#include "engine/motion/routine.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "events/framework/event_bar.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/window_args.h"

namespace collections {
namespace {

constexpr float kRevealDelay = 1.f;
constexpr float kFlightPerCard = 0.3f;

}  // namespace

/// The pack's rig: it drops in and waits, and a tap tears it open; the reveal follows a second later.
class CardOpenBagSpine {
 public:
  CardOpenBagSpine() = default;
  CardOpenBagSpine(engine::Skeleton spine, engine::Node openTip) : spine(spine), tmp_openTip(openTip) {}

  void Init(int rare, int count, engine::Action end) {
    bagRare = rare;
    cardCount = count;
    endEvent = std::move(end);
    open = false;
    ChangeSkin(rare);
    spine.Play("1");
    spine.Queue("2", engine::Loop::kForever);
    tmp_openTip.SetActive(true);
  }

  void ChangeSkin(int rare) { spine.SetSkin(fmt::format("star{}", rare + 1)); }

  /// Once per opening.
  void OnTap(const engine::Node& page) {
    if (open) return;
    AudioManager::PlaySound("SfxCardNormal");
    tmp_openTip.SetActive(false);
    open = true;
    spine.Play("3");
    spine.Queue("4", engine::Loop::kForever);
    engine::Action end = endEvent;
    TimerManager::Delay(kRevealDelay, [end, page] {
      if (page && end) end();
    });
  }

 private:
  engine::Skeleton spine;
  engine::Node tmp_openTip;
  int bagRare = 0;
  int cardCount = 0;
  bool open = false;
  engine::Action endEvent;
};

class CardSeasonOpenBagPage final : public ui::BaseWindow {
 public:
  explicit CardSeasonOpenBagPage(engine::Node root) : BaseWindow(std::move(root)) {
    btn_mask.OnClick([this] { OnMaskClick(); });
    img_touch.OnClick([this] { bag.OnTap(Root()); });
    bag = CardOpenBagSpine(CardOpenBagSpine_, Find("tmp_openTip"));
  }

  /// [pack rarity, drawn card ids in draw order, end action].
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    transform_content.SetActive(false);
    CardOpenBagSpine_.SetActive(true);
    img_touch.SetActive(true);
    endEvent = ui::Arg<engine::Action>(args, 2);
    const std::vector<int> drawn = ui::Arg<std::vector<int>>(args, 1);
    const engine::Node root = Root();
    bag.Init(ui::Arg<int>(args, 0), static_cast<int>(drawn.size()), [root] {
      if (auto* page = root.Get<CardSeasonOpenBagPage>()) page->Reveal();
    });
    gainCount = static_cast<int>(drawn.size());
    waiting = drawn;
    filled = false;
    // The cards are filled a moment after the pack first shows, long before a tap can tear it open.
    engine::After(root, kFillDelay, [root] {
      if (auto* page = root.Get<CardSeasonOpenBagPage>()) page->FillCards();
    });
    btn_mask.SetActive(false);
    flying = false;
  }

  /// Builds the cells the pack needs, once, and shows its cards in them.
  void FillCards() {
    if (filled) return;
    filled = true;
    while (static_cast<int>(cards.size()) < std::min(gainCount, kMostCards)) {
      cards.push_back(&prefab_card.Spawn(layout_cards).Ensure<CardSeasonItem>());
    }
    for (size_t i = 0; i < cards.size(); ++i) {
      const bool shown = static_cast<int>(i) < gainCount;
      cards[i]->Root().SetActive(shown);
      if (shown) cards[i]->Refresh(static_cast<int>(i), CardSeasonController::FindCard(waiting[i]), true);
    }
  }

  void Reveal() {
    FillCards();
    transform_content.SetActive(true);
    img_touch.SetActive(false);
    tmp_tip.SetActive(true);
    btn_mask.SetActive(true);
  }

 private:
  void OnMaskClick() {
    // One fly-out per opening: the mask goes with the first tap.
    if (flying) return;
    flying = true;
    btn_mask.SetActive(false);
    engine::Start(Root(), FlyOut());
  }

  engine::Routine FlyOut() {
    transform_content.SetActive(false);
    CardOpenBagSpine_.SetActive(false);
    const engine::Node target = Widget();
    for (int i = 0; i < gainCount && i < static_cast<int>(cards.size()); ++i) {
      const CardSeasonItem* cell = cards[static_cast<size_t>(i)];
      if (target) GameUtil::ShowCollectAni(cell->GetSprite(), cell->Root().WorldPosition(), target, i, 1);
    }
    co_await engine::Seconds(static_cast<float>(gainCount) * kFlightPerCard);
    engine::Action end = std::exchange(endEvent, {});
    CloseWindow();
    if (end) end();
  }

  static engine::Node Widget() {
    if (events::BaseCookAtivitySlider* widget = events::EventBar::FindWidget("cookSlider_cardSeason")) {
      if (widget->Shown()) return widget->Root();
    }
    return {};
  }

  engine::Node layout_cards = Find("layout_cards");
  engine::Image img_cardBag = Find("img_cardBag");
  engine::Node tmp_tip = Find("tmp_tip");
  engine::Button img_touch = Find("img_touch");
  engine::Node transform_content = Find("transform_content");
  engine::Button btn_mask = Find("btn_mask");
  engine::Skeleton CardOpenBagSpine_ = Find("CardOpenBagSpine");
  CardOpenBagSpine bag;
  engine::Action endEvent;
  engine::Template prefab_card = Find("prefab_card");
  std::vector<CardSeasonItem*> cards;
  /// The cards drawn, until their cells are filled.
  std::vector<int> waiting;
  bool filled = true;
  int gainCount = 0;
  bool flying = false;
  /// A pack holds at most two rows of three.
  static constexpr int kMostCards = 6;
  static constexpr float kFillDelay = 0.05f;
};

/// One completed group a page, then the season, then the received page with everything the chain showed.
class CardCollectSuccessPage final : public ui::BaseWindow {
 public:
  explicit CardCollectSuccessPage(engine::Node root) : BaseWindow(std::move(root)) {
    btn_gain.OnClick([this] { OnGainClick(); });
    // The rewards are already paid; the page is left only by its button.
    if (closeBtn) closeBtn.SetActive(false);
  }

  /// [group positions, all collected, optionally the rewards gathered so far].
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    allCollect = ui::Arg<bool>(args, 1);
    rewards = ui::Arg<std::vector<NetApis::Reward>>(args, 2);
    isEnd = false;
    cardGroupList = ui::Arg<std::vector<int>>(args, 0);
    // The chain shows what the pack completed, also when the season ends before its last page.
    const CardSeasonSaveData* save = CardSeasonController::SaveData();
    const CardSeasonItemData* entry = save ? save->seasonItemData : nullptr;
    if (!cardGroupList.empty()) {
      const int g = cardGroupList.front();
      cardGroupList.erase(cardGroupList.begin());
      const cfg::Card_GroupItem* row = entry && g >= 0 && g < static_cast<int>(entry->cardGroupList.size())
                                           ? entry->cardGroupList[static_cast<size_t>(g)].groupConfig
                                           : nullptr;
      const cfg::RewardItems list = row ? row->rewardlist : cfg::RewardItems();
      rewards.insert(rewards.end(), list.begin(), list.end());
      isEnd = cardGroupList.empty() && !allCollect;
      transform_cardItem.SetActive(true);
      img_seasonItem.SetActive(false);
      if (row) CardSeasonController::UpdateCardSprite("CardIcon/" + row->icon, img_cardIcon);
      tmp_name.SetText(row ? row->name : "");
      ShowRewards(list);
      tmp_title.SetText("已集齐本组卡组");
      return;
    }
    const cfg::Card_SeasonItem* season = CardSeasonController::SeasonRow();
    const cfg::RewardItems list = season ? season->rewardlist : cfg::RewardItems();
    transform_cardItem.SetActive(false);
    img_seasonItem.SetActive(true);
    ShowRewards(list);
    rewards.insert(rewards.end(), list.begin(), list.end());
    tmp_title.SetText("已集齐本赛季卡组");
    isEnd = true;
  }

 private:
  void ShowRewards(const cfg::RewardItems& list) {
    const float scale = list.size() <= 2 ? 0.9f : 0.7f;
    const std::vector<engine::Node> slots = layout_rewards.Children();
    for (size_t i = 0; i < slots.size(); ++i) {
      slots[i].SetActive(i < list.size());
      if (i >= list.size()) continue;
      const engine::Image icon = slots[i].Find("icon");
      CardSeasonController::UpdateCardReward(list[i].id, icon);
      icon.SetScale(scale);
      engine::Label(slots[i].Find("count")).SetText(fmt::format("x{}", list[i].count));
    }
  }

  void OnGainClick() {
    if (isEnd) {
      if (!rewards.empty()) {
        PopManager::PopWindow("ReceivedPage", {engine::ToJson(Utility::CombineRewardList(rewards)),
                                               std::string(GameData::kClaimedBanner)});
      }
      CloseWindow();
      return;
    }
    const std::vector<int> rest = cardGroupList;
    const bool all = allCollect;
    const std::vector<NetApis::Reward> gathered = rewards;
    CloseWindow();
    PopManager::PopWindowImmediate("CardCollectSuccessPage", {rest, all, gathered});
  }

  engine::Label tmp_title = Find("tmp_title");
  engine::Image img_seasonItem = Find("img_seasonItem");
  engine::Image img_cardIcon = Find("img_cardIcon");
  engine::Label tmp_name = Find("tmp_name");
  engine::Node layout_rewards = Find("layout_rewards");
  engine::Button btn_gain = Find("btn_gain");
  engine::Node transform_cardItem = Find("transform_cardItem");
  bool allCollect = false;
  std::vector<int> cardGroupList;
  bool isEnd = false;
  std::vector<NetApis::Reward> rewards;
};

}  // namespace collections

using collections::CardCollectSuccessPage;
using collections::CardSeasonOpenBagPage;
SHELLBAY_WINDOW(CardSeasonOpenBagPage);
SHELLBAY_WINDOW(CardCollectSuccessPage);
