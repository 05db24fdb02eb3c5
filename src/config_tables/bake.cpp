#include "config_tables/bake.h"

namespace cfg {

template class Table<Bake_ChessListItem>;
template class Table<Bake_GiftShopItem>;

}  // namespace cfg
