// What the packs of the shop put into the player document when they are bought or granted.
#pragma once

namespace GameData {

/// One more day of the VIP pack (from today's local midnight when none runs) and ten free ad cards.
void BuyStarterPack();
/// `days` more of the VIP pack; a new one also refills the six paid ad cards.
void BuyVipPack(int days);
/// Starts the monthly card.
void BuyWeeklyPack();
/// Pays out the piggy bank's current step by its coins, or moves it on to the next step; nothing below the first
/// milestone.
void BuyBankPack();
/// The free goods of the board shop.
void RefreshFreeGood();
/// A new hot-sale list of the board shop.
void RefreshHotSale();

}  // namespace GameData
