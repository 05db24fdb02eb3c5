// The device's stored settings: text values by key, kept in one SQLite file.
//
// Writes are seen by reads at once and are committed together at the end of the frame, in one transaction, before any
// request of that frame leaves; so a kill leaves every key as it was after some whole frame. An input whose rule has
// changed the save may commit at once, before its views are built (a producer's tap does), and a kill then leaves the
// keys as that commit stored them. A failed commit is logged and tried again at the next frame.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Names the file and what went wrong.
struct StorageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace StoredSettings {

/// Opens (or creates) the store. Throws `StorageError` when another process has it open, or when the folder cannot be
/// written. A file that is not a readable store is moved aside to "<path>.broken-<time>", never overwritten, and a new
/// one is begun; `MovedAside` then names it.
void Open(const std::string& path);
/// Commits what is pending and closes the file. A kill is `Abandon`: pending writes are dropped.
void Close();
void Abandon();
bool IsOpen();
/// The file that `Open` moved aside; empty when none was.
const std::string& MovedAside();

/// An absent key differs from one that holds the empty text.
bool Has(std::string_view key);
std::optional<std::string> Find(std::string_view key);
std::string Get(std::string_view key, std::string_view fallback = {});
void Set(std::string_view key, std::string_view value);
/// A write whose text `make` gives when the writes are stored, or at the first read of the key before that: for a
/// large value that changes several times a frame, so that its text is made once. A later `Set`, `Delete` or
/// `SetLater` of the key takes its place.
void SetLater(std::string_view key, std::function<std::string()> make);
void Delete(std::string_view key);
/// All keys that begin with `prefix`, sorted.
std::vector<std::string> Keys(std::string_view prefix = {});

/// Stores the frame's writes, and now and then folds the journal into the file; called by the frame loop. False when
/// the commit failed and will be tried again.
bool Commit();
/// Stores the writes so far and leaves the journal to the frame's commit: for an input whose result must be stored
/// before its views are built.
bool CommitWrites();
/// Whether writes wait for a commit.
bool HasPending();

// ---- For measuring tools ----

/// Runs right after every commit that stored writes, so that a benchmark can time an input to its stored save. Empty:
/// none. One at a time; the store keeps it across runs.
void SetCommitObserver(std::function<void()> observer);

}  // namespace StoredSettings
}  // namespace engine
