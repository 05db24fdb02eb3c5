/*
 * Instantiates the gate table; the gift shop reuses a shared record.
 */
#include "config_tables/key_treasure.h"

namespace cfg {

template class Table<SlatFish_GateItem>;

}  // namespace cfg
