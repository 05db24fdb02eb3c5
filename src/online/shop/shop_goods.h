// The entries of the board shop's two lists in the board document: [group][index] = {"id", "count"}.
#pragma once

namespace GameData {

/// Writes one entry; the caller's save follows.
void RefreshGoods(int group, int index, int id, int count);

}  // namespace GameData
