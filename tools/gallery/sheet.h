// Contact sheets: many screenshots or pictures on one labelled page.
#pragma once

#include <string>
#include <vector>

namespace gallery {

struct SheetEntry {
  std::string label;
  std::string file;  ///< A PNG to place; or empty with `pictureKey` set.
  std::string pictureKey;
};

/// Writes `entries` in pages of `columns` x `rows` as "<prefix>-N.png"; returns the files written.
std::vector<std::string> WriteSheets(const std::vector<SheetEntry>& entries, const std::string& prefix, int columns,
                                     int rows, int cellWidth, int cellHeight);

}  // namespace gallery
