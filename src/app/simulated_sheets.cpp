// The stand-ins' sheets, shown over the game in its own scene so that a player, a test and the playtest shell all tap
// them like any window.
#include "app/simulated_sheets.h"

#include <fmt/core.h>

#include <cmath>
#include <memory>

#include "engine/base/run_state.h"
#include "engine/motion/clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/widgets.h"

namespace app {
namespace {

/// The ad page on show, so that the stand-in can take it down.
struct ShownAdPage {
  engine::Node node;
};

engine::Node& ShownAd() { return engine::RunState<ShownAdPage>().node; }

void ShowPaySheet(const engine::SdkOrder& order, std::function<void(bool)> done) {
  const engine::Node sheet = engine::Instantiate("SimulatedPaySheet", engine::SceneRoot());
  if (!sheet) return done(false);
  engine::Label(sheet.Find("payGoods")).SetText(fmt::format("商品 {}", order.goodsName));
  engine::Label(sheet.Find("payAmount")).SetText(fmt::format("￥{}", std::lround(order.amount)));
  auto answered = std::make_shared<bool>(false);
  auto answer = [sheet, done, answered](bool confirmed) {
    if (*answered) return;
    *answered = true;
    sheet.Destroy();
    done(confirmed);
  };
  engine::Button(sheet.Find("confirmBtn")).OnClick([answer] { answer(true); });
  engine::Button(sheet.Find("cancelBtn")).OnClick([answer] { answer(false); });
  engine::Button(sheet.Find("cancelCornerBtn")).OnClick([answer] { answer(false); });
}

void ShowAd(float seconds, std::function<void(bool)> done) {
  const engine::Node page = engine::Instantiate("SimulatedAdPage", engine::SceneRoot());
  if (!page) return done(false);
  ShownAd() = page;
  const engine::Label countdown = page.Find("adCountdown");
  auto left = std::make_shared<int>(static_cast<int>(std::ceil(seconds)));
  countdown.SetText(*left);
  engine::On(engine::Phase::kTick).Add(page, [countdown, left] { countdown.SetText(std::max(0, --*left)); });
  engine::Button(page.Find("adCloseBtn")).OnClick([page, done] {
    page.Destroy();
    done(false);
  });
}

void EndAd() {
  if (ShownAd()) ShownAd().Destroy();
  ShownAd() = engine::Node();
}

}  // namespace

local_services::Sheets SimulatedSheets() { return {.pay = ShowPaySheet, .ad = ShowAd, .endAd = EndAd}; }

}  // namespace app
