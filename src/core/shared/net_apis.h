// Small records that tables, events, packs and the message bus share. The reward and card-draw records come from the
// configuration tables, which hold them too.
#pragma once

#include <vector>

#include "config_tables/rewards.h"
#include "engine/json/mapping.h"
#include "engine/scene/widgets.h"

namespace NetApis {

/// One reward slot of an event page or a reward pop-up: its icon and "x" + count.
struct RewardItem {
  engine::Image img_icon;
  engine::Label tmp_count;
};

/// A reward slot of a pack page, with a button that opens the piece's detail.
struct RewardMono {
  engine::Image img_coin;
  engine::Label tmp_count;
  engine::Button btn_detail;
};

/// One real-money row of an event's gift shop.
struct GiftShopGoods {
  engine::Node goodsPanel;
  engine::Button payBtn;
  engine::Label price;
};

/// The progress of an event's pass: points, steps reached, claim masks and whether it was bought.
struct PassPortData {
  int point = 0;
  int step = 0;
  std::vector<int> receive;  ///< Bit masks of claimed step rewards, three words per block of 32 steps.
  bool unlock = false;
  virtual ~PassPortData() = default;
  virtual void Members(engine::JsonMembers& map) {
    map("point", point)("step", step)("receive", receive)("unlock", unlock);
  }
};

/// A pass of several paid lines.
struct MutiPassPortData : PassPortData {
  std::vector<bool> unLocks;  ///< One per paid line.
  bool finalGain = false;     ///< The final reward was claimed.
  void Members(engine::JsonMembers& map) override {
    PassPortData::Members(map);
    map("unLocks", unLocks)("finalGain", finalGain);
  }
};

/// The messages of the bus. The numbers are part of no save, but keep them stable anyway. These are the shared
/// game's; a feature declares its own beside its code as `NetApis::EventId{n}`, with a number that no other message
/// takes (0 and 1 are the dig's; 4, 6 to 10, 12 and 13 are free since their messages went).
enum class EventId : int {
  All_ExtraShopBuy = 2,
  All_ChangeMask = 3,
  Personal_UpdateBottom = 5,
  BuyEndPassSucess = 11,
  Card_RefreshGroup = 14,
};

}  // namespace NetApis
