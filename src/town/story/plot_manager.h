// The story player: it plays a plot (dialogues, animations with camera moves, builds) behind the story mask, then
// settles what the plot's kind asks for: a task's rewards and completion, a decoration's points, a window to reopen.
#pragma once

#include <map>
#include <string>

#include "engine/art/picture.h"
#include "engine/base/geometry.h"
#include "engine/json/json.h"

class PlotManager {
 public:
  enum class PlotType {
    NORMAL = 0,
    NEWDAY = 1,
    SPECIAL = 2,
    // 3, 4 and 7 are features' kinds (town/story/plot_kinds.h).
    MEMOIR = 5,
    Community = 6,
    WeekActivity = 8,
  };

  /// One person of the story, as the dialogue, the task page and the community pages show them.
  struct StoryChar {
    std::string id;
    std::string name;
    engine::Color color;
    engine::Sprite sprite;
    engine::Sprite spriteLock;  ///< A resident who is still locked.
  };

  // ---- Start-up ----

  /// Registers the story characters, sets up the tutorial overlay and refreshes the story-task red dot.
  static void BuildInit();
  /// At the board's start: the main tutorial begins with its first board step.
  static void CookInit();

  // ---- Playing ----

  /// Stops whatever the player runs, a finish sequence included, and plays the plot of that kind behind the mask.
  static void ShowStoryMask(PlotType type);
  /// The running plot; an empty array when the kind's source holds none.
  static Json GetPlot();
  /// Moves to the plot's next operation; after the last one, settles the plot. Every operation ends by calling it.
  static void CheckPlot();
  /// Settles the end of the plot: rewards, the task's completion, the current task's cast and camera.
  static void OnPlotFinish();

  // ---- State that the map, the dialogue and the events read ----

  static PlotType plotType();
  /// The running operation; -1 just before the first.
  static int operaId();
  /// From the start of a plot until it is settled and its closing steps have run. Features hold their settlement
  /// while it is true, so that a redeem's closing steps never read a settled event.
  static bool isPlot();
  /// Whether a redeeming kind's plot is playing, its closing part included: until it has paid, its feature's end
  /// must wait.
  static bool RedeemPlotRunning();
  static const std::map<std::string, StoryChar>& storyCharDict();
  /// The person of that id, or null.
  static const StoryChar* FindChar(const std::string& id);

  /// Which plot of the weekly activity table plays next, and the decoration slot that it builds; set by the starter.
  static int& weekActivityPlot();
  static int& weekActivityRenovate();
};

/// The indices that the starters of the table-driven kinds set before they call `ShowStoryMask`.
namespace PlotSources {

/// The decoration slot being redeemed, by a redeeming kind.
int& curEventPreId();

}  // namespace PlotSources
