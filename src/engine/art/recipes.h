// The recipe files under assets/art, their colours and their parameters. Internal to the engine.
#pragma once

#include <QColor>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/layer.h"

namespace engine::art {

/// One key as the files define it.
struct Recipe {
  std::string file;
  Json body;
  /// A family row's members and its `name`; they hold inside the key, over those of a picture that uses it.
  Params row;
};

/// Every key of every JSON file below assets/art. A file that does not parse and a key defined twice are logged
/// errors; the first definition stays.
class Catalogue {
 public:
  /// Where a catalogue that reads no files takes a recipe from, as it is first asked for; none for an unknown key.
  using Source = std::function<std::optional<Recipe>(std::string_view key)>;

  void Load();
  /// Holds no recipe until one is asked for, and then a copy taken from `source`: a drawing thread's own catalogue,
  /// which keeps only what it draws.
  void TakeFrom(Source from);
  const Recipe* Find(std::string_view key) const;
  /// Sorted.
  std::vector<std::string> Keys(std::string_view prefix) const;

 private:
  void Add(const std::string& file, const std::string& key, Json body, Params row);

  // Filled as recipes are asked for when the catalogue takes them from a source.
  mutable std::map<std::string, Recipe, std::less<>> recipes;
  Source source;
};

/// `#rrggbb` or `#aarrggbb`, optionally followed by `+N` (N % lighter) or `-N` (N % darker); "none" is transparent.
/// Throws `RecipeError`.
QColor ParseColour(std::string_view text);

/// A copy of `value` with every "$name" put in: a whole "$name" takes the parameter's value of any type, one inside a
/// longer text is spliced in as text. Throws `RecipeError` for a parameter that is not set.
Json Resolve(const Json& value, const Params& params);
std::string SpliceText(std::string_view text, const Params& params);

/// A shape file's text with its parameters put in: those in force, else the defaults on its root element
/// (`data-main="#e8503a"`); colour sums such as `#e8503a+15` are worked out.
std::string PrepareShape(std::string_view source, const Params& params);

}  // namespace engine::art
