// The dig's two small windows: its greeting, and the record of its levels with the reward of each and a mark on those
// cleared, where the frame that the dig's seasons give can be looked at.
#include <fmt/core.h>

#include <string>
#include <vector>

#include "core/assets/asset_loading.h"
#include "core/pool/object_pool.h"
#include "events/dig/gewl_controller.h"
#include "events/framework/event_notice_page.h"
#include "ui/pop_manager.h"
#include "ui/widgets/reward_row.h"
#include "ui/window_registry.h"

namespace {

constexpr const char* kFramePage = "SeasonAvatarFramePage";
constexpr const char* kFinalFrame = "activity_1";
constexpr const char* kFrameText = "<color=#F258F9>参加第二季挖宝活动即可获得</color>";

class GewlNoticePage final : public events::EventNoticePage {
 public:
  explicit GewlNoticePage(engine::Node root)
      : EventNoticePage(std::move(root), "用挖宝镐挖开沙子，找齐每一关埋着的零食就能领奖！") {}
};

/// One level of the record.
class GewlRecordItem final : public engine::Component {
 public:
  using Component::Component;

  void Init(int index, const std::vector<NetApis::Reward>& rewards) {
    tmp_rank.SetText(index + 1);
    rewardItems.Show(rewards);
  }
  void RefreshState(bool isAchieve) { go_achieve.SetActive(isAchieve); }

 private:
  engine::Node go_achieve = Find("go_achieve");
  engine::Label tmp_rank = Find("tmp_rank");
  ui::RewardRow rewardItems{Find("rewardItems")};
};

class GewlRecordPage final : public ui::BaseWindow {
 public:
  explicit GewlRecordPage(engine::Node root) : BaseWindow(std::move(root)) {
    btn_finalDetail.OnClick([this] { OnFinalDetailClick(); });
  }

  void ActionWhenOpenWindow(const ui::WindowArgs&) override {
    GewlController& dig = GewlController::Instance();
    const std::vector<GewlController::Level>& levels = dig.GetAllLevelConfig();
    if (recordItems.empty()) {
      // The last level pays the frame's season and has no row of its own.
      for (int n = 0; n + 1 < static_cast<int>(levels.size()); ++n) {
        GewlRecordItem& row = ObjectPool::GetFromPool(prefab_recordItem, tran_content).Ensure<GewlRecordItem>();
        row.Init(n, levels[n].rewardlist);
        recordItems.push_back(&row);
      }
    }
    const GewlSaveData* save = dig.SaveData();
    const int cleared = save ? save->level : 0;
    for (size_t n = 0; n < recordItems.size(); ++n) recordItems[n]->RefreshState(static_cast<int>(n) < cleared);
  }

  /// For tests: how many rows carry the cleared mark.
  int Cleared() const {
    int count = 0;
    for (const GewlRecordItem* row : recordItems) count += row->Root().Find("go_achieve").Active() ? 1 : 0;
    return count;
  }
  int Rows() const { return static_cast<int>(recordItems.size()); }

 private:
  void OnFinalDetailClick() {
    const GameUtil::AvatarFrame* frame = GameUtil::GetAvatarFrame(kFinalFrame);
    PopManager::PopWindowImmediate(
        kFramePage, {frame ? *frame : GameUtil::AvatarFrame{}, icon.GetSprite(), std::string(kFrameText)});
  }

  engine::Template prefab_recordItem = Find("prefab_recordItem");
  engine::Node tran_content = Find("recordList/content");
  engine::Button btn_finalDetail = Find("btn_finalDetail");
  engine::Image icon = Find("icon");
  std::vector<GewlRecordItem*> recordItems;
};

SHELLBAY_WINDOW(GewlNoticePage);
SHELLBAY_WINDOW(GewlRecordPage);

}  // namespace
