// The mailbox window: the backend's list of mail, one mail's detail, and the collection of its rewards.
#pragma once

#include <optional>
#include <vector>

#include "engine/json/json.h"
#include "ui/base_window.h"

namespace MailRewards {

/// The rewards of a mail's "rewardInfo": none for a plain mail (empty, absent or null); no value when the text is
/// no JSON list. Entries whose id the game does not know, or whose count is not positive, are left out.
std::optional<Json> Parse(const Json& rewardInfo);
/// Whether the mail carries rewards at all, readable or not.
bool HasRewards(const Json& mail);

}  // namespace MailRewards

class MailPage final : public ui::BaseWindow {
 public:
  explicit MailPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;

  /// Loads the list from the backend and rebuilds the rows.
  void CheckRedPoint();
  void ShowDetailPage(const Json& mail);

 private:
  void FillRow(const engine::Node& row, const Json& mail);
  void Collect(const Json& mail, const Json& rewards);
  void Read(const Json& mail);

  engine::Node mailItemPanel = Find("mailItemPanel/content");
  engine::Template mailItem = Find("mailItem");
  engine::Node mailEmpty = Find("mailEmpty");
  engine::Node mailDetailPage = Find("mailDetailPage");
  engine::Button mailDetailCloseBtn = Find("mailDetailCloseBtn");
  engine::Button mailDetailReceiveBtn = Find("mailDetailReceiveBtn");
  engine::Button mailDetailDisableBtn = Find("mailDetailDisableBtn");
  engine::Label mailDetailTitle = Find("mailDetailTitle");
  engine::Label mailDetailContent = Find("mailDetailContent");
  engine::Label mailDetailDate = Find("mailDetailDate");
  engine::Node mailDetailRewardPanel = Find("mailDetailRewardPanel");
  std::vector<engine::Node> rows;
};
