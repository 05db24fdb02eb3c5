// One tile of the card album, in two modes: a group (its ninth card's picture, how many of its cards are owned, a
// mark while some reward waits) that opens the group's window, or a card (face up when owned, its back when not) that
// pays its first-copy reward or opens the enlarged card.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

namespace CardAlbum {

class CardItem final : public engine::Component {
 public:
  explicit CardItem(engine::Node root) : Component(std::move(root)) {}

  void Refresh(int season, int group, int index, bool isGroup, bool isNewSeason);

 private:
  void RefreshGroup(bool isNewSeason);
  void RefreshCard();
  /// The card's first-copy reward: its bit set, then the energy; afterwards the tile opens the enlarged card.
  void Claim();
  void OpenDetail(bool owned) const;
  void Pulse(float scale, float seconds, int times);

  engine::Image icon = Find("icon");
  engine::Button cardFront = Find("cardFront");
  engine::Image frame = Find("frame");
  engine::Image cardBack = Find("cardBack");
  /// Built into its holder from its part the first time the tile shows it; shown or hidden. A part never built
  /// stays unbuilt while it is hidden.
  void ShowPart(engine::Node& node, const char* part, const char* holder, bool shown) const;
  engine::Slider progress;
  engine::Label progressTxt;
  engine::Node seasonTip;
  engine::Node totalReward = Find("totalReward");
  engine::Node totalRewardCheck = Find("totalRewardCheck");
  engine::Label title = Find("title");
  engine::Node cardFrontRepeat = Find("cardFrontRepeat");
  engine::Node num;
  engine::Label numTxt;
  engine::Node reward;
  engine::Label rewardTxt;
  engine::Node newTip = Find("newTip");

  int season = 0;
  int group = 0;
  int index = 0;
};

}  // namespace CardAlbum
