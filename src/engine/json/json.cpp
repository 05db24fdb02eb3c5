#include "engine/json/json.h"

#include <fmt/format.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <unordered_map>

#include "engine/base/text.h"

namespace engine {
namespace {

// Deeper text is refused, so that a hostile document cannot exhaust the stack of whoever walks it.
constexpr int kMaxDepth = 200;
// The compact writer keeps its room for the next text up to this size.
constexpr size_t kMostKeptRoom = size_t{1} << 20;
// Objects with at least this many members are searched through a hash index.
constexpr size_t kIndexedSize = 12;

constexpr const char* kTypeNames[] = {"missing value", "null", "flag", "integer", "number", "text", "array", "object"};

const char* TypeName(Json::Type type) { return kTypeNames[static_cast<int>(type)]; }

std::optional<int64_t> Truncated(double value) {
  if (std::isnan(value)) return std::nullopt;
  // 2^63 is exact as a double; everything at or above it saturates.
  if (value >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

struct Json::Data {
  Type type = Type::kNull;
  bool boolean = false;
  int64_t integer = 0;
  double number = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<Member> members;
  std::unique_ptr<std::unordered_map<std::string, size_t>> index;
  // The container that holds this node, if any; cleared when it lets go of the node or is destroyed.
  Data* parent = nullptr;

  explicit Data(Type type) : type(type) {}
  Data(const Data&) = delete;
  ~Data() {
    for (Json& item : items) item.node->parent = nullptr;
    for (Member& member : members) member.second.node->parent = nullptr;
  }

  static Json Make(Type type) { return Json(std::make_shared<Data>(type)); }

  bool IsContainer() const { return type == Type::kArray || type == Type::kObject; }

  int Find(std::string_view key) {
    if (members.size() >= kIndexedSize) {
      if (!index) {
        index = std::make_unique<std::unordered_map<std::string, size_t>>();
        for (size_t i = 0; i < members.size(); ++i) index->emplace(members[i].first, i);
      }
      const auto found = index->find(std::string(key));
      return found == index->end() ? -1 : static_cast<int>(found->second);
    }
    for (size_t i = 0; i < members.size(); ++i) {
      if (members[i].first == key) return static_cast<int>(i);
    }
    return -1;
  }

  // Makes `value` a child of this node: a missing value becomes null, and a node that is held elsewhere, or that
  // would hold this node, is copied.
  Json Adopt(Json value) {
    if (!value.node) {
      value = Make(Type::kNull);
    } else if (value.node->parent || HasAncestor(value.node.get())) {
      value = value.Clone();
    }
    value.node->parent = this;
    return value;
  }

  bool HasAncestor(const Data* candidate) const {
    for (const Data* at = this; at; at = at->parent) {
      if (at == candidate) return true;
    }
    return false;
  }

  static void Release(const Json& child) { child.node->parent = nullptr; }

  // Stores an adopted child under `key`, in place if the key exists.
  Json PutMember(std::string_view key, Json child) {
    if (const int at = Find(key); at >= 0) {
      Release(members[at].second);
      members[at].second = child;
      return child;
    }
    members.emplace_back(std::string(key), child);
    if (index) index->emplace(members.back().first, members.size() - 1);
    return child;
  }

  void Require(Type wanted, std::string_view what) const {
    if (type != wanted) throw JsonError(fmt::format("cannot {} a JSON {}", what, TypeName(type)));
  }

  struct Builder;
};

// Builds nodes straight from the reader's events, without an intermediate document.
struct Json::Data::Builder {
  Json root;
  std::vector<Data*> open;
  std::string key;
  bool tooDeep = false;
  bool badText = false;

  bool Put(Json value) {
    if (open.empty()) {
      root = std::move(value);
      return true;
    }
    Data* top = open.back();
    value.node->parent = top;
    if (top->type == Type::kArray) {
      top->items.push_back(std::move(value));
    } else {
      top->PutMember(key, std::move(value));
    }
    return true;
  }
  bool Open(Type type) {
    if (open.size() >= kMaxDepth) {
      tooDeep = true;
      return false;
    }
    Json container = Make(type);
    Data* data = container.node.get();
    Put(std::move(container));
    open.push_back(data);
    return true;
  }
  // The reader passes escaped surrogates through unchecked; only they can make an 0xED byte go wrong.
  bool CheckText(const char* text, rapidjson::SizeType length) {
    const std::string_view view(text, length);
    if (std::memchr(text, '\xED', length) && !IsValidUtf8(view)) {
      badText = true;
      return false;
    }
    return true;
  }

  bool Null() { return Put(Make(Type::kNull)); }
  bool Bool(bool value) { return Put(OfBool(value)); }
  bool Int(int value) { return Put(OfInt(value)); }
  bool Uint(unsigned value) { return Put(OfInt(value)); }
  bool Int64(int64_t value) { return Put(OfInt(value)); }
  bool Uint64(uint64_t value) {
    if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      return Put(Json(static_cast<double>(value)));
    return Put(OfInt(static_cast<int64_t>(value)));
  }
  bool Double(double value) { return Put(Json(value)); }
  bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }
  bool String(const char* text, rapidjson::SizeType length, bool) {
    return CheckText(text, length) && Put(Json(std::string(text, length)));
  }
  bool StartObject() { return Open(Type::kObject); }
  bool Key(const char* text, rapidjson::SizeType length, bool) {
    if (!CheckText(text, length)) return false;
    key.assign(text, length);
    return true;
  }
  bool EndObject(rapidjson::SizeType) {
    open.pop_back();
    return true;
  }
  bool StartArray() { return Open(Type::kArray); }
  bool EndArray(rapidjson::SizeType) {
    open.pop_back();
    return true;
  }
};

class JsonWriter {
 public:
  /// The compact text: the same text as the library's writer gives, in a fraction of its time, since every save is
  /// written this way.
  static std::string Compact(const Json& json) {
    // The room outlives the call, so that a save written every frame is not grown from nothing each time.
    thread_local Text out;
    out.Clear();
    WriteCompact(out, json);
    return out.Take();
  }

  template <class Writer>
  static void Write(Writer& writer, const Json& json) {
    if (!json.node) {
      writer.Null();
      return;
    }
    const Json::Data& data = *json.node;
    switch (data.type) {
      case Json::Type::kMissing:
      case Json::Type::kNull:
        writer.Null();
        break;
      case Json::Type::kBool:
        writer.Bool(data.boolean);
        break;
      case Json::Type::kInt:
        writer.Int64(data.integer);
        break;
      case Json::Type::kDouble:
        // JSON has no infinities; null is what other writers put there too.
        std::isfinite(data.number) ? writer.Double(data.number) : writer.Null();
        break;
      case Json::Type::kString:
        WriteText(writer, data.text, false);
        break;
      case Json::Type::kArray:
        writer.StartArray();
        for (const Json& item : data.items) Write(writer, item);
        writer.EndArray();
        break;
      case Json::Type::kObject:
        writer.StartObject();
        for (const auto& [key, value] : data.members) {
          WriteText(writer, key, true);
          Write(writer, value);
        }
        writer.EndObject();
        break;
    }
  }

 private:
  /// A text written in place: room is made ahead of each write, and the length is set once at the end.
  class Text {
   public:
    char* Room(size_t size) {
      if (static_cast<size_t>(end - at) < size) [[unlikely]]
        Grow(size);
      return at;
    }
    void Wrote(char* to) { at = to; }
    void Put(char c) { *Room(1) = c, ++at; }
    void Put(std::string_view part) {
      std::memcpy(Room(part.size()), part.data(), part.size());
      at += part.size();
    }
    void Clear() {
      at = text.empty() ? nullptr : text.data();
      end = at ? text.data() + text.size() : nullptr;
    }
    /// The text written since `Clear`; a very large room is given back.
    std::string Take() {
      std::string written(text.data(), Used());
      if (text.size() > kMostKeptRoom) text = std::string();
      at = end = nullptr;
      return written;
    }

   private:
    size_t Used() const { return at ? static_cast<size_t>(at - text.data()) : 0; }
    void Grow(size_t size) {
      const size_t used = Used();
      text.resize(std::max(used + size, 2 * text.size() + 256));
      at = text.data() + used;
      end = text.data() + text.size();
    }

    std::string text;
    char* at = nullptr;
    char* end = nullptr;
  };

  static void WriteCompact(Text& out, const Json& json) {
    const Json::Data* data = json.node.get();
    switch (data ? data->type : Json::Type::kNull) {
      case Json::Type::kMissing:
      case Json::Type::kNull:
        out.Put("null");
        break;
      case Json::Type::kBool:
        out.Put(data->boolean ? "true" : "false");
        break;
      case Json::Type::kInt: {
        char* at = out.Room(24);
        out.Wrote(std::to_chars(at, at + 24, data->integer).ptr);
        break;
      }
      case Json::Type::kDouble:
        if (std::isfinite(data->number)) {
          out.Wrote(rapidjson::internal::dtoa(data->number, out.Room(32)));
        } else {
          out.Put("null");
        }
        break;
      case Json::Type::kString:
        WriteCompactText(out, data->text);
        break;
      case Json::Type::kArray:
        out.Put('[');
        for (size_t i = 0; i < data->items.size(); ++i) {
          if (i > 0) out.Put(',');
          WriteCompact(out, data->items[i]);
        }
        out.Put(']');
        break;
      case Json::Type::kObject:
        out.Put('{');
        for (size_t i = 0; i < data->members.size(); ++i) {
          if (i > 0) out.Put(',');
          WriteCompactText(out, data->members[i].first);
          out.Put(':');
          WriteCompact(out, data->members[i].second);
        }
        out.Put('}');
        break;
    }
  }

  static void WriteCompactText(Text& out, const std::string& text) {
    if (!IsAscii(text) && !IsValidUtf8(text)) {
      WriteEscaped(out, ToValidUtf8(text));
    } else {
      WriteEscaped(out, text);
    }
  }

  // Escapes as the library's writer does: the quote, the backslash and the control characters, nothing else.
  static void WriteEscaped(Text& out, std::string_view text) {
    static constexpr auto kEscape = [] {
      std::array<char, 256> escape{};
      for (int c = 0; c < 0x20; ++c) escape[c] = 'u';
      escape['\b'] = 'b';
      escape['\t'] = 't';
      escape['\n'] = 'n';
      escape['\f'] = 'f';
      escape['\r'] = 'r';
      escape['"'] = '"';
      escape['\\'] = '\\';
      return escape;
    }();
    static constexpr char kHex[] = "0123456789ABCDEF";
    char* to = out.Room(2 + 6 * text.size());
    *to++ = '"';
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      const char escape = kEscape[byte];
      if (!escape) {
        *to++ = c;
        continue;
      }
      *to++ = '\\';
      *to++ = escape;
      if (escape == 'u') {
        *to++ = '0';
        *to++ = '0';
        *to++ = kHex[byte >> 4];
        *to++ = kHex[byte & 0xF];
      }
    }
    *to++ = '"';
    out.Wrote(to);
  }

  // Text that is not UTF-8 would make the whole document unreadable later, so the bad bytes are replaced.
  template <class Writer>
  static void WriteText(Writer& writer, const std::string& text, bool isKey) {
    if (IsAscii(text) || IsValidUtf8(text)) {
      isKey ? writer.Key(text.data(), text.size()) : writer.String(text.data(), text.size());
    } else {
      const std::string valid = ToValidUtf8(text);
      isKey ? writer.Key(valid.data(), valid.size()) : writer.String(valid.data(), valid.size());
    }
  }
};

// ---- Values ----

Json::Json(std::nullptr_t) : Json(Data::Make(Type::kNull)) {}

Json::Json(double value) : Json(Data::Make(Type::kDouble)) { node->number = value; }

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

Json Json::Object(std::initializer_list<Member> members) {
  Json object = Data::Make(Type::kObject);
  for (const auto& [key, value] : members) object.Set(key, value);
  return object;
}

Json Json::Array(std::initializer_list<Json> items) {
  Json array = Data::Make(Type::kArray);
  for (const Json& item : items) array.Push(item);
  return array;
}

// ---- Text ----

Json Json::Parse(std::string_view text) {
  // The reader stops at a zero byte as if the text ended there.
  if (std::memchr(text.data(), '\0', text.size())) throw JsonError("JSON text holds a zero byte");
  Data::Builder builder;
  rapidjson::MemoryStream stream(text.data(), text.size());
  rapidjson::Reader reader;
  constexpr unsigned kFlags =
      rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseFullPrecisionFlag;
  const rapidjson::ParseResult result = reader.Parse<kFlags>(stream, builder);
  if (builder.tooDeep) throw JsonError(fmt::format("JSON text is nested deeper than {} levels", kMaxDepth));
  if (builder.badText || result.Code() == rapidjson::kParseErrorStringInvalidEncoding) {
    throw JsonError(fmt::format("JSON text is not valid UTF-8 near byte {}", result.Offset()));
  }
  if (result.IsError()) {
    throw JsonError(fmt::format("JSON text is malformed at byte {}: {}", result.Offset(),
                                rapidjson::GetParseError_En(result.Code())));
  }
  return builder.root;
}

Json Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return Json();
  }
}

std::string Json::Dump() const { return JsonWriter::Compact(*this); }

std::string Json::DumpIndented() const {
  rapidjson::StringBuffer buffer;
  rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
  writer.SetIndent(' ', 2);
  JsonWriter::Write(writer, *this);
  return std::string(buffer.GetString(), buffer.GetSize());
}

// ---- Kind and reads ----

Json::Type Json::Kind() const { return node ? node->type : Type::kMissing; }

int64_t Json::Long(int64_t fallback) const {
  switch (Kind()) {
    case Type::kInt:
      return node->integer;
    case Type::kDouble:
      return Truncated(node->number).value_or(fallback);
    case Type::kString: {
      const std::string_view text = Trim(node->text);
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
  const int at = node->Find(key);
  return at < 0 ? Json() : node->members[at].second;
}

Json Json::operator[](int index) const {
  if (!IsArray() || index < 0 || index >= static_cast<int>(node->items.size())) return Json();
  return node->items[index];
}

Json Json::At(std::string_view pointer) const {
  Json at = *this;
  while (!pointer.empty()) {
    if (pointer.front() != '/') return Json();
    pointer.remove_prefix(1);
    const size_t end = pointer.find('/');
    const std::string token = ReplaceAll(ReplaceAll(pointer.substr(0, end), "~1", "/"), "~0", "~");
    pointer = end == std::string_view::npos ? std::string_view() : pointer.substr(end);
    if (at.IsArray()) {
      const bool canonical = !token.empty() && (token == "0" || token[0] != '0') &&
                             token.find_first_not_of("0123456789") == std::string::npos;
      const auto index = canonical ? ParseInt(token) : std::nullopt;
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

std::vector<Json> Json::Items() const { return IsArray() ? node->items : std::vector<Json>(); }

std::vector<Json::Member> Json::Members() const { return IsObject() ? node->members : std::vector<Member>(); }

// ---- Changes ----

namespace {
void RequireNode(bool exists, std::string_view what) {
  if (!exists) throw JsonError(fmt::format("cannot {} a missing JSON value", what));
}
}  // namespace

Json Json::Set(std::string_view key, Json value) const {
  RequireNode(node != nullptr, "set a member of");
  node->Require(Type::kObject, "set a member of");
  return node->PutMember(key, node->Adopt(std::move(value)));
}

Json Json::Set(int index, Json value) const {
  RequireNode(node != nullptr, "set an item of");
  node->Require(Type::kArray, "set an item of");
  const int size = static_cast<int>(node->items.size());
  if (index == size) return Push(std::move(value));
  if (index < 0 || index > size) throw JsonError(fmt::format("item {} is beyond an array of {}", index, size));
  Json child = node->Adopt(std::move(value));
  Data::Release(node->items[index]);
  node->items[index] = child;
  return child;
}

Json Json::Push(Json value) const { return Insert(Size(), std::move(value)); }

Json Json::Insert(int index, Json value) const {
  RequireNode(node != nullptr, "add an item to");
  node->Require(Type::kArray, "add an item to");
  const int size = static_cast<int>(node->items.size());
  if (index < 0 || index > size) throw JsonError(fmt::format("cannot insert at {} into an array of {}", index, size));
  Json child = node->Adopt(std::move(value));
  node->items.insert(node->items.begin() + index, child);
  return child;
}

Json Json::Ensure(std::string_view key, Json initial) const {
  const Json existing = (*this)[key];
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
  if (__builtin_add_overflow(existing.Long(0), amount, &sum)) {
    sum = amount > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  Set(key, sum);
  return sum;
}

bool Json::Remove(std::string_view key) const {
  if (!IsObject()) return false;
  const int at = node->Find(key);
  if (at < 0) return false;
  Data::Release(node->members[at].second);
  node->members.erase(node->members.begin() + at);
  node->index.reset();
  return true;
}

bool Json::RemoveAt(int index) const {
  if (!IsArray() || index < 0 || index >= static_cast<int>(node->items.size())) return false;
  Data::Release(node->items[index]);
  node->items.erase(node->items.begin() + index);
  return true;
}

void Json::Clear() const {
  if (!node) return;
  if (!node->IsContainer()) throw JsonError(fmt::format("cannot clear a JSON {}", TypeName(node->type)));
  for (const Json& item : node->items) Data::Release(item);
  for (const Member& member : node->members) Data::Release(member.second);
  node->items.clear();
  node->members.clear();
  node->index.reset();
}

Json Json::Clone() const {
  if (!node) return Json();
  Json copy = Data::Make(node->type);
  Data& to = *copy.node;
  to.boolean = node->boolean;
  to.integer = node->integer;
  to.number = node->number;
  to.text = node->text;
  to.items.reserve(node->items.size());
  for (const Json& item : node->items) {
    to.items.push_back(item.Clone());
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
  if (a.SameNode(b)) return true;
  const Json::Type kind = a.Kind();
  if (a.IsNumber() && b.IsNumber()) {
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
