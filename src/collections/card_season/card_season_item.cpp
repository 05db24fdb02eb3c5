/*
 * Draws one cell as an album group, a card of a group or a card just drawn, and opens the matching
 * window on a tap. Both Refresh overloads first hide the optional parts through Reset and then
 * turn on what the data calls for, so a cell can be reused. A tap acts on what the last Refresh
 * stored, including the card's address, so the album data must outlive that use.
 */
#include "collections/card_season/card_season_item.h"

#include <fmt/core.h>

#include "collections/card_season/card_season_controller.h"
#include "ui/pop_manager.h"

namespace collections {

CardSeasonItem::CardSeasonItem(engine::Node root) : Component(std::move(root)) {
  btn_cardFront.OnClick([this] { OnCardClick(); });
}

// The count and the progress bar are null until first spawned, hence the two tests. The name and
// frame are left alone, so each Refresh sets them itself.
void CardSeasonItem::Reset() {
  transform_stars.SetActive(false);
  img_cardIcon.SetActive(false);
  img_seasonTip.SetActive(false);
  if (tmp_count) tmp_count.Parent().SetActive(false);
  img_newTip.SetActive(false);
  if (groupProgress) groupProgress.SetActive(false);
  transform_check.SetActive(false);
  img_cardTip.SetActive(false);
  isNewTip = false;
}

// Spawns the stars once, then only switches them: rarity 0 shows one, rarity 4 all five.
void CardSeasonItem::ShowStars(int rarity, bool owned) {
  std::vector<engine::Node> slots = transform_stars.Children();
  if (slots.empty()) {
    for (int k = 0; k < kStars; ++k) prefab_star.Spawn(transform_stars);
    slots = transform_stars.Children();
  }
  for (size_t k = 0; k < slots.size(); ++k) {
    slots[k].SetActive(static_cast<int>(k) <= rarity);
    // A slot's own picture is the empty star; its first child the filled one.
    const std::vector<engine::Node> filled = slots[k].Children();
    if (!filled.empty()) filled[0].SetActive(owned);
  }
}

void CardSeasonItem::Refresh(int cellIndex, const CardSingItemData* card, bool opening) {
  Reset();
  singleData = card;
  groupData = nullptr;
  index = cellIndex;
  newGet = opening;
  isGroup = false;
  if (!card || !card->singeConfig) return;
  const cfg::Card_SingleItem& row = *card->singeConfig;
  const int rare = static_cast<int>(row.rare);
  const bool owned = card->count > 0;
  transform_stars.SetActive(true);
  tmp_name.SetText(row.name);
  ShowStars(rare, owned);
  img_cardTip.SetActive(!owned);
  if (!owned) {
    tmp_name.SetActive(false);
    CardSeasonController::UpdateCardSprite(fmt::format("CardBg/back_{}", rare), img_cardFront);
    CardSeasonController::UpdateCardSprite("CardTip/" + row.iconBack, img_cardTip);
    return;
  }
  tmp_name.SetActive(true);
  img_cardIcon.SetActive(true);
  CardSeasonController::UpdateCardSprite("CardIcon/" + row.icon, img_cardIcon);
  CardSeasonController::UpdateCardSprite(fmt::format("CardBg/front_{}", rare), img_cardFront);
  if (opening) {
    // A further copy is not new: at count 2 the mark stays hidden even while check is still set.
    img_newTip.SetActive(card->check && card->count == 1);
    return;
  }
  if (card->count > 1 && !tmp_count) {
    tmp_count = prefab_count.Spawn(countHolder).Find("tmp_count");
  }
  if (tmp_count) {
    tmp_count.Parent().SetActive(card->count > 1);
    // Counts the copies beyond the first: three copies read "+2".
    tmp_count.SetText(fmt::format("+{}", card->count - 1));
  }
  img_newTip.SetActive(card->check);
  // Copied because the group page clears the card's mark right after this call.
  isNewTip = card->check;
}

void CardSeasonItem::Refresh(int cellIndex, const CardGroupItemData* group) {
  index = cellIndex;
  Reset();
  singleData = nullptr;
  groupData = group;
  isGroup = true;
  if (!group || !group->groupConfig) return;
  img_cardIcon.SetActive(true);
  tmp_name.SetActive(true);
  tmp_name.SetText(group->groupConfig->name);
  CardSeasonController::UpdateCardSprite("CardBg/group", img_cardFront);
  CardSeasonController::UpdateCardSprite("CardIcon/" + group->groupConfig->icon, img_cardIcon);
  const int cards = static_cast<int>(group->CardSingItemList.size());
  if (!groupProgress) {
    groupProgress = prefab_groupProgress.Spawn(Root());
    slider_group = groupProgress.Find("slider_group");
    tmp_collect = groupProgress.Find("tmp_collect");
  }
  groupProgress.SetActive(true);
  // A group without cards shows an empty bar instead of dividing by zero; 3 of 9 gives a third.
  slider_group.SetValue(cards > 0 ? static_cast<float>(group->collectCount) / static_cast<float>(cards) : 0.f);
  tmp_collect.SetText(fmt::format("{}/{}", group->collectCount, cards));
  transform_check.SetActive(group->gain);
  bool fresh = false;
  for (const CardSingItemData& card : group->CardSingItemList) fresh = fresh || card.check;
  img_newTip.SetActive(fresh);
}

void CardSeasonItem::OnCardClick() {
  img_newTip.SetActive(false);
  if (isGroup) {
    // The page uses this as a position in the album's group list, so a group cell must be
    // refreshed with that position.
    PopManager::PopWindowImmediate("CardSeasonCollectPage", {index});
    return;
  }
  if (newGet || !singleData || !singleData->singeConfig) return;
  PopManager::PopWindowImmediate("CardSeasonDetailPage",
                                 {singleData->singeConfig->id, btn_cardFront.WorldPosition(), isNewTip});
  // Cleared after it is passed on, so a second tap opens the card without the new mark.
  isNewTip = false;
}

}  // namespace collections
