// The board controller, as the rest of the game reaches it.
#pragma once

class ChessBoard {
 public:
  /// Redraws the board's reward-queue button; also before the board was first shown.
  static void RefreshRewardButton();
  /// Counts earned coins for the season's coin task.
  static void CoinTaskCompleted(int value);
  /// Counts spent gems for the season's gem task.
  static void GemTaskCompleted(int value);
  /// The one-day task widget shows the tip of that step.
  static void ShowOneDayTaskTip(int step);
};
