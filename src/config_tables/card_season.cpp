/*
 * Instantiates the card tables declared extern in the header, and links each card to its group and
 * each group to its season through the loaded tables.
 */
#include "config_tables/card_season.h"

#include "config_tables/tables.h"

namespace cfg {

template class Table<Card_GroupItem>;
template class Table<Card_SingleItem>;
template class Table<Card_BagItem>;
template class Table<Card_ShopItem>;
template class Table<Card_SeasonItem>;

void Card_GroupItem::ResolveRef(const Tables& tables) { seasonCodeRef = tables.CardSeason().GetOrDefault(seasonCode); }

void Card_SingleItem::ResolveRef(const Tables& tables) { groupRef = tables.CardGroup().GetOrDefault(group); }

}  // namespace cfg
