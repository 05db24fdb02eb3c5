// The one rule by which every configuration table is read. A record lists its fields once, as JSON key and member:
//
//   struct ShopItem final : RecordOf<ShopItem> {
//     int32_t id = 0;
//     std::string key;
//     void Fields(auto& f) { f("id", id)("key", key); }
//   };
//
// and that list gives both the strict reading and the text form. The reading accepts nothing but the JSON type of the
// member: a number for integers, enumerations and floats, a boolean, a string, an object for a nested record or a
// vector, an array for a list. A missing key or a null fails, as does an integer outside 32 bits; fractions are cut
// toward zero. Every failure is a `TableError` whose message names the file, the row and the key.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config_tables/rewards.h"
#include "engine/base/geometry.h"
#include "engine/json/json.h"

namespace cfg {

class Tables;

/// A configuration table that cannot be used: missing, not JSON, or against its schema.
struct TableError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// `Get` of a key that no row of the table has.
struct KeyNotFound : std::out_of_range {
  using std::out_of_range::out_of_range;
};

/// The packaged asset that holds the table of that name ("card_bag" is "config/tables/card_bag.json").
std::string TablePath(std::string_view name);

/// Where a value sits, for the error message: a file, a row and a path of keys and list positions. Each level lives on
/// the stack of the reader that descends into it.
class Where {
 public:
  /// An empty file name leaves the file out of the message (a value read on its own).
  static Where File(std::string_view path) { return Where(nullptr, Kind::kFile, path, 0); }
  Where Row(int row) const { return Where(this, Kind::kRow, {}, row); }
  Where Key(std::string_view key) const { return Where(this, Kind::kKey, key, 0); }
  Where Item(int index) const { return Where(this, Kind::kItem, {}, index); }

  /// "config/tables/card_bag.json, row 2, key containCard[0].spawnList[1].rare".
  std::string Describe() const;
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  enum class Kind { kFile, kRow, kKey, kItem };
  Where(const Where* parent, Kind kind, std::string_view text, int index)
      : parent(parent), kind(kind), text(text), index(index) {}

  const Where* parent;
  Kind kind;
  std::string_view text;
  int index;
};

// ---- Records ----

/// What every record of a table is: it can describe itself in one line, for diagnostics.
class Record {
 public:
  virtual ~Record() = default;
  /// "{ id:3,count:20,}": each field's key and value; lists in brackets, flags as True or False.
  virtual std::string ToString() const = 0;
  /// A record that names rows of other tables finds them here, once all tables are built; most have nothing to find.
  void ResolveRef(const Tables&) {}
};

template <class Derived>
class RecordOf : public Record {
 public:
  /// A new record read from an object by the schema rule.
  static Derived Deserialize(const Json& node);
  std::string ToString() const override;
};

// ---- The strict reading of single values ----

namespace schema {

int32_t ReadInt(const Json& node, const Where& at);
float ReadFloat(const Json& node, const Where& at);
bool ReadBool(const Json& node, const Where& at);
std::string ReadString(const Json& node, const Where& at);
void RequireArray(const Json& node, const Where& at);
void RequireObject(const Json& node, const Where& at);

void Write(std::string& out, int32_t value);
void Write(std::string& out, float value);
void Write(std::string& out, bool value);
void Write(std::string& out, const std::string& value);
void Write(std::string& out, CardRare value);

template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

}  // namespace schema

// The fields of the plain values that the tables hold, for types that cannot list their own.
void ValueFields(NetApis::Reward& reward, auto& f) { f("id", reward.id)("count", reward.count); }
void ValueFields(NetApis::CardSpawnItem& item, auto& f) { f("rare", item.rare)("weight", item.weight); }
void ValueFields(NetApis::CardSpawnList& list, auto& f) { f("spawnList", list.spawnList); }
void ValueFields(Vec2& v, auto& f) { f("x", v.x)("y", v.y); }
void ValueFields(Vec3& v, auto& f) { f("x", v.x)("y", v.y)("z", v.z); }

/// Calls the field list of a record or of a plain value.
template <class T, class Visitor>
void VisitFields(T& value, Visitor& visitor) {
  if constexpr (requires { value.Fields(visitor); }) {
    value.Fields(visitor);
  } else {
    ValueFields(value, visitor);
  }
}

template <class T>
void ReadValue(const Json& node, T& out, const Where& at);

/// Reads the fields of one object, in the order of the field list; the first failing key stops the load.
class FieldReader {
 public:
  FieldReader(const Json& object, const Where& at) : object(object), at(at) {}

  template <class T>
  FieldReader& operator()(std::string_view key, T& field) {
    ReadValue(object[key], field, at.Key(key));
    return *this;
  }

 private:
  const Json& object;
  const Where& at;
};

template <class T>
void ReadValue(const Json& node, T& out, const Where& at) {
  if constexpr (std::is_same_v<T, int32_t>) {
    out = schema::ReadInt(node, at);
  } else if constexpr (std::is_same_v<T, float>) {
    out = schema::ReadFloat(node, at);
  } else if constexpr (std::is_same_v<T, bool>) {
    out = schema::ReadBool(node, at);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = schema::ReadString(node, at);
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<T>(schema::ReadInt(node, at));
  } else if constexpr (schema::kIsVector<T>) {
    schema::RequireArray(node, at);
    out.clear();
    out.reserve(node.Size());
    for (int i = 0; i < node.Size(); ++i) ReadValue(node[i], out.emplace_back(), at.Item(i));
  } else {
    schema::RequireObject(node, at);
    FieldReader reader(node, at);
    VisitFields(out, reader);
  }
}

/// A new value read from a node by the strict rule; throws `TableError` with the path of the failing key.
template <class T>
T Deserialize(const Json& node) {
  T value{};
  ReadValue(node, value, Where::File({}));
  return value;
}

// ---- Text forms ----

template <class T>
void WriteValue(std::string& out, const T& value);

class FieldWriter {
 public:
  explicit FieldWriter(std::string& out) : out(out) {}

  template <class T>
  FieldWriter& operator()(std::string_view key, const T& field) {
    out.append(key).push_back(':');
    WriteValue(out, field);
    out.push_back(',');
    return *this;
  }

 private:
  std::string& out;
};

template <class T>
void WriteValue(std::string& out, const T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, CardRare>) {
    schema::Write(out, value);
  } else if constexpr (schema::kIsVector<T>) {
    out.push_back('[');
    for (size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out.push_back(',');
      WriteValue(out, value[i]);
    }
    out.push_back(']');
  } else {
    out.append("{ ");
    FieldWriter writer(out);
    // The one field list serves reading and writing, so it takes its record as changeable; writing changes nothing.
    VisitFields(const_cast<T&>(value), writer);
    out.push_back('}');
  }
}

template <class T>
std::string TextOf(const T& value) {
  std::string out;
  WriteValue(out, value);
  return out;
}

template <class Derived>
Derived RecordOf<Derived>::Deserialize(const Json& node) {
  return cfg::Deserialize<Derived>(node);
}

template <class Derived>
std::string RecordOf<Derived>::ToString() const {
  return TextOf(static_cast<const Derived&>(*this));
}

// ---- Tables ----

/// The rows of one file, in file order, and the same rows by their key (the record's first field).
template <class Row, auto kKeyField = &Row::id>
class Table {
 public:
  using Record = Row;

  /// Reads every row of the file's root array; `name` is the table's file name, for messages.
  Table(const Json& root, std::string_view name);
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
  Table(Table&&) = default;

  const std::vector<Row>& DataList() const { return list; }
  const std::map<int32_t, const Row*>& DataMap() const { return map; }
  /// Throws `KeyNotFound` when no row has the key.
  const Row& Get(int32_t key) const;
  /// Null when no row has the key.
  const Row* GetOrDefault(int32_t key) const;
  const Row& operator[](int32_t key) const { return Get(key); }

  void ResolveRef(const Tables& tables);
  const std::string& Name() const { return name; }

 private:
  std::string name;
  std::vector<Row> list;
  std::map<int32_t, const Row*> map;
};

namespace schema {

/// The JSON key of a record's member, found by its place in the field list.
class KeyNameFinder {
 public:
  explicit KeyNameFinder(const void* member) : member(member) {}
  template <class T>
  KeyNameFinder& operator()(std::string_view key, const T& field) {
    if (static_cast<const void*>(&field) == member) found = key;
    return *this;
  }
  std::string_view found;

 private:
  const void* member;
};

}  // namespace schema

template <class Row, auto kKeyField>
Table<Row, kKeyField>::Table(const Json& root, std::string_view name) : name(name) {
  const std::string path = TablePath(name);
  const Where file = Where::File(path);
  if (!root.IsArray()) schema::RequireArray(root, file);
  // The map points into the list, so the list must never grow past what it reserved.
  list.reserve(root.Size());
  for (int row = 0; row < root.Size(); ++row) {
    const Where at = file.Row(row);
    Row& record = list.emplace_back();
    ReadValue(root[row], record, at);
    const int32_t key = record.*kKeyField;
    if (const auto [it, added] = map.emplace(key, &record); !added) {
      schema::KeyNameFinder finder(&(record.*kKeyField));
      VisitFields(record, finder);
      at.Key(finder.found)
          .Fail("the key " + std::to_string(key) + " is already taken by row " +
                std::to_string(it->second - list.data()));
    }
  }
}

template <class Row, auto kKeyField>
const Row& Table<Row, kKeyField>::Get(int32_t key) const {
  if (const Row* row = GetOrDefault(key)) return *row;
  throw KeyNotFound(TablePath(name) + ": no row has the key " + std::to_string(key));
}

template <class Row, auto kKeyField>
const Row* Table<Row, kKeyField>::GetOrDefault(int32_t key) const {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}

template <class Row, auto kKeyField>
void Table<Row, kKeyField>::ResolveRef(const Tables& tables) {
  for (Row& row : list) row.ResolveRef(tables);
}

}  // namespace cfg
