// What the packs of the shop put into the player document when they are bought or granted.
#pragma once

namespace GameData {

/// One more day of the VIP pack (from today's local midnight when none runs) and ten free ad cards.
void BuyStarterPack();
/// `days` more of the VIP pack; a new one also refills the six paid ad cards.
void BuyVipPack(int days);
/// Starts the monthly card.
void BuyWeeklyPack();
// ---- The piggy bank ----

/// The goods of the bank's tier `tier`: pays the first milestone's gems, or breaks a full bank. An order delivered
/// late (the period rolled over, or the bank broke meanwhile) pays the first milestone of the tier that was bought.
void BuyBankPack(int tier);
/// Pays out a full bank and closes it for the period.
void UpdatePiggyStep();
/// The free goods of the board shop.
void RefreshFreeGood();
/// A new hot-sale list of the board shop.
void RefreshHotSale();

}  // namespace GameData
