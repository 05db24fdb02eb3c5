/*
 * Feeds the card season's numbers into its event bar widget, its pack popup and its red dots. The
 * widget keeps no album of its own: each step refresh reads the counters from the controller's
 * current entry. The popup is loaded at the first request, kept in the season's run state and
 * refilled for later packs. The red dots are pushed from outside through UpdateCardSeasonRed,
 * which looks the widget up by its registered name.
 */
#include "collections/card_season/card_season_slider.h"

#include <fmt/core.h>

#include "board/event_bar.h"
#include "collections/card_season/card_season_controller.h"
#include "core/config/game_config.h"
#include "core/tables/packaged_tables.h"
#include "engine/base/log.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "events/framework/event_bar.h"
#include "ui/window_registry.h"

namespace collections {

void CardSeasonCookSlider::Refresh(bool state) {
  BaseCookAtivitySlider::Refresh(state);
  // The album counts no rank.
  tmp_rank.SetActive(false);
  endT = card_season::Run().endTime;
}

// Without an album entry both counts are 0, so the text reads "0/0" and the bar stays empty
// instead of dividing by zero. With 12 of 90 cards it reads "12/90" and the bar stands at about
// 0.13.
void CardSeasonCookSlider::RefreshStep() {
  const CardSeasonItemData* entry = CardSeasonController::SeasonItem();
  const int collected = entry ? entry->collectCount : 0;
  const int all = entry ? entry->alltCount : 0;
  tmp_progress.SetText(fmt::format("{}/{}", collected, all));
  slider_progress.SetValue(all > 0 ? static_cast<float>(collected) / static_cast<float>(all) : 0.f);
}

void CardSeasonCookSlider::RefreshRedPoint(bool state) { go_redPoint.SetActive(state); }

// ---- The pack popup ----

CardSeasonCookDetail::CardSeasonCookDetail(engine::Node root) : Component(std::move(root)) {
  // The popup is only hidden, because the run state keeps the node for the next request.
  btn_mask.OnClick([this] { Root().SetActive(false); });
  btn_detail.OnClick([this] { OnDetailClick(); });
  btn_closeRule.OnClick([this] { OnCloseRuleClick(); });
  go_rulePage.SetActive(false);
}

void CardSeasonCookDetail::Init(const std::string& title, const std::string& detail, int star, Vec2 position) {
  tmp_title.SetText(title);
  tmp_detail.SetText(detail);
  const std::vector<engine::Node> stars = transform_layout.Children();
  // A rarity of 3 stars lights children 0 to 2 and hides the rest, which also clears what an
  // earlier pack left lit.
  for (size_t i = 0; i < stars.size(); ++i) stars[i].SetActive(static_cast<int>(i) < star);
  titlePanel.SetWorldPosition(position);
}

void CardSeasonCookDetail::OnDetailClick() {
  // A second tap during the animation would otherwise leave two tweens working on the same scale.
  engine::KillTweens(go_rulePage);
  go_rulePage.SetActive(true);
  go_rulePage.SetScale(0.7f);
  engine::ScaleTo(go_rulePage, 1, 0.3f).Eased(engine::Ease::kOutBack);
}

void CardSeasonCookDetail::OnCloseRuleClick() { go_rulePage.SetActive(false); }

}  // namespace collections

// The name must stay equal to the one UpdateCardSeasonRed searches for, or the widget's dot is no
// longer updated.
SHELLBAY_BOARD_WIDGET(CardSeason, {.name = "cookSlider_cardSeason", .layout = "CookSlider", .order = 70});

namespace CardSeasonController {

void AddOrderDetailMask(int rare, Vec2 position) {
  const cfg::Tables* tables = GameConfig::JsonTables();
  const cfg::Card_BagItem* row = tables ? tables->CardBag().GetOrDefault(rare) : nullptr;
  if (!row) return engine::LogWarning("no card pack of rarity {} to show", rare);
  const std::string title = fmt::format("内含{}张卡牌", row->containCard.size());
  const std::string detail = row->detail;
  const int star = card_season::CalStar(rare);
  // The lambda holds copies of the texts, not the table row, since it may run only after the page
  // has loaded.
  auto show = [title, detail, star, position](const engine::Node& popup) {
    popup.SetActive(true);
    popup.SetSiblingIndex(static_cast<int>(popup.Parent().Children().size()) - 1);
    if (auto* panel = popup.Get<collections::CardSeasonCookDetail>()) panel->Init(title, detail, star, position);
  };
  if (card_season::Run().cookDetail) return show(card_season::Run().cookDetail);
  UIManager::LoadPage(
      "CardSeasonCookDetail",
      [show](engine::Node popup) {
        // The component has to be added before show runs, which skips Init when it finds none.
        popup.Add<collections::CardSeasonCookDetail>();
        card_season::Run().cookDetail = popup;
        show(popup);
      },
      [] { engine::LogWarning("the card pack popup could not be loaded"); });
}

}  // namespace CardSeasonController

namespace UIManager {

void UpdateCardSeasonRed() {
  const bool state = CardSeasonController::CheckRedPoint();
  if (auto* widget =
          dynamic_cast<collections::CardSeasonCookSlider*>(events::EventBar::FindWidget("cookSlider_cardSeason"))) {
    widget->RefreshRedPoint(state);
  }
  const engine::Button button = events::EventBar::SideButton("btn_cardSeason");
  if (!button) return;
  if (const engine::Node dot = button.TryFind("redPoint")) dot.SetActive(state);
}

}  // namespace UIManager
