// The dice board's window: the ring of cells with the player's token on the current one, the dice button, the
// points, the countdown, and over them the exchange, the album, the puzzle reward, the rules and the confirmation.
// It reads the "Monopoly" node and forwards taps to the rules (monopoly_rules.h); a roll's walk plays out while touch
// is held, after the rule has saved the landing and its rewards. The town reaches it for the decoration just redeemed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"

class MonopolyPage;

/// One cell of the ring: its background by kind, and the reward it pays with its amount.
class MonopolyCellItem final : public engine::Component {
 public:
  MonopolyCellItem(engine::Node root, MonopolyPage& page) : Component(std::move(root)), page(page) {}

  void Refresh(int cell);
  /// The reward's icon shows on a reward cell other than the start, unless the token stands on it.
  void CheckHideShow();
  void OnTroughCellEvent();
  void OnLeaveCellEvent();
  /// The landing's display of reward `id`; -1 is the cell's own.
  void PlayRewardFlyAnim(int id);
  int TableId() const;

  engine::Image bg = Find("bg");

 private:
  MonopolyPage& page;
  engine::Image icon = Find("icon");
  engine::Label num = Find("num");
  int index = 0;
};

/// One stage of the exchange: a lock over it until the stage before is done, and its three entries.
class MonopolyExchangeItem final : public engine::Component {
 public:
  MonopolyExchangeItem(engine::Node root, MonopolyPage& page);

  void Init(int row);
  void Exchange(int column, bool taken);
  void Unlock();
  bool Locked() const { return lock.Active(); }

 private:
  struct ExChangeItem {
    engine::Button exchangeBtn;
    engine::Image icon;
    engine::Label count;
    engine::Label price;
    engine::Node frame;
    engine::Node check;
  };

  MonopolyPage& page;
  engine::Node lock = Find("_lock");
  engine::Label title = Find("title");
  std::vector<ExChangeItem> items;
  int index = 0;
};

class MonopolyPage final : public ui::BaseWindow {
 public:
  explicit MonopolyPage(engine::Node root);

  /// The decoration slot redeemed last; its redemption sets it before the story plays.
  static int& index();
  /// A decoration was redeemed: the loaded window closes its exchange and itself before the story.
  static void LeaveForStory();
  /// One landing reward, into the save.
  static void GetReward(int id, int count);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void RefreshWindow() override;
  void ActionWhenCloseWindow() override;
  void RefreshTime() override;

  /// The dice button: a roll with random numbers.
  void OnDiceClick();
  /// The roll with its numbers given (the tests' way to choose them); the photo piece is drawn when not given.
  void RollWith(int roll, std::optional<int> piece = {});
  void PlayAvatarAnim(int steps);
  /// The page's side of a redemption.
  void GetMonopolyReward(int row, int column);

  int CurStep() const { return curStep; }
  int Cells() const { return static_cast<int>(cells.size()); }
  engine::Node Player() const { return player; }

  // ---- What the cells and the stage rows share ----

  engine::Sprite CellLook(int kind) const;
  engine::Sprite DecorationLook(int decoration) const;
  void OpenConfirm(int row, int column);
  /// Counts the points up to the saved ones, with the points' icons flying in from `from`.
  void FlyPoints(Vec2 from);
  void ShowDiceGain();
  void ShowTip(const std::string& text) const;

 private:
  void BindPanels();
  /// Builds the album and binds its pieces and buttons, once.
  void EnsureAlbum();
  /// The exchange's stage rows, built when the exchange first shows: hidden, they were half of the page's opening.
  void BuildExchange();
  void OpenAlbum();
  void OpenRules();
  void OpenShop();
  void PlaceToken();
  void EndWalk();

  std::vector<MonopolyCellItem*> cells;
  engine::Node player = Find("player");
  engine::Label countDown = Find("countDown");
  engine::Image avatar = Find("avatar");
  engine::Image playerFrame = Find("playerFrame");
  engine::Skeleton arrow = Find("arrow");
  engine::Skeleton dice = Find("dice");
  engine::Button startBtn = Find("startBtn");
  engine::Label diceNum = Find("diceNum");
  engine::Label monopolyPointNum = Find("monopolyPointNum");
  std::vector<engine::Image> cellLooks;
  std::vector<engine::Image> sprites;

  /// The exchange, its confirmation and the puzzle reward, each built into its place the first time it opens: most
  /// openings of the board show none of them.
  void EnsureExchange();
  void EnsureConfirm();
  void EnsureReward();
  void CloseExchange() const;

  engine::Button monopolyExchangeBtn = Find("monopolyExchangeBtn");
  engine::Node exchangeHolder = Find("exchangeHolder");
  engine::Template exchangePart = Find("exchangePart");
  engine::Node monopolyExchangePage;
  engine::Button monopolyExchangeCloseBtn;
  engine::Node exChangePanel;
  engine::Template exChangeItem;
  engine::Label exchangePointNum;
  engine::Node confirmHolder = Find("confirmHolder");
  engine::Template confirmPart = Find("confirmPart");
  engine::Node monopolyConfirmPage;
  engine::Button monopolyConfirmBtn;
  engine::Button monopolyConfirmCloseBtn;
  engine::Label monopolyConfirmTitle;
  engine::Label monopolyConfirmNum;
  engine::Image monopolyConfirmIcon;
  engine::Label monopolyConfirmPrice;
  engine::Button monopolyCollectBtn = Find("monopolyCollectBtn");
  engine::Node monopolyCollectNew = Find("monopolyCollectNew");
  engine::Node monopolyCollectPage = Find("monopolyCollectPage");
  engine::Button monopolyCollectCloseBtn;
  engine::Button monopolyCollectReceiveBtn;
  engine::Label monopolyCollectTip;
  std::vector<engine::Image> collect;
  engine::Node rewardHolder = Find("rewardHolder");
  engine::Template rewardPart = Find("rewardPart");
  engine::Node monopolyRewardPage;
  engine::Image monopolyRewardPuzzle;
  engine::Label monopolyRewardPuzzleName;
  engine::Image monopolyRewardIcon;
  engine::Label monopolyRewardNum;
  engine::Button monopolyRulesBtn = Find("monopolyRulesBtn");
  engine::Node monopolyRulesPage = Find("monopolyRulesPage");
  engine::Button monopolyShopBtn = Find("monopolyShopBtn");

  std::vector<MonopolyExchangeItem*> list;
  int curStep = 0;
  int puzzle = 0;
  /// Presses of the dice button without dice, while the window lives.
  int count = 0;
  /// The points that the label shows.
  int64_t shownPoints = 0;
  engine::Tween playerAvatarSeq;
};
