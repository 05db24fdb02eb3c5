// A timed event of the tests' own, registered like a real one: its calendar code, its load with the shared entries'
// handlers, a widget on the event bar and one pack. What it settles and grants is counted in the player document.
#pragma once

#include <string>

#include "core/save/class_save.h"
#include "events/framework/base_activity_controller.h"

namespace events_test {

inline constexpr const char* kTestEventCode = "TestEvent_0";
inline constexpr const char* kTestWidget = "cookSlider_testEvent";
inline constexpr int kTestPackId = 990101;

struct TestEventSaveData : BaseAcitivityData {
  int points = 0;  ///< Paid out at the end, one coin each.

  TestEventSaveData() : BaseAcitivityData("TestEventSaveData") {}
  void Members(engine::JsonMembers& map) override {
    BaseAcitivityData::Members(map);
    map("points", points);
  }
};

class TestEventController final : public BaseActivityController<TestEventController, TestEventSaveData> {
 public:
  int guides = 0;  ///< Openings of a new save in this run.

 protected:
  void LoadTable() override;
  void PlayGuide() override;
  void RessiueAward() override;
  void SuccessBuyExtraShop(int index) override;
  void GrantLatePack(int index) override;
};

/// What the event paid: "settled" (its points at the end), "packs" (packs counted in a running event), "late"
/// (packs of an event that no longer runs).
int Paid(const Json& player, const std::string& what);

}  // namespace events_test
