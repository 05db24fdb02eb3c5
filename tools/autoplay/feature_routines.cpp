// What each feature's pages need tapped, and where it keeps its save: a few lines a feature. The pages themselves are
// opened through the entries and widgets that the features register in the game.
#include "feature_play.h"

namespace {

/// The board activities' node runs a stage while its step is 0 or more; the end takes it back to -1.
bool StepEnded(const Json& save) { return save["step"].Int(-1) < 0; }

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
AUTOPLAY_FEATURE(Bake, {.entries = {"btn_bake"}, .pages = {"Bake"}, .save = "/BakeSaveData", .taps = {"btn_start"}});
AUTOPLAY_FEATURE(Dig, {.entries = {"btn_gewl"},
                       .pages = {"Gewl"},
                       .save = "/GewlSaveData",
                       .taps = {"btn_collect", "prefab_brick"},
                       .endPays = false});
AUTOPLAY_FEATURE(Race, {.entries = {"btn_puggsy"},
                        .pages = {"Puggsy"},
                        .save = "/PuggsySaveData",
                        .taps = {"btn_trasure"},
                        .look = 4,
                        .endPays = false});
// The ladder climbs by itself as orders pay points: its page is only looked at. Its save is the day's ladder.
AUTOPLAY_FEATURE(PointsLadder, {.entries = {"btn_butterFly"},
                                .pages = {"ButterFly"},
                                .save = "/ButterFlySaveData",
                                .edition = "/refreshT"});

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
                                 .paysAt = "/Activity/step"});
AUTOPLAY_FEATURE(Floor, {.entries = {"floorBtn"}, .pages = {"Floor"}, .taps = {"floorNoticeStartBtn"}});
AUTOPLAY_FEATURE(Lottery, {.entries = {"lotteryActivityBtn"},
                           .pages = {"LotteryActivity"},
                           .taps = {"lotteryActivityOneClickBtn"}});
// A cell's hand-in button shows while the board holds its piece; the hand-in pays once confirmed.
AUTOPLAY_FEATURE(BingoWeek, {.entries = {"bingoBtn"},
                             .pages = {"Bingo"},
                             .taps = {"bingoStartBtn", "submitBtn", "confirmStartBtn", "bingoCurtainBtn"}});
AUTOPLAY_FEATURE(TreasureHunt, {.entries = {"treasureHuntBtn"},
                                .pages = {"TreasureHunt"},
                                .taps = {"treasureHuntNoticeStartBtn", "treasureHuntStartBtn"}});
AUTOPLAY_FEATURE(HamburgerWeek, {.entries = {"hamburgBtn"},
                                 .pages = {"Hamburger"},
                                 .taps = {"hamburgerStartBtn", "exchangeBtn", "hamburgConfirmBtn"}});
AUTOPLAY_FEATURE(ChestLadder, {.entries = {"chestActivityBtn"},
                               .pages = {"ChestActivity"},
                               // A chest of the row opens for a key; the keys come with the orders' points, and a
                               // tap with none left brings the key shop, which the player closes.
                               .taps = {"chestActivityShopCloseBtn", "chestActivityReceiveBtn",
                                        "chestActivityRewardConfirmBtn", "chests"}});
AUTOPLAY_FEATURE(Monopoly, {.entries = {"monopolyBtn"},
                            .pages = {"Monopoly"},
                            .taps = {"monopolyCollectReceiveBtn", "monopolyConfirmBtn"}});
// Each step of the day's task pays as the orders' points reach it; the window's end takes "step" back to -1.
AUTOPLAY_FEATURE(OneDayTask, {.entries = {"oneDayBtn"},
                              .pages = {"OneDayTask"},
                              .save = "/OneDayTask",
                              .settled = StepEnded,
                              .paysAt = "/OneDayTask/step"});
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
AUTOPLAY_FEATURE(Houseboat, {.pages = {"HouseBoat"}, .taps = {"btn_open", "btn_gameOverReceive", "btn_reward"}});

// ---- The core game's pages that pay ----

// The mailbox is read by the player's own routine; the table shows what its mails paid.
AUTOPLAY_FEATURE(Mail, {.core = true, .pages = {"MailPage"}});
