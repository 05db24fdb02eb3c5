/*
 * Turns a ScreenView into strings to compare or print, and reads the countdowns among its texts.
 * Look joins the texts, the cells and the Controls list into one string, so two screens look alike
 * when those strings are equal; LookApartFromClocks runs it on a filtered copy, which leaves the
 * caller's view whole. No state is kept between calls.
 */
#include "screen_look.h"

#include <fmt/core.h>

#include <cstdio>
#include <string_view>

namespace autoplay {

std::string Cell(int cell) { return fmt::format("cell:{}", cell); }

std::string Controls(const ScreenView& view) {
  std::string look;
  for (const std::string& control : view.controls) look += control + "\n";
  return look;
}

std::string Look(const ScreenView& view) {
  std::string look;
  for (const std::string& text : view.texts) look += text + "\n";
  for (const auto& [cell, seen] : view.cells) look += fmt::format("{}:{} ", cell, seen ? seen->id : -1);
  return look + "\n" + Controls(view);
}

std::string LookApartFromClocks(const ScreenView& view) {
  ScreenView still = view;
  std::erase_if(still.texts, [](const std::string& text) {
    // The units are strings because each Chinese one takes several bytes in UTF-8. One match
    // anywhere drops the whole text, so a sentence with a colon in it goes too.
    for (const char* unit : {"天", "时", "分", "秒", ":"}) {
      if (text.find(unit) != std::string::npos) return true;
    }
    return false;
  });
  return Look(still);
}

std::optional<int64_t> ShortestCountdown(const ScreenView& view) {
  std::optional<int64_t> shortest;
  for (const std::string& text : view.texts) {
    // "4分30秒" or "1时20分": a whole number, a unit, a whole number, the next unit, and nothing else.
    int64_t first = 0;
    int64_t second = 0;
    char unit[8] = {};
    char next[8] = {};
    int used = 0;
    // %3s takes the three bytes of one Chinese character. %n does not count towards the 4 but
    // stores the bytes read, so a text that goes on after the second unit is refused: "4分30秒"
    // reads 9 bytes of 9 and gives 4 * 60 + 30 = 270.
    if (std::sscanf(text.c_str(), "%ld%3s%ld%3s%n", &first, unit, &second, next, &used) != 4 ||
        static_cast<size_t>(used) != text.size()) {
      continue;
    }
    const std::string_view a(unit);
    const std::string_view b(next);
    int64_t seconds = 0;
    if (a == "分" && b == "秒") {
      seconds = first * 60 + second;
    } else if (a == "时" && b == "分") {
      seconds = first * 3600 + second * 60;
    } else {
      continue;
    }
    if (!shortest || seconds < *shortest) shortest = seconds;
  }
  return shortest;
}

std::string Describe(const ScreenView& view) {
  std::string text = fmt::format("  area {}, windows:", view.area);
  for (const std::string& window : view.windows) text += " " + window;
  text += "\n  texts:";
  for (const std::string& shown : view.texts) text += " " + shown + " |";
  text += "\n  cells:";
  for (const auto& [cell, seen] : view.cells) {
    text += fmt::format(" {}:{}{}{}", cell, seen ? seen->id : -1, view.locked.contains(cell) ? "L" : "",
                        view.bubbled.contains(cell) ? "B" : "");
  }
  text += "\n  controls:";
  for (const std::string& control : view.controls) {
    // Board cells are already listed above with their pieces.
    if (control.find("/cell") == std::string::npos) text += " " + control;
  }
  return text;
}

}  // namespace autoplay
