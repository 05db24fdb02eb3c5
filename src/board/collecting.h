// Pieces that a second tap uses up: currencies pay into their counters, a card chest draws an album card, the
// hourglass shortens every running timer, the stopwatch makes production free for a while. Also the collection
// book's record of the highest level reached in every chain.
#pragma once

#include <array>
#include <optional>

class Chess;
class Slot;

namespace ChessBoard {

void CollectCurrency(Slot& cell);
void CollectCard(Slot& cell);
void CollectHourglass(Slot& cell);
void CollectStopwatch(Slot& cell);
/// The card that a card chest gives, drawn by the album's rules: season, group and index; none when the album has no
/// card to give. Other boards that open card chests draw through it too.
std::optional<std::array<int, 3>> DrawAlbumCard();

}  // namespace ChessBoard

namespace GameData {

/// Raises "Unlock"[chain][0] to the piece's level when it is higher.
void UnlockChess(const Chess& chess);
/// Marks the collection book's reward of that level as taken.
void UnlockChessReward(int chain, int level);

}  // namespace GameData
