/*
 * Instantiates the table template for the shop, gift and passport record types.
 */
#include "config_tables/event_records.h"

namespace cfg {

template class Table<EventShopItem>;
template class Table<GiftShopItem>;
template class Table<PassportShopItem>;
template class Table<PassportStepItem>;

}  // namespace cfg
