// The card season's goods and grants, which its registration (card_season_feature.cpp) hands to the shared game.
#pragma once

namespace card_season {

/// The card-box pack and the card pass.
void RegisterGoods();
/// Card packs as rewards: reward id N of the card packs' hundred is N bags of pack N % 100.
void GrantCardPacks(int id, int count, int source);

}  // namespace card_season
