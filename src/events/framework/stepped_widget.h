// The stepped progress of a board widget: a ladder of rows, each with the points it takes ({"point"}), drawn as the
// step shown, a bar and "points/needed". The step shown is kept here, from 1, and is the widget's memory of what it
// last drew: a refresh after steps were passed fills the bar first and then jumps to the step reached.
#pragma once

#include <string_view>

#include "engine/json/json.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

namespace events {

class SteppedWidget final : public engine::Component {
 public:
  using Component::Component;

  /// Finds the bar, its text and the step text by name in the widget, once.
  void Bind(std::string_view barName, std::string_view textName, std::string_view stepName);
  /// Draws saved step `step` with `point` points in it against `rows`.
  void Refresh(const Json& rows, int step, int point);
  int ShownStep() const { return shown; }

 private:
  engine::Slider bar;
  engine::Label text;
  engine::Label stepText;
  int shown = 1;
};

/// The widget's stepped progress, bound on first use.
SteppedWidget& StepsOf(const engine::Node& widget, std::string_view barName, std::string_view textName,
                       std::string_view stepName);

}  // namespace events
