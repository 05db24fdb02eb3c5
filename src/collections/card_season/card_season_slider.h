// The card season's widget on the board's event bar, and the popup that an order's pack badge opens.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"
#include "events/framework/cook_slider.h"

namespace collections {

/// The album's progress, the countdown and the red dot; drawn cards fly to it.
class CardSeasonCookSlider final : public events::BaseCookAtivitySlider {
 public:
  using BaseCookAtivitySlider::BaseCookAtivitySlider;

  void Refresh(bool state) override;
  void RefreshStep() override;
  /// The red dot, from the season's own test; not the widgets' override, which takes no argument.
  void RefreshRedPoint(bool state);

  /// The season's end, kept when shown.
  int64_t endT = 0;
};

/// How many cards a pack holds, what it promises and its rarity in stars, with a rules panel.
class CardSeasonCookDetail final : public engine::Component {
 public:
  explicit CardSeasonCookDetail(engine::Node root);

  void Init(const std::string& title, const std::string& detail, int star, Vec2 position);
  void OnDetailClick();
  void OnCloseRuleClick();

 private:
  engine::Label tmp_title = Find("tmp_title");
  engine::Label tmp_detail = Find("tmp_detail");
  engine::Node transform_layout = Find("transform_layout");
  engine::Button btn_detail = Find("btn_detail");
  engine::Button btn_closeRule = Find("btn_closeRule");
  engine::Button btn_mask = Find("btn_mask");
  engine::Node go_rulePage = Find("go_rulePage");
  engine::Node titlePanel = Find("titlePanel");
};

}  // namespace collections

namespace UIManager {

/// The card season's red dots on its widget and its main-screen button.
void UpdateCardSeasonRed();

}  // namespace UIManager
