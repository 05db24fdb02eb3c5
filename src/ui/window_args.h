// The positional, untyped argument list that an opener hands to a window. Each window fixes what stands where.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui {

using WindowArgs = std::vector<std::any>;

/// The argument at `index` as a T; `fallback` when it is absent or of another type. Integers convert among
/// themselves, so an opener that passes a 64-bit number to a page reading 32 bits still works.
template <class T>
T Arg(const WindowArgs& args, size_t index, T fallback = {}) {
  if (index >= args.size()) return fallback;
  const std::any& value = args[index];
  if (const T* exact = std::any_cast<T>(&value)) return *exact;
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    if (const int* small = std::any_cast<int>(&value)) return static_cast<T>(*small);
    if (const int64_t* big = std::any_cast<int64_t>(&value)) return static_cast<T>(*big);
  }
  if constexpr (std::is_same_v<T, std::string>) {
    if (const char* const* text = std::any_cast<const char*>(&value)) return *text;
  }
  return fallback;
}

/// The argument at `index` as text, whatever it holds: texts as they are, numbers and flags written out; empty for
/// anything else.
std::string ArgText(const WindowArgs& args, size_t index);

}  // namespace ui
