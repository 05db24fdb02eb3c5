// How the board gives up the goods of a served order: it takes the pieces off its cells, flies their pictures to the
// card, and lets the card pay out and leave when the last one arrives. Also the order ticks on the board's pieces and
// the offers of the select chests, which follow what the orders want.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/scope.h"

class Order;
class Slot;

namespace ChessBoard {

/// A normal, community or card order: each good from the first unlocked cell that holds it.
void CollectChess(Order& order);
/// Any other widget's goods: each from the first unlocked cell that holds it, its picture flying to `target`. The
/// last good's flight runs `finish`; when that good was not on the board, `finish` runs at once.
void CollectGoods(const std::vector<int>& goods, Vec2 target, engine::Action finish);
/// A serve's coins fly from `from` to the HUD's coin counter.
void FlyCoins(Vec2 from);
/// The story order takes every piece of its chains, from the board and from storage.
void CollectSpecialChess(Order& order, const std::vector<int>& group);

/// The orders re-check the board, and every piece that an order wants shows its tick.
void RefreshTaskList();
/// The same after only the pieces of `changed` came or went: their cells alone are marked again, unless a card became
/// servable or stopped being so, which changes the glow of every cell that holds its goods.
void RefreshTaskList(std::initializer_list<Slot*> changed);
/// Draws the offers of a select chest (6200, 6300) when it has none.
void CheckOrderChess(int id);

/// Unlocked board pieces with that id.
int GetChessCount(int id);
/// The cells, in slot order, whose piece belongs to one of the chains.
std::vector<Slot*> GetSpecialChess(const std::vector<int>& group);
/// Empties a cell without animation, clearing the selection first when it is the selected cell.
void RemoveChess(Slot& cell);

}  // namespace ChessBoard
