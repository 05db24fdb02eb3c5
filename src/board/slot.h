// One cell of the merge board: the only way pieces enter, leave, change and move. Every operation keeps the cell's
// piece view, the index of unlocked pieces and the cell's record in the board document in step.
#pragma once

#include <cstdint>
#include <string>

#include "board/chess.h"
#include "engine/json/json.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

class Slot final : public engine::Component {
 public:
  explicit Slot(engine::Node root);

  /// The view standing in the cell; views move between cells when pieces are exchanged. Set by `Init`.
  Chess* chess = nullptr;
  int slotId = -1;
  /// Seconds left of the running timer, as the last tick counted them. Prices use `TimeLeft` instead.
  int64_t lefttime = 0;

  // ---- Questions about the piece ----

  bool isEmpty() const { return !chess || chess->id < 0; }
  bool isUnlock() const { return chess && chess->isUnlock(); }
  bool isLocked() const { return chess && chess->isLocked(); }
  bool isHidden() const { return chess && chess->isHidden(); }
  bool isBubble() const { return chess && chess->isBubble(); }
  bool isProducer() const { return !isEmpty() && chess->isProducer(); }
  bool isProduct() const { return !isEmpty() && chess->isProduct(); }
  bool isCurrency() const { return !isEmpty() && chess->isCurrency(); }
  bool isTool() const { return !isEmpty() && chess->isTool(); }
  bool isMaxId() const { return !isEmpty() && chess->isMaxId(); }
  int id() const { return isEmpty() ? -1 : chess->id; }
  const ItemDatabase::ItemInfo* info() const { return isEmpty() ? nullptr : chess->info; }
  const ItemDatabase::BoxInfo* boxInfo() const { return isEmpty() ? nullptr : chess->boxInfo(); }
  /// Unlocked or locked, and not an opened chest.
  bool isAllowMerge() const;
  /// Unlocked or a bubble.
  bool isAllowMove() const;
  /// Not a bubble, and not a chest that is opening.
  bool isAllowPutInBackpack() const;
  Chess::SpecialBoxState specialBoxState() const;
  bool isSelected() const;
  /// Some order that can be served now asks for this piece.
  bool isCompleted() const;
  /// The piece shows its order tick.
  bool isInOrder() const;
  bool isFreeBox() const;
  bool isAuto() const;
  /// A producer that has used up its round.
  bool isCharge() const;
  /// A tap would produce: an unlocked, uncharged producer or an opened chest.
  bool isCanProduce() const;
  bool EqualElement(const Slot& other) const { return id() == other.id(); }

  /// The cell's record in the board document.
  Json Record() const;
  /// The length of the piece's running window: a bubble's life, a chest's opening, a producer's cooldown.
  int64_t WindowLength() const;
  /// Seconds left of the running window, from the record and the clock; 0 when none runs.
  int64_t TimeLeft() const;
  /// The cell's centre on the screen.
  Vec2 Position() const { return Root().WorldPosition(); }

  // ---- Pieces in and out ----

  /// Creates the cell's view under the board's piece panel and restores it from its record.
  void Init(int id);
  void ChangeState(Chess::ChessState state);
  /// A new piece flies in from `source`.
  void AddElement(int id, Vec2 source);
  /// `AddElement` in two steps, so that a producer's tap can store its save between them: the piece takes the cell
  /// (its record, the index, what the rules ask of the cell), and then its view flies in.
  void PlaceElement(int id);
  void ShowPlacedElement(Vec2 source);
  /// A chosen piece replaces the one in `source` (the select chest's own cell) in place.
  void AddElementFromSelect(int id, Slot& source);
  /// A stored piece comes back with its whole record.
  void AddElementFromInventory(const std::string& key, int id, int packId);
  /// Takes over a view that moved here; the caller has moved the records.
  void ChangeElement(Chess* moved);
  void RemoveChess(bool isAni);
  void UpgradeChess();
  void DegradeChess();

  // ---- Markers and motions ----

  void RefreshBoxLock();
  void RefreshProduceTipsAni();
  void ChangeOrderComplete(bool show);
  void ChangeTaskComplete(bool complete);
  /// The piece leaves the cell under the finger.
  void DragElement();
  void SetElementPos(Vec2 pos);
  void ResetElementPos(bool isAni, bool isProduce);
  void PlayRemoveAni();
  /// Season-point icons fly from the cell to the board's season button.
  void PlayPassportPtAni();

  // ---- Production and timers ----

  /// Draws a product and counts it; -1 when the producer is charging. A producer that has used itself up leaves.
  int RandomChess();
  /// What the producer shows after `RandomChess`: the clock of a producer that now charges, the crumbling of one that
  /// left; a tap keeps its producer selected, and one that left is deselected.
  void ShowProduced(bool autoProduce);
  void StartCoolDown();
  /// For a bubble, true frees it as its own piece and false bursts it into energy.
  void EndCoolDown(bool isCharge);

  // ---- Parts of the cell's layout ----

  engine::Image orderComplete = Find("orderComplete");

 protected:
  void OnTick() override;

 private:
  void PlaySandBreak() const;

  engine::Tween produceAni;
};
