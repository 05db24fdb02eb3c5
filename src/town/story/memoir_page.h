// The memoir album: chapters of pages of story scenes already played, each with its picture, its description, a
// replay and a reward of gems; and a reward for every page whose scenes are all claimed.
#pragma once

#include <optional>
#include <string>

#include "engine/json/json.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"

class MemoirPage final : public ui::BaseWindow {
 public:
  explicit MemoirPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  /// Rebuilds the page on display from the save.
  void Refresh();

  /// The chosen chapter, page and scene; kept for the run.
  struct Choice {
    int chapter = 0;
    int page = 0;
    int index = 0;
  };
  static Choice& Chosen();
  /// The "d_t" id of the chosen scene; empty when the table has none there.
  static std::string SceneId();

  /// Claims the reward of scene `slot` of the page on display.
  void ClaimScene(int slot);
  /// Claims the page's reward: only once every scene is claimed, and only while the page still owes it.
  void ClaimPage();

 private:
  void Turn(int by);
  Json PageSave() const;

  engine::Button leftBtn = Find("leftBtn");
  engine::Button rightBtn = Find("rightBtn");
  engine::Node nextPage = Find("nextPage");
  engine::Node previousPage = Find("previousPage");
  engine::Label bigTitle = nextPage.Find("bigTitle");
  engine::Label littleTitle = nextPage.Find("littleTitle");
  std::vector<engine::Node> items = nextPage.FindAll("item");
  std::vector<engine::Toggle> toggles = Root().FindAll<engine::Toggle>("chapterTab");
  engine::Slider progress = Find("progress");
  engine::Button allRewardBtn = Find("allRewardBtn");
  /// A scene's detail, built the first time one opens: most visits only look at the pages.
  struct Detail {
    engine::Button closeBtn;
    engine::Button startBtn;
    engine::Image picture;
    engine::Label desc;
  };
  Detail& TheDetail();
  void CloseDetail();

  engine::Node memoirDetailPage = Find("memoirDetailPage");
  std::optional<Detail> detail;
  int claimed = 0;
  int sceneCount = 0;
};
