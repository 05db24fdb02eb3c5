/*
 * Gathers the samples and the gallery's own window names while static objects are initialised,
 * then serves them to the tools. Both lists are function-local statics, built on first use,
 * because the language leaves the order of initialisation between source files open.
 */
#include "samples.h"

#include <algorithm>
#include <utility>

namespace gallery {
namespace {

std::vector<Sample>& AllSamples() {
  static std::vector<Sample> samples;
  return samples;
}

std::vector<std::string>& OwnWindows() {
  static std::vector<std::string> names;
  return names;
}

}  // namespace

bool AddOwnWindow(std::string name) {
  OwnWindows().push_back(std::move(name));
  return true;
}

bool AddSample(Sample sample) {
  AllSamples().push_back(std::move(sample));
  return true;
}

const std::vector<Sample>& Samples() { return AllSamples(); }

std::vector<std::string> WindowsOfEveryClass(const std::vector<std::string>& registered) {
  std::vector<std::string> windows;
  for (const std::string& name : registered) {
    if (std::find(OwnWindows().begin(), OwnWindows().end(), name) != OwnWindows().end()) continue;
    if (!name.ends_with('_')) {
      windows.push_back(name);
      continue;
    }
    for (const Sample& sample : Samples()) {
      // "SeasonPage_" takes in "SeasonPage_2"; a family without samples adds nothing.
      if (sample.window.starts_with(name) && sample.window.size() > name.size()) windows.push_back(sample.window);
    }
  }
  std::sort(windows.begin(), windows.end());
  // Sorting comes first because unique drops only neighbouring duplicates.
  windows.erase(std::unique(windows.begin(), windows.end()), windows.end());
  return windows;
}

}  // namespace gallery
