// The reveal of a card drawn from a box: the box drops in and waits for its tap, bursts open (longer for a legend),
// and the card rises out of it and turns face up; and the plain view of a card received.
#include <fmt/core.h>

#include "collections/card_album/card_album_cards.h"
#include "core/assets/asset_loading.h"
#include "core/audio/audio_manager.h"
#include "engine/motion/routine.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "town/map/map_manager.h"
#include "ui/base_window.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace CardAlbum {
namespace {

constexpr Vec2 kPanelFrom = {0, -70};
constexpr float kBannerScale = 1.3f;
constexpr float kBannerY = 360;
constexpr float kBannerSeconds = 0.3f;
constexpr float kBeforeTurn = 0.3f;
constexpr float kTurnSeconds = 0.1f;
constexpr float kLegendWait = 2.5f;
constexpr float kCardWait = 1;
constexpr engine::Color kLegendGlow = {211 / 255.f, 77 / 255.f, 212 / 255.f, 1};
constexpr engine::Color kOrangeGlow = {248 / 255.f, 223 / 255.f, 4 / 255.f, 1};
constexpr engine::Color kPlainGlow = {1, 1, 1, 1};

/// The glow behind a card opened from a box, by its place in the group.
engine::Color GlowOf(int index) {
  if (index == kLegendPlace) return kLegendGlow;
  return index == kOrangePlace ? kOrangeGlow : kPlainGlow;
}

}  // namespace

class CardRewardPage final : public ui::BaseWindow {
 public:
  explicit CardRewardPage(engine::Node root) : BaseWindow(std::move(root)) {
    cardRewardOpenBtn.OnClick([this] { Open(); });
  }

  /// [season, group, index]: the card is already in the album; the page only shows it coming out of its box.
  void PopUpWindow(ui::WindowArgs args, engine::Action) override {
    Root().SetActive(true);
    cardRewardOpenTip.SetActive(true);
    MapManager::SetLastPos({0, 0});
    UIManager::ShowHideHud(false);
    UIManager::HideDropDownList();
    AudioManager::PlaySound("sfxWindowPop");
    Root().MoveToLast();
    // The reveal cannot be skipped: the page closes only once the card is face up.
    if (closeBtn) closeBtn.SetInteractable(false);
    cardRewardTip.SetActive(false);

    engine::KillTweens(cardFace);
    engine::KillTweens(cardRewardPanel);
    engine::KillTweens(Root());
    cardFace.SetScale(1);
    cardFace.SetRotation(0);
    cardRewardPanel.SetScale(0);
    cardRewardPanel.SetPosition(kPanelFrom);

    season = ui::Arg<int>(args, 0);
    group = ui::Arg<int>(args, 1);
    index = ui::Arg<int>(args, 2);
    cardBack.SetActive(true);
    cardBack.SetSprite(BackPicture(index));
    engine::Start(this, GameUtil::LoadPicture(cardIcon, CardPicture(CardId(season, group, index))));
    cardTitle.SetText(CardName(season, group, index));
    cardIcon.SetActive(false);
    cardTitle.SetActive(false);
    cardRewardNewTip.SetActive(false);
    highLight.SetActive(false);
    cardFront.SetSprite(BackFrame(index));

    spine.Clear();
    spine.Play("gift_chest_one");
    spine.Queue("gift_chest_0", engine::Loop::kForever);
    cardRewardOpenBtn.SetActive(true);
  }

 private:
  void Open() {
    cardRewardOpenTip.SetActive(false);
    spine.Clear();
    cardRewardOpenBtn.SetActive(false);
    const bool legend = index == kLegendPlace;
    AudioManager::PlaySound(legend ? "SfxCardAdvanced" : "SfxCardNormal");
    spine.Play(legend ? "gift_chest_4" : "gift_chest_3");
    spine.Queue(legend ? "gift_chest_2" : "gift_chest_1", engine::Loop::kForever);
    highLight.SetTint(GlowOf(index));
    engine::After(Root(), legend ? kLegendWait : kCardWait, [this] { Banner(); });
  }

  void Banner() {
    engine::Sequence(cardRewardPanel)
        .Then(engine::ScaleTo(cardRewardPanel, kBannerScale, kBannerSeconds))
        .With(engine::MoveYTo(cardRewardPanel, kBannerY, kBannerSeconds))
        .Wait(kBeforeTurn)
        .Then(engine::ScaleTo(cardFace, Vec2{0, 1}, kTurnSeconds))
        .Call([this] { FaceUp(); })
        .Then(engine::ScaleTo(cardFace, Vec2{1, 1}, kTurnSeconds))
        .Call([this] {
          if (closeBtn) closeBtn.SetInteractable(true);
          cardRewardTip.SetActive(true);
        });
  }

  void FaceUp() {
    cardBack.SetActive(false);
    cardIcon.SetActive(true);
    cardTitle.SetActive(true);
    highLight.SetActive(true);
    highLight.Play("idle", engine::Loop::kForever);
    // The record was written before the reveal opened: a single copy is the first one.
    cardRewardNewTip.SetActive(Count(GroupRecord(season, group), index) == 1);
    cardFront.SetSprite(FrontFrame(index));
  }

  engine::Node cardRewardPanel = Find("cardRewardPanel");
  engine::Node cardFace = Find("cardFace");
  engine::Skeleton spine = Find("spine");
  engine::Node cardRewardTip = Find("cardRewardTip");
  engine::Button cardRewardOpenBtn = Find("cardRewardOpenBtn");
  engine::Node cardRewardOpenTip = Find("cardRewardOpenTip");
  engine::Image cardFront = Find("cardFront");
  engine::Image cardBack = Find("cardBack");
  engine::Image cardIcon = Find("cardIcon");
  engine::Label cardTitle = Find("cardTitle");
  engine::Node cardRewardNewTip = Find("cardRewardNewTip");
  engine::Skeleton highLight = Find("highLight");
  int season = 0;
  int group = 0;
  int index = 0;
};

class CardReceivePage final : public ui::BaseWindow {
 public:
  explicit CardReceivePage(engine::Node root) : BaseWindow(std::move(root)) {}

  /// [season, group, index]
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    const int season = ui::Arg<int>(args, 0);
    const int group = ui::Arg<int>(args, 1);
    const int index = ui::Arg<int>(args, 2);
    engine::Start(this, GameUtil::LoadPicture(cardIcon, CardPicture(CardId(season, group, index))));
    cardTitle.SetText(CardName(season, group, index));
    cardFront.SetSprite(FrontFrame(index));
    cardRewardNewTip.SetActive(Count(GroupRecord(season, group), index) == 1);
  }

 private:
  engine::Image cardFront = Find("cardFront");
  engine::Image cardIcon = Find("cardIcon");
  engine::Label cardTitle = Find("cardTitle");
  engine::Node cardRewardNewTip = Find("cardRewardNewTip");
};

SHELLBAY_WINDOW(CardRewardPage);
SHELLBAY_WINDOW(CardReceivePage);

}  // namespace CardAlbum
