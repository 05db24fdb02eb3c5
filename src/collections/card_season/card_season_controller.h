// The card season, as the rest of the game reaches it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/widgets.h"
#include "events/framework/event_entry_handlers.h"

namespace CardSeasonController {

/// Adds `count` card packs of that rarity while the card season is loaded.
void AddExtraBag(int rarity, int count);
/// The card packs waiting to be opened; -1 while the card season is not usable.
int CheckCardBagExist();
/// The rarity of the first waiting pack; -1 when none waits.
int GetCardBagIdTop();
/// Opens the oldest waiting pack.
void OpenCardBag();
/// Loads a card-season picture by path onto the image when it arrives.
void UpdateCardSprite(const std::string& path, const engine::Image& image);

/// The card season's window from the event calendar (Unix seconds), its season number, the level from which it opens
/// and its drop rate in per cent; inside the window it marks the season open.
void InitConfig(int64_t startT, int64_t endT, int seasonCode, int unLockLevel, int perSlot);

// ---- Its load, from the module loader ----

/// The card season opens from this level, whatever the configuration says.
inline constexpr int kUnLockLevel = 5;
/// Configured, unlocked and not loaded yet in this run.
bool NeedLoad();
/// Loads the season's save once a run and binds its entries' handlers.
void InitSave(events::EventEntryHandlers handlers);
/// Whether something waits to be claimed, for the red dots.
bool CheckRedPoint();

// ---- The packs that orders carry ----

/// Whether the card season is usable now: unlocked by level, loaded and open.
bool CheckLoad();
/// The rarity of the pack that a new order of that price carries, or -1 for none.
int CheckOrderCardBag(int price);
/// Flies a pack of that rarity from `from` to the board's reward button and adds it; nothing below rarity 0.
void AddCardBagAndAnim(int rare, const engine::Node& from);
/// The pack's detail panel at a position: how many cards it holds and its stars.
void AddOrderDetailMask(int rare, Vec2 position);
}  // namespace CardSeasonController
