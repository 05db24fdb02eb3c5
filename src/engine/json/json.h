// The JSON document model of saves, tables and requests.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A shared handle to a node: copies name the same node, which stays valid while its parent grows. Keys keep their
/// insertion order. Reading never fails and never creates; writing to a node of the wrong kind throws `JsonError`.
///
///   int coins = player["Coin"].Int();
///   player["AdCard"].Set("free", 3);
///   queue.Push(Json::Object({{"id", 3600}, {"count", 5}}));
class Json {
 public:
  enum class Type { kMissing, kNull, kBool, kInt, kDouble, kString, kArray, kObject };
  using Member = std::pair<std::string, Json>;

  /// A missing value: what reading an absent member gives. Stored, it becomes null.
  Json() = default;
  Json(std::nullptr_t);
  template <std::same_as<bool> T>
  Json(T value) : Json(OfBool(value)) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) Json(T value) : Json(OfInt(static_cast<int64_t>(value))) {}
  Json(double value);
  /// Stored as the double that reads back as the same float, so 0.1f is written as 0.1.
  Json(float value);
  Json(std::string value);
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const char* value) : Json(std::string(value)) {}

  Json(const Json&) = default;
  Json(Json&&) = default;
  /// Rebinds the handle. Only for variables: `node["key"] = value` would change nothing, so it does not compile.
  Json& operator=(const Json&) & = default;
  Json& operator=(Json&&) & = default;

  static Json Object(std::initializer_list<Member> members = {});
  static Json Array(std::initializer_list<Json> items = {});
  template <class Range>
  static Json ArrayOf(const Range& values) {
    Json array = Array();
    for (const auto& value : values) array.Push(value);
    return array;
  }

  // ---- Text ----

  /// Throws `JsonError` on text that is malformed, nested too deep or not UTF-8.
  static Json Parse(std::string_view text);
  /// A missing value in place of the exception.
  static Json TryParse(std::string_view text);
  /// The members of the object that `text` holds, each with the part of `text` that its value is written in, checked
  /// as `Parse` checks but without building any value: for a large document read one member at a time. A key given
  /// twice keeps its first place and its last value, as `Parse` has it. None when the text holds another kind.
  static std::optional<std::vector<std::pair<std::string, std::string_view>>> MemberTexts(std::string_view text);
  std::string Dump() const;
  /// The same text, for a document that is written again and again on one thread and changes little between (the
  /// save): each container keeps the text it was written as, until it or something inside it changes.
  std::string DumpKeepingText() const;
  /// Indented by two spaces.
  std::string DumpIndented() const;

  // ---- Kind ----

  Type Kind() const;
  bool Exists() const { return node != nullptr; }
  /// Null or missing.
  bool IsNull() const { return Kind() <= Type::kNull; }
  bool IsBool() const { return Kind() == Type::kBool; }
  bool IsInt() const { return Kind() == Type::kInt; }
  bool IsNumber() const { return IsInt() || Kind() == Type::kDouble; }
  bool IsString() const { return Kind() == Type::kString; }
  bool IsArray() const { return Kind() == Type::kArray; }
  bool IsObject() const { return Kind() == Type::kObject; }

  // ---- Lenient reads: "1" reads as 1, 1 as "1" and as true; anything else gives the fallback ----

  /// Fractions are cut toward zero; values beyond the type saturate.
  int Int(int fallback = 0) const;
  int64_t Long(int64_t fallback = 0) const;
  double Double(double fallback = 0) const;
  float Float(float fallback = 0) const { return static_cast<float>(Double(fallback)); }
  bool Bool(bool fallback = false) const;
  std::string String(std::string_view fallback = {}) const;
  std::vector<int> Ints() const;

  // ---- Members and items ----

  Json operator[](std::string_view key) const;
  Json operator[](int index) const;
  /// The node at a JSON pointer such as "/Slot/24".
  Json At(std::string_view pointer) const;
  bool Has(std::string_view key) const { return (*this)[key].Exists(); }
  /// Items of an array or members of an object; 0 for anything else.
  int Size() const;
  bool Empty() const { return Size() == 0; }
  /// Snapshots, so the node may be changed while they are walked.
  std::vector<Json> Items() const;
  std::vector<Member> Members() const;

  // ---- Changes. A value that already has a parent is copied; each returns the node as stored ----

  Json Set(std::string_view key, Json value) const;
  Json Set(int index, Json value) const;
  Json Push(Json value) const;
  Json Insert(int index, Json value) const;
  /// The member, after setting it to `initial` if it was absent or of another kind.
  Json Ensure(std::string_view key, Json initial = Object()) const;
  /// Adds to an integer member (absent counts as 0) and returns the sum.
  int64_t Add(std::string_view key, int64_t amount) const;
  /// False when there was nothing to remove.
  bool Remove(std::string_view key) const;
  bool RemoveAt(int index) const;
  void Clear() const;

  /// A deep copy without a parent.
  Json Clone() const;
  bool SameNode(const Json& other) const { return node == other.node; }
  /// Compares values; the order of keys does not matter.
  friend bool operator==(const Json& a, const Json& b);

 private:
  struct Data;
  friend class JsonWriter;
  explicit Json(std::shared_ptr<Data> data) : node(std::move(data)) {}
  static Json OfBool(bool value);
  static Json OfInt(int64_t value);

  std::shared_ptr<Data> node;
};

/// Lets test failures show a value.
void PrintTo(const Json& json, std::ostream* out);

}  // namespace engine

using engine::Json;
