/*
 * Draws one album tile, as a group or as a card, and pays a card's first-copy reward. Refresh
 * stores the tile's place, clears what an earlier drawing left and hands over to RefreshGroup or
 * RefreshCard, which read the save record anew and set the parts and the click. While a reward
 * waits the click leads to Claim, which pays and then points the click at OpenDetail; otherwise a
 * card opens its detail directly.
 */
#include "collections/card_album/card_item.h"

#include <fmt/core.h>

#include <algorithm>

#include "collections/card_album/card_album_cards.h"
#include "core/assets/asset_loading.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/motion/routine.h"
#include "ui/pop_manager.h"

namespace CardAlbum {
namespace {

/// A group tile with any card owned shows at least this share, so that its bar is seen to have begun.
constexpr float kLeastShare = 0.12f;
/// The group tile's frame is the orange one.
constexpr int kGroupFramePlace = kOrangePlace;
/// A first-copy reward is granted with its own source.
constexpr int kCardRewardSource = 4;

}  // namespace

void CardItem::Refresh(int seasonOf, int groupOf, int indexOf, bool isGroup, bool isNewSeason) {
  season = seasonOf;
  group = groupOf;
  index = indexOf;
  // The tile may have been drawn before, perhaps in the middle of a pulse, so old listeners,
  // tweens and scales go before the new look is set.
  cardFront.RemoveListeners();
  engine::KillTweens(cardFront);
  cardFront.SetScale(1);
  cardFront.SetRotation(0);
  Root().SetScale(1);
  // Refreshing a whole panel from first to last keeps its order; refreshing a single tile moves it
  // to the end.
  Root().MoveToLast();
  engine::KillTweens(newTip);
  newTip.SetScale(1);
  cardFront.SetInteractable(true);
  if (isGroup) {
    RefreshGroup(isNewSeason);
  } else {
    RefreshCard();
  }
}

void CardItem::ShowPart(engine::Node& node, const char* part, const char* holder, bool shown) const {
  if (!node && !shown) return;
  // node refers to the caller's field, so the spawned part is remembered there and not spawned
  // again.
  if (!node) node = engine::Template(Find(part)).Spawn(Find(holder));
  node.SetActive(shown);
}

void CardItem::RefreshGroup(bool isNewSeason) {
  const Json record = GroupRecord(season, group);
  ShowPart(seasonTip, "seasonTipPart", "seasonTipHolder", isNewSeason);
  title.SetText(GroupTitle(season, group));
  engine::Start(this, GameUtil::LoadPicture(icon, CardPicture(CardId(season, group, kLegendPlace))));
  title.SetActive(true);
  icon.SetActive(true);
  // ShowPart takes a Node by reference and progress is a Slider, so the bar passes through a local
  // Node and back.
  engine::Node bar = progress;
  ShowPart(bar, "progressPart", "progressHolder", true);
  progress = bar;
  progressTxt = progress.Find("progressTxt");
  cardBack.SetActive(false);
  cardFrontRepeat.SetActive(false);
  ShowPart(num, "numPart", "numHolder", false);
  newTip.SetActive(false);
  ShowPart(reward, "rewardPart", "rewardHolder", false);

  const int cards = record["count"].Size();
  const int owned = Owned(record);
  // One waiting reward is enough for the mark; without the break a further pulse would start for
  // every other waiting card.
  for (int card = 0; card < cards; ++card) {
    if (Count(record, card) > 0 && !RewardClaimed(record, card)) {
      newTip.SetActive(true);
      Pulse(1.15f, 0.4f, engine::kForever);
      break;
    }
  }
  const bool paid = record["total"].Bool();
  totalRewardCheck.SetActive(paid);
  totalReward.SetActive(!paid);
  // Owning 1 card of 9 gives 0.11, raised to 0.12; 2 of 9 stay at 0.22. With none owned the bar is
  // empty, and testing cards avoids a division by zero.
  const float share = owned == 0 || cards == 0
                          ? 0.f
                          : std::min(1.f, std::max(kLeastShare, static_cast<float>(owned) / static_cast<float>(cards)));
  progress.SetValue(share);
  progressTxt.SetText(fmt::format("{}/{}", owned, cards));
  frame.SetSprite(FrontFrame(kGroupFramePlace));

  const std::string heading = fmt::format("{}（{}/{}）", GroupTitle(season, group), owned, cards);
  // Captures copies of the values, so the click opens the group and heading as drawn here,
  // whatever the tile's fields become.
  cardFront.SetOnClick([seasonOf = season, groupOf = group, heading] {
    PopManager::PopWindowImmediate("CardCollectPage", {seasonOf, groupOf, heading});
  });
}

void CardItem::RefreshCard() {
  const Json record = GroupRecord(season, group);
  const int copies = Count(record, index);
  ShowPart(seasonTip, "seasonTipPart", "seasonTipHolder", false);
  totalReward.SetActive(false);
  totalRewardCheck.SetActive(false);
  if (progress) progress.SetActive(false);
  title.SetText(CardName(season, group, index));
  engine::Start(this, GameUtil::LoadPicture(icon, CardPicture(CardId(season, group, index))));

  const bool owned = copies >= 1;
  title.SetActive(owned);
  icon.SetActive(owned);
  cardBack.SetActive(!owned);
  if (!owned) {
    cardBack.SetSprite(BackPicture(index));
    frame.SetSprite(BackFrame(index));
  } else {
    frame.SetSprite(FrontFrame(index));
  }
  const bool waiting = owned && !RewardClaimed(record, index);
  ShowPart(reward, "rewardPart", "rewardHolder", waiting);
  // The label exists once ShowPart has built the reward part. When waiting is true the part has
  // just been shown, so rewardTxt can be used below.
  if (reward && !rewardTxt) rewardTxt = reward.Find("rewardTxt");
  newTip.SetActive(waiting);
  if (waiting) {
    rewardTxt.SetText(fmt::format("x{}", FirstCopyReward(index)));
    Pulse(1.3f, 0.2f, 4);
    cardFront.SetOnClick([this] { Claim(); });
  } else {
    cardFront.SetOnClick([this, owned] { OpenDetail(owned); });
  }
  ShowPart(num, "numPart", "numHolder", copies > 1);
  cardFrontRepeat.SetActive(copies > 1);
  if (num && !numTxt) numTxt = num.Find("numTxt");
  if (numTxt) numTxt.SetText(copies);
}

void CardItem::Claim() {
  const Json record = GroupRecord(season, group);
  // A tile drawn from an older look of the save pays nothing twice.
  if (!record.IsObject() || Count(record, index) < 1 || RewardClaimed(record, index))
    return OpenDetail(Count(record, index) >= 1);
  // Sets this card's bit and keeps the others: reward 5 with index 1 becomes 7. It comes before
  // the grant, so the check above turns away a repeated claim.
  record.Set("reward", static_cast<int>(record["reward"].Long() | (int64_t{1} << index)));
  if (reward) reward.SetActive(false);
  engine::KillTweens(newTip);
  newTip.SetActive(false);
  GameData::AddReward(Json::Array({Json::Object({{"id", RewardId::kEnergy}, {"count", FirstCopyReward(index)}})}),
                      GameData::kClaimedBanner, kCardRewardSource);
  GameData::SavePlayer();
  cardFront.SetOnClick([this] { OpenDetail(true); });
}

void CardItem::OpenDetail(bool owned) const {
  // CardDetailPage reads these by position: the fourth is where the enlarged card starts growing,
  // the fifth whether it begins face up.
  PopManager::PopWindowImmediate("CardDetailPage", {season, group, index, cardFront.WorldPosition(), owned});
}

// Starts a tween without stopping an earlier one; Refresh has killed those of newTip before either
// caller gets here.
void CardItem::Pulse(float scale, float seconds, int times) {
  newTip.SetScale(1);
  engine::ScaleTo(newTip, scale, seconds).Eased(engine::Ease::kOutQuad).Delayed(0.1f).Yoyo(times);
}

}  // namespace CardAlbum
