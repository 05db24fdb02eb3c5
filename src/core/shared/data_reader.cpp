/*
 * Turns JSON nodes into typed values and stops with an AssetError at the first value of the wrong
 * kind. ReadDataFile yields a root of a checked kind; a DataReader wraps a node with the place and
 * the key path that messages quote. Typed reads go through Member or WholeNumber, which report
 * through Fail, while Object and Array hand out child readers with an extended path, so an error
 * deep in an entry still tells where it is.
 */
#include "core/shared/data_reader.h"

#include <fmt/core.h>

#include <climits>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/assets/json_ahead.h"

namespace {

// Words for the found value in an error message; numbers fall to the default case and appear as
// their JSON text.
std::string Describe(const Json& value) {
  switch (value.Kind()) {
    case Json::Type::kMissing:
      return "nothing";
    case Json::Type::kNull:
      return "null";
    case Json::Type::kBool:
      return value.Bool() ? "true" : "false";
    case Json::Type::kString:
      return fmt::format("the text \"{}\"", value.String());
    case Json::Type::kArray:
      return "an array";
    case Json::Type::kObject:
      return "an object";
    default:
      return value.Dump();
  }
}

}  // namespace

DataReader::DataReader(Json node, std::string where, std::string path)
    : node(std::move(node)), where(std::move(where)), path(std::move(path)) {}

// With where "tables/Shop.json, row 2" and key "price" the message begins "tables/Shop.json, row
// 2, key price:"; when path and key are both empty, the key part is left out.
void DataReader::Fail(std::string_view key, std::string_view problem) const {
  const std::string at = KeyPath(key);
  throw engine::AssetError(at.empty() ? fmt::format("{}: {}", where, problem)
                                      : fmt::format("{}, key {}: {}", where, at, problem));
}

// An index joins without a dot: path "boxInfo" gives "boxInfo.products" for "products" and
// "boxInfo[1]" for "[1]".
std::string DataReader::KeyPath(std::string_view key) const {
  if (path.empty()) return std::string(key);
  if (key.empty()) return path;
  return key.front() == '[' ? path + std::string(key) : path + "." + std::string(key);
}

// A missing member passes the check and is returned as it is, so each caller chooses its own
// default.
Json DataReader::Member(std::string_view key, Json::Type kind, std::string_view kindName) const {
  const Json value = node[key];
  if (value.Exists() && value.Kind() != kind) {
    Fail(key, fmt::format("{} is required, found {}", kindName, Describe(value)));
  }
  return value;
}

int DataReader::Int(std::string_view key, int fallback) const {
  const Json value = node[key];
  return value.Exists() ? WholeNumber(value, key) : fallback;
}

int DataReader::WholeNumber(const Json& value, std::string_view key) const {
  const bool whole = value.IsInt() || (value.IsNumber() && std::trunc(value.Double()) == value.Double());
  if (!whole) Fail(key, fmt::format("a whole number is required, found {}", Describe(value)));
  // The range is tested on the double, before Int narrows the value; 3.0 is accepted as 3, while
  // 3.5 has already failed above.
  const double number = value.Double();
  if (number < INT_MIN || number > INT_MAX) Fail(key, fmt::format("{} does not fit in 32 bits", value.Dump()));
  return value.Int();
}

int DataReader::RequiredInt(std::string_view key) const {
  if (!node.Has(key)) Fail(key, "a whole number is required, found nothing");
  return Int(key);
}

bool DataReader::Flag(std::string_view key, bool fallback) const {
  const Json value = Member(key, Json::Type::kBool, "true or false");
  return value.Exists() ? value.Bool() : fallback;
}

std::string DataReader::Text(std::string_view key) const { return Member(key, Json::Type::kString, "a text").String(); }

std::string DataReader::RequiredText(std::string_view key) const {
  std::string text = Text(key);
  if (text.empty()) Fail(key, "a text is required, found nothing");
  return text;
}

std::vector<int> DataReader::Ints(std::string_view key) const {
  std::vector<int> numbers;
  const Json items = Member(key, Json::Type::kArray, "an array");
  for (int index = 0; index < items.Size(); ++index) {
    numbers.push_back(WholeNumber(items[index], fmt::format("{}[{}]", key, index)));
  }
  return numbers;
}

DataReader DataReader::Object(std::string_view key) const {
  const Json value = Member(key, Json::Type::kObject, "an object");
  return DataReader(value.Exists() ? value : Json::Object(), where, KeyPath(key));
}

std::vector<DataReader> DataReader::Array(std::string_view key) const {
  std::vector<DataReader> readers;
  const Json items = Member(key, Json::Type::kArray, "an array");
  for (int index = 0; index < items.Size(); ++index) {
    const std::string at = KeyPath(key) + fmt::format("[{}]", index);
    const Json item = items[index];
    // Fail adds the reader's path itself, so it gets the key relative to this node, whereas the
    // child reader needs the full path.
    if (!item.IsObject()) Fail(fmt::format("{}[{}]", key, index), "an object is required, found " + Describe(item));
    readers.emplace_back(item, where, at);
  }
  return readers;
}

std::vector<DataReader> DataReader::RequiredArray(std::string_view key) const {
  if (!node.Has(key)) Fail(key, "an array is required, found nothing");
  return Array(key);
}

Json ReadDataFile(const std::string& path, Json::Type kind) {
  Json root;
  // A document parsed in advance is taken in place of reading the asset; either way the root's
  // kind is checked below.
  if (std::optional<Json> parsed = engine::TakeJsonAhead(path)) {
    root = std::move(*parsed);
  } else {
    const std::string text = engine::ReadAsset(path);
    try {
      root = Json::Parse(text);
    } catch (const engine::JsonError& error) {
      throw engine::AssetError(fmt::format("{}: the text is not JSON ({})", path, error.what()));
    }
  }
  if (root.Kind() != kind) {
    throw engine::AssetError(fmt::format("{}: the file must hold {}, found {}", path,
                                         kind == Json::Type::kArray ? "an array" : "an object", Describe(root)));
  }
  return root;
}
