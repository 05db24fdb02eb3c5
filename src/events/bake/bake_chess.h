// The view of one piece on the bake board: its picture, the crown of a top piece, the spark of the top bake piece,
// and its motions (select, merge, the flight home and the landing of a product).
#pragma once

#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

class BakeChess final : public engine::Component {
 public:
  explicit BakeChess(engine::Node root) : Component(std::move(root)) {}

  /// Takes the piece `id` into `cell`; with `updatePos` it jumps there.
  void Init(int cell, int id, const engine::Node& cellNode, bool updatePos);
  void SetId(int newId);
  void Refresh();
  void SetSlot(int cell, const engine::Node& cellNode, bool updatePos);
  void BeginDrag();
  void SelectAni();
  void MergeAni();
  /// Back to its cell: at once, in a short flight, or as a product that lands (`isProduce`).
  void ResetChessPos(bool isAni, bool isProduce);

  int Id() const { return id; }
  int Cell() const { return cell; }

 private:
  engine::Image img_icon = Find("img_icon");
  engine::Node crown = Find("crown");
  engine::Node produceTip = Find("produceTip");
  engine::Skeleton createTip = Find("createTip");
  int id = -1;
  int cell = -1;
  engine::Node cellNode;
  engine::Tween produceAni;
  engine::Tween mergeTween;
  engine::Tween selectTween;
};
