/*
 * Cuts the number out of a code and parses it, giving none when it does not fit an int.
 */
#include "core/features/calendar_codes.h"

#include <climits>
#include <cstdint>

#include "engine/base/text.h"

namespace features {
namespace {

std::optional<int> AsInt(std::string_view text) {
  const std::optional<int64_t> number = engine::ParseInt(text);
  // 3000000000 fits the 64-bit result but not an int, so it gives none instead of wrapping.
  if (!number || *number < INT32_MIN || *number > INT32_MAX) return std::nullopt;
  return static_cast<int>(*number);
}

}  // namespace

std::optional<int> CodeNumber(std::string_view code) {
  const size_t first = code.find('_');
  if (first == std::string_view::npos) return std::nullopt;
  const std::string_view rest = code.substr(first + 1);
  // Without a second "_" find gives npos, and substr then takes the whole rest.
  return AsInt(rest.substr(0, rest.find('_')));
}

std::optional<int> NumberAfter(std::string_view code, size_t length) {
  if (code.size() <= length) return std::nullopt;
  return AsInt(code.substr(length));
}

}  // namespace features
