// A row of reward items, each a picture and an "x{count}" amount, filled from a reward list: the items beyond the list
// are hidden. Pictures come from the piece catalogue by reward id, unless the row is given its own choice of picture.
// Its layout is the kit's RewardRow, or any row whose items hold an `icon` picture and a `count` label.
#pragma once

#include <functional>
#include <vector>

#include "config_tables/rewards.h"
#include "engine/scene/widgets.h"

namespace ui {

class RewardRow {
 public:
  using PictureOf = std::function<engine::Sprite(int id)>;

  RewardRow() = default;
  /// Over the items of `row`; `pictureOf` picks an item's picture by reward id, the catalogue's if empty.
  explicit RewardRow(engine::Node row, PictureOf pictureOf = {});

  /// Shows the first rewards of the list, one an item, and hides the rest of the items.
  void Show(const std::vector<NetApis::Reward>& rewards) const;
  int Items() const { return static_cast<int>(items.size()); }

  /// The catalogue's picture of a reward id; none for an id that it lacks.
  static engine::Sprite CataloguePicture(int id);

 private:
  struct Item {
    engine::Node slot;
    engine::Image icon;
    engine::Label count;
  };
  std::vector<Item> items;
  PictureOf pictureOf;
};

}  // namespace ui
