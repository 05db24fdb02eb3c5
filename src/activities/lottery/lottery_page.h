// The lottery's page: the card of covered cells, the tokens, the grand prize, the one-click, new-card, shop, rules and
// draw-record buttons, the curtain that deals a new card, and the view of the ended lottery. It shows what the card's
// rules (lottery_card.h) drew and forwards the taps.
#pragma once

#include <vector>

#include "engine/json/json.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"

/// One cell of the card.
class LotteryActivityItem final : public engine::Component {
 public:
  explicit LotteryActivityItem(engine::Node root);

  /// Cell `id` of the card in the save: covered and tappable, or showing its prize.
  void Setup(int id, const Json& slots, const Json& layout, std::function<void(int)> onScratch);
  /// The prize's picture: a one-reward prize its piece and count, the jackpot its own picture.
  void ShowPrize(const Json& prize);
  /// Uncovers the cell with the scratch clip at `speed`; `done` runs when the clip ends.
  void Reveal(float speed, engine::Action done);

  int slotId = -1;

 private:
  engine::Image icon = Find("icon");
  engine::Button button = Find("button");
  engine::Node mask = Find("mask");
  engine::Skeleton spine = Find("spine");
  engine::Node grandPrize = Find("grandPrize");
  engine::Label num = Find("num");
  std::function<void(int)> scratch;
  engine::Action action;
};

class LotteryActivityPage final : public ui::BaseWindow {
 public:
  explicit LotteryActivityPage(engine::Node root);

  /// [round, coin, running, unused]: the running view, or the ended one with the coins that the end paid.
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;
  void RefreshWindow() override;
  void RefreshTime() override;

 protected:
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void BuildCard();
  void ShowPointer(bool show);
  void Scratch(int cell);
  void AskOneClick();
  void OneClick();
  void Redeal();
  void ShowRecords();
  void FillRecords(const Json& records);
  void Block(bool on);

  engine::Node lotteryActivityPanel = Find("lotteryActivityPanel");
  engine::Template lotteryActivityItem = Find("lotteryActivityItem");
  std::vector<LotteryActivityItem*> slots;
  engine::Label lotteryActivityPoint = Find("lotteryActivityPoint");
  engine::Label lotteryActivityCountDown = Find("lotteryActivityCountDown");
  engine::Skeleton lotteryActivitySpine = Find("lotteryActivitySpine");
  engine::Node lotteryActivityLight = Find("lotteryActivityLight");
  engine::Node lotteryActivityGrandPrize = Find("lotteryActivityGrandPrize");
  engine::Button lotteryActivityOneClickBtn = Find("lotteryActivityOneClickBtn");
  engine::Label lotteryActivityOneClickPrice = Find("lotteryActivityOneClickPrice");
  engine::Button lotteryActivityRefreshBtn = Find("lotteryActivityRefreshBtn");
  engine::Label lotteryActivityRefreshTxt = Find("lotteryActivityRefreshTxt");
  engine::Button lotteryActivityShopBtn = Find("lotteryActivityShopBtn");
  engine::Button lotteryActivityRulesBtn = Find("lotteryActivityRulesBtn");
  engine::Node lotteryActivityPointer = Find("lotteryActivityPointer");
  engine::Image lotteryActivityCurtain = Find("lotteryActivityCurtain");
  engine::Node lotteryActivityBegin = Find("lotteryActivityBegin");
  engine::Node lotteryActivityNotBegin = Find("lotteryActivityNotBegin");
  engine::Label lotteryActivityEndTxt = Find("lotteryActivityEndTxt");
  engine::Button lotteryActivityRecordBtn = Find("lotteryActivityRecordBtn");
  engine::Node lotteryActivityRecordPage = Find("lotteryActivityRecordPage");
  engine::Button lotteryActivityRecordCloseBtn = Find("lotteryActivityRecordCloseBtn");
  engine::ScrollView lotteryActivityRecordList = Find("lotteryActivityRecordList");
  engine::Node lotteryActivityRecordPanel = lotteryActivityRecordList.Content();
  engine::Template lotteryActivityRecordItem = Find("lotteryActivityRecordItem");
  engine::Node lotteryActivityRecordEmpty = Find("lotteryActivityRecordEmpty");
  /// The price on the one-click button, which is what it charges.
  int oneClickPrice = 0;
  bool blocking = false;
};
