// The local backend's SQLite file: one connection, shared by the serving threads under a lock, and only ever given
// parameterised statements.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace local_services {

/// Bytes that are no text, stored as such.
struct Blob {
  std::string bytes;
};

/// A bound parameter or a column: nothing, a whole number, text, or bytes (read back as text).
using Value = std::variant<std::nullptr_t, int64_t, std::string, Blob>;

struct Row {
  std::vector<Value> columns;
  int64_t Int(size_t i) const;
  std::string Text(size_t i) const;
};

class Database {
 public:
  /// Opens or creates the file (mode 0600) and its tables, and brings the data of an older build up to date: tokens
  /// kept as hashes, member ids drawn at random. Throws std::runtime_error.
  explicit Database(const std::string& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// Runs one statement with `?` placeholders; returns its rows. Throws std::runtime_error.
  std::vector<Row> Run(const std::string& sql, const std::vector<Value>& parameters = {});
  std::optional<Row> First(const std::string& sql, const std::vector<Value>& parameters = {});
  int64_t LastId();

  /// Runs `work` in one transaction under the lock; a throw rolls it back.
  void Transaction(const std::function<void()>& work);

 private:
  void UpgradeOldData();

  std::recursive_mutex mutex;
  sqlite3* db = nullptr;
};

}  // namespace local_services
