#include "config_tables/key_treasure.h"

namespace cfg {

template class Table<SlatFish_GateItem>;
template class Table<SlatFish_GiftShopItem>;

}  // namespace cfg
