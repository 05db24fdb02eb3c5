// The season pass in the grant and in the shop: its two paid reward lines, and the final choice that pays the second
// paid line of every step once the season is over.
#include <optional>
#include <string>

#include "collections/season_pass/season_pass_calls.h"
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/feedback/game_util.h"
#include "core/goods/goods_catalogue.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "core/tables/packaged_tables.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

void UnlockLine(int id, int line) {
  const Json unlock = GameData::PlayerData()["Season"]["unlock"];
  if (!unlock.IsArray() || line >= unlock.Size()) {
    return engine::LogWarning("the reward {} has no effect: no season pass is saved", id);
  }
  unlock.Set(line, true);
  GameData::SavePlayer();
  const std::string code = std::to_string(GameConfig::Season().code);
  UIManager::CloseIfOpen("SeasonUnlockPage_" + code);
  if (UIManager::FindWindow("SeasonPage_" + code)) SeasonPage::BuySeasonPack(line);
  UIManager::RefreshWindow("ShopPage");
  UIManager::CheckSeasonRedPoint();
}

/// The second paid line of every step reached, once the season is over.
void DeliverSeasonFinalChoice() {
  const Json season = GameData::PlayerData()["Season"];
  const std::string code = season["code"].String();
  const size_t mark = code.find('_');
  const std::optional<int64_t> number =
      mark == std::string::npos ? std::nullopt : engine::ParseInt(std::string_view(code).substr(mark + 1));
  if (!number || *number < 0) {
    engine::LogError("the season's final choice cannot be delivered: the saved season \"{}\" has no number", code);
    return;
  }
  const Json table = GameConfig::ReadTableOf("Season/Season_" + std::to_string(*number), Json::Type::kObject);
  Json rewards = Json::Array();
  const int reached = season["step"].Int();
  for (int step = 0; step < reached && step < table["Step"].Size(); ++step) {
    for (const Json& reward : table["Step"][step]["reward"][2].Items()) rewards.Push(reward.Clone());
  }
  season.Ensure("unlock", Json::Array({false, false})).Set(1, true);
  GameData::SavePlayer();
  if (const engine::Node button = UIManager::HudParts().seasonBtn) button.SetActive(false);
  GameData::AddReward(rewards, "", GameData::kGrantSource);
  const engine::Node board = UIManager::HudParts().cookArea;
  GameUtil::ShowTip("奖励已放入棋盘储物栏", board ? board.WorldPosition() : engine::kScreenSize / 2,
                    GameUtil::kTipFontSize);
  UIManager::CloseIfOpen("SeasonFinalChoicePage");
}

}  // namespace

SHELLBAY_FEATURE(
    SeasonPassGrants,
    {
        .registerGoods =
            [] {
              GameConfig::AddTokenGoods(GoodsId::kSeasonLine0, 30, RewardId::kSeasonLine0);
              GameConfig::AddTokenGoods(GoodsId::kSeasonLine1, 68, RewardId::kSeasonLine1);
              GameConfig::AddGoods(GoodsId::kSeasonFinalChoice, {68, DeliverSeasonFinalChoice});
            },
        .rewards = {{RewardId::kSeasonLine0, RewardId::kSeasonLine0, [](int id, int, int) { UnlockLine(id, 0); }},
                    {RewardId::kSeasonLine1, RewardId::kSeasonLine1, [](int id, int, int) { UnlockLine(id, 1); }}},
    });
