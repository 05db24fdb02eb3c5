#include "ui/main_screen/main_scene.h"

#include "board/chess_board.h"
#include "board/event_bar.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/base/start_marks.h"
#include "engine/scene/scene.h"
#include "ui/main_screen/side_entries.h"

namespace ui {
namespace {

/// The board's own button when its layout has one; the main screen's stand-in then stays hidden.
engine::Button Prefer(const engine::Node& boards, const engine::Node& ours) {
  if (!boards) return ours;
  ours.SetActive(false);
  return boards;
}

struct Holder {
  engine::Ref<MainScene> scene;
};

}  // namespace

MainScene::MainScene(engine::Node root) : Component(std::move(root)) {
  // Set up for a new run: the town shows, the bars hidden by their features, no window open.
  cookArea.SetActive(false);
  buildArea.SetActive(true);
  dropDownList.SetActive(false);
  curtain.SetActive(false);
  engine::StartMark("main scene laid out");
  const engine::Node boardBar = cookArea.Find("boardBar");
  // The bar's widgets first: an entry whose board copy is a widget takes it.
  EventBar::Build(boardBar.Find("weeklyActivityPanel"));
  engine::StartMark("event bar built");
  BuildSideEntries(Find("sideEntryPre"), leftUI, rightUI, boardBar.Find("boardEntryPre"), boardBar.Find("boardEvents"));
  engine::StartMark("side entries built");
}

TimedButton MainScene::Timed(const engine::Node& bar, std::string_view button, std::string_view countDown) {
  TimedButton timed;
  timed.button = bar.Find(button);
  timed.countDown = timed.button.Find(countDown);
  return timed;
}

BoardCopies MainScene::FindBoardCopies(const engine::Node& bar) {
  BoardCopies copies;
  const ChessBoard::Parts& own = ChessBoard::Widgets();
  copies.root = bar;
  copies.specialBtn = Prefer(own.specialBtn, bar.Find("specialBtn"));
  copies.taskBtn = Prefer(own.taskBtn, bar.Find("taskBtn"));
  copies.inventoryBtn = Prefer(own.inventoryBtn, bar.Find("inventoryBtn"));
  copies.exitBtn = Prefer(own.exitCookButton, bar.Find("exitBtn"));
  return copies;
}

MainScene& Scene() {
  Holder& holder = engine::RunState<Holder>();
  if (MainScene* scene = holder.scene.Get()) return *scene;
  engine::StartMark("main scene");
  const engine::Node root = engine::Instantiate("MainScene", engine::SceneRoot());
  if (!root) throw std::runtime_error("the main screen's layout cannot be built");
  // Beneath the login screen and the overlays, which are built before it.
  root.MoveToFirst();
  MainScene& scene = root.Add<MainScene>();
  holder.scene = &scene;
  return scene;
}

bool SceneBuilt() { return engine::RunState<Holder>().scene.Get() != nullptr; }

}  // namespace ui
