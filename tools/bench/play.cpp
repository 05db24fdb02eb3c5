#include "play.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "board/chess_board.h"
#include "board/slot.h"
#include "core/save/game_data.h"
#include "engine/art/picture.h"
#include "engine/platform/probe.h"
#include "engine/storage/stored_settings.h"
#include "support/story_save.h"
#include "ui/base_window.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace bench {
namespace {

constexpr int kCells = 63;
constexpr int kLastDay = 18;
constexpr int kLastDayTasksBuilt = 3;

Json Piece(int id) {
  return Json::Object({{"id", id}, {"mask", 0}, {"cdT", -1}, {"total", 0}, {"round", -1}, {"pt", false}});
}

/// Every task before day `day`, task `task`, built in one of its looks.
void BuildStory(const Json& player, int day, int task) {
  player.Set("Renovate", test::StoryBuiltTo(player["Renovate"], day, task, test::BuiltLooks::kVaried));
  player.Set("Day", day);
  player.Set("Task", task);
}

Vec2 CellCentre(int slot) { return engine::probe::TopLeftCenter(ChessBoard::SlotAt(slot)->Root()); }

bool Settled(const Slot& slot) { return (slot.chess->Root().WorldPosition() - slot.Position()).Length() < 0.5f; }

int Energy() { return GameData::PlayerData()["Energy"].Int(); }

std::chrono::steady_clock::time_point lastCommit;

}  // namespace

void WriteLateSave(test::Harness& harness, bool fullBoard) {
  harness.NewSave();
  const Json player = harness.Get("player");
  player.Set("Level", 50);
  player.Set("Exp", 0);
  player.Set("Coin", 250000);
  player.Set("Gem", 5000);
  player.Set("Energy", 9000);
  BuildStory(player, kLastDay, kLastDayTasksBuilt + 1);
  // The decoration event's tutorial was followed in an earlier edition, as a late player's was.
  player.Set("Event", Json::Object({{"startT", 1}, {"endT", 2}, {"step", 2}, {"extend", 1}, {"point", 0}}));
  harness.SetDocument("player", "", player);

  // Seven producers at the top of their chains in the corners and the middle; the rest pairs of products.
  const std::map<int, int> producers = {{0, 9}, {6, 308}, {24, 607}, {31, 1107}, {38, 1803}, {56, 1403}, {62, 1607}};
  const int pairs[] = {103, 105, 107,  108,  202,  203,  402,  404,  406,  408,  502,  702,  704,  802,
                       805, 806, 1002, 1202, 1205, 1206, 1302, 1304, 1502, 1503, 1703, 1704, 1902, 1903};
  Json slots = Json::Array();
  int next = 0;
  for (int slot = 0; slot < kCells; ++slot) {
    if (const auto found = producers.find(slot); found != producers.end()) {
      slots.Push(Piece(found->second));
    } else if (!fullBoard && slot >= kCells / 2) {
      slots.Push(Json::Object());
    } else {
      slots.Push(Piece(pairs[next / 2]));
      ++next;
    }
  }
  harness.SetDocument("board", "/Slot", slots);
}

void WriteNewSave(test::Harness& harness) {
  harness.NewSave();
  // The starting board's free middle holds two first producers, and the rows around them are cleared for products.
  for (int slot = 14; slot <= 41; ++slot) harness.SetDocument("board", fmt::format("/Slot/{}", slot), Json::Object());
  harness.SetDocument("board", "/Slot/24", Piece(3));
  harness.SetDocument("board", "/Slot/25", Piece(3));
  harness.SetDocument("player", "/Energy", Json(9000));
}

void CloseWindows(test::Harness& harness) {
  for (int round = 0; round < 16; ++round) {
    const std::vector<std::string> open = UIManager::OpenWindowNames();
    if (open.empty()) return;
    if (ui::BaseWindow* window = UIManager::FindWindow(open.back())) window->CloseWindow();
    harness.Frames(30);
  }
}

/// Plays a tutorial that the run shows through its steps, tapping what each step offers.
void FollowTutorials(test::Harness& harness) {
  for (int step = 0; step < 16 && GuidePage::isGuiding(); ++step) {
    const Json controls = harness.Screen()["controls"];
    if (controls.Empty()) {
      harness.Wait(1);
      continue;
    }
    try {
      harness.Tap(controls[0].String());
    } catch (const test::HarnessError&) {
      harness.TakeErrors();
    }
    harness.Wait(1.5);
  }
}

/// The local calendar's entries around the late save's moment, with the four board events that roll drops on a
/// producer's tap running side by side (in the year they take turns), so that every tap meets them all.
Json LateCalendar() {
  struct Entry {
    int id;
    const char* code;
    const char* start;
    const char* end;
  };
  constexpr Entry kEntries[] = {
      {10001, "season_1", "2027-01-04 00:00:00", "2027-02-01 00:00:00"},
      {20001, "card_1", "2027-01-04 00:00:00", "2027-02-15 00:00:00"},
      {30001, "newCard_2", "2027-01-04 00:00:00", "2027-02-15 00:00:00"},
      {40001, "MainDecorActivity_3", "2027-01-04 00:00:00", "2027-01-17 00:00:00"},
      {50001, "Hamburger_1", "2027-01-04 00:00:00", "2027-01-10 00:00:00"},
      {60001, "FishActivity_0", "2027-01-07 00:00:00", "2027-01-10 00:00:00"},
      {61001, "BakeActivity_0", "2027-01-07 00:00:00", "2027-01-10 00:00:00"},
      {62001, "SlatFishActivity_0", "2027-01-07 00:00:00", "2027-01-10 00:00:00"},
      {64001, "DigSandTwo_0", "2027-01-07 00:00:00", "2027-01-10 00:00:00"},
      {63001, "SubjectActivity_5", "2027-01-08 00:00:00", "2027-01-11 00:00:00"},
  };
  Json entries = Json::Array();
  for (const Entry& entry : kEntries) {
    entries.Push(Json::Object({{"id", entry.id},
                               {"code", entry.code},
                               {"startTime", entry.start},
                               {"endTime", entry.end},
                               {"noticeTime", Json()}}));
  }
  return Json::Object({{"calendar", Json::Object({{"entries", entries}})}});
}

bool StartAndSettle(test::Harness& harness) {
  // The events' notices and tutorials are closed below.
  harness.Server(LateCalendar());
  if (!harness.Start()) return false;
  harness.Wait(4);
  CloseWindows(harness);
  FollowTutorials(harness);
  CloseWindows(harness);
  // A feature's tutorial that the start held back begins once the town has been quiet a moment; a late player
  // follows it too, so that no tutorial stands through the run (closed windows wait for a tutorial's end).
  harness.Wait(2.5);
  FollowTutorials(harness);
  CloseWindows(harness);
  harness.TakeErrors();
  return true;
}

bool EnterBoard(test::Harness& harness) {
  // Offers and notices of a late save keep popping in over the first seconds of a run.
  for (int attempt = 0; attempt < 8 && !UIManager::InCookArea(); ++attempt) {
    CloseWindows(harness);
    // An event's notice, once closed, may start that event's tutorial.
    FollowTutorials(harness);
    try {
      harness.Tap("enterCookBtn");
    } catch (const test::HarnessError&) {
      harness.TakeErrors();
    }
    harness.Wait(1);
  }
  harness.Wait(2);
  CloseWindows(harness);
  harness.Wait(1);
  if (!ChessBoard::Started() || !UIManager::InCookArea()) {
    fmt::print(stderr, "bench: the board did not open: {}\n", harness.Screen().Dump());
    return false;
  }
  return true;
}

BoardPlayer::BoardPlayer(test::Harness& harness, FrameTimer& timer) : harness(harness), timer(timer) {
  engine::StoredSettings::SetCommitObserver([] { lastCommit = std::chrono::steady_clock::now(); });
}

BoardPlayer::~BoardPlayer() { engine::StoredSettings::SetCommitObserver({}); }

void BoardPlayer::Press(int slot) {
  engine::probe::PointerDown(CellCentre(slot));
  timer.Frame(harness);
}

void BoardPlayer::Release(int slot) {
  engine::probe::PointerUp(CellCentre(slot));
  timer.Frame(harness);
}

bool BoardPlayer::Round() {
  const bool merged = Merge();
  const bool tapped = Produce();
  if (merged || tapped) return true;
  // Nothing to merge or to tap yet: the flights land and the producers charge meanwhile.
  for (int frame = 0; frame < 10; ++frame) timer.Frame(harness);
  return false;
}

bool BoardPlayer::Merge() {
  std::map<int, int> seen;
  int from = -1;
  int to = -1;
  for (int id = 0; id < kCells && from < 0; ++id) {
    const Slot* slot = ChessBoard::SlotAt(id);
    if (!slot || !slot->isProduct() || !slot->isUnlock() || slot->isMaxId() || !Settled(*slot)) continue;
    if (const auto found = seen.find(slot->id()); found != seen.end()) {
      from = found->second;
      to = id;
    } else {
      seen.emplace(slot->id(), id);
    }
  }
  if (from < 0) {
    return false;
  }
  const int before = ChessBoard::SlotAt(to)->id();
  const Vec2 start = CellCentre(from);
  const Vec2 end = CellCentre(to);
  Press(from);
  constexpr int kSteps = 12;
  for (int step = 1; step <= kSteps; ++step) {
    const float t = static_cast<float>(step) / kSteps;
    engine::probe::PointerMove({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
    timer.Frame(harness);
  }
  Release(to);
  if (ChessBoard::SlotAt(to)->id() != before) ++merges;
  return true;
}

bool BoardPlayer::Produce() {
  std::vector<int> ready;
  bool room = false;
  for (int id = 0; id < kCells; ++id) {
    const Slot* slot = ChessBoard::SlotAt(id);
    if (!slot) continue;
    room = room || slot->isEmpty();
    const ItemDatabase::BoxInfo* box = slot->boxInfo();
    if (slot->isProducer() && slot->isUnlock() && box && !box->special && !box->autoProduce && !box->products.empty() &&
        !slot->isCharge()) {
      ready.push_back(id);
    }
  }
  if (ready.empty() || !room) return false;
  int producer = ready[static_cast<size_t>(nextProducer) % ready.size()];
  if (stayOnProducer && std::find(ready.begin(), ready.end(), lastProducer) != ready.end()) producer = lastProducer;
  if (producer != lastProducer || !stayOnProducer) ++nextProducer;
  lastProducer = producer;
  // The first tap selects the producer unless it is selected already; the one that spends energy produced.
  for (int tap = 0; tap < 2; ++tap) {
    timer.DrawNext();
    Press(producer);
    const int energy = Energy();
    const auto released = std::chrono::steady_clock::now();
    lastCommit = {};
    Release(producer);
    if (Energy() < energy && lastCommit > released) {
      taps.push_back(std::chrono::duration<double, std::milli>(lastCommit - released).count());
      return true;
    }
  }
  return true;
}

void PanAndZoomTown(test::Harness& harness, FrameTimer& timer, int frames) {
  // Strokes across the map in turn: right, down, left, up and the diagonals, zooming in on one and out on the next.
  const Vec2 strokes[][2] = {{{150, 700}, {600, 700}},  {{375, 450}, {375, 1050}}, {{600, 700}, {150, 700}},
                             {{375, 1050}, {375, 450}}, {{150, 450}, {600, 1050}}, {{600, 1050}, {150, 450}}};
  constexpr int kStrokeFrames = 40;
  constexpr int kGlideFrames = 12;
  int drawn = 0;
  for (int stroke = 0; drawn < frames; ++stroke) {
    const Vec2 start = strokes[stroke % 6][0];
    const Vec2 end = strokes[stroke % 6][1];
    const float notch = stroke % 2 == 0 ? 1.f : -1.f;
    engine::probe::PointerDown(start);
    timer.Frame(harness);
    for (int step = 1; step <= kStrokeFrames; ++step) {
      const float t = static_cast<float>(step) / kStrokeFrames;
      const Vec2 at{start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t};
      engine::probe::PointerMove(at);
      if (step % 4 == 0) engine::probe::Wheel(at, notch);
      timer.Frame(harness);
    }
    engine::probe::PointerUp(end);
    timer.Frame(harness);
    for (int glide = 0; glide < kGlideFrames; ++glide) timer.Frame(harness);
    drawn += kStrokeFrames + kGlideFrames + 2;
  }
}

}  // namespace bench
