// The page that refills energy: 100 energy for gems, at a price that rises with each purchase of the day, or a little
// for a rewarded video, a few times a day and some minutes apart. Closing it without a refill may offer the energy
// pack.
#pragma once

#include <array>
#include <string>

#include "engine/scene/widgets.h"
#include "ui/base_window.h"

namespace GameData {

/// A purchase always gives this much.
inline constexpr int kBoughtEnergy = 100;
/// The gems of today's purchase number `count` (0 for the first).
int BuyEnergyPrice(int count);

}  // namespace GameData

class BuyEnergyPage final : public ui::BaseWindow {
 public:
  explicit BuyEnergyPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;
  void RefreshTime() override;

 private:
  void WatchVideo();
  void Buy();
  void Close();

  engine::Label buyEnergyCost = Find("buyEnergyCost");
  engine::Label buyEnergyVideoReward = Find("buyEnergyVideoReward");
  engine::Node buyEnergyVideo = Find("buyEnergyVideo");
  engine::Button buyEnergyVideoBtn = Find("buyEnergyVideoBtn");
  engine::Label buyEnergyVideoCd = Find("buyEnergyVideoCd");
  engine::Label buyEnergyVideoLeft = Find("buyEnergyVideoLeft");
  engine::Button buyEnergyStartBtn = Find("buyEnergyStartBtn");
  bool buyEnergy = false;
  std::string closekey;
};
