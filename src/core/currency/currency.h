// Coins, gems and energy: the only ways to change them. Each change writes the balance, saves the player document,
// logs the node for upload, sends its analytics event and updates the HUD (at once for a spend; for a gain with
// fly-in icons, when asked, and a counter that counts up). Energy also regenerates over time from a stamp.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/currency/counter_animation.h"
#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/json/json.h"
#include "engine/scene/node.h"

namespace GameData {

/// The energy cap while the VIP pack runs.
inline constexpr int kVipEnergyLimit = 120;

// ---- Changes. A value of 0 or less is a spend; `source` is the analytics source, -1 for none ----

void ChangeCoin(int value, Vec2 pos = {}, bool ani = false, int source = -1);
/// Spends `cost` coins only when they are held.
bool TryPayCoin(int cost);
/// `target` replaces the HUD's gem button as the fly-in destination.
void ChangeGem(int value, Vec2 pos = {}, bool ani = false, const engine::Node& target = {}, int source = -1);
/// Spends `cost` gems when they are held; otherwise says so and, from the shop's level, opens the shop.
bool TryPayGem(int cost, int source, std::optional<Vec2> from = {});
void ChangeEnergy(int value, Vec2 pos = {}, bool ani = false, int source = -1);
/// The spend of `ChangeEnergy(-cost)` without the counter, for an input that stores its save before it shows anything:
/// `ShowEnergy` shows the balance afterwards.
void SpendEnergy(int cost);
void ShowEnergy();

/// Raised with every energy change of zero or less (free productions pass 0).
engine::Event<int>& energyUseEvent();

// ---- Regeneration ----

/// The cap of energy regeneration now: higher while the VIP pack runs.
int EnergyLimit();
/// Starts the energy timer: the first paid production below the cap calls it.
void UpdateEnergyResumeTime();
/// Adds one to doc[valueKey] per whole `cd` seconds since doc[timeKey], up to `limit`, keeps the part of a period
/// already run, and saves the document `docName` ("PlayerData" or "ChessBoard"). A value above the limit stays, and
/// the timer goes idle (0) once the limit is reached. A stamp ahead of the clock changes nothing.
void LoadAddValue(const Json& doc, std::string_view timeKey, std::string_view valueKey, std::string_view docName,
                  int cd, int limit);

// ---- The HUD's counters ----

enum class Counter { kCoin, kGem, kEnergy };
/// The counter's animation, so that the main screen can show its first value through it.
CounterAnimation& CounterOf(Counter counter);

}  // namespace GameData
