#include "config_tables/race.h"

namespace cfg {

template class Table<Puggsy::GateItem>;
template class Table<Puggsy::ShopItem>;

}  // namespace cfg
