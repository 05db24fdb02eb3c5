/*
 * Instantiates once the fish table that the header declares extern.
 */
#include "config_tables/fishing.h"

namespace cfg {

template class Table<Fish::CollectAwardItem>;

}  // namespace cfg
