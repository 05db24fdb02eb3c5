/*
 * Instantiates the pack table once, matching the header's extern declaration.
 */
#include "config_tables/price_tier_packs.h"

namespace cfg {

template class Table<PayGear::SinglePayItem>;

}  // namespace cfg
