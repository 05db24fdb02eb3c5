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

/// The messages of the bus. The numbers are part of no save, but keep them stable anyway.
enum class EventId {
  Gewl_ChangeMask = 0,
  Gewl_ExtraShopBuy = 1,
  All_ExtraShopBuy = 2,
  All_ChangeMask = 3,
  Puggsy_SettleGate = 4,
  Personal_UpdateBottom = 5,
  Fish_PassportBuy = 6,
  Fish_ExtraShop = 7,
  Fish_ChangeMask = 8,
  Fish_PageRedPoint = 9,
  Fish_ShowRewardDetail = 10,
  BuyEndPassSucess = 11,
  Bake_AddChess = 12,
  Bake_RefreshGainSlot = 13,
  Card_RefreshGroup = 14,
};

}  // namespace NetApis
