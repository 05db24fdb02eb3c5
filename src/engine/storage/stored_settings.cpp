#include "engine/storage/stored_settings.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/base/log.h"
#include "engine/storage/private_files.h"

namespace engine::StoredSettings {
namespace {

namespace fs = std::filesystem;

// A failed commit is retried every frame; the log hears of it when it begins, now and then while it lasts, and when
// it ends.
constexpr int kFailuresBetweenNotes = 600;
// The journal is folded into the file once it holds this many pages (SQLite's own default), by the frame's commit
// rather than by whichever commit fills it: the fold waits for the disk, and a producer's tap must not.
constexpr int kFoldPages = 1000;

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// The store belongs to the process, not to a run: the session opens it once and a restart goes on with it.
struct Store {
  std::string path;
  sqlite3* db = nullptr;
  int lockFile = -1;
  Statement put;
  Statement erase;
  // Prepared once: a commit of a producer's tap waits for them, and parsing them anew every frame costs a third of it.
  Statement begin;
  Statement commit;
  // Every key and value, so reads never touch the disk; and the keys written since the last commit, false for a
  // deletion. A written key's text is the one in `values`, so that a large value is not held twice.
  std::map<std::string, std::string, std::less<>> values;
  std::map<std::string, bool, std::less<>> pending;
  // Writes whose text is made when it is first needed.
  std::map<std::string, std::function<std::string()>, std::less<>> later;
  std::string movedAside;
  int failures = 0;
  // Pages in the journal since it was last folded into the file.
  int journalPages = 0;
  std::function<void()> committed;
};

Store& TheStore() {
  static Store* store = new Store();
  return *store;
}

std::string SqlError(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// Thrown inside `Open` for a file that is there but cannot serve as the store.
struct Unreadable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Execute(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string text = message ? message : SqlError(db);
    sqlite3_free(message);
    throw Unreadable(text);
  }
}

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) throw Unreadable(SqlError(db));
  return Statement(statement);
}

void CloseDatabase(Store& store) {
  store.put.reset();
  store.erase.reset();
  store.begin.reset();
  store.commit.reset();
  if (store.db) sqlite3_close_v2(store.db);
  store.db = nullptr;
}

void Unlock(Store& store) {
  if (store.lockFile >= 0) close(store.lockFile);
  store.lockFile = -1;
}

// Another running copy of the game on the same save would overwrite this one's frames with its own.
void Lock(Store& store, const std::string& path) {
  const fs::path folder = fs::absolute(fs::path(path)).parent_path();
  if (access(folder.c_str(), W_OK | X_OK) != 0) {
    throw StorageError(
        fmt::format("cannot use the save {}: its folder cannot be written: {}", path, std::strerror(errno)));
  }
  const std::string lockPath = path + ".lock";
  store.lockFile = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (store.lockFile < 0) {
    throw StorageError(
        fmt::format("cannot use the save {}: cannot write {}: {}", path, lockPath, std::strerror(errno)));
  }
  if (flock(store.lockFile, LOCK_EX | LOCK_NB) != 0) {
    Unlock(store);
    throw StorageError(
        fmt::format("the save {} is in use by another running copy of the game; close that one first", path));
  }
}

// Opens the file and reads every value into `values`. Throws `Unreadable` for a file that is damaged, is not a store
// or cannot be written to; in the last case `values` holds all that the file held.
void OpenDatabase(Store& store, std::map<std::string, std::string, std::less<>>& values) {
  // The save is the player's alone; SQLite gives its journal files the save's own mode.
  try {
    MakePrivateFile(store.path);
    for (const char* end : {"-wal", "-shm", "-journal", ".lock"}) TightenIfPresent(store.path + end);
  } catch (const StorageError& error) {
    LogWarning("{}", error.what());
  }
  if (sqlite3_open_v2(store.path.c_str(), &store.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    throw Unreadable(SqlError(store.db));
  }
  sqlite3_extended_result_codes(store.db, 1);
  sqlite3_busy_timeout(store.db, 200);
  {
    const Statement check = Prepare(store.db, "PRAGMA quick_check");
    if (sqlite3_step(check.get()) != SQLITE_ROW) throw Unreadable(SqlError(store.db));
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::strcmp(verdict, "ok") != 0) throw Unreadable(verdict ? verdict : "damaged");
  }
  const bool hasTable = [&] {
    const Statement find = Prepare(store.db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
    return sqlite3_step(find.get()) == SQLITE_ROW;
  }();
  std::map<std::string, std::string, std::less<>> read;
  if (hasTable) {
    const Statement all = Prepare(store.db, "SELECT key, value FROM settings");
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(all.get())) == SQLITE_ROW) {
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0));
      const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 1));
      if (!key) continue;
      read.emplace(std::string(key, sqlite3_column_bytes(all.get(), 0)),
                   value ? std::string(value, sqlite3_column_bytes(all.get(), 1)) : std::string());
    }
    if (step != SQLITE_DONE) throw Unreadable(SqlError(store.db));
  }
  values = std::move(read);
  if (sqlite3_db_readonly(store.db, "main") == 1) throw Unreadable("the file cannot be written");
  // WAL keeps every commit whole across a kill; NORMAL syncs at checkpoints only, which a kill cannot undo.
  Execute(store.db, "PRAGMA journal_mode = WAL");
  Execute(store.db, "PRAGMA synchronous = NORMAL");
  Execute(store.db, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
  sqlite3_wal_hook(
      store.db,
      [](void* data, sqlite3*, const char*, int pages) {
        static_cast<Store*>(data)->journalPages = pages;
        return SQLITE_OK;
      },
      &store);
  store.put = Prepare(store.db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
  store.erase = Prepare(store.db, "DELETE FROM settings WHERE key = ?");
  store.begin = Prepare(store.db, "BEGIN IMMEDIATE");
  store.commit = Prepare(store.db, "COMMIT");
}

std::string AsideName(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string name = fmt::format("{}.broken-{}", path, stamp);
  if (!fs::exists(name)) return name;
  for (int n = 2;; ++n) {
    if (const std::string numbered = fmt::format("{}-{}", name, n); !fs::exists(numbered)) return numbered;
  }
}

// Keeps the damaged file, and the journal files that belong to it, under a new name.
void MoveAside(Store& store, const std::string& reason) {
  const std::string aside = AsideName(store.path);
  std::error_code error;
  fs::rename(store.path, aside, error);
  if (error) {
    throw StorageError(fmt::format("the save {} cannot be used ({}) and cannot be moved aside: {}", store.path, reason,
                                   error.message()));
  }
  for (const char* journal : {"-wal", "-shm", "-journal"}) {
    if (fs::exists(store.path + journal)) fs::rename(store.path + journal, aside + journal, error);
  }
  store.movedAside = aside;
  LogWarning("the save {} cannot be used ({}); it was moved to {}", store.path, reason, aside);
}

// A journal that was folded whole begins again at the next write, which first writes the journal's header and waits
// for the disk to hold it. That write is made here, by the frame that folded, so that a producer's tap does not wait:
// the file's own version number, stored again as it stands, changes nothing that is read.
void BeginJournalAgain(Store& store) {
  sqlite3_stmt* read = nullptr;
  if (sqlite3_prepare_v2(store.db, "PRAGMA user_version", -1, &read, nullptr) != SQLITE_OK) return;
  const bool known = sqlite3_step(read) == SQLITE_ROW;
  const int version = known ? sqlite3_column_int(read, 0) : 0;
  sqlite3_finalize(read);
  if (!known) return;
  const std::string again = fmt::format("PRAGMA user_version = {}", version);
  sqlite3_exec(store.db, again.c_str(), nullptr, nullptr, nullptr);
}

void FoldJournal(Store& store) {
  if (store.journalPages < kFoldPages) return;
  int logged = 0;
  int folded = 0;
  if (sqlite3_wal_checkpoint_v2(store.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &folded) == SQLITE_OK &&
      folded == logged) {
    store.journalPages = 0;
    BeginJournalAgain(store);
  }
}

bool Done(sqlite3_stmt* statement) {
  const int step = sqlite3_step(statement);
  sqlite3_reset(statement);
  return step == SQLITE_DONE;
}

bool WritePending(Store& store) {
  if (!Done(store.begin.get())) return false;
  for (const auto& [key, written] : store.pending) {
    const auto found = written ? store.values.find(key) : store.values.end();
    const std::string* value = found != store.values.end() ? &found->second : nullptr;
    sqlite3_stmt* statement = value ? store.put.get() : store.erase.get();
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) sqlite3_bind_text(statement, 2, value->data(), static_cast<int>(value->size()), SQLITE_STATIC);
    const int step = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (step != SQLITE_DONE) {
      sqlite3_exec(store.db, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
  }
  if (!Done(store.commit.get())) {
    sqlite3_exec(store.db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  return true;
}

void RequireOpen(std::string_view what) {
  if (!TheStore().db) throw StorageError(fmt::format("cannot {}: no save is open", what));
}

void Put(Store& store, std::string_view key, std::string&& value) {
  const auto found = store.values.find(key);
  if (found != store.values.end()) {
    // The same text is stored already, or waits to be: the commit has nothing to write for it.
    if (found->second == value) return;
    found->second = std::move(value);
  } else {
    store.values.emplace(std::string(key), std::move(value));
  }
  store.pending.insert_or_assign(std::string(key), true);
}

void Forget(Store& store, std::string_view key) {
  if (const auto found = store.later.find(key); found != store.later.end()) store.later.erase(found);
}

// A text that cannot be made leaves the key as it was, so that a fault in one value costs no other.
void MakeLater(Store& store, std::string_view key) {
  const auto found = store.later.find(key);
  if (found == store.later.end()) return;
  const std::function<std::string()> make = std::move(found->second);
  const std::string name = found->first;
  store.later.erase(found);
  try {
    Put(store, name, make());
  } catch (const std::exception& error) {
    LogError("cannot make the stored value of {}: {}", name, error.what());
  }
}

void MakeAllLater(Store& store) {
  while (!store.later.empty()) MakeLater(store, store.later.begin()->first);
}

}  // namespace

void Open(const std::string& path) {
  Store& store = TheStore();
  if (store.db) Close();
  store.path = path;
  store.movedAside.clear();
  store.values.clear();
  store.pending.clear();
  store.later.clear();
  store.failures = 0;
  Lock(store, path);
  std::map<std::string, std::string, std::less<>> rescued;
  try {
    OpenDatabase(store, rescued);
    store.values = std::move(rescued);
    return;
  } catch (const Unreadable& problem) {
    CloseDatabase(store);
    try {
      MoveAside(store, problem.what());
    } catch (...) {
      Unlock(store);
      throw;
    }
  }
  // A new file in place of the old one, holding whatever could still be read from it.
  try {
    std::map<std::string, std::string, std::less<>> none;
    OpenDatabase(store, none);
  } catch (const Unreadable& problem) {
    CloseDatabase(store);
    Unlock(store);
    throw StorageError(fmt::format("cannot begin a new save {}: {}", path, problem.what()));
  }
  for (const auto& entry : rescued) store.pending.emplace(entry.first, true);
  store.values = std::move(rescued);
  if (!store.pending.empty()) {
    LogWarning("{} settings were read from the old save and carried over", store.pending.size());
    Commit();
  }
}

void Close() {
  Store& store = TheStore();
  if (!store.db) return;
  if (!Commit()) {
    LogWarning("the save {} was closed with {} writes that could not be stored", store.path, store.pending.size());
  }
  Abandon();
}

void Abandon() {
  Store& store = TheStore();
  CloseDatabase(store);
  Unlock(store);
  store.values.clear();
  store.pending.clear();
  store.later.clear();
}

bool IsOpen() { return TheStore().db != nullptr; }

const std::string& MovedAside() { return TheStore().movedAside; }

bool Has(std::string_view key) { return TheStore().values.contains(key) || TheStore().later.contains(key); }

std::optional<std::string> Find(std::string_view key) {
  MakeLater(TheStore(), key);
  const auto& values = TheStore().values;
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

std::string Get(std::string_view key, std::string_view fallback) {
  MakeLater(TheStore(), key);
  const auto& values = TheStore().values;
  const auto found = values.find(key);
  return found == values.end() ? std::string(fallback) : found->second;
}

void Set(std::string_view key, std::string_view value) {
  RequireOpen("store a setting");
  Store& store = TheStore();
  Forget(store, key);
  Put(store, key, std::string(value));
}

void SetLater(std::string_view key, std::function<std::string()> make) {
  RequireOpen("store a setting");
  Store& store = TheStore();
  if (const auto found = store.later.find(key); found != store.later.end()) {
    found->second = std::move(make);
  } else {
    store.later.emplace(std::string(key), std::move(make));
  }
}

void Delete(std::string_view key) {
  RequireOpen("delete a setting");
  Store& store = TheStore();
  Forget(store, key);
  const auto found = store.values.find(key);
  if (found == store.values.end()) return;
  store.values.erase(found);
  store.pending.insert_or_assign(std::string(key), false);
}

std::vector<std::string> Keys(std::string_view prefix) {
  MakeAllLater(TheStore());
  std::vector<std::string> keys;
  const auto& values = TheStore().values;
  for (auto at = values.lower_bound(prefix); at != values.end() && at->first.starts_with(prefix); ++at) {
    keys.push_back(at->first);
  }
  return keys;
}

bool Commit() {
  if (!CommitWrites()) return false;
  if (TheStore().db) FoldJournal(TheStore());
  return true;
}

bool CommitWrites() {
  Store& store = TheStore();
  if (!store.db) return true;
  MakeAllLater(store);
  if (store.pending.empty()) return true;
  if (!WritePending(store)) {
    if (store.failures++ % kFailuresBetweenNotes == 0) {
      LogWarning("cannot store the settings in {} ({}); trying again", store.path, SqlError(store.db));
    }
    return false;
  }
  if (store.failures > 0) LogInfo("the settings are stored again after {} failed tries", store.failures);
  store.failures = 0;
  store.pending.clear();
  if (store.committed) store.committed();
  return true;
}

bool HasPending() { return !TheStore().pending.empty() || !TheStore().later.empty(); }

void SetCommitObserver(std::function<void()> observer) { TheStore().committed = std::move(observer); }

}  // namespace engine::StoredSettings
