// What the profile's two card rows count: the cards held of all, and the groups complete of all. The card collection
// that runs tells it from its own folder; the profile names none of them, and falls back to the old album's save.
#pragma once

#include <optional>

namespace ui {

struct CardProgress {
  int held = 0;
  int cards = 0;
  int complete = 0;
  int groups = 0;
};

/// A collection's reading of its album; nothing while it has none to show.
using CardReading = std::optional<CardProgress> (*)();

/// Registers a reading at start-up; the first registered that answers is shown.
bool RegisterCardReading(CardReading reading);
/// The first reading that answers, or nothing.
std::optional<CardProgress> ReadRunningCards();

}  // namespace ui

#define SHELLBAY_PROFILE_CARDS_CAT2(a, b) a##b
#define SHELLBAY_PROFILE_CARDS_CAT(a, b) SHELLBAY_PROFILE_CARDS_CAT2(a, b)
/// Registers the collection's reading for the profile, from the collection's own folder.
#define SHELLBAY_PROFILE_CARDS(Name, reading)                                          \
  [[maybe_unused]] static const bool SHELLBAY_PROFILE_CARDS_CAT(kProfileCards, Name) = \
      ::ui::RegisterCardReading(reading)
