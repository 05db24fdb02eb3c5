// The bake event's board page: it reads the pointer itself over its 5 x 5 tray (a press, a drag of more than 30
// units, a release), places the waiting pieces, merges, moves and swaps pieces, uses producers, cashes in currency
// pieces, and shows the milestone bar with its upgrade window, the rules and the gift shop. Every change of a cell
// goes through the controller, which saves at once; the page keeps only the views.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/motion/tween.h"
#include "engine/scene/widgets.h"
#include "events/bake/bake_chess.h"
#include "events/bake/bake_gift_shop.h"
#include "events/bake/bake_save.h"
#include "ui/base_window.h"

class BakePage final : public ui::BaseWindow {
 public:
  explicit BakePage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;

  /// Whether the tray takes the pointer now.
  bool MouseEnable() const { return mouseEnable; }
  /// The piece view in a cell, or null.
  BakeChess* ChessAt(int cell) const { return cell >= 0 && cell < kBakeCells ? chesses[cell] : nullptr; }
  /// Shows or hides the mask of a panel over the page; the tray takes no touch while it shows.
  void ChangeMaskState(bool show);

 protected:
  void OnFrame() override;
  void OnDestroy() override;

 private:
  // ---- The pointer ----
  int HitCell(Vec2 point) const;
  void Press(Vec2 point);
  void Hold(Vec2 point);
  void Release(Vec2 point);
  void CancelTouch();

  // ---- Pieces ----
  BakeChess* MakeChess(int cell, int id, Vec2 from, bool jump);
  void RemoveChess(int cell);
  void CheckMergeChess(BakeChess& orign, BakeChess& target);
  void MergeChess(BakeChess& orign, BakeChess& target);
  void ExchangeChess(BakeChess& orign, BakeChess& target);
  void MoveChessToNew(int from, int to, BakeChess& piece, bool anim);
  void UseChess(BakeChess& piece);
  void OnProductPlaced(int id, int target, int source);

  // ---- Selection ----
  /// The frame on the piece's cell, a top piece's dimmer; every showing restarts its pulse.
  void ShowSelectBox(BakeChess* piece);

  // ---- Buttons and panels ----
  void OnCollectRewardClick();
  void RefreshRewardButton();
  void RefreshMilestone();
  void UpgradeChessTip();
  void OpenUpgrade(int level);
  void OnRuleClick();
  void OnRuleCloseClick();
  void OnStartClick();
  void OnGiftShopClick();
  void RefreshTime(int64_t left);

  engine::Node tran_slotParent = Find("tran_slotParent");
  engine::Node tran_chessParent = Find("tran_chessParent");
  engine::Template bakeChessPre = Find("bakeChessPre");
  engine::Node tran_milestonePanel = Find("tran_milestonePanel");
  engine::Slider slider_milestone = Find("slider_milestone");
  engine::Node tran_chessUpgradePage = Find("tran_chessUpgradePage");
  engine::Node tran_chessUpgradeReward = Find("tran_chessUpgradeReward");
  engine::Image img_upgradeIcon = Find("img_upgradeIcon");
  engine::Node go_upgradeTip = Find("go_upgradeTip");
  engine::Button btn_upgradeClose = Find("btn_upgradeClose");
  engine::Button btn_bubble = Find("btn_bubble");
  engine::Image img_bubbleChess = Find("img_bubbleChess");
  engine::Label tmp_bubble = Find("tmp_bubble");
  engine::Button btn_start = Find("btn_start");
  engine::Button btn_rule = Find("btn_rule");
  engine::Node go_rulePage = Find("go_rulePage");
  engine::Button btn_closeRule = go_rulePage.Find("btn_closeRule");
  engine::Button btn_close = Find("btn_close");
  engine::Label tmp_time = Find("tmp_time");
  engine::Button btn_giftShop = Find("btn_giftShop");
  engine::Node go_giftPage = Find("go_giftPage");
  engine::Node go_mask = Find("go_mask");
  engine::Node img_selectBox = Find("img_selectBox");

  std::vector<engine::Sprite> chessSprs;
  std::array<engine::Node, kBakeCells> cells;
  std::array<BakeChess*, kBakeCells> chesses{};
  std::vector<engine::Image> milestoneIcons;
  BakeGiftShop* giftShop = nullptr;

  Vec2 topLeft;
  Vec2 bottomRight;
  float sideLen = 1;
  bool mouseEnable = true;
  /// Panels over the tray that keep it from the pointer: the gift shop, the rules, the upgrade window.
  bool maskShown = false;
  bool rulesShown = false;
  bool upgradeShown = false;
  BakeChess* selectChess = nullptr;
  BakeChess* moveChess = nullptr;
  Vec2 originPos;
  bool isDrag = false;
  /// The page keeps the town and the main board from the pointer while it is open.
  bool holdsPointer = false;
  engine::Tween selectBoxTween;
  engine::Tween milestoneTween;
  engine::Subscription timeSubscription = 0;
};
