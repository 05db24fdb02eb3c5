// The letters' faces loaded ahead, before the first layout that draws them asks.
#pragma once
#include <utility>
#include <vector>

namespace engine {

/// Reads the machine's list of letters on a thread of its own, once a program: the first face that any thread loads
/// waits for that list, and reading it takes longer than any one face.
void BeginReadingLetterList();

/// Loads the game's letters at these pixel sizes (and boldness) on the calling thread, where Qt keeps each thread's
/// faces apart: what the first label drawn in each of them would load.
void LoadLetterFaces(const std::vector<std::pair<int, bool>>& faces);

}  // namespace engine
