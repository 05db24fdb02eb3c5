// The cycle-pack track: six packs in a chain, only the first of which can be taken. Taking it slides the chain one
// place on and brings the next pack in at the end.
#pragma once

#include <vector>

#include "engine/json/json.h"
#include "engine/motion/tween.h"
#include "ui/base_window.h"

/// One pack of the chain: its rewards, its price and the lock over the packs that are not yet next.
class TrackItem {
 public:
  explicit TrackItem(engine::Node view);

  /// Shows one offer, a row of the track.
  void Refresh(const Json& entry);
  /// Unlocked, the button pulses and takes the head; locked, it only says why not.
  void ChangeButtonState(bool unlock);
  void StopPulse() const;
  const engine::Node& View() const { return view; }

 private:
  engine::Node view;
  std::vector<engine::Node> icons;
  engine::Button buyBtn;
  engine::Label price;
  engine::Node lock;
};

class TrackPage final : public ui::BaseWindow {
 public:
  explicit TrackPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  /// The slide after a purchase: the head leaves, the others move up, the new pack comes in at the end.
  void RefreshWindow() override;
  void RefreshTime() override;

  /// Delivers the pack on offer now (the first of the cycle-pack list), moves the save on and offers the next one.
  void BuyGoods();
  /// Draws the offers as the list holds them now, without a slide: after the list was built afresh.
  void ShowOffers();

 private:
  /// Packs taken since the views last matched the list; the slide shows exactly one.
  int taken = 0;
  engine::Label countDown = Find("countDown");
  std::vector<TrackItem> items;
  std::vector<engine::Vec2> positions;
  engine::Tween slide;
};
