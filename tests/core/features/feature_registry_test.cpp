/*
 * Covers two things that features plug into: a registry that answers calendar codes and reward ids
 * with the matching rule, and a hook that calls its subscribers by rank. The registry is shared by
 * the tests and nothing here unregisters, so names, codes and id ranges must stay distinct between
 * them.
 */
#include "core/features/feature_registry.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/features/hook.h"

namespace {

// Test features take names no game feature uses, and reward ids far beyond the game's.
features::Feature Named(std::string name, int rank) {
  features::Feature feature;
  feature.name = std::move(name);
  feature.rank = rank;
  return feature;
}

TEST(FeatureRegistry, KeepsRankOrderAndRefusesTwins) {
  features::Feature late = Named("ZzTestLate", 9000);
  late.calendar = {{.code = "zzTest", .prefix = true}};
  features::Feature early = Named("ZzTestEarly", 8999);
  early.calendar = {{.code = "zzTest_1"}};
  // Registered against rank order, so the lookups below cannot pass by insertion order alone.
  features::RegisterFeature(late);
  features::RegisterFeature(early);
  // The name alone causes the refusal, since rank 1 differs from the 8999 already registered.
  EXPECT_THROW(features::RegisterFeature(Named("ZzTestEarly", 1)), std::logic_error);

  // The lower rank's exact code wins over the later prefix; both match, in rank order.
  EXPECT_EQ(features::MatchCalendar("zzTest_1"), &features::FindFeature("ZzTestEarly")->calendar[0]);
  EXPECT_EQ(features::MatchCalendar("zzTest_2"), &features::FindFeature("ZzTestLate")->calendar[0]);
  EXPECT_EQ(features::MatchingCalendarRules("zzTest_1").size(), 2u);
  EXPECT_EQ(features::MatchCalendar("ZZTEST_1"), nullptr);  // codes are case-sensitive
}

TEST(FeatureRegistry, RoutesRewardRangesAndRefusesOverlaps) {
  int granted = 0;
  features::Feature owner = Named("ZzTestRewards", 9001);
  // The grant holds a reference to the local counter, so it must not be called after this test
  // returns.
  owner.rewards = {{.first = 990000, .last = 990099, .grant = [&](int, int count, int) { granted += count; }}};
  features::RegisterFeature(owner);
  const features::RewardRange* range = features::FindRewardRange(990050);
  ASSERT_NE(range, nullptr);
  range->grant(990050, 3, 0);
  EXPECT_EQ(granted, 3);
  // One past the last id lies outside the range.
  EXPECT_EQ(features::FindRewardRange(990100), nullptr);

  features::Feature inside = Named("ZzTestInside", 9002);
  // The name is new and 990010 to 990020 lies within 990000 to 990099, so only the range can cause
  // the refusal.
  inside.rewards = {{.first = 990010, .last = 990020, .grant = [](int, int, int) {}}};
  EXPECT_THROW(features::RegisterFeature(inside), std::logic_error);
}

TEST(FeatureHook, RaisesInRankOrderAndSurvivesAThrowingHandler) {
  struct Made {
    int id;
  };
  features::Hook<Made> hook;
  std::vector<int> heard;
  hook.Subscribe(40, "key", [&](const Made& made) { heard.push_back(40 + made.id); });
  // Has the lowest rank and so runs first; its exception must not keep the other two from being
  // called.
  hook.Subscribe(10, "dig", [&](const Made&) { throw std::runtime_error("broken"); });
  hook.Subscribe(20, "fish", [&](const Made& made) { heard.push_back(20 + made.id); });
  hook.Raise({1});
  // Rank 20 gives 20 + 1 = 21, then rank 40 gives 40 + 1 = 41, though 40 subscribed first.
  EXPECT_EQ(heard, (std::vector<int>{21, 41}));
}

}  // namespace
