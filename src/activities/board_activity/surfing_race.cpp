/*
 * Runs the race on the player's saved node, which the functions here read and write through Json
 * handles. Move gives each racer an amount, AddOrder adds it to that racer's coin, and UpdateRank
 * then places them all anew. Claim pays by the stored rank, raises the activity's step and has
 * ResetLevel draw the next race. The step picks the stage, so the line, the amounts and the prizes
 * change together when it rises.
 */
#include "activities/board_activity/surfing_race.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "activities/board_activity/activity_slot.h"
#include "activities/board_activity/activity_widgets.h"
#include "core/helpers/small_helpers.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "online/backend/qv_interface.h"
#include "ui/shared_pages/received_page.h"
#include "ui/window_registry.h"

namespace SurfingRace {
namespace {

constexpr const char* kType = "Surfing";
/// The player's track: cumulative chances in per cent for tracks 0 to 4.
const std::vector<int> kTrackWeights = {10, 35, 70, 90, 100};
/// From the second surfer at the line on, only the player moves.
constexpr int kFinishersThatStopTheField = 1;

struct RaceRun {
  bool pointChange = true;
};

Json Stage() {
  const int step = GameData::PlayerData()["Activity"]["step"].Int(-1);
  return BoardActivity::Stages(kType)[step];
}

}  // namespace

Json Player() {
  const Json player = GameData::PlayerData();
  return player["Surfing"][player["Activity"]["coin"].Int()];
}

int Line() { return BoardActivity::Runs(kType) ? Stage()["cost"].Int() : 0; }

// The check that the activity runs is needed because Line gives 0 outside the race, and a racer at
// 0 would then count as finished.
bool PlayerFinished() {
  const Json own = Player();
  return BoardActivity::Runs(kType) && own.IsObject() && own["coin"].Int() >= Line();
}

void Move(int value) {
  if (!BoardActivity::Runs(kType)) return;
  const Json player = GameData::PlayerData();
  const Json racers = player["Surfing"];
  const int own = player["Activity"]["coin"].Int();
  const Json stage = Stage();
  const int line = stage["cost"].Int();
  const Json point = stage["point"];
  const Json section = stage["section"];
  // Read before anyone moves, so the whole loop uses one value: while the player is still at 0 the
  // others move by the plain amounts, afterwards by randomly scaled ones.
  const int mine = racers[own]["coin"].Int();
  // Counts only the other racers: with the player on track 2, tracks 0, 1, 3 and 4 take point[0]
  // to point[3].
  int k = 0;
  for (int i = 0; i < racers.Size(); ++i) {
    int finished = 0;
    // Counted again for each racer, because one moved earlier in this same call may just have
    // reached the line.
    for (int j = 0; j < racers.Size(); ++j) finished += racers[j]["coin"].Int() >= line ? 1 : 0;
    int move = 0;
    if (racers[i]["track"].Int() == own) {
      move = value;
    } else if (finished > kFinishersThatStopTheField) {
      move = 0;
    } else {
      move = point[k].Int();
      if (mine != 0) {
        const float factor = engine::RandomFloat(section[0].Float(), section[1].Float());
        // The cast drops the fraction: an amount of 7 with a factor of 0.9 gives 6.3 and moves the
        // racer by 6.
        move = static_cast<int>(factor * static_cast<float>(move));
      }
      ++k;
    }
    // The array index serves as the track, which holds because ResetLevel writes track i at index
    // i.
    GameData::AddOrder(move, i);
  }
  GameData::UpdateRank();
  SetPointChange(true);
}

bool Claim() {
  if (!PlayerFinished()) return false;
  const Json activity = GameData::PlayerData()["Activity"];
  const int step = activity["step"].Int();
  const int rank = Player()["rank"].Int();
  const Json prizes = Stage()["rewards"];
  if (rank < 0 || rank >= prizes.Size()) return false;
  QVInterface::PushEvent("SurfingServe", step, -1);
  GameData::AddReward(prizes[rank], GameData::kClaimedBanner, GameData::kGrantSource);
  // Raised before ResetLevel, which saves: the new stage and its fresh race are stored together.
  // Rank and prizes were read above, while they still belonged to the finished race.
  activity.Set("step", step + 1);
  GameData::ResetLevel();
  ChessBoard::RefreshActivityStep(0);
  // After the last stage there is none to draw: with three stages, step 2 becomes 3 and the page
  // is left alone.
  if (step + 1 < BoardActivity::Stages(kType).Size()) {
    if (ui::BaseWindow* page = UIManager::FindWindow("SurfingPage")) page->RefreshWindow();
  }
  ui::ReceivedPage::SetCloseEvent([] { BoardActivity::OpenFromButton(); });
  GameData::SavePlayer();
  return true;
}

bool PointChange() { return engine::RunState<RaceRun>().pointChange; }
void SetPointChange(bool changed) { engine::RunState<RaceRun>().pointChange = changed; }

}  // namespace SurfingRace

namespace GameData {

void ResetLevel() {
  const Json player = PlayerData();
  const int own = GameUtil::GetWeightRandom(SurfingRace::kTrackWeights);
  player.Ensure("Activity").Set("coin", own);
  const Json racers = player["Surfing"];
  // The player starts at rank 0 and the others count up from 1 in track order: with the player on
  // track 2 the ranks are 1, 2, 0, 3, 4.
  int rank = 1;
  for (int i = 0; i < racers.Size(); ++i) {
    racers.Set(i, Json::Object({{"track", i}, {"coin", 0}, {"rank", i == own ? 0 : rank++}}));
  }
  SavePlayer();
}

void AddOrder(int point, int track) {
  const Json racer = PlayerData()["Surfing"][track];
  const int line = SurfingRace::Line();
  const int coin = racer["coin"].Int();
  if (!racer.IsObject() || coin >= line) return;
  // With the line at 50, a racer at 47 that gains 5 stops at 50; from then on the check above
  // turns further moves away.
  racer.Set("coin", std::min(coin + point, line));
}

void UpdateRank() {
  const Json racers = PlayerData()["Surfing"];
  // Holds track indexes, sorted in place of the records: coins 5, 9, 5, 0, 9 give the order 1, 4,
  // 0, 2, 3, so track 1 gets rank 0 and track 3 gets rank 4.
  std::vector<int> order(static_cast<size_t>(racers.Size()));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return racers[a]["coin"].Int() > racers[b]["coin"].Int(); });
  for (size_t place = 0; place < order.size(); ++place) racers[order[place]].Set("rank", static_cast<int>(place));
  ChessBoard::RefreshActivityStep(0);
}

}  // namespace GameData
