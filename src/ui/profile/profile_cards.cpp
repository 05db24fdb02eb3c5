/*
 * Collects the card readings registered at start-up and asks them in turn until one answers.
 */
#include "ui/profile/profile_cards.h"

#include <vector>

namespace ui {
namespace {

// Built on first use, because registrations run during static initialisation, whose order across
// source files is not fixed.
std::vector<CardReading>& Readings() {
  static std::vector<CardReading> readings;
  return readings;
}

}  // namespace

bool RegisterCardReading(CardReading reading) {
  Readings().push_back(reading);
  return true;
}

std::optional<CardProgress> ReadRunningCards() {
  for (const CardReading reading : Readings()) {
    // A null reading counts as no answer.
    if (std::optional<CardProgress> progress = reading ? reading() : std::nullopt) return progress;
  }
  return std::nullopt;
}

}  // namespace ui
