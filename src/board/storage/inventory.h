// Storage: pieces kept off the board with their whole records. A basic row that grows by one cell a purchase up to 28
// cells, and a VIP row that is usable only while the VIP pack runs; when the pack ends its pieces go to the reward
// queue.
#pragma once

#include <string_view>

namespace GameData {

inline constexpr std::string_view kInventory = "Inventory";
inline constexpr std::string_view kVipInventory = "VipInventory";
inline constexpr int kMaxInventory = 28;

/// Whether the VIP pack runs now.
bool VipPackRuns();
/// Copies board cell `sourceId`'s record into the first empty storage cell, the VIP row first while the pack runs.
/// False when none is empty. Saves nothing: the caller then empties the board cell, which saves.
bool AddIntoInventory(int sourceId);
/// The stored record becomes board cell `slotId`'s record, and the storage cell is emptied.
void AddChessFromInventory(std::string_view key, int slotId, int packId);
void RemoveInventoryItem(std::string_view key, int packId);
/// One more basic cell; its index.
int ExpansionPack();
/// The gems that the next basic cell costs.
int ExpansionPrice();
/// The VIP pack has ended: every stored VIP piece goes to the reward queue, as its id alone.
void LockVipInventory();
bool InventoryHaveEmptySlot();

}  // namespace GameData
