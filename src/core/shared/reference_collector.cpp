/*
 * Looks up nodes by key in a map built from the entry list. Rebuild must run after the list is
 * filled, since GetObject reads only the map.
 */
#include "core/shared/reference_collector.h"

ReferenceCollector::ReferenceCollector(const engine::Node& root, const std::vector<std::string>& names) {
  for (const std::string& name : names) data.push_back({name, root.Find(name)});
  Rebuild();
}

engine::Node ReferenceCollector::GetObject(std::string_view key) const {
  const auto found = dict.find(key);
  return found == dict.end() ? engine::Node() : found->second;
}

void ReferenceCollector::Rebuild() {
  dict.clear();
  for (const ReferenceCollectorData& entry : data) dict.try_emplace(entry.key, entry.gameObject);
}
