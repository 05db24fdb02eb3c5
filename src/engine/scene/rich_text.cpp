/*
 * Turns tagged text into the HTML subset that Qt's rich text reads, or into plain text. Both
 * outputs pull pieces from one `Reader`, so they agree on what counts as a tag, a line break or a
 * letter. `ParseTag` checks a tag's value before any piece carries it, and the later steps convert
 * that value without testing it again. The rich output keeps a stack of open elements, since
 * tagged text may close its tags in any order while HTML must nest.
 */
#include "engine/scene/rich_text.h"

#include <fmt/core.h>

#include <QByteArray>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/art/picture.h"
#include "engine/base/text.h"

namespace engine {
namespace {

// The numbered sprites that texts use: gem, event token, energy, video, coin.
constexpr const char* kNumberedSprites[] = {"Icon/gem", "Icon/token", "Icon/energy", "Icon/video", "Icon/coin"};

// What `EscapeTags` puts after a '<' from outside, so that it opens no tag.
constexpr std::string_view kWordJoiner = "\u2060";

// A picture in a line stands a little taller than the letters.
constexpr float kSpriteHeight = 1.15f;

enum class TagKind { kColor, kSize, kUnderline };

// `value` has lost its quotes but keeps its '#', "%" or "px". When `sprite` is set, `kind` is only
// the default and means nothing, so `sprite` has to be tested first.
struct Tag {
  bool closing = false;
  TagKind kind = TagKind::kColor;
  std::string value;
  bool sprite = false;
};

// Empty text is not hex. The cast matters because `isxdigit` is undefined for negative values,
// which bytes above 127 can be where `char` is signed.
bool IsHex(std::string_view text) {
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return !text.empty();
}

// Takes off one pair of matching quotes. The length test keeps a lone quote from counting as both
// ends.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

/// The tag whose text (between the brackets) is `body`, if it is one of ours.
std::optional<Tag> ParseTag(std::string_view body) {
  Tag tag;
  if (body == "u") return Tag{.kind = TagKind::kUnderline};
  if (body == "/u") return Tag{.closing = true, .kind = TagKind::kUnderline};
  if (body == "/color") return Tag{.closing = true, .kind = TagKind::kColor};
  if (body == "/size") return Tag{.closing = true, .kind = TagKind::kSize};
  const size_t equals = body.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view name = body.substr(0, equals);
  const std::string_view value = Unquote(body.substr(equals + 1));
  if (name == "color") {
    if (value.size() < 2 || value.front() != '#' || !IsHex(value.substr(1))) return std::nullopt;
    const size_t digits = value.size() - 1;
    if (digits != 3 && digits != 6 && digits != 8) return std::nullopt;
    return Tag{.kind = TagKind::kColor, .value = std::string(value)};
  }
  if (name == "size") {
    std::string_view number = value;
    // "24px", "24" and "50%" all pass, and the limits below apply to the bare number, percentages
    // included. `TagsToRichText` trims the same suffixes again, so a new unit has to be added in
    // both places.
    if (number.ends_with('%') || number.ends_with("px")) number.remove_suffix(number.ends_with('%') ? 1 : 2);
    const auto parsed = ParseFloat(number);
    if (!parsed || *parsed <= 0 || *parsed > 1000) return std::nullopt;
    return Tag{.kind = TagKind::kSize, .value = std::string(value)};
  }
  if (name == "sprite" && !value.empty()) return Tag{.value = std::string(value), .sprite = true};
  return std::nullopt;
}

// Expects what `ParseTag` let through: '#' and 3, 6 or 8 hex digits. "#f80" is doubled to
// "#ff8800"; "#ff000080" becomes rgba(255,0,0,0.502), as its last pair is the alpha, 128 / 255.
std::string CssColor(std::string_view hex) {
  std::string digits(hex.substr(1));
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) return "#" + digits;
  const auto channel = [&](int i) { return std::stoi(digits.substr(i * 2, 2), nullptr, 16); };
  return fmt::format("rgba({},{},{},{:.3f})", channel(0), channel(1), channel(2), channel(3) / 255.0);
}

void AppendEscaped(std::string& out, char c) {
  switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      out += c;
  }
}

/// Walks the tagged text once, for both outputs.
class Reader {
 public:
  explicit Reader(std::string_view text) : text(text) {}

  struct Piece {
    enum Type { kChar, kBreak, kTag, kEnd } type;
    char c = 0;
    Tag tag;
  };

  // Gives the next piece and moves past it; at the end it gives `kEnd` however often it is asked.
  // Text goes out byte by byte, which leaves UTF-8 letters whole because their bytes never equal
  // the ASCII signs tested here.
  Piece Next() {
    if (at >= text.size()) return {Piece::kEnd};
    const char c = text[at];
    if (c == '\n') {
      ++at;
      return {Piece::kBreak};
    }
    if (c == '\\' && at + 1 < text.size() && text[at + 1] == 'n') {
      at += 2;
      return {Piece::kBreak};
    }
    if (c == '<') {
      // The joiner is swallowed with its '<', so neither output shows it and the text after it is
      // never tried as a tag.
      if (text.substr(at + 1).starts_with(kWordJoiner)) {
        at += 1 + kWordJoiner.size();
        return {Piece::kChar, '<'};
      }
      const size_t close = text.find('>', at);
      if (close != std::string_view::npos) {
        if (auto tag = ParseTag(text.substr(at + 1, close - at - 1))) {
          at = close + 1;
          return {Piece::kTag, 0, std::move(*tag)};
        }
      }
    }
    // A '<' that opens no known tag is a plain letter, and only that one byte is passed. In "a < b
    // <u>" the first try reads " b <u" and fails, yet the later "<u>" is still found.
    ++at;
    return {Piece::kChar, c};
  }

 private:
  std::string_view text;
  size_t at = 0;
};

}  // namespace

// "2" gives "Icon/energy". A number outside the list gives an empty key, for which
// `TagsToRichText` draws nothing.
std::string SpriteKey(std::string_view name) {
  if (const auto number = ParseInt(name)) {
    if (*number >= 0 && *number < static_cast<int64_t>(std::size(kNumberedSprites))) return kNumberedSprites[*number];
    return {};
  }
  return std::string(name);
}

std::string TagsToRichText(std::string_view tagged, float fontSize, std::string_view outlineColor) {
  struct Open {
    TagKind kind;
    std::string html;  // The opening element, to open it again after an inner one closes out of order.
    float size;
  };
  std::vector<Open> open;
  std::string out;
  bool lineStart = true;
  bool lastSpace = false;
  // The innermost open element holds the size in force, because each one copies it from its
  // surroundings when it opens.
  const auto currentSize = [&] { return open.empty() ? fontSize : open.back().size; };
  const auto closeElement = [&](TagKind kind) { out += kind == TagKind::kUnderline ? "</u>" : "</span>"; };

  Reader reader(tagged);
  for (auto piece = reader.Next(); piece.type != Reader::Piece::kEnd; piece = reader.Next()) {
    if (piece.type == Reader::Piece::kBreak) {
      out += "<br>";
      lineStart = true;
      lastSpace = false;
      continue;
    }
    if (piece.type == Reader::Piece::kChar) {
      // Rich text folds runs of blanks, which the game's texts use for spacing.
      if (piece.c == ' ' || piece.c == '\t') {
        // "a  b" becomes "a &nbsp;b": the first blank stays ordinary so that the line can still
        // wrap there, and those after it are kept from folding. A blank at a line's start would
        // vanish, so it is made unbreakable too. Tags leave both flags alone, so a run of blanks
        // may span them.
        out += lineStart || lastSpace ? "&nbsp;" : " ";
        lastSpace = true;
      } else {
        AppendEscaped(out, piece.c);
        lastSpace = false;
      }
      lineStart = false;
      continue;
    }
    const Tag& tag = piece.tag;
    if (tag.sprite) {
      const std::string key = SpriteKey(tag.value);
      if (key.empty()) continue;
      const Vec2 design = PictureSize(key);
      const float height = currentSize() * kSpriteHeight;
      // The width follows the picture's proportions: at size 40 the height is 46, and a 100 by 50
      // picture gets 92. Without a design height the box is square, which also avoids a division
      // by zero.
      const float width = design.y > 0 ? height * design.x / design.y : height;
      // An outline copy takes a blank picture in a box of the same size, so its letters stay in
      // line with the text's own. The '/' is left unencoded to keep the key's folders.
      const QByteArray src =
          outlineColor.empty() ? QByteArray::fromStdString(key).toPercentEncoding("/") : QByteArray("engine.blank");
      // The picture is drawn at the size it shows at, not at its own (often many times larger).
      const long shownWidth = std::lround(width);
      const long shownHeight = std::lround(height);
      out += outlineColor.empty()
                 ? fmt::format(R"(<img src="image://picture/{}?w={}&amp;h={}" width="{}" height="{}" align="middle">)",
                               src.toStdString(), shownWidth, shownHeight, shownWidth, shownHeight)
                 : fmt::format(R"(<img src="image://picture/{}" width="{}" height="{}" align="middle">)",
                               src.toStdString(), shownWidth, shownHeight);
      lineStart = false;
      lastSpace = false;
      continue;
    }
    if (tag.closing) {
      // Searches from the innermost element outwards, so the latest tag of that kind is the one
      // closed. A closing tag that matches nothing is dropped.
      auto match = std::find_if(open.rbegin(), open.rend(), [&](const Open& each) { return each.kind == tag.kind; });
      if (match == open.rend()) continue;
      const size_t index = open.size() - 1 - (match - open.rbegin());
      // Closes everything down to the match, then reopens what stood inside it. For
      // "<u><color=#f00>x</u>y" the span and the underline close after x, and the span alone opens
      // again before y.
      for (size_t i = open.size(); i-- > index;) closeElement(open[i].kind);
      open.erase(open.begin() + static_cast<std::ptrdiff_t>(index));
      for (size_t i = index; i < open.size(); ++i) out += open[i].html;
      continue;
    }
    Open element{tag.kind, {}, currentSize()};
    switch (tag.kind) {
      case TagKind::kUnderline:
        element.html = "<u>";
        break;
      case TagKind::kColor:
        // The outline copy still opens a bare span, so that the closing tag finds its element on
        // the stack.
        element.html = outlineColor.empty() ? fmt::format(R"(<span style="color:{}">)", CssColor(tag.value)) : "<span>";
        break;
      case TagKind::kSize: {
        const bool percent = tag.value.ends_with('%');
        std::string number = tag.value;
        number.resize(number.size() - (percent ? 1 : number.ends_with("px") ? 2 : 0));
        // Dereferenced without a test because `ParseTag` has already parsed this same number.
        const double value = *ParseFloat(number);
        // A percentage is of the text's base size, not of the enclosing tag's: "50%" at a base of
        // 30 gives 15, even inside a larger size.
        element.size = static_cast<float>(percent ? fontSize * value / 100 : value);
        element.html = fmt::format(R"(<span style="font-size:{}px">)", std::lround(element.size));
        break;
      }
    }
    out += element.html;
    open.push_back(std::move(element));
  }
  // Tags left open at the end of the text are closed here, innermost first.
  for (size_t i = open.size(); i-- > 0;) closeElement(open[i].kind);
  return out;
}

// Tag pieces match neither test and leave nothing behind, while unknown tags arrive as letters and
// stay. Nothing is escaped, so the result must not be used as rich text.
std::string TagsToPlainText(std::string_view tagged) {
  std::string out;
  Reader reader(tagged);
  for (auto piece = reader.Next(); piece.type != Reader::Piece::kEnd; piece = reader.Next()) {
    if (piece.type == Reader::Piece::kBreak) out += '\n';
    if (piece.type == Reader::Piece::kChar) out += piece.c;
  }
  return out;
}

}  // namespace engine
