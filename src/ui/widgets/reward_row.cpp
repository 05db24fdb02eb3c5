/*
 * Pairs the row's children with a reward list by position. A row built from a null node has no
 * items, so Show does nothing.
 */
#include "ui/widgets/reward_row.h"

#include <fmt/core.h>

#include "core/config/game_config.h"
#include "core/databases/databases.h"

namespace ui {

RewardRow::RewardRow(engine::Node row, PictureOf pictureOf) : pictureOf(std::move(pictureOf)) {
  if (!row) return;
  for (const engine::Node& slot : row.Children()) items.push_back({slot, slot.Find("icon"), slot.Find("count")});
}

void RewardRow::Show(const std::vector<NetApis::Reward>& rewards) const {
  for (size_t k = 0; k < items.size(); ++k) {
    // With 5 items and 3 rewards, items 3 and 4 are hidden; rewards beyond the last item are not
    // shown.
    const bool shown = k < rewards.size();
    items[k].slot.SetActive(shown);
    if (!shown) continue;
    const int id = rewards[k].id;
    items[k].icon.SetSprite(pictureOf ? pictureOf(id) : CataloguePicture(id));
    items[k].count.SetText(fmt::format("x{}", rewards[k].count));
  }
}

engine::Sprite RewardRow::CataloguePicture(int id) {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  // An id the catalogue lacks gives an empty sprite instead of a lookup.
  return catalogue.Has(id) ? catalogue.GetInfo(id).sprite : engine::Sprite();
}

}  // namespace ui
