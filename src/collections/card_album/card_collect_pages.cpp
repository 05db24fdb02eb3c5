// The group window, with the group's nine cards and its reward once all are owned, and the enlarged card, which grows
// out of its tile and, for a card not yet owned, turns over to show what it will be.
#include <string>
#include <vector>

#include "collections/card_album/card_album_cards.h"
#include "collections/card_album/card_item.h"
#include "core/assets/asset_loading.h"
#include "core/audio/audio_manager.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "town/map/map_manager.h"
#include "ui/base_window.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace CardAlbum {
namespace {

// These four equal the group amounts in the season's settlement, so a full group pays the same
// whether it is claimed here or at the close. Change them together.
constexpr int kGroupGems = 50;
constexpr int kGroupEnergy = 200;
constexpr int kChooserBox = 6300;
constexpr int kGroupChoosers = 2;

constexpr float kGrowSeconds = 0.5f;
constexpr float kGrownScale = 1.3f;
constexpr Vec2 kGrownAt = {0, 260};
constexpr float kTurnSeconds = 0.1f;

Json Reward(int id, int count) { return Json::Object({{"id", id}, {"count", count}}); }

}  // namespace

// ---- The group window ----

class CardCollectPage final : public ui::BaseWindow {
 public:
  explicit CardCollectPage(engine::Node root) : BaseWindow(std::move(root)) {}

  /// [season, group, title]
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    season = ui::Arg<int>(args, 0);
    group = ui::Arg<int>(args, 1);
    cardCollectTitle.SetText(ui::ArgText(args, 2));
    const std::vector<engine::Node> tiles = cardItem.Fill(cardCollectItemPanel, CardsPerGroup());
    // A tile's position in the list is its card's index, and RefreshWindow counts on the same
    // order. The first false picks the card look instead of the group look.
    for (size_t index = 0; index < tiles.size(); ++index) {
      tiles[index].Ensure<CardItem>().Refresh(season, group, static_cast<int>(index), false, false);
    }
    cardCollectReceiveBtn.SetActive(GroupClaimable(GroupRecord(season, group)));
    cardCollectReceiveBtn.SetOnClick([this] { ClaimGroup(); });
  }

  // Updates the copy counters of the tiles already built; their faces, waiting rewards and the
  // claim button are not touched.
  void RefreshWindow() override {
    const Json record = GroupRecord(season, group);
    const std::vector<engine::Node> tiles = cardCollectItemPanel.Children();
    for (size_t index = 0; index < tiles.size(); ++index) {
      const int copies = Count(record, static_cast<int>(index));
      tiles[index].Find("num").SetActive(copies > 1);
      engine::Label(tiles[index].Find("numTxt")).SetText(copies);
    }
  }

  // The album page redraws its group tiles, so a claim made here shows there as soon as this
  // window closes.
  void ActionWhenCloseWindow() override { UIManager::RefreshWindow("CardPage"); }

 private:
  void ClaimGroup() {
    // Hidden before the check, so the button is gone whether or not the claim goes through.
    cardCollectReceiveBtn.SetActive(false);
    const Json record = GroupRecord(season, group);
    if (!GroupClaimable(record)) return;
    // Marked before the grant, so that the save below stores the mark along with the reward.
    // CardItem reads the same field to swap the reward picture for the check mark.
    record.Set("total", true);
    GameData::AddReward(Json::Array({Reward(RewardId::kGem, kGroupGems), Reward(RewardId::kEnergy, kGroupEnergy),
                                     Reward(kChooserBox, kGroupChoosers)}),
                        GameData::kClaimedBanner, GameData::kGrantSource);
    GameData::SavePlayer();
  }

  engine::Template cardItem = Find("cardItem");
  engine::Node cardCollectItemPanel = Find("cardCollectItemPanel");
  engine::Label cardCollectTitle = Find("panel/title");
  engine::Button cardCollectReceiveBtn = Find("cardCollectReceiveBtn");
  // Kept from the opening for RefreshWindow and ClaimGroup, which are given no arguments.
  int season = 0;
  int group = 0;
};

// ---- The enlarged card ----

class CardDetailPage final : public ui::BaseWindow {
 public:
  explicit CardDetailPage(engine::Node root) : BaseWindow(std::move(root)) {}

  /// [season, group, index, the tile's world position, owned]. It grows out of the tile instead of popping in.
  void PopUpWindow(ui::WindowArgs args, engine::Action) override {
    Root().SetActive(true);
    MapManager::SetLastPos({0, 0});
    AudioManager::PlaySound("SfxButtonClick");
    UIManager::HideDropDownList();
    AudioManager::PlaySound("sfxWindowPop");
    Root().MoveToLast();
    UIManager::ShowHideHud(false);
    // The card cannot be put away before it has arrived.
    if (closeBtn) closeBtn.SetInteractable(false);

    season = ui::Arg<int>(args, 0);
    group = ui::Arg<int>(args, 1);
    index = ui::Arg<int>(args, 2);
    const bool owned = ui::Arg<bool>(args, 4);
    // Tweens left from an earlier opening would go on moving the face after it is put back at its
    // tile.
    engine::KillTweens(cardFace);
    // The picture loads alongside the animation; for a card not owned the icon stays hidden until
    // the turn.
    engine::Start(this, GameUtil::LoadPicture(cardIcon, CardPicture(CardId(season, group, index))));
    cardName.SetText(CardName(season, group, index));

    // The starting pose: normal size, unrotated, at the tile's place. The growth below starts from
    // here.
    cardFace.SetScale(1);
    cardFace.SetRotation(0);
    cardFace.SetWorldPosition(ui::Arg<Vec2>(args, 3));
    cardLock.SetActive(false);
    continueTip.SetActive(false);
    // An owned card shows its name and picture from the start; any other starts on its back, and
    // the turn swaps these parts.
    cardName.SetActive(owned);
    cardIcon.SetActive(owned);
    cardBack.SetActive(!owned);
    if (owned) {
      cardFront.SetSprite(FrontFrame(index));
    } else {
      cardBack.SetSprite(BackPicture(index));
      // cardFront carries the frame on both sides, so it has the back's frame now and gets the
      // front's at the turn.
      cardFront.SetSprite(BackFrame(index));
    }

    // Growing and moving run together for 0.5 s. A card not owned then turns in two halves of 0.1
    // s, so closing is possible after 0.5 s for an owned card and 0.7 s for another.
    engine::Sequence grow(cardFace);
    grow.Then(engine::ScaleTo(cardFace, kGrownScale, kGrowSeconds))
        .With(engine::MoveTo(cardFace, kGrownAt, kGrowSeconds));
    if (!owned) {
      // What the card will look like, behind its lock.
      grow.Then(engine::ScaleTo(cardFace, Vec2{0, kGrownScale}, kTurnSeconds)).Call([this] {
        // Runs when the width has reached 0, so the change from back to front is not seen.
        cardName.SetActive(true);
        cardIcon.SetActive(true);
        cardBack.SetActive(false);
        cardLock.SetActive(true);
        cardFront.SetSprite(FrontFrame(index));
      });
      grow.Then(engine::ScaleTo(cardFace, kGrownScale, kTurnSeconds));
    }
    // Added last, after the turn if there is one. Without this step the close button locked above
    // would stay locked.
    grow.Call([this] {
      if (closeBtn) closeBtn.SetInteractable(true);
      continueTip.SetActive(true);
    });
  }

 private:
  engine::Node cardFace = Find("cardFace");
  engine::Image cardFront = Find("cardFront");
  engine::Image cardBack = Find("cardBack");
  engine::Image cardIcon = Find("cardIcon");
  engine::Label cardName = Find("cardName");
  engine::Node cardLock = Find("cardLock");
  engine::Node continueTip = Find("continueTip");
  int season = 0;
  int group = 0;
  // A member because the turn's callback reads it after PopUpWindow has returned.
  int index = 0;
};

SHELLBAY_WINDOW(CardCollectPage);
SHELLBAY_WINDOW(CardDetailPage);

}  // namespace CardAlbum
