// The album page: the running album season's groups as tiles, the earlier seasons on a second tab, how many of the
// season's cards are owned, its time left, its rules, and the view of cards given to friends and received from them,
// whose entry stays hidden.
#pragma once

#include <vector>

#include "engine/json/json.h"
#include "engine/motion/routine.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"

namespace CardAlbum {

class CardPage final : public ui::BaseWindow {
 public:
  explicit CardPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;
  void RefreshWindow() override;
  void RefreshTime() override;

  /// Builds the running season's group tiles again.
  void ShowCardHistory();
  /// Lists the cards given (`isGive`) or received, as the backend keeps them.
  void ShowCardRecord(bool isGive);

 private:
  void BuildSeason(const engine::Node& panel, int season, bool isNewSeason) const;
  /// The earlier seasons' blocks, once, when their tab first shows.
  void BuildEarlierSeasons();
  void OpenRules();
  engine::Routine AskRecords(bool isGive);
  void ShowRecords(const Json& reply, bool isGive);

  std::vector<engine::Toggle> cardToggles;
  std::vector<engine::Node> cardScorllContents;
  engine::Template cardItem = Find("cardItem");
  engine::Node cardItemPanel = Find("cardItemPanel");
  engine::Template cardSeasonPanel = Find("cardSeasonPanel");
  engine::Node cardSeasonList = Find("cardSeasonList");
  engine::Node cardSeasonEmpty = Find("cardSeasonEmpty");
  engine::Slider cardProgress = Find("cardProgress");
  engine::Label cardProgressTxt = Find("cardProgressTxt");
  engine::Label cardCountDown = Find("cardCountDown");
  engine::Image picture = Find("picture");
  engine::Button cardRulesBtn = Find("cardRulesBtn");
  /// The rules, built the first time they open: most openings of the album never show them.
  engine::Node cardRulesHolder = Find("cardRulesHolder");
  engine::Template cardRulesPart = Find("cardRulesPart");
  engine::Node cardRulesPage;

  // ---- The gift records ----
  engine::Button cardRecordBtn = Find("cardRecordBtn");
  engine::Node cardRecordPage = Find("cardRecordPage");
  engine::Button cardRecordCloseBtn = Find("cardRecordCloseBtn");
  std::vector<engine::Toggle> cardRecordToggles;
  engine::Template cardRecordItem = Find("cardRecordItem");
  engine::Node cardRecordItemPanel = Find("cardRecordItemPanel");
  /// Only the latest request fills the list: a slower answer to an earlier tab is dropped.
  int recordAsk = 0;
};

}  // namespace CardAlbum
