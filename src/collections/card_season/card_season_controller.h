// The card season: a timed album of card groups. Served orders, rewards and the star shop give card packs; opening
// one draws cards by rarity into the album, completes groups and the season for their rewards, and turns duplicates
// into stars for the star shop. Packs and stars are lost when the season ends.
//
// The rules here change the save and run without a window; the pages, the board widget and the pack popup only show
// them. The season is usable (`CheckLoad`) only once its save is set up in this run.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "collections/card_season/card_season_save.h"
#include "config_tables/card_season.h"
#include "engine/art/picture.h"
#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/scene/widgets.h"
#include "events/framework/event_entry_handlers.h"

namespace card_season {

/// Card ids: season x 10000 + group x 100 + position in the group.
inline int GetCardId(int seasonId, int groupId, int index) { return seasonId * 10000 + groupId * 100 + index; }
inline int GetCardSeasonId(int cardId) { return cardId / 10000; }
inline int GetCardGroupId(int cardId) { return (cardId % 10000) / 100; }
inline int GetCardGroupIndex(int cardId) { return (cardId % 10000) % 100; }
/// Stars that one duplicate of a rarity is worth, and the stars shown for a card or pack of it.
inline int CalStar(int rarity) { return rarity + 1; }

/// The pack of a new order whose goods are worth `price`, for the draw `r` (0 to 99); -1 for none.
int PackForWorth(int price, int r);
/// Puts a pack into the list, highest rarity first and before older packs of its rarity.
void InsertBag(std::vector<int>& list, int rare);
/// Reward ids from -99 to 99 in the star shop are packs of that rarity.
inline bool IsPackReward(int id) { return id >= -99 && id <= 99; }

/// The controller's run state.
struct State : engine::Owner {
  engine::Event<> activityOpenEvent;
  engine::Event<int64_t> activityUpdateEvent;
  engine::Event<> activityEndEvent;

  std::optional<CardSeasonSaveData> saveData;
  /// The open season's code.
  int seasonCode = 0;
  /// Every card row by rarity, in table order.
  std::array<std::vector<const cfg::Card_SingleItem*>, kRarityCount> rareCardDict;
  bool isActivityOpen = false;
  bool isLoadModule = false;
  /// A calendar answer with its list was handed out in this run.
  bool calendarHandled = false;
  /// A window that holds now was handed over; later windows no longer move it.
  bool windowHoldsNow = false;
  /// The save is set up for the open season in this run; until then nothing of the season is usable.
  bool saveReady = false;
  int64_t startT = 0;
  int64_t endT = 0;
  int64_t endTime = 0;
  int unLockLevel = 0;
  int per_slot = 100;
  /// Duplicates owned per rarity.
  std::array<int, kRarityCount> owerRareArray{};
  std::map<std::string, engine::Sprite> cardSpriteDict;
  engine::Node cookDetail;
  engine::Subscription timeSubscription = 0;
  events::EventEntryHandlers handlers;
};

State& Run();

}  // namespace card_season

namespace CardSeasonController {

/// Adds `count` card packs of that rarity while the card season is usable; otherwise they are dropped.
void AddExtraBag(int rarity, int count);
/// The card packs waiting to be opened; -1 while the card season is not usable.
int CheckCardBagExist();
/// The rarity of the first waiting pack; -1 when none waits.
int GetCardBagIdTop();
/// Opens the first waiting pack: the highest rarity, the newest first.
void OpenCardBag();
/// Sets a card-season picture by path ("CardBag/2", "CardIcon/10304") on the image.
void UpdateCardSprite(const std::string& path, const engine::Image& image);

/// The card season's window from the event calendar (Unix seconds), its season number, the level from which it opens
/// and its drop rate in per cent; inside the window it marks the season open.
void InitConfig(int64_t startT, int64_t endT, int seasonCode, int unLockLevel, int perSlot);

// ---- Its load, from the module loader ----

/// The card season opens from this level, whatever the configuration says.
inline constexpr int kUnLockLevel = 5;
/// Configured by a calendar answer, unlocked and not loaded yet in this run.
bool NeedLoad();
/// Loads the season's save once a run and binds its entries' handlers.
void InitSave(events::EventEntryHandlers handlers);
/// Whether a card of the current season waits to be looked at, for the red dots.
bool CheckRedPoint();
/// The per-second tick on the game clock.
void RefreshTime(int64_t nowT);
/// The season's end: state 2, the entries hidden, the end page. Once.
void ShowTimeEnd();

// ---- The packs that orders carry ----

/// Whether the card season is usable now: unlocked by level, loaded, open and its save set up.
bool CheckLoad();
/// The rarity of the pack that a new order of that price carries, or -1 for none.
int CheckOrderCardBag(int price);
/// Adds a pack of that rarity at once and flies its picture from `from` to the board's reward button; nothing below
/// rarity 0 or while the season is not usable.
void AddCardBagAndAnim(int rare, const engine::Node& from);
/// The pack's detail panel at a position: how many cards it holds and its stars.
void AddOrderDetailMask(int rare, Vec2 position);

// ---- The album ----

/// The loaded save; null before the load or without one.
CardSeasonSaveData* SaveData();
/// The current season's album; null while none is set up.
CardSeasonItemData* SeasonItem();
/// The card at `id` of the current season; null outside the album.
CardSingItemData* FindCard(int cardId);
/// The season's row of the saved season, or null (tables of another season).
const cfg::Card_SeasonItem* SeasonRow();
void Save();

/// One pack into the list; redraws the reward button and saves.
void AddCardBag(int rare);
/// A card of that rarity, chosen uniformly; -1 when the rarity has none.
int RandomCardByRare(int rare);
/// What one opened pack gave: the cards in draw order, the groups it completed and whether the season is complete.
struct OpenedPack {
  int rare = -1;
  std::vector<int> cards;
  std::vector<int> completedGroups;
  bool allCollected = false;
};
/// Draws the first pack's cards and records them, rewards paid and saved; none for an empty list. No window.
std::optional<OpenedPack> DrawCardBag();
/// Records drawn cards: counts, first-copy marks, duplicates and stars, then pays what they completed.
OpenedPack SaveGainCard(int cardRare, const std::vector<int>& cardIds);
/// Pays the rewards of the groups not paid yet and, with `isAllCollect`, the season's; one merged grant, saved.
std::vector<NetApis::Reward> TryGainGroupReward(const std::vector<int>& groups, bool isAllCollect);

// ---- Stars ----

/// 1 paid, 0 no exact sum of duplicates, -1 fewer stars than the amount.
int TryUseCardStar(int targetAmount);
/// Buys row `index` of the star shop; same results. Nothing while the season is not usable (0).
int BuyCardShopItem(int index);
/// Grants a purchase's goods at once (packs into the list, the rest through the grant), saves, and shows them.
void AddCardReward(const std::vector<NetApis::Reward>& rewards);

// ---- Pictures ----

/// The cached picture of a card-season path; the path itself is its key.
engine::Sprite LoadCardSprite(const std::string& path);
/// A pack's picture for ids -99 to 99, else the piece's.
engine::Sprite GetGoodSprite(int id);
void UpdateCardReward(int id, const engine::Image& image);

}  // namespace CardSeasonController
