/*
 * Turns a tapped piece into what it gives: an amount on a counter, an album card, earlier start
 * times for running timers, or a later end of the free period. The collectors take what they need
 * from the cell first and then call UseUp, since the piece is gone afterwards. The hourglass and
 * the stopwatch work on the board document and save it before the piece goes. The unlock functions
 * keep a pair for each chain in "Unlock", the highest level and the claimed levels, which the
 * collection book reads.
 */
#include "board/collecting.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "board/board_document.h"
#include "board/board_hooks.h"
#include "board/chess.h"
#include "board/chess_board.h"
#include "board/slot.h"
#include "collections/card_album/card_album_calls.h"
#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/feedback/game_util.h"
#include "core/save/game_data.h"
#include "engine/base/random.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/main_screen_parts.h"
#include "ui/pop_manager.h"

namespace ChessBoard {
namespace {

/// The piece is used up: off the board, and nothing is selected.
void UseUp(Slot& cell) {
  cell.RemoveChess(false);
  UpdateSelectedSeat(nullptr, false);
}

// ---- Card draws ----

/// The card's rarity by its place in its group.
int RarityOf(int index) {
  if (index <= 2) return 0;
  if (index <= 4) return 1;
  if (index <= 6) return 2;
  if (index == 7) return 3;
  if (index == 8) return 4;
  // Places from 9 on have no rarity. DrawCard must skip them, because the result indexes its five
  // candidate lists.
  return -1;
}

/// How many of a card the album holds; both forms of the album are read.
bool HoldsCard(const Json& album, int season, int group, int index) {
  const Json entry = album[season][group];
  if (entry.IsObject()) return entry["count"][index].Int() > 0;
  // In the number form bit i stands for card i: 20 is binary 10100, so cards 2 and 4 are held and
  // card 3 is not.
  return (entry.Long() >> index & 1) != 0;
}

// True when the first upTo places of each group are held; upTo is cut to the number of cards per
// group. A season without groups counts as held.
bool HoldsSeason(const Json& album, int season, int groups, int cards, int upTo) {
  for (int group = 0; group < groups; ++group) {
    for (int index = 0; index < std::min(cards, upTo); ++index) {
      if (!HoldsCard(album, season, group, index)) return false;
    }
  }
  return true;
}

/// The card of a chest, drawn by the album's rules; none when the album has no card to give.
std::optional<std::array<int, 3>> DrawCard() {
  const CardGroupDatabase& cards = GameConfig::Database().cardGroupDatabase;
  const Json album = GameData::PlayerData()["Card"]["collect"].IsNull() ? GameData::PlayerData()["Card"]
                                                                        : GameData::PlayerData()["Card"]["collect"];
  const int perGroup = static_cast<int>(cards.cardBack.size());
  const int seasonCount = static_cast<int>(cards.seasons.size());
  if (seasonCount == 0 || perGroup == 0) return std::nullopt;
  // The configured season is forced into the list's range so that it can index the seasons; an
  // empty list has already returned.
  int season = std::clamp(GameConfig::Card().code, 0, seasonCount - 1);
  const auto groupsOf = [&](int s) { return static_cast<int>(cards.seasons[s].groups.size()); };
  if (HoldsSeason(album, season, groupsOf(season), perGroup, perGroup)) {
    season = engine::RandomInt(0, std::min(8, seasonCount));
  }
  // Places 0 to 4 are rarities 0 and 1. While one of them is missing, the lists of those two
  // rarities take only cards not yet held; higher places are candidates whether held or not.
  const bool commonsDone = HoldsSeason(album, season, groupsOf(season), perGroup, 5);
  std::array<std::vector<int>, 5> candidates;
  for (int group = 0; group < groupsOf(season); ++group) {
    for (int index = 0; index < perGroup; ++index) {
      const int rarity = RarityOf(index);
      if (rarity < 0) continue;
      if (commonsDone || index > 4 || !HoldsCard(album, season, group, index)) {
        // Group and place share one number, split again at the return: group 3, place 7 is 307,
        // then 307 / 100 = 3 and 307 % 100 = 7.
        candidates[rarity].push_back(group * 100 + index);
      }
    }
  }
  const int roll = engine::RandomInt(0, 100);
  int rarity = 0;
  // A low roll moves up when its list is empty: a roll of 20 with no candidate of rarity 0 gives
  // rarity 1, or 2 if that list is empty too. Rolls from 57 on keep their rarity, and an empty
  // list is handled below.
  if (roll < 35) {
    rarity = !candidates[0].empty() ? 0 : !candidates[1].empty() ? 1 : 2;
  } else if (roll < 57) {
    rarity = !candidates[1].empty() ? 1 : 2;
  } else if (roll < 78) {
    rarity = 2;
  } else if (roll < 95) {
    rarity = 3;
  } else {
    rarity = 4;
  }
  if (candidates[rarity].empty()) {
    // An album without cards of that rarity still gives a card of another.
    const auto other =
        std::find_if(candidates.begin(), candidates.end(), [](const auto& list) { return !list.empty(); });
    if (other == candidates.end()) return std::nullopt;
    // The first list with a candidate wins, so the substitute is the lowest rarity available.
    rarity = static_cast<int>(other - candidates.begin());
  }
  const int card = engine::RandomItem(candidates[rarity]);
  return std::array{season, card / 100, card % 100};
}

}  // namespace

void CollectCurrency(Slot& cell) {
  const ItemDatabase::ItemInfo* info = cell.info();
  if (!info) return;
  // Price, position and group are read while the piece is still in the cell; the payments below
  // run after UseUp and rely on these copies.
  const int value = info->price;
  const Vec2 from = cell.Position();
  const int group = cell.chess->group();
  switch (group) {
    case Chess::Coin:
      AudioManager::PlaySound("SfxMergeCollectCoins");
      UseUp(cell);
      GameData::ChangeCoin(value, from, true, 1);
      return;
    case Chess::Gem:
      AudioManager::PlaySound("SfxMergeCollectDiamond");
      UseUp(cell);
      GameData::ChangeGem(value, from, true, {}, 0);
      return;
    case Chess::EnergyBottle:
    case Chess::Energy:
      AudioManager::PlaySound("SfxMergeCollectEnergy");
      UseUp(cell);
      GameData::ChangeEnergy(value, from, true, 0);
      return;
    default: {
      // Any other currency piece belongs to a feature, which takes it if it may.
      bool taken = false;
      // Handlers get the address of the flag. Unless one sets it, the piece is not used up.
      BoardHooks::OnPieceCollected().Raise({cell, cell.id(), &taken});
      if (taken) UseUp(cell);
      return;
    }
  }
}

std::optional<std::array<int, 3>> DrawAlbumCard() { return DrawCard(); }

void CollectCard(Slot& cell) {
  const Vec2 at = cell.Position();
  const std::optional<std::array<int, 3>> card = DrawCard();
  // The chest is never spent without a card to show for it.
  if (!card) return;
  UseUp(cell);
  GameUtil::PlaySandBreak(at);
  const auto [season, group, index] = *card;
  GameData::CollectCard(season, group, index);
  PopManager::PopWindowImmediate("CardRewardPage", {season, group, index});
}

void CollectHourglass(Slot& cell) {
  const int seconds = cell.info() ? cell.info()->price : 0;
  const Json records = GameData::ChessBoard()["Slot"];
  for (const Json& record : records.Items()) {
    const int64_t start = GameData::TimerStart(record);
    // Moving the start back makes the timer look older: one started at 1000 with a 600 second
    // hourglass now counts from 400. Records without a positive start have no running timer and
    // stay as they are.
    if (start > 0) record.Set("cdT", start - seconds);
  }
  GameData::SaveBoard();
  UseUp(cell);
  // Runs after UseUp, so the hourglass's own cell is already empty and is passed over.
  for (Slot* slot : Board().slots) {
    if (!slot->isEmpty() && (slot->isUnlock() || slot->isBubble())) slot->chess->PlayHourglassEffect();
  }
}

void CollectStopwatch(Slot& cell) {
  const int seconds = cell.info() ? cell.info()->price : 0;
  const Json board = GameData::ChessBoard();
  const int64_t end = board["Stopwatch"].Long();
  const int64_t now = TimerManager::NowT();
  // A stored end is extended, so stopwatches add up: an end of 5000 plus 300 seconds gives 5300.
  // Zero means that no period is stored, and the time counts from now.
  const int64_t until = end != 0 ? end + seconds : now + seconds;
  board.Set("Stopwatch", until);
  GameData::SaveBoard();
  UseUp(cell);
  // The energy counter shows the free period at once; the main screen's tick counts it down from here.
  if (ui::SceneBuilt()) {
    ui::MainScene& scene = ui::Scene();
    scene.energyText.SetText(ui::kUnlimitedEnergy);
    scene.energyTime.SetText(TimerManager::FormatTime(until - now));
    scene.energyCountdown.SetActive(true);
    scene.stopWatchEffect.SetActive(true);
  }
}

}  // namespace ChessBoard

namespace GameData {

void UnlockChess(const Chess& chess) {
  if (chess.id < 0) return;
  const Json unlock = PlayerData().Ensure("Unlock", Json::Array());
  // The list grows up to this chain with pairs of highest level and claimed bits, where -1 means
  // no level reached: chain 5 on a list of 3 adds three pairs.
  const int chain = chess.group();
  while (unlock.Size() <= chain) unlock.Push(Json::Array({-1, 0}));
  Json entry = unlock[chain];
  if (!entry.IsArray()) entry = unlock.Set(chain, Json::Array({-1, 0}));
  // A level already recorded returns before the save, so repeated pieces cause no write.
  if (entry[0].Int(-1) >= chess.level()) return;
  entry.Set(0, chess.level());
  SavePlayer();
}

void UnlockChessReward(int chain, int level) {
  const Json unlock = PlayerData().Ensure("Unlock", Json::Array());
  while (unlock.Size() <= chain) unlock.Push(Json::Array({-1, 0}));
  const Json entry = unlock[chain];
  // Sets the level's bit and keeps the others: claimed bits 5 (levels 0 and 2) with level 3 become
  // 13. The one is 64 bits wide so that levels past 31 fit too.
  entry.Set(1, entry[1].Long() | (int64_t{1} << level));
  SavePlayer();
}

}  // namespace GameData
