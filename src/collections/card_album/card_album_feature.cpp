// The card album takes its window from the calendar's "card_N" entry, and mends the album of older saves.
#include <optional>

#include "collections/card_album/card_album_save_steps.h"
#include "core/config/game_config.h"
#include "core/features/calendar_codes.h"
#include "core/features/feature_registry.h"
#include "engine/base/log.h"

/// Where the feature stands among the others (the bands are in core/features/feature_registry.h).
constexpr int kRankCardAlbum = 200;

namespace {

void SetCard(const features::CalendarEntry& entry, int64_t) {
  const std::optional<int> code = features::CodeNumber(entry.code);
  if (!code) return engine::LogWarning("the calendar's entry {} is left out: its album has no number", entry.code);
  GameConfig::Card() = {.id = entry.id, .code = *code, .startT = entry.startT, .endT = entry.endT};
}

}  // namespace

SHELLBAY_FEATURE(CardAlbum, {
                                .rank = kRankCardAlbum,
                                .calendar = {{.code = "card", .prefix = true, .inWindow = SetCard}},
                                .versionSteps = CardAlbum::VersionSteps(),
                            });
