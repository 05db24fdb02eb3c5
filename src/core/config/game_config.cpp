/*
 * Holds the configuration in the run's state: tuning values, remote switches, calendar windows and
 * packaged tables. The switch readers accept a number or a text holding one, and fall back to 0 or
 * an empty text. Table readers load from the assets anew at each call; the table accessors only
 * hand out what has been stored.
 */
#include "core/config/game_config.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>

#include "engine/assets/assets.h"
#include "engine/base/run_state.h"
#include "engine/base/text.h"

namespace GameConfig {
namespace {

struct CloudState {
  Json data = Json::Object();
};

Json Switch(std::string_view name) { return engine::RunState<CloudState>().data[name]; }

}  // namespace

Values& Get() { return engine::RunState<Values>(); }

int CloudInt(std::string_view name) {
  const Json value = Switch(name);
  if (value.IsString()) {
    // The string needs a name of its own: the trimmed text is a view into it.
    const std::string stored = value.String();
    const std::string_view text = engine::Trim(stored);
    // A whole number beyond 32 bits stops at the end of the range: "3000000000" reads as
    // 2147483647. Text that is no whole number goes to the float parser and loses its fraction, so
    // "2.7" reads as 2.
    if (const auto whole = engine::ParseInt(text))
      return static_cast<int>(std::clamp<int64_t>(*whole, INT32_MIN, INT32_MAX));
    return static_cast<int>(engine::ParseFloat(text).value_or(0));
  }
  return value.IsNumber() ? value.Int() : 0;
}

float CloudFloat(std::string_view name) {
  const Json value = Switch(name);
  if (value.IsString()) {
    const std::string stored = value.String();
    return static_cast<float>(engine::ParseFloat(engine::Trim(stored)).value_or(0));
  }
  return value.IsNumber() ? value.Float() : 0;
}

std::string CloudText(std::string_view name) {
  const Json value = Switch(name);
  return value.IsString() || value.IsNumber() ? value.String() : std::string();
}

bool AddCloudSwitch(std::string_view name, const Json& value) {
  Json& data = engine::RunState<CloudState>().data;
  if (data.Has(name)) return false;
  data.Set(name, value);
  return true;
}

Json CloudControlData() { return engine::RunState<CloudState>().data; }

namespace {
struct Windows {
  SeasonWindow season;
  SeasonWindow card;
};
}  // namespace

SeasonWindow& Season() { return engine::RunState<Windows>().season; }
SeasonWindow& Card() { return engine::RunState<Windows>().card; }

Tables& Table() { return engine::RunState<Tables>(); }

namespace {

struct FeatureTables {
  std::map<std::string, Json, std::less<>> byPath;
};

}  // namespace

// Creates an empty node for a path not seen before, so asking is enough to add it. The reference
// stays valid while other paths are added, as map entries do not move.
Json& FeatureTable(std::string_view path) {
  auto& tables = engine::RunState<FeatureTables>().byPath;
  const auto at = tables.find(path);
  if (at != tables.end()) return at->second;
  return tables.emplace(std::string(path), Json()).first->second;
}

Json ReadTable(std::string_view path) { return engine::ReadJsonAsset("tables/" + std::string(path) + ".json"); }

Json ReadOrderPool(int level) { return ReadTable("Order/Order_" + std::to_string(std::clamp(level, 0, 31))); }

}  // namespace GameConfig
