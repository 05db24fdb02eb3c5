// The settlement of a season of the older card album.
#pragma once

namespace GameData {

/// Settles the album's season: "Card"."code" becomes "none", leftovers become currencies and items, the card order
/// goes and the end window is queued.
void ReceiveAllCardReward();

}  // namespace GameData
