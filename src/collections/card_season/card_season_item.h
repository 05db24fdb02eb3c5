// One cell of the card season's windows: a group of the album, a card of a group, or a card just drawn from a pack.
#pragma once

#include "collections/card_season/card_season_save.h"
#include "engine/art/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

namespace collections {

class CardSeasonItem final : public engine::Component {
 public:
  explicit CardSeasonItem(engine::Node root);

  /// A card: in the album, or in the pack-opening view (`newGet`), which shows no duplicates.
  void Refresh(int index, const CardSingItemData* card, bool newGet);
  /// A group of the album, with its progress.
  void Refresh(int index, const CardGroupItemData* group);
  void Reset();
  engine::Sprite GetSprite() const { return img_cardIcon.GetSprite(); }
  void OnCardClick();

  bool IsNewTip() const { return isNewTip; }

 private:
  void ShowStars(int rarity, bool owned);

  engine::Image img_cardIcon = Find("img_cardIcon");
  engine::Node img_newTip = Find("img_newTip");
  engine::Node img_seasonTip = Find("img_seasonTip");
  /// The card's frame, and the tap target over it.
  engine::Button btn_cardFront = Find("btn_cardFront");
  engine::Image img_cardFront = Find("img_cardFront");
  engine::Image img_cardTip = Find("img_cardTip");
  engine::Label tmp_name = Find("tmp_name");
  /// A card's copies beyond the first, built the first time the cell shows one.
  engine::Label tmp_count;
  engine::Node countHolder = Find("countHolder");
  engine::Template prefab_count = Find("prefab_count");
  engine::Node transform_stars = Find("transform_stars");
  /// One star of a card's rarity, its filled look over the empty one.
  engine::Template prefab_star = Find("prefab_star");
  static constexpr int kStars = 5;
  engine::Node transform_check = Find("transform_check");
  /// A group's bar and count, built the first time the cell shows a group.
  engine::Label tmp_collect;
  engine::Slider slider_group;
  engine::Template prefab_groupProgress = Find("prefab_groupProgress");
  engine::Node groupProgress;
  bool isGroup = false;
  int index = 0;
  const CardGroupItemData* groupData = nullptr;
  const CardSingItemData* singleData = nullptr;
  bool isNewTip = false;
  bool newGet = false;
};

}  // namespace collections
