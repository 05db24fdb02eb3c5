// The merge board as the rest of the game reaches it: its cells, its selection, its widgets and its start-up. Each
// of the board's rules declares its share of `ChessBoard` in a header of its own (board_input.h, production.h,
// merging.h, merge_hint.h, collecting.h, reward_queue.h, storage/, orders/). Every operation is safe before the board
// has been shown: then there are no cells, and only the board document changes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/widgets.h"

class Slot;

namespace ChessBoard {

/// The action offered under the selected piece.
enum class Operation : uint8_t { None = 0, Delete = 1, Sell = 2, Speedup = 3, Unlock = 4 };

/// The grid: 7 columns by 9 rows of cells of 105 design units. A slot id is column + row x kMaxColumn, row 0 at the
/// top.
inline constexpr int kMaxRow = 9;
inline constexpr int kMaxColumn = 7;
inline constexpr float kCellSide = 105;
/// The letters of the board's floating tips.
inline constexpr int kTipSize = 43;

/// The board's parts, found once when its layout is built. Null handles before that.
struct Parts {
  engine::Node root;
  engine::Node slotPanel;    ///< The cells, row by row.
  engine::Node chessPanel;   ///< The piece views; they are not children of their cells.
  engine::Node effectPanel;  ///< Removal effects, sand breaks and markers, above the pieces.
  engine::Template slotPre;
  engine::Template chessPre;
  engine::Template removeItem;
  engine::Node orderPanel;   ///< The order bar builds itself in here (`OrderController::Init`).
  engine::Node detailPanel;  ///< The selected-piece bar builds itself in here.
  engine::Button inventoryBtn;
  engine::Image inventoryIcon;  ///< Shows the open or the closed picture.
  engine::Node inventoryLock;   ///< Shown while the player's level is below the storage's.
  engine::Skeleton inventorySpine;
  engine::Button rewardBtn;
  engine::Image rewardIcon;
  engine::Label rewardRedPoinNum;
  engine::Label rewardNum;
  engine::Button rewardScrollMask;
  engine::Button costMultipleBtn;
  engine::Image costMultipleIcon;
  engine::Button exitCookButton;
  engine::Button taskBtn;  ///< The story task; the main screen binds it.
  /// The board bar's: null here, so that the main screen keeps its own.
  engine::Button specialBtn;
  engine::Label piggyAmount;
  engine::Slider piggySlider;
  engine::Node seasonBtn;  ///< Where season points fly.
};

/// The board's run state.
struct State {
  std::vector<Slot*> slots;  ///< In slot-id order; empty until the board has first been shown.
  /// The grid on the screen: the panel's top-left and bottom-right corners, and a cell's side.
  Vec2 topLeft;
  Vec2 bottomRight;
  float sideLen = kCellSide;

  int selectedMoveIndex = -1;  ///< The cell pressed by the current touch.
  Slot* selectedSlot = nullptr;
  bool isDrag = false;
  Vec2 originPos;
  Slot* dragTipSlot = nullptr;

  float findMergeTipsTime = -1;  ///< The idle hint's countdown; -1 while it is off.
  engine::Rect backpackBounds;   ///< The storage button's drop area.
  bool inBackpackArea = false;

  bool autoProduceRequested = false;
  int exitCount = 0;  ///< Exits counted for the triple-gift offer.
  bool started = false;
};

State& Board();
const Parts& Widgets();

// ---- Start-up ----

/// Builds the board's layout inside `holder`, in the board's area; the board starts the first time it is shown.
void Build(const engine::Node& holder);
bool Started();
/// The cell of a slot id; null before the start or outside the grid.
Slot* SlotAt(int slotId);
/// The cells that hold a piece, locked ones too: a change that alters more than its own cells shows in it.
int PieceCount();

// ---- Selection ----

/// The selected cell, with the frame and its pulse and, when asked, the piece's bounce; null clears it. The
/// selected-piece bar follows.
void UpdateSelectedSeat(Slot* slot, bool selectAni);

// ---- Pieces of whole chains ----

/// Removes every piece of the given chains from the board, the order rewards, both storage rows and the reward
/// queue, and saves the board document.
void RemoveAllChess(const std::vector<int>& group);

// ---- The board's buttons ----

/// The unlock button: the selected chest starts opening, unless another chest is opening.
void UnlockSelectedChest();
/// The exit button: back to the town, with the offers that leaving brings.
void ExitCook();
/// The reward button: a waiting card pack first, else the newest piece of the reward queue.
void OnRewardButton();

// ---- What the rest of the game asks of the board ----

/// Stops a showing idle hint and restarts its countdown.
void StopFindMergeTipsAni();
/// The idle hint's countdown in seconds; -1 switches it off.
void SetFindMergeTipsTime(float seconds);
/// The select-chest window's choice: entry `selectIndex` of the selected chest's offers replaces it.
void SelectChess(int selectIndex);
/// Redraws the reward-queue button, after the commit of a producer's tap under way; before the start, nothing is
/// drawn.
void RefreshRewardButton();

// ---- Season markers ----

/// Whether season points count now: the player's level reaches the season pass and a ranking season runs.
bool SeasonPointsRun();

}  // namespace ChessBoard
