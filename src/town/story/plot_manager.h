// The story player.
#pragma once

class PlotManager {
 public:
  enum class PlotType { NONE = 0, NEWDAY = 1, SPECIAL = 2 };

  /// Registers the story characters, sets up the tutorial overlay and refreshes the story-task red dot.
  static void BuildInit();
  /// The board's tutorial or story step, once at the board's start.
  static void CookInit();
  /// Stops what the story player is running and plays the plot of that type behind the story mask.
  static void ShowStoryMask(PlotType type);
};
