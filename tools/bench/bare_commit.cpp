/*
 * Copies up to two stored values out of a save, opened read-only, and times how long plain SQLite
 * takes to write such values to another file. The two functions share no state: the caller passes
 * the documents from the first to the second. Both report failure through an empty result.
 */
#include "bare_commit.h"

#include <sqlite3.h>

#include <chrono>

namespace bench {

std::vector<std::string> ReadDocuments(const std::string& saveFile) {
  std::vector<std::string> documents;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(saveFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* read = nullptr;
    // Longest first, so if more than two keys match the prefixes, the two largest values are
    // taken.
    const char* sql =
        "SELECT value FROM settings WHERE key LIKE 'PlayerData%' OR key LIKE 'ChessBoard%' ORDER BY length(value) "
        "DESC LIMIT 2";
    if (sqlite3_prepare_v2(db, sql, -1, &read, nullptr) == SQLITE_OK) {
      while (sqlite3_step(read) == SQLITE_ROW) {
        documents.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)),
                               static_cast<size_t>(sqlite3_column_bytes(read, 0)));
      }
    }
    sqlite3_finalize(read);
  }
  // SQLite can hand out a handle even when opening fails, so the close stands outside the check;
  // closing null does nothing.
  sqlite3_close(db);
  return documents;
}

std::vector<double> TimeBareCommits(const std::string& storeFile, const std::vector<std::string>& documents,
                                    int count) {
  std::vector<double> times;
  sqlite3* db = nullptr;
  sqlite3_stmt* put = nullptr;
  const bool ready =
      sqlite3_open(storeFile.c_str(), &db) == SQLITE_OK &&
      sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID",
                   nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)", -1, &put, nullptr) ==
          SQLITE_OK;
  for (int i = 0; ready && i < count; ++i) {
    // The clock runs from BEGIN to the end of COMMIT; opening the file and preparing the statement
    // are left out. Every round writes the same keys, so from the second on rows are replaced, not
    // added.
    const auto start = std::chrono::steady_clock::now();
    bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (size_t k = 0; ok && k < documents.size(); ++k) {
      const std::string key = "document" + std::to_string(k);
      sqlite3_reset(put);
      // SQLITE_STATIC makes SQLite keep the pointer without copying, so key must live until the
      // step below is done.
      sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_text(put, 2, documents[k].data(), static_cast<int>(documents[k].size()), SQLITE_STATIC);
      ok = sqlite3_step(put) == SQLITE_DONE;
    }
    // The trailing ok keeps a failed round failed even when its ROLLBACK succeeds.
    ok = sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    if (!ok) {
      // One failed round discards the earlier times too, so a partial series is not returned.
      times.clear();
      break;
    }
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  sqlite3_finalize(put);
  sqlite3_close(db);
  return times;
}

}  // namespace bench
