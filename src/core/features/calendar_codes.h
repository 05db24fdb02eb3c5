// Reading the numbers in the calendar's codes ("season_3", "newCard_4").
#pragma once

#include <optional>
#include <string_view>

namespace features {

/// The integer between the code's first "_" and the next one (or its end): 3 for "season_3"; none without one.
std::optional<int> CodeNumber(std::string_view code);
/// The integer after a prefix of `length` characters: 4 for "newCard_4" after 8; none when it is no integer.
std::optional<int> NumberAfter(std::string_view code, size_t length);

}  // namespace features
