/*
 * Checks and converts single JSON values, writes them as text and words the errors of a failed
 * load. The header's templates choose a reader by the member's type; a node of the wrong type goes
 * through `Mismatch` to `Where::Fail`, which throws `TableError`. A `Where` points to its parent
 * on a caller's stack, so the place is turned into text before the throw unwinds those levels.
 */
#include "config_tables/schema.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace cfg {

std::string TablePath(std::string_view name) { return fmt::format("config/tables/{}.json", name); }

std::string Where::Describe() const {
  std::vector<const Where*> chain;
  // The links lead from the innermost place outward, so they are gathered first and then walked
  // backwards to give file, row and key path in reading order.
  for (const Where* level = this; level; level = level->parent) chain.push_back(level);
  std::string file, row, key;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Where& level = **it;
    switch (level.kind) {
      case Kind::kFile:
        file = level.text;
        break;
      case Kind::kRow:
        row = fmt::format("row {}", level.index);
        break;
      case Kind::kKey:
        // Only a key after something gets a dot; a list position attaches directly, so key a, item
        // 0, key b gives "a[0].b".
        if (!key.empty()) key.push_back('.');
        key.append(level.text);
        break;
      case Kind::kItem:
        key.append(fmt::format("[{}]", level.index));
        break;
    }
  }
  std::string text = file;
  for (const std::string* part : {&row, &key}) {
    if (part->empty()) continue;
    if (!text.empty()) text.append(", ");
    if (part == &key) text.append("key ");
    text.append(*part);
  }
  return text;
}

void Where::Fail(std::string_view problem) const {
  // Empty for a root value read without a file name; the problem then stands alone, with no
  // leading colon.
  const std::string place = Describe();
  throw TableError(place.empty() ? std::string(problem) : fmt::format("{}: {}", place, problem));
}

namespace schema {
namespace {

std::string Found(const Json& node) {
  switch (node.Kind()) {
    case Json::Type::kMissing:
      return "nothing (the key is missing)";
    case Json::Type::kNull:
      return "null";
    case Json::Type::kBool:
      return node.Bool() ? "true" : "false";
    case Json::Type::kInt:
    case Json::Type::kDouble:
      return "the number " + node.Dump();
    case Json::Type::kString:
      return "the string " + node.Dump();
    case Json::Type::kArray:
      return "an array";
    case Json::Type::kObject:
      return "an object";
  }
  return "an unknown value";
}

[[noreturn]] void Mismatch(const Json& node, const Where& at, std::string_view wanted) {
  at.Fail(fmt::format("{} is required, found {}", wanted, Found(node)));
}

}  // namespace

int32_t ReadInt(const Json& node, const Where& at) {
  if (!node.IsNumber()) Mismatch(node, at, "a number");
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  if (node.IsInt()) {
    const int64_t value = node.Long();
    // Checked while still 64 bits wide: 2147483648 fails here instead of wrapping to a negative
    // number in the cast.
    if (value < kMin || value > kMax) at.Fail(fmt::format("{} does not fit in 32 bits", value));
    return static_cast<int32_t>(value);
  }
  const double value = std::trunc(node.Double());
  // The fraction is cut before the range check, so 2147483647.5 passes as 2147483647 and -0.9
  // becomes 0. The condition is written as a negated "in range" so that NaN, which fails every
  // comparison, is rejected too; casting it to an integer would be undefined.
  if (!(value >= static_cast<double>(kMin) && value <= static_cast<double>(kMax))) {
    at.Fail(fmt::format("{} does not fit in 32 bits", node.Dump()));
  }
  return static_cast<int32_t>(value);
}

float ReadFloat(const Json& node, const Where& at) {
  if (!node.IsNumber()) Mismatch(node, at, "a number");
  return static_cast<float>(node.Double());
}

bool ReadBool(const Json& node, const Where& at) {
  if (!node.IsBool()) Mismatch(node, at, "true or false");
  return node.Bool();
}

std::string ReadString(const Json& node, const Where& at) {
  if (!node.IsString()) Mismatch(node, at, "a string");
  return node.String();
}

void RequireArray(const Json& node, const Where& at) {
  if (!node.IsArray()) Mismatch(node, at, "an array");
}

void RequireObject(const Json& node, const Where& at) {
  if (!node.IsObject()) Mismatch(node, at, "an object");
}

void Write(std::string& out, int32_t value) { out.append(std::to_string(value)); }
void Write(std::string& out, float value) { out.append(fmt::format("{}", value)); }
void Write(std::string& out, bool value) { out.append(value ? "True" : "False"); }
void Write(std::string& out, const std::string& value) { out.append(value); }
void Write(std::string& out, CardRare value) { out.append(CardRareName(value)); }

}  // namespace schema
}  // namespace cfg
