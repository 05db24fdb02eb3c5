// Maps classes to JSON and back from one list of their members:
//
//   struct FishSave {
//     int bait = 0;
//     std::vector<int> caught;
//     void Members(engine::JsonMembers& map) { map("bait", bait)("caught", caught); }
//   };
//
// Members may be flags, numbers, enums, texts, `Json`, such classes, and vectors, optionals and maps of them. A member
// that the node lacks, or holds in another shape, keeps its constructor's value.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/json.h"

namespace engine {

template <class T>
Json ToJson(const T& value);
template <class T>
void FromJson(const Json& node, T& value);

class JsonMembers {
 public:
  enum class Direction { kRead, kWrite };
  JsonMembers(Json node, Direction direction) : node(std::move(node)), direction(direction) {}

  template <class T>
  JsonMembers& operator()(std::string_view name, T& member) {
    if (direction == Direction::kWrite) {
      node.Set(name, ToJson(member));
    } else if (const Json stored = node[name]; stored.Exists()) {
      FromJson(stored, member);
    }
    return *this;
  }

 private:
  Json node;
  Direction direction;
};

namespace detail {
template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;
}  // namespace detail

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_same_v<T, Json>) {
    return value.Clone();
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (detail::kIs<T, std::optional>) {
    return value ? ToJson(*value) : Json(nullptr);
  } else if constexpr (detail::kIs<T, std::vector>) {
    Json array = Json::Array();
    for (const auto& item : value) array.Push(ToJson<typename T::value_type>(item));
    return array;
  } else if constexpr (detail::kIs<T, std::map>) {
    Json object = Json::Object();
    for (const auto& [key, item] : value) object.Set(ToJson(key).String(), ToJson(item));
    return object;
  } else {
    Json object = Json::Object();
    JsonMembers members(object, JsonMembers::Direction::kWrite);
    // The one list serves both directions, so it is not const; writing changes nothing.
    const_cast<T&>(value).Members(members);
    return object;
  }
}

/// A new T with the node's members.
template <class T>
T FromJson(const Json& node) {
  T value{};
  FromJson(node, value);
  return value;
}

template <class T>
void FromJson(const Json& node, T& value) {
  if constexpr (std::is_same_v<T, Json>) {
    value = node.Clone();
  } else if constexpr (std::is_same_v<T, bool>) {
    value = node.Bool(value);
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    value = static_cast<T>(sizeof(T) < sizeof(int64_t) ? node.Int(static_cast<int>(value))
                                                       : node.Long(static_cast<int64_t>(value)));
  } else if constexpr (std::is_floating_point_v<T>) {
    value = static_cast<T>(node.Double(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = node.String(value);
  } else if constexpr (detail::kIs<T, std::optional>) {
    value = node.IsNull() ? T() : T(FromJson<typename T::value_type>(node));
  } else if constexpr (detail::kIs<T, std::vector>) {
    if (!node.IsArray()) return;
    value.clear();
    for (const Json& item : node.Items()) value.push_back(FromJson<typename T::value_type>(item));
  } else if constexpr (detail::kIs<T, std::map>) {
    if (!node.IsObject()) return;
    value.clear();
    for (const auto& [key, item] : node.Members()) FromJson(item, value[FromJson<typename T::key_type>(Json(key))]);
  } else {
    JsonMembers members(node, JsonMembers::Direction::kRead);
    value.Members(members);
  }
}

}  // namespace engine
