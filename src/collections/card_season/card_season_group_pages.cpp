// A group's cards, paged with arrows, and one card enlarged. Looking at a group clears its cards' new marks.
#include <fmt/core.h>

#include <vector>

#include "collections/card_season/card_season_controller.h"
#include "collections/card_season/card_season_item.h"
#include "core/audio/audio_manager.h"
#include "engine/motion/tween.h"
#include "ui/base_window.h"
#include "ui/ui_manager.h"
#include "ui/window_args.h"

namespace collections {
namespace {

// The enlarged card's growth and move share this length, so the end of the move stands for both.
constexpr float kGrowSeconds = 0.5f;
constexpr float kDetailScale = 1.3f;
constexpr Vec2 kDetailPlace{0, 90};

}  // namespace

// Shows one group at a time. An arrow only changes the index and draws the same window again, so
// whatever differs between groups must be set on each pass.
class CardSeasonCollectPage final : public ui::BaseWindow {
 public:
  explicit CardSeasonCollectPage(engine::Node root) : BaseWindow(std::move(root)) {
    btn_left.OnClick([this] { Turn(-1); });
    btn_right.OnClick([this] { Turn(1); });
    // The group's reward is paid by the pack that completes it.
    btn_gainReward.OnClick([] {});
    rewardBox = img_reward.Children();
  }

  /// [group index].
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    index = ui::Arg<int>(args, 0);
    RefreshContent();
  }

  // This is where the index is checked: with no album or an index outside it, the window stays as
  // last drawn.
  void RefreshContent() {
    CardSeasonItemData* entry = CardSeasonController::SeasonItem();
    if (!entry || index < 0 || index >= static_cast<int>(entry->cardGroupList.size())) return;
    CardGroupItemData& group = entry->cardGroupList[static_cast<size_t>(index)];
    // Cells are added but never removed: after a group of nine cards, a group of eight hides the
    // ninth cell and keeps it for later.
    while (cardList.size() < group.CardSingItemList.size()) {
      cardList.push_back(&prefab_cardItem.Spawn(layout_cardContent1).Ensure<CardSeasonItem>());
    }
    for (size_t k = 0; k < cardList.size(); ++k) {
      const bool shown = k < group.CardSingItemList.size();
      cardList[k]->Root().SetActive(shown);
      if (!shown) continue;
      // The cell reads the card's new mark here and keeps a copy for the detail page, so the mark
      // is cleared only afterwards; cleared first, it would never show.
      cardList[k]->Refresh(static_cast<int>(k), &group.CardSingItemList[k], false);
      group.CardSingItemList[k].check = false;
    }
    CardSeasonController::Save();
    // The named empty list lives to the end of the method, as the reference below needs; a group
    // without its row shows no rewards.
    const cfg::RewardItems empty;
    const cfg::RewardItems& rewards = group.groupConfig ? group.groupConfig->rewardlist : empty;
    const std::vector<engine::Node> slots = layout_rewards.Children();
    // The layout fixes the number of slots: with two rewards and three slots the third is hidden,
    // and rewards beyond the last slot are not shown.
    for (size_t i = 0; i < slots.size(); ++i) {
      slots[i].SetActive(i < rewards.size());
      if (i >= rewards.size()) continue;
      CardSeasonController::UpdateCardReward(rewards[i].id, engine::Image(slots[i].Find("icon")));
      engine::Label(slots[i].Find("count")).SetText(fmt::format("x{}", rewards[i].count));
    }
    // Turn does not clamp the index, so hiding the arrows at the ends keeps it in range: of nine
    // groups, 0 hides the left one and 8 the right one.
    btn_left.SetActive(index > 0);
    btn_right.SetActive(index < static_cast<int>(entry->cardGroupList.size()) - 1);
    RefreshGainState(group);
    tmp_titleName.SetText(fmt::format("{}({}/{})", group.groupConfig ? group.groupConfig->name : "", group.collectCount,
                                      group.CardSingItemList.size()));
  }

 private:
  void RefreshGainState(const CardGroupItemData& group) {
    // The box's first two children show while the reward waits, the third once it is paid.
    for (size_t i = 0; i < rewardBox.size(); ++i) rewardBox[i].SetActive(i < 2 ? !group.gain : (i == 2 && group.gain));
    btn_gainReward.SetActive(false);
  }

  void Turn(int step) {
    index += step;
    RefreshContent();
  }

  engine::Template prefab_cardItem = Find("prefab_cardItem");
  engine::Node layout_cardContent1 = Find("layout_cardContent1");
  engine::Button btn_left = Find("btn_left");
  engine::Button btn_right = Find("btn_right");
  engine::Label tmp_titleName = Find("tmp_titleName");
  engine::Node img_reward = Find("img_reward");
  engine::Node layout_rewards = Find("layout_rewards");
  engine::Button btn_gainReward = Find("btn_gainReward");
  std::vector<engine::Node> rewardBox;
  int index = 0;
  // Points to components on the spawned cells without owning them; entry k shows card k of the
  // group.
  std::vector<CardSeasonItem*> cardList;
};

/// One card, grown from its cell into the middle of the screen.
class CardSeasonDetailPage final : public ui::BaseWindow {
 public:
  explicit CardSeasonDetailPage(engine::Node root) : BaseWindow(std::move(root)) {}

  /// [card id, start position, new].
  void PopUpWindow(ui::WindowArgs args, engine::Action action = {}) override {
    (void)action;
    Root().SetActive(true);
    AudioManager::PlaySound("SfxButtonClick");
    AudioManager::PlaySound("sfxWindowPop");
    Root().SetSiblingIndex(Root().Parent().ChildCount() - 1);
    UIManager::ShowHideHud(false);
    // Stays off until the move below ends, so a tap during the growth cannot close the page.
    closeButton.SetInteractable(false);
    // A tween left from an earlier opening would pull the card away from its new start.
    engine::KillTweens(cardFront);
    const CardSingItemData* card = CardSeasonController::FindCard(ui::Arg<int>(args, 0));
    if (!card || !card->singeConfig) return CloseWindow();
    const cfg::Card_SingleItem& row = *card->singeConfig;
    const int rare = static_cast<int>(row.rare);
    const bool owned = card->count > 0;
    CardSeasonController::UpdateCardSprite(fmt::format("CardIcon/{}", row.id), cardIcon);
    cardName.SetText(row.name);
    cardUnLockName.SetText(row.name);
    cardFront.SetRotation(0);
    cardFront.SetWorldPosition(ui::Arg<Vec2>(args, 1));
    cardLock.SetActive(false);
    continueTip.SetActive(false);
    cardUnLockTip.SetActive(false);
    go_NewTip.SetActive(false);
    UpdateStar(*card);
    // Each opening starts from the cell's size, so that repeated openings do not grow the card further.
    cardFront.SetScale(1);
    engine::ScaleTo(cardFront, kDetailScale, kGrowSeconds);
    const engine::Node root = Root();
    // The page is looked up again from its node when the move ends, because the window may be gone
    // by then; the callback therefore holds neither the page nor the card.
    engine::MoveTo(cardFront, kDetailPlace, kGrowSeconds).OnDone([root, owned] {
      auto* page = root.Get<CardSeasonDetailPage>();
      if (!page) return;
      page->closeButton.SetInteractable(true);
      page->continueTip.SetActive(true);
      page->cardUnLockTip.SetActive(!owned);
    });
    // Both labels carry the same name and exactly one shows; despite its name, cardUnLockName is
    // the one for a card not owned yet.
    cardName.SetActive(owned);
    cardUnLockName.SetActive(!owned);
    cardBack.SetActive(!owned);
    cardIcon.SetActive(owned);
    if (!owned) {
      CardSeasonController::UpdateCardSprite("CardTip/" + row.iconBack, cardBack);
      CardSeasonController::UpdateCardSprite(fmt::format("CardBg/back_{}", rare), cardFrontImage);
    } else {
      CardSeasonController::UpdateCardSprite(fmt::format("CardBg/front_{}", rare), cardFrontImage);
      // The mark comes from the caller, not from the card: the group page has already cleared the
      // card's own mark by the time its cell can be tapped.
      go_NewTip.SetActive(ui::Arg<bool>(args, 2));
    }
  }

  // Reads the card's row unchecked, so the caller must have tested it. Rarity counts from 0:
  // rarity 2 shows slots 0 to 2, three stars, filled only when a copy is owned.
  void UpdateStar(const CardSingItemData& card) {
    const int rare = static_cast<int>(card.singeConfig->rare);
    const std::vector<engine::Node> slots = transform_stars.Children();
    for (size_t k = 0; k < slots.size(); ++k) {
      slots[k].SetActive(static_cast<int>(k) <= rare);
      const std::vector<engine::Node> filled = slots[k].Children();
      if (!filled.empty()) filled[0].SetActive(card.count > 0);
    }
  }

 private:
  engine::Node cardFront = Find("cardFront");
  engine::Image cardFrontImage = Find("img_cardFront");
  engine::Image cardBack = Find("cardBack");
  engine::Image cardIcon = Find("cardIcon");
  engine::Label cardName = Find("cardName");
  engine::Node cardLock = Find("cardLock");
  engine::Node continueTip = Find("continueTip");
  engine::Node go_NewTip = Find("go_NewTip");
  engine::Label cardUnLockName = Find("cardUnLockName");
  engine::Node cardUnLockTip = Find("cardUnLockTip");
  engine::Node transform_stars = Find("transform_stars");
  engine::Button closeButton = Find("closeBtn");
};

}  // namespace collections

using collections::CardSeasonCollectPage;
using collections::CardSeasonDetailPage;
// CardSeasonItem opens both windows by these names as strings, so a renamed class needs its string
// changed there too.
SHELLBAY_WINDOW(CardSeasonCollectPage);
SHELLBAY_WINDOW(CardSeasonDetailPage);
