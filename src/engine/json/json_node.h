// The node behind every JSON value: what a value holds, and how a container keeps and finds its children. It is
// shared by the JSON code's own files and by nothing else.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/json/json.h"

namespace engine {
namespace json_node {

// Objects with at least this many members are searched through a hash index.
inline constexpr size_t kIndexedSize = 12;

/// The kind's name as an error message gives it.
const char* TypeName(Json::Type type);

}  // namespace json_node

struct Json::Data {
  Type type = Type::kNull;
  bool boolean = false;
  // A container that is written as it was when last written: the save is written every frame and changes little, so
  // a container keeps the text of its last writing in `text` (which only a string uses otherwise), when it is long
  // enough to be worth keeping. A clean container's descendants are all clean, so a change makes dirty only the
  // containers above it that are still clean.
  bool clean = false;
  int64_t integer = 0;
  double number = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<Member> members;
  std::unique_ptr<std::unordered_map<std::string, size_t>> index;
  // The container that holds this node, if any; cleared when it lets go of the node or is destroyed.
  Data* parent = nullptr;

  explicit Data(Type type) : type(type) {}
  Data(const Data&) = delete;
  ~Data() {
    for (Json& item : items) item.node->parent = nullptr;
    for (Member& member : members) member.second.node->parent = nullptr;
  }

  static Json Make(Type type) { return Json(std::make_shared<Data>(type)); }

  // Called by every change of a container's own members or items, before it is made.
  void Changed() {
    for (Data* at = this; at && at->clean; at = at->parent) {
      at->clean = false;
      std::string().swap(at->text);
    }
  }

  bool IsContainer() const { return type == Type::kArray || type == Type::kObject; }

  // Reads build the index; a write looks through the members unless a read has built it already, so that an object
  // made member by member (a class save, on every save) makes no index that nothing reads.
  int Find(std::string_view key, bool indexed = true) {
    if (members.size() >= json_node::kIndexedSize && (indexed || index)) {
      if (!index) {
        index = std::make_unique<std::unordered_map<std::string, size_t>>();
        for (size_t i = 0; i < members.size(); ++i) index->emplace(members[i].first, i);
      }
      const auto found = index->find(std::string(key));
      return found == index->end() ? -1 : static_cast<int>(found->second);
    }
    for (size_t i = 0; i < members.size(); ++i) {
      if (members[i].first == key) return static_cast<int>(i);
    }
    return -1;
  }

  // Makes `value` a child of this node: a missing value becomes null, and a node that is held elsewhere, or that
  // would hold this node, is copied.
  Json Adopt(Json value) {
    if (!value.node) {
      value = Make(Type::kNull);
    } else if (value.node->parent || HasAncestor(value.node.get())) {
      value = value.Clone();
    }
    value.node->parent = this;
    return value;
  }

  bool HasAncestor(const Data* candidate) const {
    for (const Data* at = this; at; at = at->parent) {
      if (at == candidate) return true;
    }
    return false;
  }

  static void Release(const Json& child) { child.node->parent = nullptr; }

  // Stores an adopted child under `key`, in place if the key exists.
  Json PutMember(std::string_view key, Json child) {
    Changed();
    if (const int at = Find(key, false); at >= 0) {
      Release(members[at].second);
      members[at].second = child;
      return child;
    }
    members.emplace_back(std::string(key), child);
    if (index) index->emplace(members.back().first, members.size() - 1);
    return child;
  }

  void Require(Type wanted, std::string_view what) const {
    if (type != wanted) throw JsonError(fmt::format("cannot {} a JSON {}", what, json_node::TypeName(type)));
  }

  struct Builder;
};

}  // namespace engine
