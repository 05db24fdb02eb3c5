#include "online/shop/ad_card_page.h"

#include "core/config/game_config.h"
#include "core/goods/goods_ids.h"
#include "online/shop/pack_offer.h"

AdCardPage::AdCardPage(engine::Node root) : OfferWindow(std::move(root)) {
  // Button i sells bundle i, in the order of the benefit table's ad-card rows.
  const Json rows = GameConfig::Table().benefitTable["AdCard"];
  const std::vector<engine::Node> cards = Root().FindAll("rewards");
  for (size_t i = 0; i < buttons.size(); ++i) {
    PackOffer::BindPriceButton(buttons[i], GoodsId::kAdCardFirst + static_cast<int>(i));
    if (i < cards.size()) PackOffer::ShowRewards(cards[i], rows[static_cast<int>(i)]["reward"]);
  }
}

SHELLBAY_WINDOW(AdCardPage);
