/*
 * Keeps the backend's data in one SQLite connection and turns statements and rows into C++ values
 * and back. The constructor prepares the file, creates the missing tables and then converts data
 * in older layouts, in that order, since the conversion writes into the new tables. Run carries
 * the statements after that: First calls it for a single row, and Transaction calls it for the
 * statements that open and close a transaction. They share a recursive mutex, so a thread inside a
 * transaction can go on calling them while other threads wait.
 */
#include "local_services/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

#include "engine/storage/private_files.h"
#include "local_services/random_token.h"

namespace local_services {
namespace {

// Executed at each opening, so each statement must be harmless when repeated. IF NOT EXISTS leaves
// a table that is already there as it is: a column added here does not reach existing files, which
// need a step in UpgradeOldData. The tables with an INTEGER PRIMARY KEY use it as the rowid, which
// is what LastId reports.
constexpr const char* kSchema = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
CREATE TABLE IF NOT EXISTS guest (user_id TEXT PRIMARY KEY, secret_hash TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS platform_tokens (hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, issued INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS members (
  id INTEGER PRIMARY KEY, user_id TEXT UNIQUE NOT NULL, total_recharge INTEGER NOT NULL DEFAULT 0,
  app_icon INTEGER NOT NULL DEFAULT 0, icon TEXT NOT NULL DEFAULT '', welcomed INTEGER NOT NULL DEFAULT 0,
  friends INTEGER NOT NULL DEFAULT 0, grants INTEGER NOT NULL DEFAULT 0, last_login INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS member_tokens (hash TEXT PRIMARY KEY, member_id INTEGER NOT NULL, issued INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS cloud (member_id INTEGER PRIMARY KEY, data BLOB NOT NULL, save_time INTEGER NOT NULL,
  received INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS records (id INTEGER PRIMARY KEY, member_id INTEGER NOT NULL, kind TEXT NOT NULL,
  body TEXT NOT NULL, at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS records_by_kind ON records (kind, id);
CREATE TABLE IF NOT EXISTS mails (id INTEGER PRIMARY KEY, member_id INTEGER NOT NULL, title TEXT NOT NULL,
  content TEXT NOT NULL, reward TEXT NOT NULL, created INTEGER NOT NULL, expires INTEGER NOT NULL,
  is_read INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS mails_by_member ON mails (member_id, id);
CREATE TABLE IF NOT EXISTS mails_given (member_id INTEGER NOT NULL, key TEXT NOT NULL, PRIMARY KEY (member_id, key));
CREATE TABLE IF NOT EXISTS codes_used (code TEXT NOT NULL, member_id INTEGER NOT NULL, at INTEGER NOT NULL,
  PRIMARY KEY (code, member_id));
CREATE TABLE IF NOT EXISTS scores (season INTEGER NOT NULL, member_id INTEGER NOT NULL, day TEXT NOT NULL,
  score INTEGER NOT NULL, PRIMARY KEY (season, member_id, day));
CREATE TABLE IF NOT EXISTS draws (id INTEGER PRIMARY KEY, member_id INTEGER NOT NULL, reward_id INTEGER NOT NULL,
  reward_num INTEGER NOT NULL, reward_time TEXT NOT NULL, activity_code TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS draws_by_member ON draws (member_id, id);
CREATE TABLE IF NOT EXISTS orders (id TEXT PRIMARY KEY, member_id INTEGER NOT NULL, good_code INTEGER NOT NULL,
  price INTEGER NOT NULL, paid INTEGER NOT NULL DEFAULT 0, pushed INTEGER NOT NULL DEFAULT 0,
  created INTEGER NOT NULL);
)sql";

/// Every table that names a member, by the column that does.
constexpr const char* kMemberColumns[][2] = {
    {"member_tokens", "member_id"}, {"cloud", "member_id"},      {"records", "member_id"}, {"mails", "member_id"},
    {"mails_given", "member_id"},   {"codes_used", "member_id"}, {"scores", "member_id"},  {"draws", "member_id"},
    {"orders", "member_id"},        {"members", "id"},
};

}  // namespace

// Text, bytes and null all read as 0, so a caller that must tell null from zero has to look at
// `columns`. An index past the last column throws std::out_of_range.
int64_t Row::Int(size_t i) const {
  if (const auto* value = std::get_if<int64_t>(&columns.at(i))) return *value;
  return 0;
}

// Whole numbers come out in decimal, so 42 reads as "42", and null reads as empty text.
std::string Row::Text(size_t i) const {
  if (const auto* value = std::get_if<std::string>(&columns.at(i))) return *value;
  if (const auto* value = std::get_if<int64_t>(&columns.at(i))) return std::to_string(*value);
  return {};
}

Database::Database(const std::string& path) {
  // SQLite gives its journal files the database's own mode, so they are only the player's too.
  engine::MakePrivateFile(path);
  // SQLite sets the mode of these files only when it creates them, so ones left by an earlier run
  // are handled here, before the connection opens them.
  for (const char* end : {"-wal", "-shm", "-journal"}) engine::TightenIfPresent(path + end);
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
      SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the reason and must be closed. The
    // message is copied first because it belongs to that handle.
    const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw std::runtime_error(fmt::format("cannot open {}: {}", path, why));
  }
  // Waits up to 5000 ms for a lock held by another connection to the file before giving up. It is
  // set before the schema runs, so that step waits too.
  sqlite3_busy_timeout(db, 5000);
  char* error = nullptr;
  // The schema goes through sqlite3_exec because it holds many statements, while Run would carry
  // out only the first.
  if (sqlite3_exec(db, kSchema, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string why = error ? error : "unknown";
    sqlite3_free(error);
    sqlite3_close(db);
    throw std::runtime_error(fmt::format("cannot prepare {}: {}", path, why));
  }
  UpgradeOldData();
}

// Each step looks for its old data and removes or renumbers it, so a file already converted passes
// through unchanged. One transaction covers it all: an interruption leaves the old state whole,
// and the next start begins again.
void Database::UpgradeOldData() {
  const auto exists = [this](const char* table) {
    return First("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {std::string(table)}).has_value();
  };
  Transaction([&] {
    // The platform's guest kept its token in the clear; it is bound anew to the secret file at the start.
    if (exists("guests")) {
      // Only the oldest row of the old table is carried over, as the platform has a single guest.
      Run("INSERT OR IGNORE INTO guest (user_id, secret_hash) SELECT user_id, '' FROM guests ORDER BY rowid LIMIT 1");
      Run("DROP TABLE guests");
    }
    // Login tokens in the clear keep working, as their hashes.
    if (exists("tokens")) {
      // The rows are hashed one by one here because SQL has no TokenHash. Run has collected them
      // all before the loop starts, so inserting and then dropping the table disturbs no open
      // query. The issue time is kept.
      for (const Row& row : Run("SELECT token, member_id, issued FROM tokens")) {
        Run("INSERT OR IGNORE INTO member_tokens (hash, member_id, issued) VALUES (?, ?, ?)",
            {TokenHash(row.Text(0)), row.Int(1), row.Int(2)});
      }
      Run("DROP TABLE tokens");
    }
    // Members numbered from 10001 get ids that nobody can guess; the game learns its id at every login.
    for (const Row& row : Run("SELECT id FROM members WHERE id < ?", {kLowestMemberId})) {
      // Draws again for as long as the id belongs to a member, since two members on one id would
      // mix their data.
      int64_t fresh = RandomMemberId();
      while (First("SELECT 1 FROM members WHERE id = ?", {fresh})) fresh = RandomMemberId();
      // The new id must reach each table in the same transaction. The schema declares no foreign
      // keys, so SQLite would not report rows left under the old id: a new table that names
      // members has to be added to kMemberColumns. Table and column names cannot be bound as
      // parameters and are formatted in from that constant; for mails this gives "UPDATE mails SET
      // member_id = ? WHERE member_id = ?", with the new id first.
      for (const auto& [table, column] : kMemberColumns) {
        Run(fmt::format("UPDATE {} SET {} = ? WHERE {} = ?", table, column, column), {fresh, row.Int(0)});
      }
    }
  });
}

Database::~Database() { sqlite3_close(db); }

// The lock is held from preparing to reading the error, so the message belongs to this statement
// and not to another thread's. Only the first statement in `sql` is carried out; anything after it
// is ignored.
std::vector<Row> Database::Run(const std::string& sql, const std::vector<Value>& parameters) {
  const std::lock_guard lock(mutex);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(db)));
  }
  for (size_t i = 0; i < parameters.size(); ++i) {
    // SQLite counts placeholders from 1, so parameters[0] fills the first question mark.
    const int at = static_cast<int>(i) + 1;
    if (const auto* number = std::get_if<int64_t>(&parameters[i])) {
      sqlite3_bind_int64(statement, at, *number);
    } else if (const auto* text = std::get_if<std::string>(&parameters[i])) {
      // SQLITE_TRANSIENT makes SQLite take its own copy, and the explicit length keeps zero bytes
      // inside the text.
      sqlite3_bind_text(statement, at, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else if (const auto* blob = std::get_if<Blob>(&parameters[i])) {
      // An empty string still has a non-null data pointer, so empty bytes are stored as an empty
      // blob and not as NULL, which a NOT NULL column would refuse.
      sqlite3_bind_blob(statement, at, blob->bytes.data(), static_cast<int>(blob->bytes.size()), SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_null(statement, at);
    }
  }
  std::vector<Row> rows;
  int step;
  // Ends at SQLITE_DONE or at an error; `step` keeps which of them it was for the check after the
  // loop.
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    Row row;
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
      switch (sqlite3_column_type(statement, c)) {
        case SQLITE_INTEGER:
          row.columns.emplace_back(static_cast<int64_t>(sqlite3_column_int64(statement, c)));
          break;
        case SQLITE_NULL:
          row.columns.emplace_back(nullptr);
          break;
        default: {
          // SQLite returns a null pointer for an empty blob, and building a std::string from null
          // is not allowed, hence the fallback. The pointer is fetched before the size, because
          // fetching it may convert the value and change its length.
          const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, c));
          row.columns.emplace_back(
              std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, c))));
        }
      }
    }
    rows.push_back(std::move(row));
  }
  // Finalising comes before the throw, so a failed statement is released as well; one left open
  // would keep sqlite3_close from closing the connection.
  sqlite3_finalize(statement);
  if (step != SQLITE_DONE) throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(db)));
  return rows;
}

std::optional<Row> Database::First(const std::string& sql, const std::vector<Value>& parameters) {
  // Run gathers all the rows even though one is used, so a query that can match many is better
  // given a LIMIT 1.
  std::vector<Row> rows = Run(sql, parameters);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

// The value belongs to the connection and not to the calling thread. Insert and LastId must stand
// in one Transaction, or another thread's insert may come between them. An insert skipped by OR
// IGNORE leaves the earlier value in place.
int64_t Database::LastId() {
  const std::lock_guard lock(mutex);
  return sqlite3_last_insert_rowid(db);
}

// The lock is held until the end, so `work` must do its statements on the calling thread; waiting
// for another thread that uses the database would block forever. Calls cannot be nested, as SQLite
// refuses a second BEGIN.
void Database::Transaction(const std::function<void()>& work) {
  const std::lock_guard lock(mutex);
  // IMMEDIATE takes the write lock at once, so a wait for another connection happens before `work`
  // starts and not halfway through it. BEGIN stands outside the try because there is nothing to
  // roll back if it fails.
  Run("BEGIN IMMEDIATE");
  try {
    work();
  } catch (...) {
    Run("ROLLBACK");
    throw;
  }
  Run("COMMIT");
}

}  // namespace local_services
