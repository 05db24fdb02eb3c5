/*
 * Looks up catalogue entries by splitting ids with division and remainder, and pop-up rules by
 * name prefix. The lookups read the vectors that the main load fills; GetInfo relies on Has for
 * its bounds.
 */
#include "core/databases/databases.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/run_state.h"

const ItemDatabase::ItemInfo& GroupDatabase::GetInfo(int id) const {
  if (!Has(id)) throw std::out_of_range(fmt::format("no piece {} in the catalogue", id));
  return itemsDatabases[id / 100].items[id % 100];
}

bool GroupDatabase::Has(int id) const {
  // Division rounds towards zero, so -5 would give chain 0 and could pass both tests below with
  // level -5.
  if (id < 0) return false;
  const int chain = id / 100;
  return chain < ChainCount() && id % 100 < ChainLength(chain);
}

int GroupDatabase::ChainLength(int chain) const {
  if (chain < 0 || chain >= ChainCount()) return 0;
  return static_cast<int>(itemsDatabases[chain].items.size());
}

const CardGroupDatabase::GroupInfo& CardGroupDatabase::GetGroupInfo(int id) const {
  const int season = id / 10000;
  const int group = id % 10000 / 100;
  // Card 20315 is season 2, group 3; its position 15 plays no part here. The season test must come
  // before seasons is indexed.
  if (id < 0 || season >= static_cast<int>(seasons.size()) ||
      group >= static_cast<int>(seasons[season].groups.size())) {
    throw std::out_of_range(fmt::format("no card {} in the album", id));
  }
  return seasons[season].groups[group];
}

const engine::Sprite& CardGroupDatabase::GetCardBack(int index) const { return cardBack.at(index); }

const PopWindowDatabase::PopView* PopWindowDatabase::GetPopByName(std::string_view windowName) const {
  for (const PopView& view : popViews) {
    if (windowName.starts_with(view.name)) return &view;
  }
  return nullptr;
}

namespace GameConfig {

Databases& Database() { return engine::RunState<Databases>(); }

}  // namespace GameConfig
