/*
 * Works out what handing in a bingo cell pays and carries the hand-in out on the saved week node.
 * PreviewCell and Submit both rest on CountLines, which counts the cell as filled before it is, so
 * it has to see the state from before the hand-in. State cells hold 0 for open, 1 for filled and 2
 * for part of a full line. Submit writes through its Json handles into the node itself, and a full
 * card sets the curtain flag, which refuses further hand-ins until OpenNextCard clears it.
 */
#include "activities/bingo/bingo_card.h"

#include "activities/bingo/bingo_week.h"
#include "activities/bingo/bingo_widget.h"
#include "activities/week_slot.h"
#include "board/board_document.h"
#include "board/chess_board.h"
#include "board/orders/taking_goods.h"
#include "board/slot.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/databases/databases.h"
#include "core/feedback/game_util.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "core/shared/utility.h"
#include "ui/main_screen/main_scene.h"
#include "ui/widgets/reward_row.h"
#include "ui/window_registry.h"

namespace BingoCard {
namespace {

constexpr float kFlyScale = 2;

int Price(int id) {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  return catalogue.Has(id) ? catalogue.GetInfo(id).price : 0;
}

Json OpenCard() {
  const Json state = Json::Array();
  for (int i = 0; i < Cards()[0].Size(); ++i) state.Push(0);
  return state;
}

// While no slots are built, the piece leaves the save alone. Otherwise the board removes it, and
// the task list and the merge hint are brought up to date after the removal.
void TakeOffBoard(int cell) {
  Slot* slot = ChessBoard::Board().slots.empty() ? nullptr : ChessBoard::SlotAt(cell);
  if (!slot) {
    GameData::RemoveChess(cell);
    return;
  }
  ChessBoard::RemoveChess(*slot);
  ChessBoard::RefreshTaskList();
  ChessBoard::StopFindMergeTipsAni();
}

// Only pictures fly here, one for each unit of a reward's count. Submit has granted the rewards by
// then, so returning early without a scene costs the player nothing.
void FlyRewards(const Json& rewards, Vec2 from) {
  if (!ui::SceneBuilt()) return;
  const Vec2 target = ui::Scene().enterCookBtn.WorldPosition();
  for (const Json& reward : rewards.Items()) {
    const engine::Sprite picture = ui::RewardRow::CataloguePicture(reward["id"].Int());
    for (int n = 0; n < reward["count"].Int(); ++n) GameUtil::ShowRewardToolAni(picture, kFlyScale, from, target, {});
  }
}

/// The last card: the buttons go, the decoration is the player's, and the story builds it on the town's spot.
void FinishAll(const Json& node) {
  UIManager::CloseIfOpen("BingoPage");
  BingoWeek::ShowButtons(false);
  const int variant = WeekSlot::VariantNumber(node["code"].String());
  WeekSlot::UnlockVariant(kRenovateSlot, variant);
  // The delay runs on the timer because the page is closed above. It also lifts the block that
  // Submit raised, which the page does not take over after the last card.
  TimerManager::Delay(kCurtainDelay, [] {
    LoadingPage::ShowBlock(false);
    WeekSlot::PlayStory(kRenovateSlot, 0);
  });
}

}  // namespace

Json Cards() {
  const Json cards = GameConfig::Table().weekActivityTable["Slot"];
  return cards.IsArray() ? cards : Json::Array();
}

int WantedPiece(const Json& node, int index) { return Cards()[node["step"].Int()][index].Int(); }

int FilledCount(const Json& state) {
  int filled = 0;
  for (const Json& cell : state.Items()) filled += cell.Int() > 0 ? 1 : 0;
  return filled;
}

// Each count starts at 1 for the cell itself, so a cell already filled in `state` would count
// twice. Multiples of 6 form the main diagonal (0, 6, 12, 18, 24); multiples of 4 without 0 and 24
// form the other (4, 8, 12, 16, 20). For index 7 the row is 5 to 9, the column 2, 7, 12, 17, 22,
// and both diagonal counts stay 1.
LineCounts CountLines(const Json& state, int index) {
  LineCounts count{1, 1, 1, 1, 1};
  const int rowStart = index - index % kSide;
  for (int i = 0; i < kSide; ++i) {
    if (state[rowStart + i].Int() > 0) count[0] += 1;
    if (state[index % kSide + kSide * i].Int() > 0) count[1] += 1;
    if (index % 6 == 0 && state[6 * i].Int() > 0) count[2] += 1;
    if (index % 4 == 0 && index != 0 && index != kCells - 1 && state[4 + 4 * i].Int() > 0) count[3] += 1;
  }
  count[4] += FilledCount(state);
  return count;
}

// A refusal leaves `index` at -1, which the page tests. `enough` is copied as given, not checked
// against the board. Filling corner 0 as the 25th cell gives the counts 5, 5, 5, 1, 25: three line
// chests and the card's two.
Preview PreviewCell(int index, bool enough) {
  Preview preview;
  const Json node = WeekSlot::NodeOf(BingoWeek::kPrefix);
  if (node.Empty() || index < 0 || index >= kCells) return preview;
  preview.index = index;
  preview.enough = enough;
  preview.id = WantedPiece(node, index);
  preview.price = Price(preview.id);
  preview.count = CountLines(node["state"], index);
  preview.rewards = Json::Array();
  for (int line = 0; line < 4; ++line) {
    if (preview.count[line] >= kSide) {
      MyExtensionMethod::CountReward(preview.rewards, Json::Array({Json::Object({{"id", kLineReward}, {"count", 1}})}));
    }
  }
  if (preview.count[4] >= kCells) {
    MyExtensionMethod::CountReward(preview.rewards,
                                   Json::Array({Json::Object({{"id", kCardReward}, {"count", kCardRewardCount}})}));
  }
  return preview;
}

std::optional<int> FindPiece(int pieceId) {
  const Json cells = GameData::ChessBoard()["Slot"];
  for (int cell = 0; cell < cells.Size(); ++cell) {
    const Json record = cells[cell];
    if (!GameData::HasChess(record)) continue;
    if (record["mask"].Int() == 0 && record["cdT"].Long() <= 0 && record["id"].Int() == pieceId) return cell;
  }
  return std::nullopt;
}

bool CheckSubmit(int pieceId) { return FindPiece(pieceId).has_value(); }

Outcome Submit(const Preview& preview, Vec2 from) {
  const Json node = WeekSlot::NodeOf(BingoWeek::kPrefix);
  if (node.Empty() || preview.index < 0 || preview.index >= kCells) return Outcome::kNothing;
  const Json state = node["state"];
  if (state[preview.index].Int() != 0 || node["curtain"].Bool()) return Outcome::kNothing;
  // The piece first: a hand-in without one pays nothing.
  const std::optional<int> cell = FindPiece(WantedPiece(node, preview.index));
  if (!cell) return Outcome::kNothing;
  const LineCounts count = CountLines(state, preview.index);
  // Worked out anew while the cell is still open; of the caller's preview only the index is used,
  // not its price or rewards.
  const Preview due = PreviewCell(preview.index, true);
  GameData::ChangeCoin(due.price, from, true, GameData::kGrantSource);
  if (!due.rewards.Empty()) {
    GameData::AddReward(due.rewards, "", GameData::kGrantSource);
    FlyRewards(due.rewards, from);
  }
  TakeOffBoard(*cell);
  // Set to 1 first, so that a line completed below can raise this cell to 2 along with its others.
  state.Set(preview.index, 1);
  const int index = preview.index;
  const int rowStart = index - index % kSide;
  for (int i = 0; i < kSide; ++i) {
    if (count[0] >= kSide) state.Set(rowStart + i, 2);
    if (count[1] >= kSide) state.Set(index % kSide + kSide * i, 2);
    if (count[2] >= kSide) state.Set(6 * i, 2);
    if (count[3] >= kSide) state.Set(4 + 4 * i, 2);
  }
  Outcome outcome = Outcome::kFilled;
  if (count[4] >= kCells) {
    // The step advances before the outcome is chosen: with 3 cards, step 2 becomes 3, which is no
    // longer below 3, so the result is kAllCards.
    node.Add("step", 1);
    node.Set("state", OpenCard());
    node.Set("curtain", true);
    LoadingPage::ShowBlock(true);
    outcome = node["step"].Int() < Cards().Size() ? Outcome::kCardFull : Outcome::kAllCards;
  } else {
    ChessBoard::RefreshBingoProgress(FilledCount(state));
  }
  GameData::SavePlayer();
  if (outcome == Outcome::kAllCards) FinishAll(node);
  return outcome;
}

void OpenNextCard() {
  const Json node = WeekSlot::NodeOf(BingoWeek::kPrefix);
  if (node.Empty()) return;
  // Submit has already advanced the step and dealt the empty state, so only the flag is left to
  // clear.
  node.Set("curtain", false);
  GameData::SavePlayer();
  ChessBoard::RefreshBingoProgress(0);
}

}  // namespace BingoCard
