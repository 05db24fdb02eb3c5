/*
 * Draws the passes handed over at opening into three fixed slots, each with its reward rows, a
 * price and a buy action. Purchases come back as a bus message, registered on opening and cleared
 * on closing, which narrows the page to the pass bought or closes it. The close button hides the
 * page first and lets a confirmation decide its fate.
 */
#include "events/framework/activity_end_pass_buy_page.h"

#include <fmt/core.h>

#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/pool/object_pool.h"
#include "ui/pop_manager.h"
#include "ui/shared_pages/common_confirm_page.h"

namespace events {

ActivityEndPassBuyPage::ActivityEndPassBuyPage(engine::Node root) : BaseWindow(std::move(root)) {
  for (size_t i = 0; i < _passPages.size(); ++i) {
    PassPage& slot = _passPages[i];
    slot.page = Find(fmt::format("passPage{}", i));
    slot.btn_buy = slot.page.Find("btn_buy");
    slot.tmp_price = slot.page.Find("tmp_price");
    slot.trans_content = slot.page.Find("trans_content");
  }
  btn_close.OnClick([this] { OnCloseClick(); });
}

void ActivityEndPassBuyPage::ActionWhenOpenWindow(const ui::WindowArgs& args) {
  // Stored before the refresh, which closes the page when this member is empty.
  passItems = ui::Arg<std::vector<ActivityEndPassItem>>(args, 0);
  VelFramework::EventManager::RegisterLogicMsg(this, NetApis::EventId::BuyEndPassSucess,
                                               &ActivityEndPassBuyPage::OnBought);
  RefreshWindow(passItems);
}

void ActivityEndPassBuyPage::ActionWhenCloseWindow() {
  VelFramework::EventManager::ClearSingleLogicMsg(this, NetApis::EventId::BuyEndPassSucess);
}

void ActivityEndPassBuyPage::RefreshWindow(const std::vector<ActivityEndPassItem>& list) {
  if (passItems.empty()) {
    CloseWindow();
    return;
  }
  // Two passes show pages 0 and 1 and hide page 2; passes beyond the third slot are not drawn.
  for (size_t i = 0; i < _passPages.size(); ++i) {
    _passPages[i].page.SetActive(i < list.size());
    if (i < list.size()) Fill(_passPages[i], list[i]);
  }
  // What buying all of them gives is not decided; the button does nothing.
  btn_buyAll.SetOnClick([] {});
}

void ActivityEndPassBuyPage::Fill(PassPage& slot, const ActivityEndPassItem& pass) {
  slot.tmp_price.SetText(fmt::format("￥{}", pass.price));
  // The action is copied into the click, because `pass` may sit in the temporary list that
  // OnBought hands over, gone long before the button is pressed.
  slot.btn_buy.SetOnClick([action = pass.endAction] {
    if (action) action();
  });
  std::vector<engine::Node> items;
  for (const engine::Node& child : slot.trans_content.Children()) {
    if (child.Active()) items.push_back(child);
  }
  while (items.size() < pass.rewards.size()) items.push_back(ObjectPool::GetFromPool(rewardItem, slot.trans_content));
  // With four active rows and two rewards, the last two rows go back to the pool, so that row k
  // always pairs with reward k below.
  while (items.size() > pass.rewards.size()) {
    ObjectPool::PushToPollRemoveParent(items.back());
    items.pop_back();
  }
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  for (size_t k = 0; k < pass.rewards.size(); ++k) {
    const NetApis::Reward& reward = pass.rewards[k];
    engine::Image(items[k].Find("icon")).SetSprite(catalogue.GetInfo(reward.id).sprite);
    engine::Label(items[k].Find("count")).SetText(fmt::format("x{}", reward.count));
  }
}

void ActivityEndPassBuyPage::OnBought(const VelFramework::EventManager::Params& params) {
  const int index = params.empty() ? -1 : ui::Arg<int>(params, 0, -1);
  if (index == -1) return CloseWindow();
  // `passItems` keeps the full list after a purchase, so an index always counts from the passes as
  // opened; one outside it changes nothing.
  if (index < 0 || index >= static_cast<int>(passItems.size())) return;
  // The pass bought stays; the others are no longer offered.
  RefreshWindow({passItems[index]});
}

void ActivityEndPassBuyPage::OnCloseClick() {
  Root().SetActive(false);
  // Both answers hold the node instead of `this`, so neither touches the page object's members
  // after the page may have gone.
  const engine::Node page = Root();
  const ui::CommonConfirmPage::Confirm giveUp = [page] {
    page.Destroy();
    return true;
  };
  const engine::Action stay = [page] {
    if (page) page.SetActive(true);
  };
  PopManager::PopWindow("CommonConfirmPage", {std::string("放弃奖励"), std::string("关闭后,你将失去本次机会"),
                                              std::string("放弃"), std::string("再想想"), giveUp, stay});
}

SHELLBAY_WINDOW(ActivityEndPassBuyPage);

}  // namespace events
