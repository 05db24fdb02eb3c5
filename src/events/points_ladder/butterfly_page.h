// The points ladder's window: the step being climbed with its points and first reward, the time left of the day's
// ladder, every step down a ladder that fills as it is climbed, and a title with what the whole ladder pays. It only
// reads the ladder; the widget opens it and the ladder's end closes it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/event.h"
#include "engine/motion/routine.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"

/// One step of the ladder.
class ButterFlyItem {
 public:
  explicit ButterFlyItem(engine::Node root);
  void SetData(int index, bool gain, const engine::Sprite& sprite, const engine::Sprite& levelBg);

 private:
  engine::Image img_icon;
  engine::Image img_Bg;
  engine::Image img_levelBg;
  engine::Label tmp_count;
  engine::Node go_lock;
  engine::Node go_check;
  engine::Label tmp_level;
};

class ButterFlyPage final : public ui::BaseWindow {
 public:
  explicit ButterFlyPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;
  using BaseWindow::RefreshTime;
  void RefreshTime(int64_t leftT);
  void RefreshContent();
  void OnDetailClick();
  void OnDetailCloseClick();

  /// The ladder's fill, 0 at the first step's row and 1 at the last's.
  static float LevelFill(int step, int point, int cost, int steps);

 private:
  void RefreshDetail();
  /// Row `index` as the save stands.
  void ShowRow(int index);
  /// The ladder's rows: those that fill its view at once, the rest a few a frame, the ladder as long from the start.
  void BuildRows(int steps);
  engine::Routine BuildRest(int from, int steps);

  engine::Slider slider_progess = Find("slider_progess");
  engine::Image img_reward = Find("img_reward");
  engine::Label tmp_count = Find("tmp_count");
  engine::Label tmp_progress = Find("tmp_progress");
  engine::Label tmp_time = Find("tmp_time");
  engine::Label tmp_title = Find("tmp_title");
  engine::Node go_energy1 = Find("go_energy1");
  engine::Node go_code1 = Find("go_code1");
  engine::Button btn_detail = Find("btn_detail");
  engine::Button btn_detailClose = Find("btn_detailClose");
  engine::Node transform_detailView = Find("transform_detailView");
  /// Reached, then ahead: the row's background and its level badge's.
  std::vector<engine::Sprite> bgs{"ButterFly/rowReached", "ButterFly/rowAhead"};
  std::vector<engine::Sprite> levelBgs{"ButterFly/levelReached", "ButterFly/levelAhead"};
  engine::Template rowTemplate = Find("butterFlyItem");
  engine::Node scroll_ladder = Find("scroll_ladder");
  engine::Node transform_scrollContent = Find("transform_scrollContent");
  engine::Slider slider_level = Find("slider_level");
  std::vector<ButterFlyItem> _butterFlyItems;
  engine::Subscription timeSubscription = 0;
};
