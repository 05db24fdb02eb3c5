/*
 * Answers from the save and the config table whether the fund is bought and whether a row is
 * reached or paid, keeping no state of its own. Claim uses these queries as its guards, then sets
 * the row's bit, saves, grants the reward and has the red dot checked again.
 */
#include "online/shop/growth_fund.h"

#include <cstdint>

#include "core/config/game_config.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "ui/main_screen/red_dots.h"

namespace GrowthFund {
namespace {

constexpr int kRowsPerElement = 32;
/// Two elements of claim bits.
constexpr int kMostRows = 2 * kRowsPerElement;

Json Fund() { return GameData::PlayerData()["GrowthFund"]; }

}  // namespace

Json Rows() { return GameConfig::Table().growthFundTable; }

bool Bought() { return Fund()["unlock"].Bool(); }

bool Claimed(int row) {
  if (row < 0 || row >= kMostRows) return false;
  // Row 37 is bit 5 of element 1. An element stored as a negative number still has its low 32 bits
  // intact, so bit 31 reads correctly too.
  return (Fund()["receive"][row / kRowsPerElement].Long() >> (row % kRowsPerElement)) & 1;
}

bool Reached(int row) {
  return row >= 0 && row < Rows().Size() && GameData::PlayerData()["Level"].Int() >= Rows()[row]["level"].Int();
}

bool Claim(int row) {
  if (!Bought() || row >= kMostRows || !Reached(row) || Claimed(row)) return false;
  const Json receive = GameData::PlayerData().Ensure("GrowthFund").Ensure("receive", Json::Array({0, 0}));
  while (receive.Size() <= row / kRowsPerElement) receive.Push(0);
  const int element = row / kRowsPerElement;
  // Each element is a 32-bit mask, as stored saves hold it: bit 31 makes it negative.
  const uint32_t mask = static_cast<uint32_t>(receive[element].Long()) | (uint32_t{1} << (row % kRowsPerElement));
  receive.Set(element, static_cast<int32_t>(mask));
  GameData::SavePlayer();
  GameData::AddReward(Rows()[row]["reward"], GameData::kClaimedBanner, GameData::kGrantSource);
  UIManager::CheckFundRedPoint();
  return true;
}

}  // namespace GrowthFund
