#include "town/story/plot_manager.h"

#include <fmt/format.h>

#include <set>

#include "board/chess_board.h"
#include "board/orders/order_save.h"
#include "board/story/board_story.h"
#include "core/audio/audio_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/experience/level_up.h"
#include "core/feedback/game_util.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "engine/motion/routine.h"
#include "engine/net/http.h"
#include "engine/platform/backend_address.h"
#include "engine/scene/scene.h"
#include "online/backend/qv_interface.h"
#include "town/community/community.h"
#include "town/community/community_page.h"
#include "town/map/map_manager.h"
#include "town/story/dialogue_page.h"
#include "town/story/memoir_page.h"
#include "town/story/plot_kinds.h"
#include "town/story/story_tasks.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

using Type = PlotManager::PlotType;

constexpr int kFadeFrames = 60;
constexpr int kTaskCameraDistance = 195;
constexpr float kFlySize = 2;
/// Said when a story could not be loaded or played; the task waits as it was.
constexpr const char* kPlotMissing = "故事没能加载，请稍后再试";

struct Story {
  engine::Node layer;  ///< The story layer: mask, new-day banner and dialogue page.
  engine::Image storyMask;
  engine::Node newDayAni;
  engine::Label newDayText;
  std::map<std::string, PlotManager::StoryChar> chars;
  Type plotType = Type::NORMAL;
  int operaId = -1;
  bool isPlot = false;
  Json plotTable;  ///< The story-day file fetched last for the running plot; null when that fetch failed.
  int weekActivityPlot = 0;
  int weekActivityRenovate = 0;
  int curEventPreId = 0;
  /// Owns the sequences, so that a new plot can stop them all at once.
  engine::Node sequences;
};

Story& P() { return engine::RunState<Story>(); }

Json Player() { return GameData::PlayerData(); }

engine::Color ParseColor(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return {};
  return engine::Color::Hex(static_cast<uint32_t>(std::strtoul(text.c_str() + 1, nullptr, 16)));
}

void SetMask(float alpha) {
  if (!P().storyMask) return;
  P().storyMask.SetActive(alpha > 0);
  P().storyMask.SetOpacity(alpha);
}

engine::Routine FadeMask(bool in) {
  for (int i = 0; i <= kFadeFrames; ++i) {
    const float share = static_cast<float>(i) / kFadeFrames;
    SetMask(in ? share : 1 - share);
    co_await engine::NextFrame();
  }
}

bool IsStoryFile(Type type) { return type == Type::NORMAL || type == Type::NEWDAY || type == Type::MEMOIR; }

/// The story day whose file a story kind plays: the memoir's chosen scene, else the current day.
int FileDay(Type type) {
  if (type != Type::MEMOIR) return Player()["Day"].Int();
  return StoryTasks::ParseSceneId(MemoirPage::SceneId()).first;
}

engine::Routine Fetch(int day) {
  P().plotTable = Json();
  const std::string url = fmt::format("{}Resources/plot/Plot_{}.json", engine::GetBackendAddress().http, day);
  engine::HttpCall call = engine::SendHttp(engine::HttpRequest{.url = url});
  co_await engine::Answered(call);
  const engine::HttpResponse& response = call.Response();
  if (!response.Ok()) {
    engine::LogWarning("the plot of day {} could not be fetched ({})", day, response.error);
    co_return;
  }
  const Json table = Json::TryParse(response.body);
  if (!table.IsArray()) {
    engine::LogWarning("the plot of day {} is no list", day);
    co_return;
  }
  P().plotTable = table;
  GameConfig::Table().plotTable = table;
}

bool IsPoint(const Json& at) {
  return at.IsArray() && at.Size() == 3 && at[0].IsNumber() && at[1].IsNumber() && at[2].IsNumber();
}

/// Whether an operation holds what its kind needs: lines for a dialogue, camera steps for a walk, an animation and
/// places for a build. An operation of no known kind is passed over when it plays, so it spoils nothing.
bool OperationUsable(const Json& op, bool first) {
  if (!op.IsObject() || !op["type"].IsString() || !op["operation"].IsObject()) return false;
  const std::string type = op["type"].String();
  const Json body = op["operation"];
  if (type == "dialog") {
    const Json lines = body["dialog"];
    if (!lines.IsArray()) return false;
    for (const Json& line : lines.Items()) {
      if (!line.IsObject() || !line["character"].IsString()) return false;
      const bool picture = line["character"].String() == "Picture";
      if (!(picture ? line["url"] : line["dialogue"]).IsString()) return false;
    }
    return true;
  }
  if (type == "animation") {
    const Json camera = body["camera"];
    // The first walk places the camera before the mask lifts.
    if (!camera.IsArray() || !body["ani"].IsArray() || (first && camera.Size() == 0)) return false;
    for (const Json& move : camera.Items()) {
      if (!move.IsObject() || !IsPoint(move["position"]) || !move["distance"].IsNumber()) return false;
    }
    return true;
  }
  if (type == "build") {
    static const std::set<std::string> kBuilds = {"hammer", "fall", "show", "clean"};
    if (!body["ani"].IsString() || !kBuilds.count(body["ani"].String()) || !body["position"].IsArray()) return false;
    for (const Json& at : body["position"].Items()) {
      if (!IsPoint(at)) return false;
    }
    return true;
  }
  return true;
}

/// Whether the plot to play is there and made of usable operations; a story file that failed to arrive never stands
/// in for another day's, and a broken scene is not played half-way and charged.
bool PlotUsable(const Json& plot) {
  if (!plot.IsArray()) return false;
  for (int i = 0; i < plot.Size(); ++i) {
    if (!OperationUsable(plot[i], i == 0)) return false;
  }
  return true;
}

void PlaceCurrentCast(bool resetSit) {
  const Json* task = StoryTasks::CurrentTask();
  if (task) MapManager::CreateCharacter((*task)["ani"], resetSit);
}

void CameraOnCurrentTask(bool isReset) {
  const Json* task = StoryTasks::CurrentTask();
  if (!task) return;
  const Json camera = (*task)["camera"];
  MapManager::SetCameraPos({camera[0].Float(), 0, camera[2].Float()}, kTaskCameraDistance, isReset);
}

/// A plot that cannot be played ends as if it never began: nothing is charged, completed or built.
engine::Routine Abandon() {
  GuidePage::RefreshGuidePage(false);
  co_await FadeMask(false);
  SetMask(0);
  // Nothing was charged: the player is told, so that a fade out and back is not taken for the story.
  GameUtil::ShowTip(kPlotMissing, Vec2{0, 0}, GameUtil::kTipFontSize);
  UIManager::ShowHideUI(true);
  MapManager::SetMouseEnable(true);
  PlaceCurrentCast(true);
  P().isPlot = false;
  if (!GuidePage::isGuiding() || !UIManager::InCookArea()) co_return;
  // The main step that led here (the first task's) shows again with its hand, so the player can try once more.
  if (Player()["Guide"].Int() >= 0) {
    GuidePage::CheckShowGuide(false, -1);
  } else {
    GuidePage::RefreshGuidePage(true);
  }
}

engine::Routine PlotFinishMask();
Json TableOf(Type type);

engine::Routine PlotBeginMask(Type type) {
  Story& p = P();
  p.isPlot = true;
  // Known from the first frame, so that an event's end already waits during the fade.
  p.plotType = type;
  AudioManager::PlaySound("sfxStoryIn");
  MapManager::SetMouseEnable(false);
  if (type == Type::NEWDAY) {
    // The first day comes straight from the opening; a later one from the finish that has just covered the screen.
    if (Player()["Day"].Int() == 1) SetMask(1);
  } else {
    co_await FadeMask(true);
  }
  MapManager::HideAllCharacters();
  UIManager::ShowHideUI(false);
  if (IsStoryFile(type)) co_await Fetch(FileDay(type));
  const Json plot = PlotManager::GetPlot();
  // A file without the plot that is due (a day's scene or a task missing) is as unusable as no file.
  const bool usable = PlotUsable(TableOf(type)) && (!IsStoryFile(type) || p.plotTable.IsArray());
  if (!usable) {
    engine::LogWarning("the plot of kind {} cannot be played", static_cast<int>(type));
    if (type == Type::NEWDAY) {
      // A new day without its scene still settles, so that what waits on its end (the tutorial, a level-up) goes on.
      p.operaId = -1;
      engine::Start(p.sequences, PlotFinishMask());
      co_return;
    }
    co_await Abandon();
    co_return;
  }
  if (type == Type::NEWDAY) {
    QVInterface::PushEvent("NewDay", Player()["Day"].Int(), -1);
    AudioManager::PlaySound("sfxNewDay");
    if (p.newDayText) p.newDayText.SetText(fmt::format("第{}天", Player()["Day"].Int()));
    if (p.newDayAni) {
      p.newDayAni.SetActive(true);
      engine::PlayClip(p.newDayAni, "pop");
    }
    co_await engine::Seconds(1.5f);
    co_await engine::Seconds(0.5f);
  } else {
    // A resident's scene plays in their room; one that builds leaves the window for the town.
    if (type == Type::Community) CommunityPage::OnSceneBegin(community::SceneBuilds(plot));
    co_await engine::Seconds(0.5f);
  }
  if (plot.Size() > 0 && plot[0]["type"].String() == "animation") {
    const Json move = plot[0]["operation"]["camera"][0];
    const Json at = move["position"];
    MapManager::SetCameraPos({at[0].Float(), at[1].Float(), at[2].Float()}, move["distance"].Int(), false);
  }
  if (p.newDayAni) p.newDayAni.SetActive(false);
  if (UIManager::InCookArea()) UIManager::ChangeAreaFast(false);
  GuidePage::RefreshGuidePage(false);
  co_await FadeMask(false);
  p.operaId = -1;
  PlotManager::CheckPlot();
}

void FlyTaskRewards(int day, int task) {
  const Json days = GameConfig::Table().taskTable;
  if (day < 0 || day >= days.Size() || task < 0 || task >= days[day].Size()) return;
  const Json rewards = days[day][task]["reward"];
  const ui::MainScene& scene = ui::Scene();
  const Vec2 from = scene.cookArea.WorldPosition();
  const Vec2 to = scene.enterCookBtn.WorldPosition();
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  for (int i = 0; i < rewards.Size(); ++i) {
    const int id = rewards[i]["id"].Int();
    if (!catalogue.Has(id)) continue;
    const Vec2 jitter{static_cast<float>(engine::RandomInt(-10, 9)), static_cast<float>(engine::RandomInt(-10, 9))};
    GameUtil::ShowRewardToolAni(catalogue.GetInfo(id).sprite, kFlySize, from + jitter, to, {});
  }
}

engine::Routine PlotFinishMask() {
  Story& p = P();
  p.isPlot = true;
  co_await FadeMask(true);
  int day = Player()["Day"].Int() - 1;
  int task = Player()["Task"].Int() - 1;
  const Type type = p.plotType;
  PlotManager::OnPlotFinish();
  // Settling may hold the plot a moment longer (the tail below still reads the event); it ends with the tail.
  p.isPlot = true;
  co_await engine::Seconds(0.5f);
  co_await FadeMask(false);
  MapManager::SetMouseEnable(true);
  UIManager::ShowHideUI(true);
  if (Player()["Guide"].Int() == 0) {
    GuidePage::CheckShowGuide(false, 0);
    GuidePage::RefreshGuidePage(true);
  }
  const bool firstTask = Player()["Day"].Int() == 1 && Player()["Task"].Int() == 1;
  switch (type) {
    case Type::NORMAL:
    case Type::NEWDAY: {
      if (firstTask) break;
      GameData::ChangeExp();
      if (type == Type::NEWDAY) {
        day -= 1;
        const Json days = GameConfig::Table().taskTable;
        task = day >= 0 && day < days.Size() ? days[day].Size() - 1 : -1;
      }
      FlyTaskRewards(day, task);
      break;
    }
    case Type::Community: {
      const ui::BaseWindow* page = UIManager::FindWindow("CommunityPage");
      if (!page || !page->IsOpen()) PopManager::PopWindow("CommunityPage");
      break;
    }
    default:
      if (const town::PlotKind* kind = town::FindPlotKind(type); kind && kind->settle) kind->settle();
      break;
  }
  p.isPlot = false;
}

Json TableOf(Type type) {
  const Story& p = P();
  const GameConfig::Tables& tables = GameConfig::Table();
  switch (type) {
    case Type::NEWDAY:
      return p.plotTable[0];
    case Type::SPECIAL: {
      const Json special = GameData::ChessBoard()["Special"];
      const int stage = std::clamp(special["stage"].Int(), 0, 1);
      return tables.specialTable[special["step"].Int()]["plot"][stage];
    }
    case Type::MEMOIR:
      return p.plotTable[StoryTasks::ParseSceneId(MemoirPage::SceneId()).second];
    case Type::Community:
      return tables.communityTable[CommunityPage::index()]["level"][CommunityPage::level()]["reward"]["plot"];
    case Type::WeekActivity:
      return tables.weekActivityTable["Plot"][p.weekActivityPlot];
    default:
      if (const town::PlotKind* kind = town::FindPlotKind(type); kind && kind->plot) return kind->plot();
      return p.plotTable[Player()["Task"].Int()];
  }
}

}  // namespace

int& PlotManager::weekActivityPlot() { return P().weekActivityPlot; }
int& PlotManager::weekActivityRenovate() { return P().weekActivityRenovate; }
int& PlotSources::curEventPreId() { return P().curEventPreId; }

PlotManager::PlotType PlotManager::plotType() { return P().plotType; }
int PlotManager::operaId() { return P().operaId; }
bool PlotManager::isPlot() { return P().isPlot; }
bool PlotManager::RedeemPlotRunning() {
  const town::PlotKind* kind = town::FindPlotKind(P().plotType);
  return P().isPlot && kind && kind->redeem;
}
const std::map<std::string, PlotManager::StoryChar>& PlotManager::storyCharDict() { return P().chars; }

const PlotManager::StoryChar* PlotManager::FindChar(const std::string& id) {
  const auto found = P().chars.find(id);
  return found == P().chars.end() ? nullptr : &found->second;
}

void PlotManager::BuildInit() {
  Story& p = P();
  p.chars.clear();
  const Json cast = engine::ReadJsonAsset("config/story_characters.json");
  for (int i = 0; i < cast.Size(); ++i) {
    const std::string id = cast[i]["id"].String();
    p.chars[id] = StoryChar{id, cast[i]["name"].String(), ParseColor(cast[i]["color"].String()), "Portrait/" + id,
                            "Portrait/" + id + "_lock"};
  }
  const engine::Node root = ui::Scene().Root();
  p.layer = engine::Instantiate("StoryLayer", root);
  p.storyMask = p.layer.Find("storyMask");
  p.newDayAni = p.layer.Find("newDayAni");
  p.newDayText = p.layer.Find("newDayText");
  p.sequences = p.layer;
  SetMask(0);
  p.newDayAni.SetActive(false);
  DialoguePage::Init(p.layer.Find("dialoguePage"));
  GuidePage::Init();
  UIManager::CheckTaskRedPoint();
}

void PlotManager::CookInit() {
  if (Player()["Guide"].Int() == 0) GameData::ExcuteGuideStep(1);
}

[[maybe_unused]] static const bool kBoardStoryFilled = BoardStory::SetCalls({
    .boardStarted = [] { PlotManager::CookInit(); },
    .showSpecialStory = [] { PlotManager::ShowStoryMask(PlotManager::PlotType::SPECIAL); },
});

void PlotManager::ShowStoryMask(PlotType type) {
  Story& p = P();
  if (!p.sequences) return;
  engine::StopRoutines(p.sequences);
  engine::Start(p.sequences, PlotBeginMask(type));
}

Json PlotManager::GetPlot() {
  const Json plot = TableOf(P().plotType);
  return plot.IsArray() ? plot : Json::Array();
}

void PlotManager::CheckPlot() {
  Story& p = P();
  p.operaId += 1;
  DialoguePage::HideAllDialogue();
  const Json plot = GetPlot();
  while (p.operaId < plot.Size()) {
    const Json operation = plot[p.operaId];
    const std::string kind = operation["type"].String();
    if (kind == "dialog") {
      DialoguePage::StartDialogue();
      return;
    }
    if (kind == "animation") {
      MapManager::StartAnimation(operation["operation"], [] { PlotManager::CheckPlot(); });
      return;
    }
    // A replay never changes the town, and an operation of no known kind is passed over.
    if (kind == "build" && p.plotType != Type::MEMOIR) {
      MapManager::StartBuild(operation["operation"], static_cast<int>(p.plotType), [] { PlotManager::CheckPlot(); });
      return;
    }
    p.operaId += 1;
  }
  engine::StopRoutines(p.sequences);
  const Json player = Player();
  if (player["Day"].Int() == 1 && player["Task"].Int() == 1 && p.plotType == Type::NORMAL) {
    OnPlotFinish();
    UIManager::ShowHideUI(true);
    MapManager::SetMouseEnable(true);
    GameData::ChangeExp();
    ui::Scene().enterCookBtn.Click();
    return;
  }
  engine::Start(p.sequences, PlotFinishMask());
}

void PlotManager::OnPlotFinish() {
  Story& p = P();
  MapManager::HideAllCharacters();
  AudioManager::PlaySound("sfxStoryOut");
  GameData::SavePlayer();
  CameraOnCurrentTask(false);
  switch (p.plotType) {
    case Type::SPECIAL: {
      const Json special = GameData::ChessBoard()["Special"];
      const int stage = special["stage"].Int();
      if (stage == -1) PopManager::PopWindow(fmt::format("SpecialConfirmPage_{}", special["step"].Int()));
      if (stage == 1) {
        GameData::UpdateSpecialOrder();
        UIManager::CheckSpecialActive();
      }
      break;
    }
    case Type::WeekActivity:
      PlaceCurrentCast(true);
      MapManager::SetCameraPos({}, kTaskCameraDistance, true);
      p.isPlot = false;
      return;
    case Type::Community:
      PlaceCurrentCast(true);
      CommunityPage::OnSceneEnd();
      p.isPlot = false;
      return;
    case Type::NORMAL: {
      ui::Scene().board.taskBtn.SetActive(false);
      const Json player = Player();
      if (player["Day"].Int() == 1 && player["Task"].Int() == 1) GuidePage::StopStep();
      if (const Json* task = StoryTasks::CurrentTask()) {
        const Json rewards = (*task)["reward"];
        if (rewards.Size() > 0) GameData::AddReward(rewards, "", 3);
      }
      GameData::TaskComplete();
      UIManager::CheckTaskRedPoint();
      PlaceCurrentCast(true);
      CameraOnCurrentTask(false);
      p.isPlot = false;
      return;
    }
    default:
      // A feature's kind ends as the table-driven ones do.
      if (town::FindPlotKind(p.plotType)) {
        PlaceCurrentCast(true);
        MapManager::SetCameraPos({}, kTaskCameraDistance, true);
        p.isPlot = false;
        return;
      }
      break;
  }
  PlaceCurrentCast(true);
  p.isPlot = false;
}
