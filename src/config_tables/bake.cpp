#include "config_tables/bake.h"

namespace cfg {

template class Table<Bake_ChessListItem>;

}  // namespace cfg
