// The order nodes of the board document, as every feature changes them. An order record is {"customer", "goods",
// "reward", "poolIndex", "cardBag"}; its slot is free while "goods" is empty.
#pragma once

#include "engine/json/json.h"

namespace GameData {

/// The "Order" node, with a record for each of its eight slots.
Json Orders();
Json OrderRecord(int index);
/// Whether the slot holds an order.
bool OrderActive(int index);

/// Empties order slot `index` and saves the board document; the pool it last drew from and its card pack stay.
void RemoveOrder(int index);
/// Queues a push order and saves the board document.
void AddPushOrder(const Json& goods);
/// Moves the story special order on to its next step.
void UpdateSpecialOrder();

}  // namespace GameData
