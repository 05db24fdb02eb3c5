// The recipe files under assets/art, their colours and their parameters. Internal to the engine.
#pragma once

#include <QColor>
#include <list>
#include <map>
#include <memory>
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
/// errors; the first definition stays. The files are kept as their text, and a recipe is read from it as it is asked
/// for: the whole of them as values would take ten times their text.
class Catalogue {
 public:
  void Load();
  /// Reads the recipes from the files that `other` has loaded, and keeps what it reads apart from `other`: a drawing
  /// thread's own catalogue, which shares nothing with the game thread's but text that neither changes.
  void ShareFiles(const Catalogue& other);
  bool Has(std::string_view key) const;
  /// The recipe, read from its file's text; those read last are kept for the next asking. Null for an unknown key.
  std::shared_ptr<const Recipe> Find(std::string_view key) const;
  /// The file that defines the key; empty for an unknown key.
  std::string FileOf(std::string_view key) const;
  /// Sorted.
  std::vector<std::string> Keys(std::string_view prefix) const;

 private:
  struct Files;
  std::shared_ptr<const Files> files;
  // Recipes read lately, the latest first.
  mutable std::list<std::pair<std::string, std::shared_ptr<const Recipe>>> kept;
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
