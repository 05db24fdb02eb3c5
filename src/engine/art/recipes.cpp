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

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string ParamText(const Json& value) { return value.IsString() ? value.String() : value.Dump(); }

std::string ReplaceFirstStar(const std::string& pattern, const std::string& name) {
  std::string key = pattern;
  key.replace(key.find('*'), 1, name);
  return key;
}

bool IsFamily(const Json& body) { return body.IsObject() && body["rows"].IsObject() && body["keys"].IsObject(); }

/// The recipe files are read side by side on this many threads at most: a few large files take most of the time.
constexpr size_t kReadingThreads = 4;

/// A recipe file as read: its JSON, or what was wrong with it.
struct FileRead {
  Json root;
  std::string error;
};

std::vector<FileRead> ReadFiles(const std::vector<std::string>& files) {
  std::vector<FileRead> read(files.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t k = next++; k < files.size(); k = next++) {
      try {
        read[k].root = ReadJsonAsset(files[k]);
      } catch (const std::exception& error) {
        read[k].error = error.what();
      }
    }
  };
  std::vector<std::thread> helpers;
  for (size_t k = 1; k < std::min(kReadingThreads, files.size()); ++k) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
  return read;
}

}  // namespace

// ---- The layer's typed reads ----

float Layer::Number(std::string_view name, float fallback) const {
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
  if (count && numbers.size() != count) Fail(fmt::format("\"{}\" must hold {} numbers", name, count));
  return numbers;
}

void Layer::Fail(std::string_view problem) const { throw RecipeError(fmt::format("{} layer: {}", kind, problem)); }

// ---- Files ----

void Catalogue::TakeFrom(Source from) {
  recipes.clear();
  source = std::move(from);
}

void Catalogue::Load() {
  recipes.clear();
  source = nullptr;
  const std::vector<std::string> files = ListAssets("art", ".json");
  std::vector<FileRead> read = ReadFiles(files);
  // Taken in the files' order, so that the first definition of a key stays whichever thread read it.
  for (size_t k = 0; k < files.size(); ++k) {
    const std::string& file = files[k];
    const Json root = std::move(read[k].root);
    if (!read[k].error.empty()) {
      LogError("pictures: {}: {}", file, read[k].error);
      continue;
    }
    if (!root.IsObject()) {
      LogError("pictures: {}: the file must hold an object of key -> recipe", file);
      continue;
    }
    for (const auto& [name, body] : root.Members()) {
      if (!IsFamily(body)) {
        Add(file, name, body, {});
        continue;
      }
      for (const auto& [rowName, row] : body["rows"].Members()) {
        Params params;
        for (const auto& [param, value] : row.Members()) params[param] = value;
        params["name"] = Json(rowName);
        for (const auto& [pattern, recipe] : body["keys"].Members()) {
          if (pattern.find('*') == std::string::npos) {
            LogError("pictures: {}: family \"{}\": key \"{}\" has no *", file, name, pattern);
            continue;
          }
          Add(file, ReplaceFirstStar(pattern, rowName), recipe, params);
        }
      }
    }
  }
}

void Catalogue::Add(const std::string& file, const std::string& key, Json body, Params row) {
  if (auto found = recipes.find(key); found != recipes.end()) {
    LogError("pictures: \"{}\" is defined in {} and again in {}", key, found->second.file, file);
    return;
  }
  recipes.emplace(key, Recipe{file, std::move(body), std::move(row)});
}

const Recipe* Catalogue::Find(std::string_view key) const {
  auto found = recipes.find(key);
  if (found != recipes.end()) return &found->second;
  if (!source) return nullptr;
  std::optional<Recipe> taken = source(key);
  if (!taken) return nullptr;
  return &recipes.emplace(std::string(key), std::move(*taken)).first->second;
}

std::vector<std::string> Catalogue::Keys(std::string_view prefix) const {
  std::vector<std::string> keys;
  for (auto it = recipes.lower_bound(prefix); it != recipes.end() && it->first.starts_with(prefix); ++it) {
    keys.push_back(it->first);
  }
  return keys;
}

// ---- Colours ----

QColor ParseColour(std::string_view text) {
  if (text == "none") return QColor(0, 0, 0, 0);
  size_t digits = 0;
  if (text.starts_with('#')) {
    while (1 + digits < text.size() && std::isxdigit(static_cast<unsigned char>(text[1 + digits]))) ++digits;
  }
  if (digits != 6 && digits != 8) throw RecipeError(fmt::format("\"{}\" is no colour", text));
  QColor colour(QString::fromUtf8(text.substr(0, 1 + digits)));
  std::string_view change = text.substr(1 + digits);
  if (change.empty()) return colour;
  const bool lighter = change[0] == '+';
  char* end = nullptr;
  const std::string amount(change.substr(1));
  const double percent = std::strtod(amount.c_str(), &end);
  if ((change[0] != '+' && change[0] != '-') || amount.empty() || *end != '\0' || percent < 0 || percent > 100) {
    throw RecipeError(fmt::format("\"{}\" is no colour", text));
  }
  const double k = percent / 100;
  auto mix = [&](int channel) {
    return static_cast<int>(std::lround(lighter ? channel + (255 - channel) * k : channel * (1 - k)));
  };
  return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()), colour.alpha());
}

// ---- Parameters ----

std::string SpliceText(std::string_view text, const Params& params) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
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
    i = end - 1;
  }
  return out;
}

Json Resolve(const Json& value, const Params& params) {
  if (value.IsString()) {
    const std::string text = value.String();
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
      inForce.emplace((*it)[1].str(), Json((*it)[2].str()));
    }
  }
  std::string text = SpliceText(source, inForce);
  // SVG knows no colour sums, so they are worked out here.
  static const std::regex kSum(R"re(#[0-9a-fA-F]{6}[+-][0-9]+(\.[0-9]+)?)re");
  std::string out;
  auto last = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), kSum), end; it != end; ++it) {
    out.append(last, (*it)[0].first);
    out += ParseColour((*it)[0].str()).name().toStdString();
    last = (*it)[0].second;
  }
  out.append(last, text.cend());
  return out;
}

}  // namespace engine::art
