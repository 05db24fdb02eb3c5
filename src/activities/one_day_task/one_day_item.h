// One step of the one-day task as a row of its window, and the same item as the tip that pops on the board when a
// step is reached: the step's first reward, the points towards it, and the mark of a paid step.
#pragma once

#include <string>

#include "engine/scene/widgets.h"

class OneDayTaskItem {
 public:
  explicit OneDayTaskItem(const engine::Node& root);

  /// Takes row `index` of the task's steps: its first reward's picture and count.
  void Init(int index);
  /// The points of the task over the row's cost; a reached row hides.
  void Refresh() const;
  /// Pops the item in as the paid step `step`, ticks it, flies the reward away and pops it out again.
  void ShowTip(int step);

  engine::Node Root() const { return root; }

 private:
  void SetLook(bool paid) const;

  engine::Node root;
  engine::Slider progress;
  engine::Label progressTxt;
  engine::Image icon;
  engine::Label num;
  engine::Node check;
  engine::Image frame;
  engine::Image rect;
  std::string frames[2];
  std::string rects[2];
  int index = 0;
};
