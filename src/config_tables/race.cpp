#include "config_tables/race.h"

namespace cfg {

template class Table<Puggsy::GateItem>;

}  // namespace cfg
