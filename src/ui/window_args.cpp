/*
 * Turns one untyped argument into text by trying the supported types in turn.
 */
#include "ui/window_args.h"

#include <fmt/core.h>

namespace ui {

std::string ArgText(const WindowArgs& args, size_t index) {
  if (index >= args.size()) return {};
  const std::any& value = args[index];
  // The pointer form of `any_cast` gives null unless the held type matches exactly, so an unsigned
  // number, for example, falls through to the empty text.
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  // A null C string becomes empty text.
  if (const auto* text = std::any_cast<const char*>(&value)) return *text ? *text : "";
  if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
  if (const auto* number = std::any_cast<int64_t>(&value)) return std::to_string(*number);
  if (const auto* number = std::any_cast<float>(&value)) return fmt::format("{}", *number);
  if (const auto* number = std::any_cast<double>(&value)) return fmt::format("{}", *number);
  if (const auto* flag = std::any_cast<bool>(&value)) return *flag ? "True" : "False";
  return {};
}

}  // namespace ui
