// The standings of the gate raced: five boats on five curved lanes, each at its score towards the gate's target, the
// gate's treasure while nobody has reached it, the countdown and the rules. Every opening moves the boats to their
// scores and, once the player's boat has arrived, settles the gate and goes on to the map.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "events/race/race_track.h"
#include "ui/base_window.h"

namespace race {

/// One boat of the standings.
class PuggsyBoat final : public engine::Component {
 public:
  using Component::Component;

  void InitConfig(const std::string& name, const std::string& plate, int endGrade, const Track& track);
  /// Moves to `grade`, along its lane when `isAnim`; nothing when it shows that score or has arrived.
  void UpdateGrade(int grade, bool isAnim);
  /// Back at the start with no score.
  void Reset();
  int Grade() const { return grade; }

 private:
  void PlayMoveAnim(bool isAnim);

  engine::Label tmp_name = Find("nameBg/name");
  engine::Label tmp_grade = Find("grade/grade");
  engine::Image img_nameBg = Find("nameBg");
  float rate = 0;
  int grade = 0;
  int endGrade = 1;
  Track poslist{};
};

}  // namespace race

class PuggsyInsidePage final : public ui::BaseWindow {
 public:
  explicit PuggsyInsidePage(engine::Node root);

  /// The moving refresh follows every pop-in, the one that set up a new gate too.
  void PopUpWindow(ui::WindowArgs args, engine::Action action = {}) override;
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;
  void RefreshTime() override;
  /// The dark mask, or an invisible blocker when `dark` is false.
  void ChangeMaskState(bool shown, bool dark = true);

  race::PuggsyBoat& Boat(int lane) { return *boats[lane]; }
  /// The gate on show; -1 before the first.
  int GateOnShow() const { return gateOnShow; }

 private:
  engine::Routine RefreshContent(bool change);
  void SetUpGate();
  void DrawTracks();
  void OnCloseClick();
  void OnCollectClick();
  void OnRuleClick();

  engine::Image img_island = Find("img_island");
  engine::Node tran_tracks = Find("tran_tracks");
  engine::Node tran_dots = Find("tran_dots");
  engine::Template trackDot = Find("trackDot");
  engine::Node tran_treasure = Find("tran_treasure");
  engine::Label tmp_tip = Find("tmp_tip");
  engine::Label tmp_timer = Find("tmp_timer");
  engine::Button btn_close = Find("btn_close");
  engine::Button btn_collect = Find("btn_collect");
  engine::Button btn_trasure = Find("btn_trasure");
  engine::Image img_treasure = Find("btn_trasure/treasureImg");
  engine::Node tran_reward = Find("tran_reward");
  engine::Button btn_trasureMask = Find("btn_trasureMask");
  engine::Button btn_rule = Find("btn_rule");
  engine::Button btn_ruleClose = Find("btn_ruleClose");
  engine::Node rulesPage = Find("rulesPage");
  engine::Node img_mask = Find("img_mask");

  std::array<race::PuggsyBoat*, 5> boats{};
  std::vector<race::Track> trackPoints;
  int gateOnShow = -1;
  bool dotsDrawn = false;
};
