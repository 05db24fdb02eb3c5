// The card album's steps of the save migration: a video count and a pass that it no longer keeps, its first season
// regrouped once, and later the album kept only as which cards are held.
#include "collections/card_album/card_album_save_steps.h"

#include <algorithm>
#include <array>

#include "collections/card_album/card_album_settlement.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/save/game_data.h"

namespace CardAlbum {
namespace {

constexpr int kCardsPerGroup = 9;
/// No old card goes to this place.
constexpr int kNoCard = 9999;
/// The new groups of the first season, card by card: old group x 100 + old position.
constexpr std::array<std::array<int, kCardsPerGroup>, 9> kNewGroups = {{
    {0, 1, 2, 3, 4, 5, 6, 7, 12},
    {100, 101, 102, 103, 106, 105, 108, 111, 113},
    {200, 201, 202, 203, 206, 204, 208, 210, 211},
    {300, 301, 303, 304, 306, 307, 308, 309, 312},
    {400, 401, 402, 405, 406, 408, 411, 410, 412},
    {500, 502, 503, 505, 506, 507, 509, 512, 511},
    {508, 209, 310, 504, 403, 104, 9, 112, 11},
    {10, 302, 407, 404, 409, 205, kNoCard, 313, 212},
    {501, 109, 305, 8, 110, 107, 510, 207, 311},
}};
/// Groups from here on are new, so none of them was completed yet.
constexpr int kFirstNewGroup = 6;

}  // namespace

void RegroupFirstSeason() {
  const Json collect = GameData::PlayerData()["Card"]["collect"];
  if (!collect.IsArray() || collect.Empty()) return;
  const Json old = collect[0];
  const auto& seasons = GameConfig::Database().cardGroupDatabase.seasons;
  const int groups = seasons.empty() ? 0 : std::min<int>(seasons[0].groups.size(), kNewGroups.size());

  Json regrouped = Json::Array();
  for (int group = 0; group < groups; ++group) {
    Json counts = Json::Array();
    int reward = 0;
    for (int place = 0; place < kCardsPerGroup; ++place) {
      const int code = kNewGroups[group][place];
      if (code == kNoCard) {
        counts.Push(0);
        continue;
      }
      const Json from = old[code / 100];
      counts.Push(from["count"][code % 100].Int());
      if (from["reward"].Int() >> (code % 100) & 1) reward |= 1 << place;
    }
    const bool total = group < kFirstNewGroup && old[group]["total"].Bool();
    regrouped.Push(Json::Object({{"count", counts}, {"reward", reward}, {"total", total}}));
  }
  collect.Set(0, regrouped);
}

Json CardMasks(const Json& card) {
  Json seasons = Json::Array();
  for (const Json& season : card["collect"].Items()) {
    Json masks = Json::Array();
    for (const Json& group : season.Items()) {
      int mask = 0;
      const std::vector<int> counts = group["count"].Ints();
      for (size_t i = 0; i < counts.size() && i < 32; ++i) {
        if (counts[i] > 0) mask |= 1 << i;
      }
      masks.Push(mask);
    }
    seasons.Push(masks);
  }
  return seasons;
}

std::vector<features::VersionStep> VersionSteps() {
  const auto card = [] { return GameData::PlayerData()["Card"]; };
  return {
      {"2.1.2", true, [] { GameData::PlayerData().Ensure("Card").Set("video", 0); }},
      {"2.2.1", true, RegroupFirstSeason},
      {"2.3.3", true,
       [card] {
         if (card().IsObject()) card().Remove("pass");
       }},
      // A season still open is settled before the album keeps only its masks.
      {"2.6.2", true,
       [card] {
         if (!card().IsObject()) return;
         if (card()["code"].String() != "none") GameData::ReceiveAllCardReward();
         GameData::PlayerData().Set("Card", CardMasks(card()));
       }},
  };
}

}  // namespace CardAlbum
