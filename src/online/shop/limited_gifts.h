// The two time-limited offers of three packs each: the one-of-three energy gift and the triple gift.
#pragma once

#include <vector>

#include "engine/json/json.h"
#include "ui/base_window.h"

namespace LimitedGifts {

/// Queues the triple gift with what its page reads: the shop table's rows, the first pack's purchases and the
/// sale's end.
void QueueTripleGift();

}  // namespace LimitedGifts

class OneFromThreeGiftWindow final : public ui::BaseWindow {
 public:
  explicit OneFromThreeGiftWindow(engine::Node root);

  void RefreshTime() override;

 private:
  std::vector<engine::Button> payBtn = Root().FindAll<engine::Button>("payBtn");
  std::vector<engine::Node> rewards = Root().FindAll("rewards");
  engine::Label countDown = Find("countDown");
};

class TripleGiftPage final : public ui::BaseWindow {
 public:
  explicit TripleGiftPage(engine::Node root);

  /// [rows, pack 0's purchases, the sale's end].
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  /// After a purchase of pack 0.
  void RefreshWindow() override;
  void RefreshTime() override;

 private:
  void ShowLimit();

  std::vector<engine::Node> packs = Root().FindAll("pack");
  engine::Label countDown = Find("countDown");
  int payCount = 0;
  int64_t endT = 0;
};
