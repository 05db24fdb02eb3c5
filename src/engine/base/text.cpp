/*
 * Parses numbers and cuts, searches, counts and checks UTF-8 text without keeping state between
 * calls. Validation and repair step through the text with one strict decoder of character lengths.
 * Counting and cutting by characters only tell leading bytes from continuation bytes, so they
 * accept malformed text but count it loosely.
 */
#include "engine/base/text.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Strips one leading '+', which from_chars does not take; a sign after it is refused.
std::string_view WithoutPlus(std::string_view text) {
  // A lone "+" stays and is refused by the parser, as is "+-5", which would otherwise pass as -5.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The length of the well-formed character at the start of `text`, or 0 when it is not one.
size_t CharLength(std::string_view text) {
  // `char` may be signed, so bytes are compared as unsigned. `text` must not be empty, since the
  // first byte is read unchecked.
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto follows = [&](size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
  const unsigned char first = byte(0);
  if (first < 0x80) return 1;
  // 0x80 to 0xBF only continue a character, and 0xC0 and 0xC1 could only begin overlong forms.
  if (first < 0xC2) return 0;
  if (first < 0xE0) return follows(1) ? 2 : 0;
  if (first < 0xF0) {
    if (!follows(1) || !follows(2)) return 0;
    // Overlong forms and the surrogates are not characters.
    if (first == 0xE0 && byte(1) < 0xA0) return 0;
    if (first == 0xED && byte(1) >= 0xA0) return 0;
    return 3;
  }
  if (first < 0xF5) {
    if (!follows(1) || !follows(2) || !follows(3)) return 0;
    if (first == 0xF0 && byte(1) < 0x90) return 0;
    // From F4 90 on, the value would lie above U+10FFFF, the last code point.
    if (first == 0xF4 && byte(1) >= 0x90) return 0;
    return 4;
  }
  return 0;
}

}  // namespace

std::optional<int64_t> ParseInt(std::string_view text) {
  text = WithoutPlus(text);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping before the end refuses "12a"; the error code covers text without digits and values
  // that overflow 64 bits.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseFloat(std::string_view text) {
  text = WithoutPlus(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // `from_chars` also reads "inf" and "nan", which are refused here.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

// The result points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would match at `start` without ever moving it, and the loop would not end.
  if (from.empty()) return std::string(text);
  std::string result;
  size_t start = 0;
  // The search resumes behind each match and never looks at inserted text: "aa" to "b" turns "aaa"
  // into "ba".
  for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
    result.append(text.substr(start, at - start)).append(to);
    start = at + from.size();
  }
  return result.append(text.substr(start));
}

int CharCount(std::string_view text) {
  int count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

std::string FirstChars(std::string_view text, int count) {
  size_t end = 0;
  for (int seen = 0; end < text.size(); ++end) {
    // Stops at the lead byte of the first character too many, so the last one kept is whole. For
    // two characters of "aéb" it stops at byte 3, past both bytes of "é".
    if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && seen++ == count) break;
  }
  // A negative count never equals `seen`, so the loop would have run through the whole text.
  return count <= 0 ? std::string() : std::string(text.substr(0, end));
}

bool IsValidUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const size_t length = CharLength(text.substr(at));
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string ToValidUtf8(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t length = CharLength(text.substr(at));
    if (length == 0) {
      result += "\xEF\xBF\xBD";
      // Moves on by one byte only, so a good character right after a broken one is still found.
      ++at;
    } else {
      result.append(text.substr(at, length));
      at += length;
    }
  }
  return result;
}

std::string EscapeTags(std::string_view text) { return ReplaceAll(text, "<", "<\u2060"); }

}  // namespace engine
