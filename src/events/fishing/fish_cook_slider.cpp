/*
 * Draws the bait from the event's save on the board widget, again whenever the extra shop changes
 * or a piece is picked up, and keeps no count of its own.
 */
#include "events/fishing/fish_cook_slider.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/event_bar.h"
#include "core/bus/message.h"
#include "events/fishing/fish_controller.h"
#include "events/fishing/fish_entries.h"
#include "events/fishing/fish_messages.h"

SHELLBAY_BOARD_WIDGET(Fishing, {.name = fishing::kWidget, .layout = "CookSlider", .order = 55});

FishCookSlider::FishCookSlider(engine::Node root) : BaseCookAtivitySlider(std::move(root)) {
  bus::Message<fishing::ExtraShopChanged>::Subscribe(Root(),
                                                     [this](const fishing::ExtraShopChanged&) { RefreshStep(); });
}

void FishCookSlider::RefreshStep() { RefreshRedPoint(); }

void FishCookSlider::RefreshRedPoint() {
  const FishSaveData* save = FishController::Instance().SaveData();
  const int bait = save ? save->bait : 0;
  tmp_redNum.SetText(bait);
  // The badge shows all the bait, the bar only what one cast needs: 5 bait gives 5/8 and a bar at
  // 0.625, while 20 gives 8/8 and a full bar.
  const int towards = std::clamp(bait, 0, fishing::kBaitNum);
  slider_progress.SetValue(static_cast<float>(towards) / fishing::kBaitNum);
  tmp_progress.SetText(fmt::format("{}/{}", towards, fishing::kBaitNum));
}

void FishCookSlider::RefreshAddProgress(int) {
  if (FishCookSlider* widget = fishing::Widget()) widget->RefreshRedPoint();
}
