// Strict reads of authored data: a value of the wrong kind is an error that names the file, the entry and the key,
// where a lenient read would quietly give 0. Absent keys give the default unless they are required.
//
//   DataReader row(node, "tables/Shop.json, row 2");
//   const int price = row.Int("price");
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.h"

class DataReader {
 public:
  DataReader(Json node, std::string where, std::string path = {});

  /// Throws `engine::AssetError` with the place and the key.
  [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

  bool Has(std::string_view key) const { return node.Has(key); }
  const Json& Node() const { return node; }

  /// Integers must be whole numbers within 32 bits.
  int Int(std::string_view key, int fallback = 0) const;
  int RequiredInt(std::string_view key) const;
  bool Flag(std::string_view key, bool fallback = false) const;
  std::string Text(std::string_view key) const;
  /// Also fails on an empty text.
  std::string RequiredText(std::string_view key) const;
  std::vector<int> Ints(std::string_view key) const;

  /// The member as a reader of its own; an absent one reads as an empty object.
  DataReader Object(std::string_view key) const;
  /// The items of an array member, each a reader; an absent member has none.
  std::vector<DataReader> Array(std::string_view key) const;
  std::vector<DataReader> RequiredArray(std::string_view key) const;

 private:
  std::string KeyPath(std::string_view key) const;
  int WholeNumber(const Json& value, std::string_view key) const;
  Json Member(std::string_view key, Json::Type kind, std::string_view kindName) const;

  Json node;
  std::string where;
  std::string path;  ///< The keys from the entry to this node ("boxInfo.products[1]").
};

/// The JSON text of a file below assets/, which must be of the given kind (array or object); throws
/// `engine::AssetError` naming it.
Json ReadDataFile(const std::string& path, Json::Type kind);
