// One task row of a task season: what the task asks (coins, customers, gems or merges), how far the player is, the
// points that it pays and the time left of the day. The season page lists ten of them; the task page takes its rows
// from a pool.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

class SeasonTask final : public engine::Component {
 public:
  explicit SeasonTask(engine::Node root);

  /// Sets the row up for a task id and returns the points of its claim; 0 for an id above 9.
  int Init(int id);
  /// The progress, or the row hidden once its claim is taken.
  void Refresh();
  int Index() const { return index; }

 protected:
  void OnTick() override;

 private:
  engine::Image icon = Find("icon");
  engine::Image head = Find("head");
  engine::Slider slider = Find("slider");
  engine::Label progress = Find("progress");
  engine::Label countDown = Find("countDown");
  engine::Label describe = Find("describe");
  engine::Label point = Find("point");
  engine::Image bg = Find("bg");
  engine::Node topFrame = Find("topFrame");
  int index = 0;
};
