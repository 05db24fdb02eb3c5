/*
 * Keeps the fishing rules as plain functions: one rolls bait, the others change the caller's log
 * or collections in place.
 */
#include "events/fishing/fish_rules.h"

#include "engine/base/random.h"

namespace fishing {

int RandomBait(int gem) {
  if (gem == 2) return engine::RandomInt(3, 9);
  if (gem == 1) return engine::RandomInt(1, 5);
  return 1;
}

// With 15 entries logged and 10 catches, six old ones leave from the back, and 9 + 10 = 19 remain.
void AddRecords(std::vector<FishSaveData::FishRecord>& log, const std::vector<int>& ids, int64_t now) {
  while (!log.empty() && log.size() + ids.size() >= static_cast<size_t>(kLimitRecord)) log.pop_back();
  for (int id : ids) log.insert(log.begin(), FishSaveData::FishRecord{.gainTime = now, .id = id});
}

std::vector<FishSaveData::FishDrawItem> CountCatches(std::vector<FishSaveData::FishDrawItem>& items,
                                                     const std::vector<int>& ids) {
  std::vector<FishSaveData::FishDrawItem> snapshots;
  for (int id : ids) {
    if (id < 0 || id >= static_cast<int>(items.size())) {
      // Keeps the result in step with `ids`: entry i answers catch i.
      snapshots.emplace_back();
      continue;
    }
    FishSaveData::FishDrawItem& entry = items[static_cast<size_t>(id)];
    int n = entry.num + 1;
    // From num 2 a catch gives 3, so `achieve` rises and num returns to 0.
    if (n >= kLimitCollectNum) {
      entry.achieve += 1;
      n -= kLimitCollectNum;
    }
    entry.num = n;
    snapshots.push_back(entry);
  }
  return snapshots;
}

}  // namespace fishing
