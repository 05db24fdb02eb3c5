// Small operations on UTF-8 text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The whole text as a decimal integer.
std::optional<int64_t> ParseInt(std::string_view text);
std::optional<double> ParseFloat(std::string_view text);

/// Keeps empty pieces, so "" gives one empty piece and "a,,b" three.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Counted in characters, not bytes.
int CharCount(std::string_view text);
std::string FirstChars(std::string_view text, int count);

bool IsValidUtf8(std::string_view text);
/// The text with every byte that is not part of a well-formed character replaced by U+FFFD.
std::string ToValidUtf8(std::string_view text);

/// Makes text from outside safe to put into a label's tagged text: a word joiner after every '<' keeps it from
/// opening a tag, and shows nothing.
std::string EscapeTags(std::string_view text);

}  // namespace engine
