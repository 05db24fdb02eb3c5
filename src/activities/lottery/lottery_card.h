// The scratch card of the lottery: the rules of a scratch, of the one-click opening and of a new card, each changing
// the lottery's node and saving it in the step that draws, before any animation. The page shows what they drew.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/json/json.h"

namespace LotteryCard {

/// The jackpot stays covered while at most this many cells of the card are open.
inline constexpr int kJackpotGate = 6;
/// The one-click's cap by round: 0, 1, 2, and 3 or more.
inline constexpr int kOneClickPrice[] = {12, 13, 14, 15};
/// The gems of a new card by refreshes done: the first is a video.
inline constexpr int kRefreshGems[] = {0, 5, 10, 20, 40};
/// The shop is offered at this many shortfalls in a run.
inline constexpr int kShortfallsForShop = 3;
/// The analytics source of the refresh's video.
inline constexpr int kVideoSource = 5;
inline constexpr const char* kRecordCode = "MusicFestival";

// ---- Reading a card ----

/// The prize layouts of the table; an empty array while no lottery has started.
Json Layouts();
/// The layout of the card dealt at `round`.
Json Layout(int round);
/// A prize of two rewards or more.
bool IsJackpot(const Json& prize);
/// The prizes that a scratch may draw on this card: those not yet shown, without the jackpot while at most
/// `kJackpotGate` cells are open.
std::vector<int> ScratchCandidates(const Json& slots, const Json& layout);
/// The one-click's cap in a round.
int OneClickCap(int round);
/// The one-click's price: the covered cells, at most the cap.
int OneClickPrice(const Json& node);
/// The gems of the next new card; 0 means a video.
int RefreshGems(int refresh);
/// The new-card button's caption.
std::string RefreshLabel(int refresh);
/// One draw record per reward of a prize.
Json DrawRecords(const Json& prize, int64_t now);

// ---- Changing it ----

struct Scratched {
  int prize = -1;
  bool jackpot = false;
  Json rewards;
};
/// Scratches a covered cell for one token: draws its prize, grants it, sends the draw and, at the jackpot, deals the
/// next card in the save. None when the player holds no token (the shortfall step ran) or the cell is not covered.
std::optional<Scratched> Scratch(int cell);

struct Opened {
  std::vector<std::pair<int, int>> cells;  ///< Each covered cell and the prize it showed.
  Json total;                              ///< The prizes merged by id.
};
/// Opens every covered cell for `price` tokens, grants them, sends the draws and deals the next card. None when the
/// tokens do not cover the price (the shortfall step ran) or no cell was covered.
std::optional<Opened> OneClick(int price);

/// Deals the next card: the round moves on and every cell is covered; a refresh also counts itself. Saves.
void Deal(bool refresh);
/// A new card for a video or for gems; `dealt` runs once it is dealt.
void Refresh(std::function<void()> dealt);

/// A payment that the tokens could not cover: the shop at the third of a run while a pack may still be bought,
/// otherwise a tip sending the player to the board.
void Shortfall();
/// The shortfalls since the shop was last offered, this run.
int& ShortfallCount();

/// A new card is on the page (after the jackpot, a one-click, a new card); the page rebuilds from the save.
engine::Event<>& RefreshSlotEvent();
/// The hint hand: shown over a fresh card, hidden by every play.
engine::Event<bool>& RefreshPointerEvent();

}  // namespace LotteryCard
