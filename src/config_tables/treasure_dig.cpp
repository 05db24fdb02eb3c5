/*
 * Instantiates here, once, the five dig tables that the header declares extern.
 */
#include "config_tables/treasure_dig.h"

namespace cfg {

template class Table<Gewl::BrickItem>;
template class Table<Gewl::AngleItem>;
template class Table<Gewl::Level>;
template class Table<Gewl::AwardItem>;
template class Table<Gewl::BorderShapeItem>;

}  // namespace cfg
