// The fishing event's rules that need no save of their own: the bait a picked-up fish gives, the catch log and the
// collections, written over plain lists so that they read (and test) apart from the controller.
#pragma once

#include <cstdint>
#include <vector>

#include "events/fishing/fish_save.h"

namespace fishing {

/// The calendar's code of the event.
inline constexpr const char* kCalendarCode = "FishActivity_0";
/// The chain of the fishing pieces on the board; a piece's level is the energy boost of the production that dropped
/// it.
inline constexpr int kFishChain = 71;
inline constexpr int kFishPiece = kFishChain * 100;
/// Kinds of fish, by position of the collection-award table; kind 0 is the rare one.
inline constexpr int kKinds = 4;
inline constexpr int kRareKind = 0;
/// The catch log drops its oldest entries once it would reach this many, so at most one fewer remain.
inline constexpr int kLimitRecord = 20;
/// Catches of one kind that make a collection.
inline constexpr int kLimitCollectNum = 3;
/// Bait per cast, and the casts of the larger button.
inline constexpr int kBaitNum = 8;
inline constexpr int kTenCasts = 10;
/// What bait left at the end pays, however much there is.
inline constexpr int kLeftBaitEnergy = 50;
/// The extra shop closes once this little of the window is left.
inline constexpr int64_t kShopClosesAt = 7199;

/// The rare kind's catch takes longer to land.
inline bool CheckRare(int kind) { return kind == kRareKind; }

/// Bait for a fishing piece whose catalogue value `gem` is given: 3 to 8 for 2, 1 to 4 for 1, 1 for any other.
int RandomBait(int gem);

/// Writes the catches into the log, newest first: the oldest go until the log and the catches together stay below
/// `kLimitRecord`, then each catch goes in front, so the last one stands first.
void AddRecords(std::vector<FishSaveData::FishRecord>& log, const std::vector<int>& ids, int64_t now);

/// Counts catches into their kinds' collections; a third catch completes one. One copy of the kind's entry, as it
/// stands after the catch, for each id. Ids outside the list count nowhere and give an empty entry.
std::vector<FishSaveData::FishDrawItem> CountCatches(std::vector<FishSaveData::FishDrawItem>& items,
                                                     const std::vector<int>& ids);

}  // namespace fishing
