// The piggy bank's window: how full the bank is, what buying it pays now, and the break of a bought full bank.
#pragma once

#include "engine/motion/skeleton.h"
#include "ui/base_window.h"

class PiggyBankPage final : public ui::BaseWindow {
 public:
  explicit PiggyBankPage(engine::Node root);

  /// [optional: the board's showing, written to "popUp"].
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void RefreshWindow() override;
  void RefreshTime() override;

 private:
  void Break();
  /// The milestones on the bar, the coins counted in and the pig's clips, as each showing begins.
  void PlayEntry(int coin, int m0, int m1);

  engine::Skeleton bankSpine = Find("bankSpine");
  engine::Image bankArt = Find("bankArt");
  engine::Slider bar = Find("bar");
  engine::Node marker0 = Find("marker0");
  engine::Node marker1 = Find("marker1");
  engine::Label milestone0 = Find("milestone0");
  engine::Label milestone1 = Find("milestone1");
  engine::Label coinText = Find("coinText");
  engine::Label infoText = Find("infoText");
  engine::Node buyPanel = Find("buyPanel");
  engine::Button buyBtn = Find("buyBtn");
  engine::Button breakBtn = Find("breakBtn");
  engine::Label countDown = Find("countDown");
};
