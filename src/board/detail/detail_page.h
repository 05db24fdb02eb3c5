// The detail page of a board piece: every level of its chain with the levels reached so far, the piece's name and
// level, what it produces and where it comes from, and for the four drag tools what they do. Opened from an order
// card, it sells the levels that the board shop still has for gems. Several copies may be open at once: a source's
// picture opens its own detail over this one.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"

/// One level of the chain on the detail page.
class DetailItem final : public engine::Component {
 public:
  explicit DetailItem(engine::Node root);

  void Refresh(int pieceId, bool isSelected, bool showSell);

  int id = -1;

 private:
  void Buy();

  engine::Image icon = Find("icon");
  engine::Node lockNode = Find("lockNode");
  engine::Node unlockNode = Find("unlockNode");
  engine::Node outline = Find("outline");
  engine::Button buyBtn = Find("buyBtn");
};

class DetailPage final : public ui::BaseWindow {
 public:
  explicit DetailPage(engine::Node root);

  /// [piece id, whether its levels are for sale]
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void HideAllItem();

 private:
  engine::Label detailLevel = Find("detailLevel");
  engine::Label detialName = Find("detialName");
  engine::Node detailItemPanel = Find("detailItemPanel");
  engine::Node productItemPanel = Find("productItemPanel");
  engine::Node sourceItemPanel = Find("sourceItemPanel");
  engine::Node productRow = Find("productRow");
  engine::Node sourceRow = Find("sourceRow");
  engine::Template detaiItem = Find("detaiItem");
  engine::Template productItem = Find("productItem");
  engine::Node toolDetail = Find("toolDetail");
  engine::Image toolDescIcon = Find("toolDescIcon");
  engine::Label toolDesc = Find("toolDesc");
  engine::Node content = Find("content");
};

namespace GameData {

/// Buys piece `id` from every entry of the board shop's list that has it in stock, one each, for its gems, into the
/// reward queue; saves the board document. Whether one of those entries has run out.
bool BuyFromBoardShop(int id, Vec2 from);

}  // namespace GameData
