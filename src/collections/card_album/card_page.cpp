/*
 * Runs the album page: the running season's group tiles are built with the page, the earlier
 * seasons when their tab is first turned on, and the rules when first opened. Opening the page
 * redraws the tiles and counts the cards owned; closing it brings the main screen's red dot up to
 * date. Tiles are matched to their season and group by their order in the panels, so building and
 * RefreshWindow must follow the same order. Gift records are fetched by a routine, and an answer
 * overtaken by a newer request is dropped.
 */
#include "collections/card_album/card_page.h"

#include <fmt/core.h>

#include <memory>
#include <optional>

#include "collections/card_album/card_album_cards.h"
#include "collections/card_album/card_album_schedule.h"
#include "collections/card_album/card_item.h"
#include "collections/card_album/card_record_item.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/databases/piece_ids.h"
#include "core/rewards/add_reward.h"
#include "core/shared/utility.h"
#include "online/backend/qv_interface.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace CardAlbum {
namespace {

constexpr const char* kGuide = "card";

int RunningSeason() { return GameConfig::Card().code; }

engine::Node AlbumButton() { return ui::SceneBuilt() ? engine::Node(ui::Scene().cardBtn) : engine::Node(); }

}  // namespace

CardPage::CardPage(engine::Node root) : BaseWindow(std::move(root)) {
  cardToggles = Root().FindAll<engine::Toggle>("cardToggles");
  cardScorllContents = Root().FindAll("cardScorllContents");
  cardRecordToggles = Root().FindAll<engine::Toggle>("cardRecordToggles");

  cardRulesBtn.OnClick([this] { OpenRules(); });
  // Tabs and contents are paired by position, up to the end of the shorter list.
  for (size_t i = 0; i < cardToggles.size() && i < cardScorllContents.size(); ++i) {
    const engine::Node content = cardScorllContents[i];
    cardToggles[i].OnChange([content](bool on) { content.SetActive(on); });
  }
  if (!cardToggles.empty()) cardToggles[0].SetText(SeasonTitle(RunningSeason()));

  // The gift records are kept by the backend; their entry stays hidden until gifts can be made.
  if (cardRecordBtn) cardRecordBtn.Parent().SetActive(false);
  for (size_t i = 0; i < cardRecordToggles.size(); ++i) {
    // The first toggle asks for the cards given, any other for the cards received.
    const bool isGive = i == 0;
    cardRecordToggles[i].OnChange([this, isGive](bool on) {
      if (on) ShowCardRecord(isGive);
    });
  }
  if (cardRecordBtn) cardRecordBtn.OnClick([this] { UIManager::ChangePage(cardRecordPage, true); });
  if (cardRecordCloseBtn) cardRecordCloseBtn.OnClick([this] { UIManager::ChangePage(cardRecordPage, false); });

  BuildSeason(cardItemPanel, RunningSeason(), true);
  // The earlier seasons wait on their tab, which the page opens without: a page's first opening builds what shows.
  if (cardToggles.size() > 1) {
    cardToggles[1].OnChange([this](bool on) {
      if (on) BuildEarlierSeasons();
    });
  }
  // Seasons count from 0, so with season 0 running there is no earlier one to list.
  cardSeasonEmpty.SetActive(RunningSeason() <= 0);
  picture.SetSprite(SeasonPicture(RunningSeason()));
}

void CardPage::BuildEarlierSeasons() {
  // Existing children mean that the tab was built before; without this check every return to it
  // would add the same blocks again.
  if (cardSeasonList.ChildCount() > 0) return;
  // With season 2 running this makes blocks for 0 and 1, in the order that RefreshWindow later
  // reads back as season numbers.
  for (int season = 0; season < RunningSeason(); ++season) {
    const engine::Node block = cardSeasonPanel.Spawn(cardSeasonList);
    engine::Label(block.Find("seasonTitle")).SetText(SeasonTitle(season));
    BuildSeason(block.Find("seasonTiles"), season, false);
  }
}

void CardPage::BuildSeason(const engine::Node& panel, int season, bool isNewSeason) const {
  for (int group = 0; group < GroupCount(season); ++group) {
    // The index 0 has no effect here, since a tile in group mode does not read it.
    cardItem.Spawn(panel).Ensure<CardItem>().Refresh(season, group, 0, true, isNewSeason);
  }
}

void CardPage::OpenRules() {
  MyExtensionMethod::ResetCanvasSort(cardRulesBtn);
  // Spawned at the first opening and kept, so the close button's handler is added once.
  if (!cardRulesPage) {
    cardRulesPage = cardRulesPart.Spawn(cardRulesHolder);
    engine::Button(cardRulesPage.Find("cardRulesCloseBtn")).OnClick([this] {
      UIManager::ChangePage(cardRulesPage, false);
    });
  }
  UIManager::ChangePage(cardRulesPage, true);
  // Past this point everything belongs to the tutorial; at other times opening the rules ends
  // here.
  if (!guide::FeatureGuideRuns(kGuide)) return;
  // Step 2 follows step 1, which ActionWhenOpenWindow pointed at the rules button.
  GuidePage::CheckFeatureGuide(kGuide, 2, {});
  // The box that the season's start gave, shown once more as the tutorial ends.
  const Json box = Json::Array({Json::Object({{"id", PieceId::kTopCardBox}, {"count", 1}})});
  PopManager::PopWindowImmediate("ReceivedPage", {box, std::string(GameData::kClaimedBanner)});
}

void CardPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  if (const engine::Node button = AlbumButton()) MyExtensionMethod::ResetCanvasSort(button);
  if (guide::FeatureGuideRuns(kGuide)) GuidePage::CheckFeatureGuide(kGuide, 1, cardRulesBtn);
  UIManager::ShowHideMidHud(true);
  RefreshWindow();
  // Counts the running season alone. RefreshWindow does not touch this total, so it changes when
  // the page is opened.
  int owned = 0;
  for (int group = 0; group < GroupCount(RunningSeason()); ++group) owned += Owned(GroupRecord(RunningSeason(), group));
  // The cast makes this a floating-point division; an integer one would leave the bar at 0 until
  // the last card.
  cardProgress.SetValue(static_cast<float>(owned) / kAlbumCards);
  cardProgressTxt.SetText(fmt::format("{}/{}", owned, kAlbumCards));
}

void CardPage::RefreshWindow() {
  const std::vector<engine::Node> tiles = cardItemPanel.Children();
  for (size_t group = 0; group < tiles.size(); ++group) {
    // A child without a CardItem is passed over but still takes up a group number.
    if (CardItem* tile = tiles[group].Get<CardItem>())
      tile->Refresh(RunningSeason(), static_cast<int>(group), 0, true, true);
  }
  const std::vector<engine::Node> blocks = cardSeasonList.Children();
  // Until the earlier seasons' tab has been built there are no blocks, and the loop does nothing.
  for (size_t season = 0; season < blocks.size(); ++season) {
    const std::vector<engine::Node> earlier = blocks[season].Find("seasonTiles").Children();
    for (size_t group = 0; group < earlier.size(); ++group) {
      if (CardItem* tile = earlier[group].Get<CardItem>()) {
        tile->Refresh(static_cast<int>(season), static_cast<int>(group), 0, true, false);
      }
    }
  }
}

void CardPage::RefreshTime() {
  cardCountDown.SetText("剩余时间：" + TimerManager::RefreshTimer(GameConfig::Card().endT - TimerManager::NowT()));
}

void CardPage::ActionWhenCloseWindow() {
  UIManager::ShowHideMidHud(false);
  // Rewards may have been claimed while the page was open, so the dot is worked out again on
  // leaving.
  UIManager::CheckCardRedPoint();
  PopManager::Resume();
}

void CardPage::ShowCardHistory() {
  // BuildSeason only adds tiles, so the old ones must go first or each group would appear twice.
  for (const engine::Node& tile : cardItemPanel.Children()) tile.Destroy();
  BuildSeason(cardItemPanel, RunningSeason(), true);
}

// ---- The gift records ----

void CardPage::ShowCardRecord(bool isGive) {
  // Hides the previous list at once, so that gifts given are not on show under the tab for gifts
  // received while the request runs.
  for (const engine::Node& row : cardRecordItemPanel.Children()) row.SetActive(false);
  LoadingPage::ShowLoading(true);
  engine::Start(this, AskRecords(isGive));
}

engine::Routine CardPage::AskRecords(bool isGive) {
  // Numbers the request. If the tab changes while request 1 is under way, recordAsk becomes 2 and
  // the answer to 1 no longer matches at the check below.
  const int ask = ++recordAsk;
  // Shared with the reply callback, so the storage lasts as long as either needs it. It stays
  // empty when no reply arrives, which the check below tells apart from an answer.
  const auto answer = std::make_shared<std::optional<Json>>();
  QVInterface::Reply keep = [answer](const Json& reply) { *answer = reply; };
  engine::Routine request = isGive ? QVInterface::GetGiveCardRecord(keep) : QVInterface::GetReceiveCardRecord(keep);
  co_await request;
  // Whatever came back, or nothing, the overlay goes and the tabs can be used again.
  LoadingPage::ShowLoading(false);
  if (ask != recordAsk || !*answer) co_return;
  ShowRecords(**answer, isGive);
}

void CardPage::ShowRecords(const Json& reply, bool isGive) {
  std::vector<Json> rows;
  for (const Json& record : reply["data"].Items()) {
    // Filtering comes before Fill, so no tile is made for a record that is left out, and rows[i]
    // belongs to shown[i].
    if (CardRecordItem::Shows(record)) rows.push_back(record);
  }
  const std::vector<engine::Node> shown = cardRecordItem.Fill(cardRecordItemPanel, static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size() && i < shown.size(); ++i)
    shown[i].Ensure<CardRecordItem>().Refresh(rows[i], isGive);
}

SHELLBAY_WINDOW(CardPage);

}  // namespace CardAlbum
