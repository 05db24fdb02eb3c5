// One row of a pass with a free and a bought line: its rank badge and number, and for each line the reward's picture
// and count, its detail, its claim button, the check once claimed and, on the bought line, the lock until bought. The
// row reads the pass ("step", "receive" as one claim word a line, "unlock") and claims through its owner, which
// records the claim before it pays.
//
//   PassRow& row = template.Spawn(list).Add<ui::PassRow>(ui::PassRow::Source{
//       .pass = [] { return Node()["pass"]; }, .reward = RankReward, .claim = ClaimPassReward});
//   row.Init(index);
#pragma once

#include <functional>
#include <vector>

#include "engine/json/json.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

namespace ui {

class PassRow final : public engine::Component {
 public:
  struct Source {
    /// The pass's node now.
    std::function<Json()> pass;
    /// The reward {id, count} of a row's line (0 free, 1 bought).
    std::function<Json(int row, int line)> reward;
    /// Records and pays a claim; false when it is not due.
    std::function<bool(int row, int line)> claim;
    /// After a claim went through.
    std::function<void()> claimed;
  };

  PassRow(engine::Node root, Source source);

  void Init(int row);
  /// The bought line's lock, and the reached look with its claims.
  void Refresh();
  void Unlock();
  /// The badge of a reached rank, and each open line's check or claim button.
  void StepCompleted();

  /// The rows from `from` up to `to` - 1 take their reached look, each badge pulsing once: the climb that a pass page
  /// plays after points passed ranks.
  static void PlayReached(const std::vector<PassRow*>& rows, int from, int to);
  /// Builds a pass's `count` rows from `item` into `scroll`'s list and brings the rank after the pass's step into
  /// view: once, when the pass first shows, since hidden rows would be most of its window's first opening. Does
  /// nothing when `rows` holds them already.
  static void BuildOnce(std::vector<PassRow*>& rows, const engine::Template& item, const engine::ScrollView& scroll,
                        int count, const Source& source);

 private:
  struct Item {
    engine::Button detailBtn;
    engine::Image icon;
    engine::Label num;
    engine::Button receiveBtn;
    engine::Node check;
    engine::Node lockIcon;
  };
  void Claim(int line);

  Source source;
  std::vector<Item> items;
  int index = 0;
  engine::Image rank = Find("rank");
  engine::Label rankTxt = Find("rankTxt");
  engine::Image rankCompleted = Find("rankCompleted");
};

}  // namespace ui
