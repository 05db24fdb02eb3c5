// What each feature's pages need tapped, and where it keeps its save: a few lines a feature. The pages themselves are
// opened through the entries and widgets that the features register in the game.
#include <algorithm>
#include <charconv>

#include "activities/board_activity/activity_slot.h"
#include "core/config/game_config.h"
#include "engine/json/mapping.h"
#include "events/dig/gewl_controller.h"
#include "events/points_ladder/butterfly_controller.h"
#include "feature_play.h"
#include "screen_view.h"

namespace {

/// The rewards of the steps from the save's step `before` to its step `after` (not included), each step's list read by
/// `rewards`: what a ladder climbed in play paid. Nothing when the step went back (a new edition).
Json StepsPaid(const Json& before, const Json& after, const std::function<Json(int step)>& rewards) {
  Json paid = Json::Array();
  const int from = before["step"].Int(-1);
  const int to = after["step"].Int(-1);
  if (from < 0 || to <= from || before["startT"].Dump() != after["startT"].Dump()) return paid;
  for (int step = from; step < to; ++step) {
    const Json list = rewards(step);
    for (int i = 0; i < list.Size(); ++i) paid.Push(list[i].Clone());
  }
  return paid;
}

/// The points ladder's steps passed: each pays its list of the day.
Json LadderPaid(const Json& before, const Json& after) {
  if (before["refreshT"].Long() != after["refreshT"].Long()) return Json::Array();
  return StepsPaid(before, after, [](int step) {
    Json list = Json::Array();
    for (const NetApis::Reward& reward : ButterFlyController::GetLevelRewards(step)) {
      list.Push(Json::Object({{"id", reward.id}, {"count", reward.count}}));
    }
    return list;
  });
}

/// The one-day task's steps reached, and the card pack of its last one.
Json OneDayPaid(const Json& before, const Json& after) {
  const Json rows = GameConfig::Table().activityTable["OneDayTask"];
  Json paid = StepsPaid(before, after, [&rows](int step) { return rows[step]["reward"]; });
  constexpr int kFinalPack = 7204;
  if (paid.Size() > 0 && after["step"].Int() == rows.Size()) {
    paid.Push(Json::Object({{"id", kFinalPack}, {"count", 1}}));
  }
  return paid;
}

/// The dig's levels cleared: each pays its row's reward, whichever window shows when the level's end has played.
Json DigPaid(const Json& before, const Json& after) {
  Json paid = Json::Array();
  if (before["startT"].Long() != after["startT"].Long()) return paid;
  for (int level = before["level"].Int(); level < after["level"].Int(); ++level) {
    const GewlController::Level* row = GewlController::Instance().GetLevelConfig(level);
    if (!row) continue;
    const Json list = engine::ToJson(row->rewardlist);
    for (int i = 0; i < list.Size(); ++i) paid.Push(list[i].Clone());
  }
  return paid;
}

/// The board activity's stages served with its coins.
Json BoardActivityPaid(const Json& before, const Json& after) {
  if (before["type"].String() != after["type"].String()) return Json::Array();
  const Json stages = BoardActivity::Stages(after["type"].String());
  return StepsPaid(before, after, [&stages](int step) { return stages[step]["reward"]; });
}

/// The board activities' node runs a stage while its step is 0 or more; the end takes it back to -1.
bool StepEnded(const Json& save) { return save["step"].Int(-1) < 0; }

/// A week event is settled once the slot no longer holds a node of its own code.
std::function<bool(const Json&)> WeekSettled(std::string prefix) {
  return [prefix = std::move(prefix)](const Json& save) { return !save["code"].String().starts_with(prefix); };
}

/// The number that a control's last name is, as the dig's sand cells are named: "GewlPage/12" is cell 12.
std::optional<int> NumberedChild(const std::string& target, std::string_view parent) {
  const std::string_view path = std::string_view(target).substr(0, target.find('#'));
  const size_t cut = path.rfind('/');
  if (cut == std::string_view::npos || !path.substr(0, cut).ends_with(parent)) return std::nullopt;
  const std::string_view digits = path.substr(cut + 1);
  int number = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

/// The dig's next cell: a sand cell of the level, while a pickaxe is held. The page shows the sand and the count.
std::optional<autoplay::PageMove> DigNext(const autoplay::ScreenView& view, const Json& player) {
  const Json save = player["GewlSaveData"];
  const Json grid = save["grid"];
  // Every treat of the level found: the level's end plays and pays, and a person watches it before the next level.
  const std::vector<Json> treats = save["gewlBricks"].Items();
  if (save["state"].Int() == 0 && !treats.empty() &&
      std::all_of(treats.begin(), treats.end(), [](const Json& treat) { return treat["unLockCount"].Int() <= 0; })) {
    return autoplay::PageMove{};
  }
  if (save["pickaxeCount"].Int() <= 0 || !grid.IsArray() || grid.Size() == 0) return std::nullopt;
  const int side = grid.Size();
  for (const std::string& control : view.controls) {
    const std::optional<int> cell = NumberedChild(control, "GewlPage");
    if (!cell || *cell >= side * side) continue;
    if (grid[*cell % side][*cell / side].Int(-1) == 0) return autoplay::PageMove{.from = control};
  }
  return std::nullopt;
}

/// A small board of an event's own, as its page shows it: the pieces by cell (-1 empty), whether pieces wait to be
/// placed, and the names of its controls.
struct SmallBoard {
  std::vector<int> ids;
  bool waiting = false;
  std::string page;
  std::string bubble;
  std::string cell;
  /// Pieces below this merge into the next one.
  int top = 0;
  /// Pieces that hand out a product when used, and the taps that use one.
  std::vector<int> producers;
  int useTaps = 1;
};

std::optional<std::string> CellOf(const autoplay::ScreenView& view, const SmallBoard& board, int cell) {
  const std::string name = board.page + "/" + board.cell + std::to_string(cell);
  for (const std::string& control : view.controls) {
    if (control.ends_with(name)) return control;
  }
  return std::nullopt;
}

/// The next move on a small board: a waiting piece placed, two equal pieces merged, or a producer used.
std::optional<autoplay::PageMove> SmallBoardNext(const autoplay::ScreenView& view, const SmallBoard& board) {
  const bool room = std::find(board.ids.begin(), board.ids.end(), -1) != board.ids.end();
  if (room && board.waiting) {
    if (const auto bubble = view.Find(board.bubble)) return autoplay::PageMove{.from = *bubble};
  }
  for (size_t a = 0; a < board.ids.size(); ++a) {
    if (board.ids[a] < 0 || board.ids[a] >= board.top) continue;
    for (size_t b = a + 1; b < board.ids.size(); ++b) {
      if (board.ids[b] != board.ids[a]) continue;
      const auto from = CellOf(view, board, static_cast<int>(b));
      const auto to = CellOf(view, board, static_cast<int>(a));
      if (from && to) return autoplay::PageMove{.from = *from, .to = *to};
    }
  }
  for (size_t cell = 0; room && cell < board.ids.size(); ++cell) {
    if (std::find(board.producers.begin(), board.producers.end(), board.ids[cell]) == board.producers.end()) continue;
    if (const auto target = CellOf(view, board, static_cast<int>(cell))) {
      return autoplay::PageMove{.from = *target, .taps = board.useTaps};
    }
  }
  return std::nullopt;
}

/// The bake board: pieces 0 to 10, the waiting ones on a stack; the third kind hands out one product a tap.
std::optional<autoplay::PageMove> BakeNext(const autoplay::ScreenView& view, const Json& player) {
  const Json save = player["BakeSaveData"];
  if (!save["slots"].IsArray()) return std::nullopt;
  SmallBoard board{.waiting = save["gainSlots"].Size() > 0,
                   .page = "BakePage",
                   .bubble = "btn_bubble",
                   .cell = "cell",
                   .top = 10,
                   .producers = {3, 6, 8, 10}};
  for (const Json& slot : save["slots"].Items()) board.ids.push_back(slot["id"].Int(-1));
  return SmallBoardNext(view, board);
}

/// The treasure hunt's board in the week node: hunt pieces 0 to 8, the found ones waiting in "reward"; two 7s make the
/// producer, used by a second tap once selected.
std::optional<autoplay::PageMove> TreasureHuntNext(const autoplay::ScreenView& view, const Json& player) {
  const Json node = player["WeekActivity"];
  if (!node["code"].String().starts_with("TreasureHunt") || !node["slot"].IsArray()) return std::nullopt;
  SmallBoard board{.waiting = node["reward"].Size() > 0,
                   .page = "TreasureHuntWindow",
                   .bubble = "TreasureHuntWindow/bubble",
                   .cell = "huntCell",
                   .top = 8,
                   .producers = {8},
                   .useTaps = 2};
  for (const Json& slot : node["slot"].Items()) board.ids.push_back(slot[0].Int(-1));
  return SmallBoardNext(view, board);
}

}  // namespace

// ---- Board events ----

AUTOPLAY_FEATURE(KeyTreasure, {.entries = {"btn_saltFish"},
                               .pages = {"SaltFish"},
                               .save = "/SaltFishSaveData",
                               .taps = {"btn_open", "btn_finalReward"}});
AUTOPLAY_FEATURE(Fishing, {.entries = {"btn_fish"},
                           .pages = {"Fish"},
                           .save = "/FishSaveData",
                           .taps = {"btn_fishTen", "btn_fishOne"}});
// The bake board is played on its page; its start button only leads back to the main board, where the pieces drop.
AUTOPLAY_FEATURE(Bake, {.entries = {"btn_bake"},
                        .pages = {"Bake"},
                        .save = "/BakeSaveData",
                        .taps = {"btn_closeGift", "btn_upgradeClose", "btn_start"},
                        .act = BakeNext});
// Each pickaxe digs a sand cell; the page's "collect" button only leads to the board, so it comes last.
AUTOPLAY_FEATURE(Dig, {.entries = {"btn_gewl"},
                       .pages = {"Gewl"},
                       .save = "/GewlSaveData",
                       .taps = {"btn_collect"},
                       .act = DigNext,
                       .endPays = false,
                       .paysAt = "/GewlSaveData/level",
                       .paid = DigPaid});
AUTOPLAY_FEATURE(Race, {.entries = {"btn_puggsy"},
                        .pages = {"Puggsy"},
                        .save = "/PuggsySaveData",
                        .taps = {"btn_trasure"},
                        .look = 4,
                        .endPays = false});
// The ladder climbs by itself as orders, merges and gems pay points: its page is only looked at. Its save is the day's
// ladder, and the day's end pays nothing.
AUTOPLAY_FEATURE(PointsLadder, {.entries = {"btn_butterFly"},
                                .pages = {"ButterFly"},
                                .save = "/ButterFlySaveData",
                                .endPays = false,
                                .edition = "/refreshT",
                                .paysAt = "/ButterFlySaveData/step",
                                .paid = LadderPaid});

// ---- Collections ----

AUTOPLAY_FEATURE(CardSeason, {.entries = {"btn_cardSeason"},
                              .pages = {"CardSeason", "CardCollectSuccess"},
                              .save = "/CardSeasonSaveData",
                              .taps = {"btn_gainAward"},
                              .edition = "/seasonCode"});
AUTOPLAY_FEATURE(SeasonPass, {.entries = {"seasonBtn"},
                              .pages = {"Season"},
                              .save = "/Season",
                              .taps = {"getBtn", "seasonCompleteBtn"},
                              .settled = [](const Json& save) { return save["state"].Int() != 0; },
                              .edition = "/code",
                              // The next season's check settles the last one before it writes its own node.
                              .nextSettles = true});
// The older album keeps its season's code in "Card"; its close pays what is left and writes "none".
AUTOPLAY_FEATURE(CardAlbum, {.pages = {"Card"},
                             .save = "/Card",
                             .taps = {"cardNoticeStartBtn", "cardCollectReceiveBtn", "cardRewardOpenBtn"},
                             .settled = [](const Json& save) { return save["code"].String("none") == "none"; },
                             .edition = "/code"});

// ---- Decoration events ----

// The event's node goes at its settlement, which pays the points left as gems: three days after its end, unless the
// next event opens first and settles it as it takes the node's place. Codes come round again; the slot's id does not.
AUTOPLAY_FEATURE(DecorationEvents, {.entries = {"mainDecorBtn", "mainDecorMultiple"},
                                    .pages = {"MainDecorActivity", "MonthEvent"},
                                    .save = "/MainDecorActivity",
                                    .settled = [](const Json&) { return false; },
                                    .edition = "/id",
                                    .settleGrace = 3 * 86400 + 4 * 3600,
                                    .nextSettles = true});

// ---- Activities ----

AUTOPLAY_FEATURE(BoardActivity, {.entries = {"activityBtn"},
                                 .pages = {"Surfing", "Bottle", "CashDash", "Bubbly", "Lollipop", "Balloon"},
                                 .save = "/Activity",
                                 // A finished surfer's result shows over the page, whose way back to the board
                                 // stays live under it: the claim goes first.
                                 .taps = {"btn_getRankAward", "surfingStartBtn", "btn_open"},
                                 .boardTaps = {"activityServeBtn"},
                                 .settled = StepEnded,
                                 .paysAt = "/Activity/step",
                                 .paid = BoardActivityPaid,
                                 // Its end and the next one's start can fall in one start of the game.
                                 .nextSettles = true});
// The week events share the slot "WeekActivity": an event's node holds its code, and its end empties the slot (or the
// next week's event takes it) in the same step that pays what is left. The node keeps no end of its own.
AUTOPLAY_FEATURE(Floor, {.entries = {"floorBtn"},
                         .pages = {"Floor"},
                         .save = "/WeekActivity",
                         .taps = {"floorNoticeStartBtn"},
                         .settled = WeekSettled("Floor"),
                         .edition = "/code"});
AUTOPLAY_FEATURE(Lottery, {.entries = {"lotteryActivityBtn"},
                           .pages = {"LotteryActivity"},
                           .save = "/WeekActivity",
                           .taps = {"lotteryActivityOneClickBtn"},
                           .settled = WeekSettled("LotteryActivity"),
                           .edition = "/code"});
// A cell's hand-in button shows while the board holds its piece; the hand-in pays once confirmed. The page's start
// button only leads to the board, so it comes after everything that pays.
AUTOPLAY_FEATURE(BingoWeek,
                 {.entries = {"bingoBtn"},
                  .pages = {"Bingo"},
                  .save = "/WeekActivity",
                  .taps = {"bingoCurtainBtn", "confirmStartBtn", "submitBtn", "confirmCloseBtn", "bingoStartBtn"},
                  .settled = WeekSettled("Bingo"),
                  .edition = "/code"});
AUTOPLAY_FEATURE(TreasureHunt, {.entries = {"treasureHuntBtn"},
                                .pages = {"TreasureHunt"},
                                .save = "/WeekActivity",
                                .taps = {"treasureHuntNoticeStartBtn", "treasureHuntStartBtn"},
                                .act = TreasureHuntNext,
                                .settled = WeekSettled("TreasureHunt"),
                                .edition = "/code"});
// The hamburgers picked up on the board are the points; an item of the exchange is confirmed once the points cover
// its price (the confirm button shows only then), else its page is closed again.
AUTOPLAY_FEATURE(HamburgerWeek,
                 {.entries = {"hamburgBtn"},
                  .pages = {"Hamburger"},
                  .save = "/WeekActivity",
                  .taps = {"hamburgConfirmBtn", "hamburgConfirmCloseBtn", "exchangeBtn", "hamburgerStartBtn"},
                  .settled = WeekSettled("Hamburger"),
                  .edition = "/code"});
// The ladder's node "ChestActivity" holds its end; its settlement pays what is left and marks its pass step -1.
AUTOPLAY_FEATURE(ChestLadder, {.entries = {"chestActivityBtn"},
                               .pages = {"ChestActivity"},
                               .save = "/ChestActivity",
                               // A chest of the row opens for a key; the keys come with the orders' points, and a
                               // tap with none left brings the key shop, which the player closes.
                               .taps = {"chestActivityShopCloseBtn", "chestActivityReceiveBtn",
                                        "chestActivityRewardConfirmBtn", "chests"},
                               .settled = [](const Json& save) { return save["pass"]["step"].Int(-1) < 0; },
                               .edition = "/endT"});
AUTOPLAY_FEATURE(Monopoly, {.entries = {"monopolyBtn"},
                            .pages = {"Monopoly"},
                            .taps = {"monopolyCollectReceiveBtn", "monopolyConfirmBtn"}});
// Each step of the day's task pays as the orders' points reach it; the window's end takes "step" back to -1.
AUTOPLAY_FEATURE(OneDayTask, {.entries = {"oneDayBtn"},
                              .pages = {"OneDayTask"},
                              .save = "/OneDayTask",
                              .settled = StepEnded,
                              .paysAt = "/OneDayTask/step",
                              .paid = OneDayPaid});
// The day's challenge lives in "volcano": its end notice takes "step" back to -2, won or not, and the next day's
// opening follows the end within the same tick.
AUTOPLAY_FEATURE(WaterChallenge, {.entries = {"waterChallengeBtn"},
                                  .pages = {"WaterChallenge"},
                                  .save = "/volcano",
                                  .taps = {"noticeStartBtn", "waterMatchCloseBtn", "finishBtn"},
                                  // The order bar's card opens the match, and again after a missed deadline.
                                  .boardTaps = {"startButton"},
                                  .settled = [](const Json& save) { return save["step"].Int(-2) == -2; },
                                  .nextSettles = true});
// A race is held in "HouseBoatData" from the weekend's first board entry; its settlement marks it "isGain", won or
// lost, and a period without a race has no start.
AUTOPLAY_FEATURE(Houseboat,
                 {.pages = {"HouseBoat"},
                  .save = "/HouseBoatData",
                  .taps = {"btn_open", "btn_gameOverReceive", "btn_reward"},
                  .settled = [](const Json& save) { return save["isGain"].Bool() || save["startT"].Long() == 0; }});

// ---- The core game's pages that pay ----

// The mailbox is read by the player's own routine; the table shows what its mails paid.
AUTOPLAY_FEATURE(Mail, {.core = true, .pages = {"MailPage"}});
