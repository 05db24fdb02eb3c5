#include "config_tables/fishing.h"

namespace cfg {

template class Table<Fish::ShopItem>;
template class Table<Fish::PassportShopItem>;
template class Table<Fish::PassportItem>;
template class Table<Fish::CollectAwardItem>;

}  // namespace cfg
