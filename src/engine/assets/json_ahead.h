// Packaged JSON files parsed ahead on a thread of their own, so that the game's thread, when it first reads one,
// takes the parsed document instead of parsing it. A start notes the files that it read, and the next start has
// them parsed while its window, its login screen and its round trips to the backend go on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.h"

namespace engine {

/// Reads and parses `paths` (below assets/) in their order on a thread of its own, a copy for each time a path is
/// listed. Each copy is handed out once; a read past the copies parses the file anew. A file that cannot be read or
/// is no JSON is left to its reader, which then fails with its own message.
void ParseJsonAhead(const std::vector<std::string>& paths);
/// A copy of `path` parsed ahead, waiting for it while the thread is on it; none when it was not asked for, every
/// copy was taken already, it failed, or the thread has not begun it yet (the thread then passes that copy over, and
/// the reader parses the file itself). Every call is noted while noting.
std::optional<Json> TakeJsonAhead(std::string_view path);
/// Drops the documents that nobody took.
void ForgetJsonAhead();
/// For tests: whether the thread has nothing left to begin or finish.
bool JsonAheadIdle();

/// From now on each read of a JSON file through `TakeJsonAhead` is noted, in order, a file read twice twice.
void BeginNotingJsonReads();
/// The files noted, as text for `ParseNotedJson`; empty when nothing was being noted.
std::string EndNotingJsonReads();
/// Has the files of `noted` (a text of `EndNotingJsonReads`) parsed ahead; nothing when the text is no such list.
void ParseNotedJson(std::string_view noted);

}  // namespace engine
