/*
 * Marks the spots before a given day and task as built in a copy of the builds, leaving the
 * caller's document as it was.
 */
#include "support/story_save.h"

#include <fmt/core.h>

#include <string>

#include "engine/art/picture.h"

namespace test {

engine::Json StoryBuiltTo(const engine::Json& renovate, int day, int task, BuiltLooks looks) {
  const engine::Json built = renovate.Clone();
  for (int d = 1; d <= built.Size(); ++d) {
    const engine::Json names = built[d - 1];
    for (int i = 0; i < names.Size(); ++i) {
      // A spot's name is "<day>_<task>_<look>"; an unbuilt one holds look 0.
      const std::string name = names[i].String();
      // `stoi` stops at the second underscore: "3_2_0" gives task 2.
      const int t = std::stoi(name.substr(name.find('_') + 1));
      // For day 3, task 2, this builds days 1 and 2 whole and only task 1 of day 3.
      if (d > day || (d == day && t >= task)) continue;
      const std::string prefix = name.substr(0, name.rfind('_') + 1);
      const std::string first = prefix + "1";
      if (looks == BuiltLooks::kFirst) {
        names.Set(i, first);
        continue;
      }
      // Gives look 1, 2 or 3, the same on every run: day 2, task 3 has 5 % 3 = 2, so look 3.
      const std::string varied = prefix + std::to_string(1 + (d + t) % 3);
      names.Set(i, engine::HasPicture(fmt::format("Build/Day{}/{}", d, varied)) ? varied : first);
    }
  }
  return built;
}

}  // namespace test
