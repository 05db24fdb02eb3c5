#include "screen_look.h"

#include <fmt/core.h>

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
    for (const char* unit : {"天", "时", "分", "秒", ":"}) {
      if (text.find(unit) != std::string::npos) return true;
    }
    return false;
  });
  return Look(still);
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
    if (control.find("/cell") == std::string::npos) text += " " + control;
  }
  return text;
}

}  // namespace autoplay
