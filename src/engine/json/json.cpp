/*
 * Makes, reads and edits JSON trees through handles that share their nodes. Reads look at the
 * node's kind and convert what it holds, or give the fallback or a missing handle. Edits check the
 * kind, let the container adopt the value (copying it when it already has a parent), drop kept
 * texts through `Changed`, and only then touch the children. Parent pointers, kept text and the
 * key index are state that edits must keep in step with the children.
 */
#include "engine/json/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

#include "engine/base/text.h"
#include "engine/json/json_node.h"

namespace engine {
namespace json_node {

// Indexed by the numeric value of `Json::Type`, so the order must follow the enum: `kMissing` is
// 0, `kObject` is 7.
constexpr const char* kTypeNames[] = {"missing value", "null", "flag", "integer", "number", "text", "array", "object"};

const char* TypeName(Json::Type type) { return kTypeNames[static_cast<int>(type)]; }

}  // namespace json_node

namespace {

using json_node::TypeName;

// None only for NaN. The bounds come before the cast because casting a double outside the range of
// int64_t is undefined. 2.9 gives 2 and -2.9 gives -2.
std::optional<int64_t> Truncated(double value) {
  if (std::isnan(value)) return std::nullopt;
  // 2^63 is exact as a double; everything at or above it saturates.
  if (value >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

}  // namespace

// ---- Values ----

Json::Json(std::nullptr_t) : Json(Data::Make(Type::kNull)) {}

Json::Json(double value) : Json(Data::Make(Type::kDouble)) { node->number = value; }

// Goes through the shortest decimal text that names the float. Widening 0.1f directly would give
// about 0.100000001490116, while parsing "0.1" gives the double 0.1.
Json::Json(float value) : Json(Data::Make(Type::kDouble)) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  std::from_chars(text, end, node->number);
}

Json::Json(std::string value) : Json(Data::Make(Type::kString)) { node->text = std::move(value); }

Json Json::OfBool(bool value) {
  Json json = Data::Make(Type::kBool);
  json.node->boolean = value;
  return json;
}

Json Json::OfInt(int64_t value) {
  Json json = Data::Make(Type::kInt);
  json.node->integer = value;
  return json;
}

// Built through `Set`, so a key listed twice keeps its first place and takes its last value.
Json Json::Object(std::initializer_list<Member> members) {
  Json object = Data::Make(Type::kObject);
  for (const auto& [key, value] : members) object.Set(key, value);
  return object;
}

// An item without a parent goes in as the same node, not a copy. With `{x, x}` the first slot
// holds x itself and the second a clone, because x has a parent by then.
Json Json::Array(std::initializer_list<Json> items) {
  Json array = Data::Make(Type::kArray);
  for (const Json& item : items) array.Push(item);
  return array;
}

// ---- Kind and reads ----

Json::Type Json::Kind() const { return node ? node->type : Type::kMissing; }

// Flags, null and containers give the fallback, so `true` read with fallback 5 is 5.
int64_t Json::Long(int64_t fallback) const {
  switch (Kind()) {
    case Type::kInt:
      return node->integer;
    case Type::kDouble:
      return Truncated(node->number).value_or(fallback);
    case Type::kString: {
      const std::string_view text = Trim(node->text);
      // Whole numbers are tried first because a double cannot hold every int64_t: 9007199254740993
      // would lose its last digit. Text such as "2.7" falls through to the next line and gives 2.
      if (const auto whole = ParseInt(text)) return *whole;
      if (const auto number = ParseFloat(text)) return Truncated(*number).value_or(fallback);
      return fallback;
    }
    default:
      return fallback;
  }
}

int Json::Int(int fallback) const {
  // An unreadable value gives the fallback back unchanged, which is within range.
  const int64_t value = Long(fallback);
  // Clamped rather than wrapped: 3000000000 reads as 2147483647.
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

double Json::Double(double fallback) const {
  switch (Kind()) {
    case Type::kInt:
      return static_cast<double>(node->integer);
    case Type::kDouble:
      return node->number;
    case Type::kString:
      return ParseFloat(Trim(node->text)).value_or(fallback);
    default:
      return fallback;
  }
}

bool Json::Bool(bool fallback) const {
  switch (Kind()) {
    case Type::kBool:
      return node->boolean;
    case Type::kInt:
      return node->integer != 0;
    case Type::kDouble:
      return std::isnan(node->number) ? fallback : node->number != 0;
    case Type::kString: {
      const std::string_view text = Trim(node->text);
      if (text == "true" || text == "True" || text == "TRUE") return true;
      if (text == "false" || text == "False" || text == "FALSE") return false;
      if (const auto number = ParseFloat(text)) return *number != 0;
      return fallback;
    }
    default:
      return fallback;
  }
}

std::string Json::String(std::string_view fallback) const {
  switch (Kind()) {
    case Type::kString:
      return node->text;
    case Type::kInt:
      return std::to_string(node->integer);
    case Type::kDouble:
      return fmt::format("{}", node->number);
    default:
      return std::string(fallback);
  }
}

// An unreadable item becomes 0 instead of being skipped, so positions match the array: `["4",
// null, 2.9]` gives 4, 0, 2.
std::vector<int> Json::Ints() const {
  std::vector<int> values;
  if (!IsArray()) return values;
  values.reserve(node->items.size());
  for (const Json& item : node->items) values.push_back(item.Int());
  return values;
}

// ---- Members and items ----

Json Json::operator[](std::string_view key) const {
  if (!IsObject()) return Json();
  // On an object of 12 or more members this lookup builds the key index if there is none, so even
  // a const read can alter the node.
  const int at = node->Find(key);
  return at < 0 ? Json() : node->members[at].second;
}

Json Json::operator[](int index) const {
  if (!IsArray() || index < 0 || index >= static_cast<int>(node->items.size())) return Json();
  return node->items[index];
}

// Takes one token per round; an empty pointer names this value itself. "/a~1b/0" looks up the key
// "a/b", then item 0 if that is an array.
Json Json::At(std::string_view pointer) const {
  Json at = *this;
  while (!pointer.empty()) {
    if (pointer.front() != '/') return Json();
    pointer.remove_prefix(1);
    const size_t end = pointer.find('/');
    // "~1" must be replaced before "~0". The token "~01" then becomes "~1"; in the other order it
    // would turn into "/".
    const std::string token = ReplaceAll(ReplaceAll(pointer.substr(0, end), "~1", "/"), "~0", "~");
    // The rest keeps its leading slash, which the check at the top of the loop expects.
    pointer = end == std::string_view::npos ? std::string_view() : pointer.substr(end);
    if (at.IsArray()) {
      // Only plain decimal indices count: "0" and "12" pass, while "", "01" and "-1" lead to a
      // missing value.
      const bool canonical = !token.empty() && (token == "0" || token[0] != '0') &&
                             token.find_first_not_of("0123456789") == std::string::npos;
      const auto index = canonical ? ParseInt(token) : std::nullopt;
      // Compared before the cast to int, so a huge index cannot wrap into range.
      if (!index || *index >= at.Size()) return Json();
      at = at[static_cast<int>(*index)];
    } else {
      at = at[token];
    }
    if (!at.Exists()) return Json();
  }
  return at;
}

int Json::Size() const {
  switch (Kind()) {
    case Type::kArray:
      return static_cast<int>(node->items.size());
    case Type::kObject:
      return static_cast<int>(node->members.size());
    default:
      return 0;
  }
}

// Copies the handles, not the nodes: changing an item of the snapshot changes the document too.
std::vector<Json> Json::Items() const { return IsArray() ? node->items : std::vector<Json>(); }

std::vector<Json::Member> Json::Members() const { return IsObject() ? node->members : std::vector<Member>(); }

// ---- Changes ----

namespace {
// Has to run before any `node->` call in an edit, since a missing value has no node to ask for its
// kind.
void RequireNode(bool exists, std::string_view what) {
  if (!exists) throw JsonError(fmt::format("cannot {} a missing JSON value", what));
}
}  // namespace

Json Json::Set(std::string_view key, Json value) const {
  RequireNode(node != nullptr, "set a member of");
  node->Require(Type::kObject, "set a member of");
  // The result can be another node than the one passed in, as `Adopt` may have cloned it. Later
  // edits should go through the returned handle.
  return node->PutMember(key, node->Adopt(std::move(value)));
}

Json Json::Set(int index, Json value) const {
  RequireNode(node != nullptr, "set an item of");
  node->Require(Type::kArray, "set an item of");
  const int size = static_cast<int>(node->items.size());
  // An index equal to the size appends: an array of 3 takes 0 to 3, and 4 throws.
  if (index == size) return Push(std::move(value));
  if (index < 0 || index > size) throw JsonError(fmt::format("item {} is beyond an array of {}", index, size));
  Json child = node->Adopt(std::move(value));
  node->Changed();
  // Other handles may keep the old item alive, so it must forget this parent before it leaves the
  // array. It can then be stored elsewhere without a copy.
  Data::Release(node->items[index]);
  node->items[index] = child;
  return child;
}

// `Size` gives 0 for a missing value or a scalar, so the error for a wrong kind comes from
// `Insert`.
Json Json::Push(Json value) const { return Insert(Size(), std::move(value)); }

Json Json::Insert(int index, Json value) const {
  RequireNode(node != nullptr, "add an item to");
  node->Require(Type::kArray, "add an item to");
  const int size = static_cast<int>(node->items.size());
  if (index < 0 || index > size) throw JsonError(fmt::format("cannot insert at {} into an array of {}", index, size));
  Json child = node->Adopt(std::move(value));
  node->Changed();
  node->items.insert(node->items.begin() + index, child);
  return child;
}

Json Json::Ensure(std::string_view key, Json initial) const {
  const Json existing = (*this)[key];
  // Integers and doubles count as one kind, and so do missing and null. With an initial 0, a
  // stored 2.5 stays, but the text "5" is replaced.
  const auto family = [](Type type) { return type == Type::kDouble ? Type::kInt : std::max(type, Type::kNull); };
  if (existing.Exists() && family(existing.Kind()) == family(initial.Kind())) return existing;
  return Set(key, std::move(initial));
}

int64_t Json::Add(std::string_view key, int64_t amount) const {
  const Json existing = (*this)[key];
  // Only an unreadable value depends on the fallback.
  const bool unreadable = !existing.IsNull() && existing.Long(0) != existing.Long(1);
  // Adding to an object or a word would throw away what it holds.
  if (unreadable) throw JsonError(fmt::format("cannot add to the JSON {} '{}'", TypeName(existing.Kind()), key));
  int64_t sum = 0;
  // A sum can overflow only when both parts have the same sign, so the sign of `amount` tells
  // which limit to use.
  if (__builtin_add_overflow(existing.Long(0), amount, &sum)) {
    sum = amount > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  // Stores a new integer node, so a handle taken earlier to this member keeps the old number. A
  // stored 2.9 plus 1 becomes the integer 3.
  Set(key, sum);
  return sum;
}

bool Json::Remove(std::string_view key) const {
  if (!IsObject()) return false;
  const int at = node->Find(key);
  if (at < 0) return false;
  node->Changed();
  Data::Release(node->members[at].second);
  node->members.erase(node->members.begin() + at);
  // Members after the removed one have moved down a place, so the indexed positions no longer
  // hold. A later lookup builds the index again if the object is still large enough.
  node->index.reset();
  return true;
}

bool Json::RemoveAt(int index) const {
  if (!IsArray() || index < 0 || index >= static_cast<int>(node->items.size())) return false;
  node->Changed();
  Data::Release(node->items[index]);
  node->items.erase(node->items.begin() + index);
  return true;
}

void Json::Clear() const {
  // Clearing a missing value does nothing, whereas a scalar throws.
  if (!node) return;
  if (!node->IsContainer()) throw JsonError(fmt::format("cannot clear a JSON {}", TypeName(node->type)));
  node->Changed();
  for (const Json& item : node->items) Data::Release(item);
  for (const Member& member : node->members) Data::Release(member.second);
  node->items.clear();
  node->members.clear();
  node->index.reset();
}

// Copies the whole tree below. The index is not copied and the copy starts out not clean, so both
// are worked out afresh when needed.
Json Json::Clone() const {
  if (!node) return Json();
  Json copy = Data::Make(node->type);
  Data& to = *copy.node;
  to.boolean = node->boolean;
  to.integer = node->integer;
  to.number = node->number;
  // A container's kept text stays with the original.
  if (node->type == Type::kString) to.text = node->text;
  to.items.reserve(node->items.size());
  for (const Json& item : node->items) {
    to.items.push_back(item.Clone());
    // The inner `Clone` returns a node without a parent, so the link is set here; without it, a
    // change inside the copy would not reach the containers above.
    to.items.back().node->parent = &to;
  }
  to.members.reserve(node->members.size());
  for (const auto& [key, value] : node->members) {
    to.members.emplace_back(key, value.Clone());
    to.members.back().second.node->parent = &to;
  }
  return copy;
}

bool operator==(const Json& a, const Json& b) {
  // Also makes two missing values equal. A missing value and a stored null differ, as their kinds
  // do.
  if (a.SameNode(b)) return true;
  const Json::Type kind = a.Kind();
  if (a.IsNumber() && b.IsNumber()) {
    // Two integers are compared exactly, since as doubles 9007199254740992 and 9007199254740993
    // would be equal. A mixed pair goes through double, so 1 equals 1.0.
    if (a.IsInt() && b.IsInt()) return a.Long() == b.Long();
    return a.Double() == b.Double();
  }
  if (kind != b.Kind()) return false;
  switch (kind) {
    case Json::Type::kBool:
      return a.Bool() == b.Bool();
    case Json::Type::kString:
      return a.String() == b.String();
    case Json::Type::kArray: {
      if (a.Size() != b.Size()) return false;
      for (int i = 0; i < a.Size(); ++i) {
        if (!(a[i] == b[i])) return false;
      }
      return true;
    }
    case Json::Type::kObject: {
      if (a.Size() != b.Size()) return false;
      // Keys are unique within an object, so with equal sizes it is enough to find each key of `a`
      // in `b`.
      for (const auto& [key, value] : a.Members()) {
        const Json other = b[key];
        if (!other.Exists() || !(value == other)) return false;
      }
      return true;
    }
    default:
      return true;
  }
}

void PrintTo(const Json& json, std::ostream* out) { *out << json.Dump(); }

}  // namespace engine
