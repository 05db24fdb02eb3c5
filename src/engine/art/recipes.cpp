/*
 * Indexes picture recipes by key and turns one into values when it is asked for. Loading reads the
 * texts, splits them only as far as each key's recipe and leaves a sorted table of views into
 * those texts, which catalogues can share. A lookup searches that table, parses the recipe with
 * its family row's parameters and keeps the result in a short list with the latest used in front.
 * Parameters are put into recipe values or shape sources in a separate step, and colour sums are
 * worked out after that. Bad files are logged and passed over in loading, while a bad value,
 * colour or parameter throws RecipeError.
 */
#include "engine/art/recipes.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <regex>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/base/log.h"

namespace engine::art {
namespace {

// The cast matters: isalnum is undefined for a negative char, which a byte of UTF-8 text can be.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A text goes in without its quotes, any other value as its JSON text, so that 12 becomes "12".
std::string ParamText(const Json& value) { return value.IsString() ? value.String() : value.Dump(); }

std::string ReplaceFirstStar(const std::string& pattern, const std::string& name) {
  std::string key = pattern;
  key.replace(key.find('*'), 1, name);
  return key;
}

/// The recipe files are read side by side on this many threads at most: a few large files take most of the time.
constexpr size_t kReadingThreads = 4;
/// Recipes kept as values once read, for the pictures drawn next: those of a page's pictures, about.
constexpr size_t kKeptRecipes = 256;

/// The value of a member of an object's text that is an object too; empty when it is absent or of another kind.
std::string_view ObjectMember(const std::vector<std::pair<std::string, std::string_view>>& members,
                              std::string_view name) {
  for (const auto& [key, value] : members) {
    if (key == name) return value.starts_with('{') ? value : std::string_view();
  }
  return {};
}

/// The files' texts, and what kept any from being read.
std::vector<std::string> ReadTexts(const std::vector<std::string>& files, std::vector<std::string>& errors) {
  // Both lists get their full size before a thread starts, so each file has its own slot and the
  // threads write without a lock.
  std::vector<std::string> texts(files.size());
  errors.assign(files.size(), {});
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The shared counter gives each index to one thread only, and a thread that is done with a
    // small file takes the next at once.
    for (size_t k = next++; k < files.size(); k = next++) {
      try {
        texts[k] = ReadAsset(files[k]);
      } catch (const std::exception& error) {
        // Kept for the caller to log. An exception that left a helper's function would end the
        // process.
        errors[k] = error.what();
      }
    }
  };
  std::vector<std::thread> helpers;
  // Counts from 1 because the calling thread works too: six files get three helpers, one file or
  // none gets no helper.
  for (size_t k = 1; k < std::min(kReadingThreads, files.size()); ++k) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
  return texts;
}

}  // namespace

// ---- The layer's typed reads ----

float Layer::Number(std::string_view name, float fallback) const {
  // Only an absent member takes the fallback; one of the wrong kind fails, so that a slip in a
  // recipe is not hidden by a default.
  Json value = members[name];
  if (!value.Exists()) return fallback;
  if (!value.IsNumber()) Fail(fmt::format("\"{}\" must be a number", name));
  return value.Float();
}

std::string Layer::Text(std::string_view name, std::string_view fallback) const {
  Json value = members[name];
  if (!value.Exists()) return std::string(fallback);
  if (!value.IsString()) Fail(fmt::format("\"{}\" must be a text", name));
  return value.String();
}

std::vector<float> Layer::Numbers(std::string_view name, size_t count) const {
  Json value = members[name];
  if (!value.IsArray()) Fail(fmt::format("\"{}\" must be a list of numbers", name));
  std::vector<float> numbers;
  for (const Json& item : value.Items()) {
    if (!item.IsNumber()) Fail(fmt::format("\"{}\" must be a list of numbers", name));
    numbers.push_back(item.Float());
  }
  // A count of 0 accepts a list of any length.
  if (count && numbers.size() != count) Fail(fmt::format("\"{}\" must hold {} numbers", name, count));
  return numbers;
}

// Always throws, so the typed reads go on after a failed check without a return of their own.
void Layer::Fail(std::string_view problem) const { throw RecipeError(fmt::format("{} layer: {}", kind, problem)); }

// ---- Files ----

/// The files' text and where in it each key's recipe lies. Never changed once made, so that threads share it.
struct Catalogue::Files {
  struct Entry {
    std::string key;
    // Index into both `names` and `texts`.
    uint32_t file = 0;
    std::string_view body;
    /// A family row's members, and its name; empty for a key of its own.
    std::string_view row;
    std::string rowName;
  };

  std::vector<std::string> names;
  std::vector<std::string> texts;
  /// Sorted by key.
  std::vector<Entry> entries;

  // Needs `entries` sorted by key. The pointer is good for as long as this Files lives; null when
  // the key is unknown.
  const Entry* Find(std::string_view key) const {
    const auto found = std::lower_bound(entries.begin(), entries.end(), key,
                                        [](const Entry& entry, std::string_view wanted) { return entry.key < wanted; });
    return found != entries.end() && found->key == key ? &*found : nullptr;
  }
};

void Catalogue::Load() {
  // Recipes parsed from the former files must not answer for the new ones.
  kept.clear();
  auto loaded = std::make_shared<Files>();
  loaded->names = ListAssets("art", ".json");
  // Read whole before any part of them is pointed at.
  std::vector<std::string> unread;
  loaded->texts = ReadTexts(loaded->names, unread);
  std::vector<Files::Entry>& entries = loaded->entries;
  for (size_t k = 0; k < loaded->names.size(); ++k) {
    const std::string& file = loaded->names[k];
    const uint32_t at = static_cast<uint32_t>(k);
    if (!unread[k].empty()) {
      LogError("pictures: {}: {}", file, unread[k]);
      continue;
    }
    std::optional<std::vector<std::pair<std::string, std::string_view>>> root;
    // One broken file costs only its own pictures; the others still load.
    try {
      root = Json::MemberTexts(loaded->texts[k]);
    } catch (const std::exception& error) {
      LogError("pictures: {}: {}", file, error.what());
      continue;
    }
    if (!root) {
      LogError("pictures: {}: the file must hold an object of key -> recipe", file);
      continue;
    }
    for (const auto& [name, body] : *root) {
      // A family is an object with an object of rows and one of keys; its text has been checked with the file's.
      std::optional<std::vector<std::pair<std::string, std::string_view>>> family;
      if (body.starts_with('{')) family = Json::MemberTexts(body);
      const std::string_view rows = family ? ObjectMember(*family, "rows") : std::string_view();
      const std::string_view keys = family ? ObjectMember(*family, "keys") : std::string_view();
      // An empty view means that the member is missing or no object. A family whose rows are "{}"
      // still counts as one and simply adds no keys.
      if (rows.empty() || keys.empty()) {
        entries.push_back({.key = name, .file = at, .body = body});
        continue;
      }
      const auto patterns = Json::MemberTexts(keys);
      const auto members = Json::MemberTexts(rows);
      for (const auto& [rowName, row] : *members) {
        for (const auto& [pattern, recipe] : *patterns) {
          if (pattern.find('*') == std::string::npos) {
            LogError("pictures: {}: family \"{}\": key \"{}\" has no *", file, name, pattern);
            continue;
          }
          entries.push_back(
              {.key = ReplaceFirstStar(pattern, rowName), .file = at, .body = recipe, .row = row, .rowName = rowName});
        }
      }
    }
  }
  // In the files' order within each key, so that the first definition stays.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Files::Entry& a, const Files::Entry& b) { return a.key < b.key; });
  std::vector<Files::Entry> unique;
  unique.reserve(entries.size());
  for (Files::Entry& entry : entries) {
    // Equal keys are neighbours after the sort, so comparing with the last one kept finds every
    // duplicate.
    if (!unique.empty() && unique.back().key == entry.key) {
      LogError("pictures: \"{}\" is defined in {} and again in {}", entry.key, loaded->names[unique.back().file],
               loaded->names[entry.file]);
      continue;
    }
    unique.push_back(std::move(entry));
  }
  entries = std::move(unique);
  // Only the pointer moves, so the views into the texts stay valid. A catalogue that shares the
  // former files keeps them alive until it lets go.
  files = std::move(loaded);
}

// Shares the texts and the table but not the parsed recipes: each catalogue fills its own `kept`.
void Catalogue::ShareFiles(const Catalogue& other) {
  kept.clear();
  files = other.files;
}

bool Catalogue::Has(std::string_view key) const { return files && files->Find(key); }

std::string Catalogue::FileOf(std::string_view key) const {
  const Files::Entry* entry = files ? files->Find(key) : nullptr;
  return entry ? files->names[entry->file] : std::string();
}

// Though const, this reorders and fills `kept` with no lock of its own, so threads should each use
// a catalogue of their own or take turns.
std::shared_ptr<const Recipe> Catalogue::Find(std::string_view key) const {
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    if (it->first != key) continue;
    // Moves the hit to the front without copying, which leaves the longest unused recipe at the
    // back.
    kept.splice(kept.begin(), kept, it);
    return kept.front().second;
  }
  const Files::Entry* entry = files ? files->Find(key) : nullptr;
  if (!entry) return nullptr;
  auto recipe = std::make_shared<Recipe>(Recipe{files->names[entry->file], Json::Parse(entry->body), {}});
  if (!entry->row.empty()) {
    for (const auto& [param, value] : Json::Parse(entry->row).Members()) recipe->row[param] = value;
    // Set after the row's members, so the row's own name wins over a member called "name".
    recipe->row["name"] = Json(entry->rowName);
  }
  kept.emplace_front(std::string(key), recipe);
  // Dropping a recipe here does not harm a caller that still holds it, since the ownership is
  // shared.
  if (kept.size() > kKeptRecipes) kept.pop_back();
  return recipe;
}

std::vector<std::string> Catalogue::Keys(std::string_view prefix) const {
  std::vector<std::string> keys;
  if (!files) return keys;
  // In sorted order the keys with one prefix lie together, starting at the first key not less than
  // the prefix. An empty prefix takes them all.
  auto it = std::lower_bound(files->entries.begin(), files->entries.end(), prefix,
                             [](const Files::Entry& entry, std::string_view wanted) { return entry.key < wanted; });
  for (; it != files->entries.end() && it->key.starts_with(prefix); ++it) keys.push_back(it->key);
  return keys;
}

// ---- Colours ----

QColor ParseColour(std::string_view text) {
  if (text == "none") return QColor(0, 0, 0, 0);
  size_t digits = 0;
  if (text.starts_with('#')) {
    while (1 + digits < text.size() && std::isxdigit(static_cast<unsigned char>(text[1 + digits]))) ++digits;
  }
  // Short forms such as "#fff" are refused, since just six or eight digits pass.
  if (digits != 6 && digits != 8) throw RecipeError(fmt::format("\"{}\" is no colour", text));
  // With eight digits Qt reads the alpha first, as #AARRGGBB.
  QColor colour(QString::fromUtf8(text.substr(0, 1 + digits)));
  std::string_view change = text.substr(1 + digits);
  if (change.empty()) return colour;
  const bool lighter = change[0] == '+';
  char* end = nullptr;
  const std::string amount(change.substr(1));
  const double percent = std::strtod(amount.c_str(), &end);
  // The sign stands apart from the amount, so "+-5" fails as a negative percentage and a lone "+"
  // as an empty one.
  if ((change[0] != '+' && change[0] != '-') || amount.empty() || *end != '\0' || percent < 0 || percent > 100) {
    throw RecipeError(fmt::format("\"{}\" is no colour", text));
  }
  const double k = percent / 100;
  // "+" moves a channel towards 255 and "-" towards 0; alpha is left alone. For 128, "+20" gives
  // 128 + 127 * 0.2 = 153.4, so 153, and "-20" gives 102.4, so 102.
  auto mix = [&](int channel) {
    return static_cast<int>(std::lround(lighter ? channel + (255 - channel) * k : channel * (1 - k)));
  };
  return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()), colour.alpha());
}

// ---- Parameters ----

std::string SpliceText(std::string_view text, const Params& params) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A $ with no name after it is ordinary text and stays.
    if (text[i] != '$' || i + 1 >= text.size() || !IsNameChar(text[i + 1])) {
      out += text[i];
      continue;
    }
    size_t end = i + 1;
    while (end < text.size() && IsNameChar(text[end])) ++end;
    const std::string_view name = text.substr(i + 1, end - i - 1);
    auto found = params.find(name);
    if (found == params.end()) throw RecipeError(fmt::format("the parameter \"{}\" is not set", name));
    out += ParamText(found->second);
    // Stops on the name's last character, as the loop steps on by one. The inserted text is not
    // scanned again, so a $ in a parameter's value stays as it is.
    i = end - 1;
  }
  return out;
}

Json Resolve(const Json& value, const Params& params) {
  if (value.IsString()) {
    const std::string text = value.String();
    // A text that is nothing but one parameter takes on its value with its kind: with w = 12, "$w"
    // becomes the number 12, while "$w px" becomes the text "12 px".
    if (text.size() > 1 && text[0] == '$' && std::all_of(text.begin() + 1, text.end(), IsNameChar)) {
      auto found = params.find(std::string_view(text).substr(1));
      if (found == params.end()) throw RecipeError(fmt::format("the parameter \"{}\" is not set", text.substr(1)));
      return found->second.Clone();
    }
    return text.find('$') == std::string::npos ? value : Json(SpliceText(text, params));
  }
  if (value.IsArray()) {
    Json copy = Json::Array();
    for (const Json& item : value.Items()) copy.Push(Resolve(item, params));
    return copy;
  }
  if (value.IsObject()) {
    Json copy = Json::Object();
    // Only the values are resolved; member names stay as written.
    for (const auto& [name, item] : value.Members()) copy.Set(name, Resolve(item, params));
    return copy;
  }
  return value;
}

std::string PrepareShape(std::string_view source, const Params& params) {
  Params inForce = params;
  const size_t root = source.find("<svg");
  if (root != std::string_view::npos) {
    const std::string tag(source.substr(root, source.find('>', root) - root));
    static const std::regex kDefault(R"re(data-([A-Za-z0-9_]+)="([^"]*)")re");
    for (std::sregex_iterator it(tag.begin(), tag.end(), kDefault), end; it != end; ++it) {
      // emplace leaves a name that is already there, so a given parameter wins over the shape's
      // default.
      inForce.emplace((*it)[1].str(), Json((*it)[2].str()));
    }
  }
  // Must come before the sums: "$c-20" only becomes a sum once the colour is in place.
  std::string text = SpliceText(source, inForce);
  // SVG knows no colour sums, so they are worked out here.
  static const std::regex kSum(R"re(#[0-9a-fA-F]{6}[+-][0-9]+(\.[0-9]+)?)re");
  std::string out;
  auto last = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), kSum), end; it != end; ++it) {
    out.append(last, (*it)[0].first);
    // With c = "#804020", "$c-20" has become "#804020-20" and is written as "#66331a". The pattern
    // takes six digits only, so name(), which leaves out alpha, loses nothing. A sum above 100
    // percent throws.
    out += ParseColour((*it)[0].str()).name().toStdString();
    last = (*it)[0].second;
  }
  out.append(last, text.cend());
  return out;
}

}  // namespace engine::art
