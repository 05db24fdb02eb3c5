/*
 * Instantiates both ladder tables; the second is keyed by `chessGroup`, not `id`.
 */
#include "config_tables/points_ladder.h"

namespace cfg {

template class Table<Activity_ButterFlyItem>;
template class Table<Activity_ButterFly_ChessPointItem, &Activity_ButterFly_ChessPointItem::chessGroup>;

}  // namespace cfg
