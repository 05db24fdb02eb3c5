// Board pieces that the code names by id (a piece id is chain x 100 + level).
#pragma once

namespace PieceId {

// ---- Chests ----
inline constexpr int kRedChest = 2300;
inline constexpr int kEnergyChest = 2500;
inline constexpr int kFreeChest = 2600;
inline constexpr int kCoinChest = 2700;
inline constexpr int kStarterChest = 2800;
inline constexpr int kSupplyChest = 4800;
/// The top of the card-box chain.
inline constexpr int kTopCardBox = 6103;

}  // namespace PieceId
