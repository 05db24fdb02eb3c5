/*
 * Keeps the registered features in one vector sorted by rank, then name, and answers lookups by
 * walking it from the front. RegisterFeature inserts in order, so the first match is the one of
 * lowest rank. Registration must be over before lookups hand out pointers, since an insertion can
 * move the elements they point to.
 */
#include "core/features/feature_registry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"

namespace features {
namespace {

// Registered at static initialisation, before any run, and never changed afterwards: not run state.
std::vector<Feature>& Registry() {
  // Built at the first call, so registrations from other source files' statics work in whatever
  // order those run.
  static std::vector<Feature> features;
  return features;
}

}  // namespace

bool RegisterFeature(Feature feature) {
  std::vector<Feature>& features = Registry();
  if (FindFeature(feature.name)) throw std::logic_error("the feature " + feature.name + " is registered twice");
  for (const RewardRange& range : feature.rewards) {
    if (range.first > range.last) throw std::logic_error("the feature " + feature.name + " has an empty reward range");
    for (const Feature& other : features) {
      for (const RewardRange& theirs : other.rewards) {
        // Both ends count: 100 to 199 and 199 to 250 clash on 199. The check comes before the
        // insertion, so a throw leaves the registry as it was.
        if (range.first <= theirs.last && theirs.first <= range.last) {
          throw std::logic_error("the features " + feature.name + " and " + other.name + " route the same reward ids");
        }
      }
    }
  }
  // Finds the first feature that must come after this one; equal ranks fall back to the name, so
  // the order does not depend on which registration ran first.
  const auto at = std::find_if(features.begin(), features.end(), [&](const Feature& other) {
    return other.rank > feature.rank || (other.rank == feature.rank && other.name > feature.name);
  });
  features.insert(at, std::move(feature));
  return true;
}

const std::vector<Feature>& AllFeatures() { return Registry(); }

const Feature* FindFeature(std::string_view name) {
  for (const Feature& feature : Registry()) {
    if (feature.name == name) return &feature;
  }
  return nullptr;
}

const CalendarRule* MatchCalendar(std::string_view code) {
  for (const Feature& feature : Registry()) {
    for (const CalendarRule& rule : feature.calendar) {
      if (rule.Matches(code)) return &rule;
    }
  }
  return nullptr;
}

std::vector<const CalendarRule*> MatchingCalendarRules(std::string_view code) {
  std::vector<const CalendarRule*> rules;
  for (const Feature& feature : Registry()) {
    for (const CalendarRule& rule : feature.calendar) {
      if (rule.Matches(code)) rules.push_back(&rule);
    }
  }
  return rules;
}

const Feature* FindWeekEvent(std::string_view code) {
  for (const Feature& feature : Registry()) {
    // Every code starts with an empty prefix, so features without a week event must be skipped.
    if (!feature.weekPrefix.empty() && code.starts_with(feature.weekPrefix)) return &feature;
  }
  return nullptr;
}

const RewardRange* FindRewardRange(int id) {
  for (const Feature& feature : Registry()) {
    for (const RewardRange& range : feature.rewards) {
      if (id >= range.first && id <= range.last) return &range;
    }
  }
  return nullptr;
}

void RunEach(std::function<void()> Feature::*step) {
  for (const Feature& feature : Registry()) {
    // An unset step is an empty function and is passed over.
    if (const std::function<void()>& handler = feature.*step) engine::Guarded(feature.name, handler);
  }
}

}  // namespace features
