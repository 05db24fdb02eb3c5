// Reading JSON text into values and writing values out as text.
#include <fmt/format.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <unordered_map>

#include "engine/base/text.h"
#include "engine/json/json_node.h"

namespace engine {
namespace {

// Deeper text is refused, so that a hostile document cannot exhaust the stack of whoever walks it.
constexpr int kMaxDepth = 200;
// The compact writer keeps its room for the next text up to this size.
constexpr size_t kMostKeptRoom = size_t{1} << 20;

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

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

// Follows the reader's events without building anything, and notes where each member of the outermost object lies.
struct MemberFinder {
  std::string_view text;
  const rapidjson::MemoryStream* stream = nullptr;
  std::vector<std::pair<std::string, std::string_view>> members;
  std::unordered_map<std::string, size_t> places;  // Where each key is in `members`, for a key given again.
  int depth = 0;
  bool object = false;
  bool tooDeep = false;
  bool badText = false;
  size_t keyEnd = 0;
  size_t keyAt = 0;

  // The reader tells a container's brackets before it passes them, and any other value after.
  size_t At() const { return stream->Tell(); }
  // A value has ended at `end`: one of the outermost object's is noted.
  bool Ended(size_t end) {
    if (depth != 1 || !object) return true;
    size_t from = keyEnd;
    while (from < text.size() && (text[from] == ':' || std::strchr(" \t\n\r", text[from]))) ++from;
    members[keyAt].second = text.substr(from, end - from);
    return true;
  }
  bool Open() {
    if (depth == 0) object = text[At()] == '{';
    if (++depth > kMaxDepth) {
      tooDeep = true;
      return false;
    }
    return true;
  }
  bool Close() {
    --depth;
    return Ended(At() + 1);
  }
  bool CheckText(const char* value, rapidjson::SizeType length) {
    if (std::memchr(value, '\xED', length) && !IsValidUtf8(std::string_view(value, length))) {
      badText = true;
      return false;
    }
    return true;
  }

  bool Null() { return Ended(At()); }
  bool Bool(bool) { return Ended(At()); }
  bool Int(int) { return Ended(At()); }
  bool Uint(unsigned) { return Ended(At()); }
  bool Int64(int64_t) { return Ended(At()); }
  bool Uint64(uint64_t) { return Ended(At()); }
  bool Double(double) { return Ended(At()); }
  bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }
  bool String(const char* value, rapidjson::SizeType length, bool) { return CheckText(value, length) && Ended(At()); }
  bool StartObject() { return Open(); }
  bool Key(const char* value, rapidjson::SizeType length, bool) {
    if (!CheckText(value, length)) return false;
    if (depth != 1) return true;
    keyEnd = At();
    const auto [place, added] = places.try_emplace(std::string(value, length), members.size());
    keyAt = place->second;
    if (added) members.emplace_back(place->first, std::string_view());
    return true;
  }
  bool EndObject(rapidjson::SizeType) { return Close(); }
  bool StartArray() { return Open(); }
  bool EndArray(rapidjson::SizeType) { return Close(); }
};

class JsonWriter {
 public:
  /// The compact text: the same text as the library's writer gives, in a fraction of its time, since every save is
  /// written this way.
  template <bool kKeep>
  static std::string Compact(const Json& json) {
    // The room outlives the call, so that a save written every frame is not grown from nothing each time.
    thread_local Text out;
    out.Clear();
    WriteCompact<kKeep>(out, json);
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
    size_t Used() const { return at ? static_cast<size_t>(at - text.data()) : 0; }
    std::string_view Since(size_t from) const { return std::string_view(text.data() + from, Used() - from); }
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

  // With `kKeep`, a clean container's kept text is written in its place, and every container written is clean after,
  // keeping its text if it is this long at least. Short enough for a board's cell (about 60 characters), so that a
  // tap that changes one cell writes the other 62 from their texts.
  static constexpr size_t kShortestKept = 16;

  template <bool kKeep>
  static void WriteCompact(Text& out, const Json& json) {
    Json::Data* data = json.node.get();
    if constexpr (kKeep) {
      if (data && data->IsContainer()) {
        if (data->clean && !data->text.empty()) {
          out.Put(data->text);
          return;
        }
        const size_t from = out.Used();
        WriteCompact<true>(out, json, true);
        data->clean = true;
        if (const std::string_view written = out.Since(from); written.size() >= kShortestKept) {
          data->text.assign(written);
        }
        return;
      }
    }
    WriteCompact<kKeep>(out, json, true);
  }

  template <bool kKeep>
  static void WriteCompact(Text& out, const Json& json, bool) {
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
          WriteCompact<kKeep>(out, data->items[i]);
        }
        out.Put(']');
        break;
      case Json::Type::kObject:
        out.Put('{');
        for (size_t i = 0; i < data->members.size(); ++i) {
          if (i > 0) out.Put(',');
          WriteCompactText(out, data->members[i].first);
          out.Put(':');
          WriteCompact<kKeep>(out, data->members[i].second);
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

// ---- Text ----

namespace {

/// Runs the reader over the text with `handler` taking its events, and throws for what it found wrong.
template <class Handler>
void ReadText(std::string_view text, Handler& handler) {
  // The reader stops at a zero byte as if the text ended there.
  if (std::memchr(text.data(), '\0', text.size())) throw JsonError("JSON text holds a zero byte");
  rapidjson::MemoryStream stream(text.data(), text.size());
  // A handler that notes where things lie reads the reader's place.
  if constexpr (requires { handler.stream; }) handler.stream = &stream;
  rapidjson::Reader reader;
  constexpr unsigned kFlags =
      rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseFullPrecisionFlag;
  const rapidjson::ParseResult result = reader.Parse<kFlags>(stream, handler);
  if (handler.tooDeep) throw JsonError(fmt::format("JSON text is nested deeper than {} levels", kMaxDepth));
  if (handler.badText || result.Code() == rapidjson::kParseErrorStringInvalidEncoding) {
    throw JsonError(fmt::format("JSON text is not valid UTF-8 near byte {}", result.Offset()));
  }
  if (result.IsError()) {
    throw JsonError(fmt::format("JSON text is malformed at byte {}: {}", result.Offset(),
                                rapidjson::GetParseError_En(result.Code())));
  }
}

}  // namespace

Json Json::Parse(std::string_view text) {
  Data::Builder builder;
  ReadText(text, builder);
  return builder.root;
}

std::optional<std::vector<std::pair<std::string, std::string_view>>> Json::MemberTexts(std::string_view text) {
  MemberFinder finder{.text = text};
  ReadText(text, finder);
  if (!finder.object) return std::nullopt;
  return std::move(finder.members);
}

Json Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return Json();
  }
}

std::string Json::Dump() const { return JsonWriter::Compact<false>(*this); }

std::string Json::DumpKeepingText() const { return JsonWriter::Compact<true>(*this); }

std::string Json::DumpIndented() const {
  rapidjson::StringBuffer buffer;
  rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
  writer.SetIndent(' ', 2);
  JsonWriter::Write(writer, *this);
  return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace engine
