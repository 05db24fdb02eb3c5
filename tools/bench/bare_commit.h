// The floor of a save's commit: the two stored documents written in one bare SQLite transaction, on a file set up as
// the game's stored settings are (WAL, normal syncing), without anything of the game around it.
#pragma once

#include <string>
#include <vector>

namespace bench {

/// The player's and the board's documents of the save in `saveFile`; empty when it holds none.
std::vector<std::string> ReadDocuments(const std::string& saveFile);
/// Milliseconds of each of `count` commits of `documents` into a new store at `storeFile`; empty when SQLite fails.
std::vector<double> TimeBareCommits(const std::string& storeFile, const std::vector<std::string>& documents, int count);

}  // namespace bench
