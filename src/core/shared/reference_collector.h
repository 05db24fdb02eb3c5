// A page's table of named references: each key names a node that the page's layout holds, found once.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

class ReferenceCollector {
 public:
  struct ReferenceCollectorData {
    std::string key;
    engine::Node gameObject;
  };

  ReferenceCollector() = default;
  explicit ReferenceCollector(std::vector<ReferenceCollectorData> data) : data(std::move(data)) { Rebuild(); }
  /// Finds each name below `root`; the key is the name.
  ReferenceCollector(const engine::Node& root, const std::vector<std::string>& names);

  /// The node of a key, or a null node.
  engine::Node GetObject(std::string_view key) const;
  /// A widget handle of the node ("Get<engine::Label>"), or a null handle.
  template <class Handle>
  Handle Get(std::string_view key) const {
    return Handle(GetObject(key));
  }
  /// The node's component of type T, or null.
  template <class T>
  T* GetComponent(std::string_view key) const {
    const engine::Node node = GetObject(key);
    return node ? node.Get<T>() : nullptr;
  }

  const std::vector<ReferenceCollectorData>& Data() const { return data; }

 private:
  /// The first entry of a key wins.
  void Rebuild();

  std::vector<ReferenceCollectorData> data;
  std::map<std::string, engine::Node, std::less<>> dict;
};
