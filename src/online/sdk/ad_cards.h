// The player's ad cards: each pays for one video's reward without the video.
#pragma once

namespace AdCards {

/// The player-document node {"free", "pay"}.
inline constexpr const char* kSaveKey = "AdCard";

/// Spends one card, a free one before a paid one, and saves. False when the player has none.
bool TrySpend();
/// Free and paid cards together.
int Count();

}  // namespace AdCards
