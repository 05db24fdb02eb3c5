#include "feature_play.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

#include "board/event_bar.h"
#include "core/features/feature_registry.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "core/views/core_views.h"
#include "screen_look.h"
#include "screen_view.h"
#include "ui/main_screen/side_entries.h"

namespace autoplay {
namespace {

constexpr int64_t kDay = 86400;

std::vector<FeaturePlay>& Plays() {
  static std::vector<FeaturePlay> plays;
  return plays;
}

bool DefaultSettled(const Json& save) { return save["state"].Int() >= 2; }

bool Settled(const FeaturePlay& play, const Json& save) {
  if (!save.Exists() || save.IsNull()) return true;
  return play.settled ? play.settled(save) : DefaultSettled(save);
}

/// Coins, gems and energy gained since the watch last looked, by reward id. A settlement that pays energy straight
/// into the balance (a week event's end) writes no grant into the change log: what the balances gained beyond the
/// step's grants is counted beside them.
std::map<int, int64_t>& Gains() {
  static std::map<int, int64_t> gains;
  return gains;
}

int RewardOf(GameData::Counter counter) {
  switch (counter) {
    case GameData::Counter::kCoin:
      return RewardId::kCoin;
    case GameData::Counter::kGem:
      return RewardId::kGem;
    case GameData::Counter::kEnergy:
      break;
  }
  return RewardId::kEnergy;
}

int64_t& GrantedEnergy() {
  static int64_t granted = 0;
  return granted;
}

/// The shared windows that show what the page under them just paid, or ask before it pays.
bool ShowsWhatPaid(const std::string& window) {
  return window == "ReceivedPage" || window == "CommonConfirmPage" || window == "ConfirmPage";
}

// Last of all, after the wallet's own view: the watch only counts.
SHELLBAY_HOOK(CoreViews::OnBalanceShown(), 1 << 30, [](const CoreViews::BalanceShown& shown) {
  if (!shown.gain || shown.to <= shown.from) return;
  Gains()[RewardOf(shown.counter)] += shown.to - shown.from;
  if (shown.counter == GameData::Counter::kEnergy) GrantedEnergy() += shown.to - shown.from;
});

std::string EditionKey(const FeaturePlay& play, const Json& save) {
  const Json key = save.At(play.edition);
  return key.Exists() ? key.Dump() : "";
}

}  // namespace

int64_t EnergyGranted() { return GrantedEnergy(); }

std::string EnergyAfterBreak(int before, int after, int64_t grantedBefore, int cap) {
  const int64_t granted = GrantedEnergy() - grantedBefore;
  const int most = std::max(before, cap);
  if (after - granted > most) {
    return fmt::format("energy rose past the cap while away: {} -> {}, {} of it granted", before, after, granted);
  }
  if (after > most) return fmt::format("energy past the cap after a break, by grants: {} -> {}", before, after);
  return "";
}

bool RegisterFeaturePlay(FeaturePlay play) {
  for (const FeaturePlay& other : Plays()) {
    if (other.feature == play.feature) throw std::logic_error("autoplay: a second play for " + play.feature);
  }
  Plays().push_back(std::move(play));
  return true;
}

const std::vector<FeaturePlay>& AllFeaturePlays() { return Plays(); }

const FeaturePlay* PlayOfWindow(const std::string& window) {
  // The longest name that the window begins with: "CardSeasonPage" is the card season's, not the album's "Card".
  const FeaturePlay* best = nullptr;
  size_t longest = 0;
  for (const FeaturePlay& play : Plays()) {
    for (const std::string& page : play.pages) {
      if (window.starts_with(page) && page.size() > longest) {
        best = &play;
        longest = page.size();
      }
    }
  }
  return best;
}

std::string FeatureWatch::CheckRegistrations() {
  for (const FeaturePlay& play : Plays()) {
    // A feature that the calendar does not hand out registers no feature of its own, only its entry.
    if (!play.core && play.entries.empty() && !features::FindFeature(play.feature)) {
      return fmt::format("the play {} names no registered feature", play.feature);
    }
    for (const std::string& entry : play.entries) {
      const auto& all = ui::AllSideEntries();
      const bool known = std::any_of(all.begin(), all.end(), [&](const ui::SideEntry& side) {
        return side.name == entry || side.boardName == entry;
      });
      if (!known) return fmt::format("the play {} names the entry {}, which no feature registers", play.feature, entry);
    }
  }
  return "";
}

namespace {

/// Whether the board column's page button says its first page shows: "▼ 1/3", or no page count at all.
bool ColumnOnFirstPage(const ScreenView& view) {
  for (const std::string& text : view.texts) {
    for (const std::string_view arrow : {"▼ ", "▲ "}) {
      if (!text.starts_with(arrow) || text.find('/') == std::string::npos) continue;
      return std::string_view(text).substr(arrow.size()).starts_with("1/");
    }
  }
  return true;
}

}  // namespace

std::optional<std::string> FeatureWatch::NextEntry(const ScreenView& view) {
  // Every entry and widget that the features register is a door a person would try once a sitting.
  std::vector<std::optional<std::string>> doors;
  for (const ui::SideEntry& entry : ui::AllSideEntries()) {
    doors.push_back(view.Find(entry.name));
    if (!entry.boardName.empty()) doors.push_back(view.Find(entry.boardName));
  }
  // A board widget is a layout of its own: what takes the tap is a button inside it, found under the widget's name.
  for (const EventBar::BoardWidget& widget : EventBar::AllBoardWidgets()) {
    const std::string inside = "/" + widget.name + "/";
    std::optional<std::string> button = view.Find(widget.name);
    for (const std::string& control : view.controls) {
      if (button) break;
      if (("/" + control).find(inside) != std::string::npos) button = control;
    }
    doors.push_back(button);
  }
  for (const std::optional<std::string>& target : doors) {
    if (!target || visited.contains(*target)) continue;
    visited.insert(*target);
    return target;
  }
  // The board's column shows a page of its widgets at a time: its page button turns to the next ones, and from the
  // last back to the first, so a person turns it a few times a sitting to see them all, and then back to its first
  // page, where the board's own reward box stands at the head.
  constexpr int kPageTurns = 10;
  const std::optional<std::string> page = view.Find("boardEventsPageBtn");
  if (page && (pageTurns < kPageTurns || (pageTurns < 2 * kPageTurns && !ColumnOnFirstPage(view)))) {
    ++pageTurns;
    return page;
  }
  return std::nullopt;
}

std::optional<std::string> FeatureWatch::BoardTap(const ScreenView& view, const std::set<std::string>& futile) {
  constexpr int kMostBoardTaps = 40;
  for (const FeaturePlay& play : Plays()) {
    if (boardTaps[play.feature] >= kMostBoardTaps) continue;
    for (const std::string& name : play.boardTaps) {
      if (const auto target = view.Find(name); target && !futile.contains(*target)) {
        ++boardTaps[play.feature];
        return target;
      }
    }
  }
  return std::nullopt;
}

std::optional<PageMove> FeatureWatch::Act(const ScreenView& view) {
  // Enough for a level of sand or a board's worth of merges; a sitting's pickaxes seldom go further.
  constexpr int kMostMoves = 150;
  const FeaturePlay* play = OnTop(view.windows);
  if (!play || !play->act || moves[play->feature] >= kMostMoves) return std::nullopt;
  const std::optional<PageMove> move = play->act(view, GameData::PlayerData());
  if (!move) return std::nullopt;
  // The same move again on a page that looks as it did before the last one: that move did nothing.
  const std::string look = LookApartFromClocks(view);
  if (lastMove && *lastMove == *move && look == lastMoveLook) return std::nullopt;
  lastMove = move;
  lastMoveLook = look;
  ++moves[play->feature];
  return move;
}

bool FeatureWatch::PlayPage(Actor& actor, const ScreenView& view) {
  const std::optional<PageMove> move = Act(view);
  if (!move) return false;
  if (move->from.empty()) {
    actor.Wait(1);
  } else if (move->to.empty()) {
    for (int tap = 0; tap < move->taps; ++tap) actor.Tap(move->from);
  } else {
    actor.Drag(move->from, move->to);
  }
  actor.Wait(0.5);
  return true;
}

const FeaturePlay* FeatureWatch::OnTop(const std::vector<std::string>& windows) {
  return windows.empty() ? nullptr : PlayOfWindow(windows.back());
}

FeatureWatch::StepGrants FeatureWatch::NewGrants() {
  // The change log takes records at its end and drops the uploaded ones from its front: what is new is what follows
  // the longest part of the last reading that the log still begins with.
  const Json log = GameData::Run().dataList;
  std::vector<std::string> now;
  for (int i = 0; i < log.Size(); ++i) now.push_back(log[i].Dump());
  size_t dropped = 0;
  while (dropped < lastLog.size()) {
    const size_t kept = lastLog.size() - dropped;
    if (kept <= now.size() &&
        std::equal(lastLog.begin() + static_cast<std::ptrdiff_t>(dropped), lastLog.end(), now.begin())) {
      break;
    }
    ++dropped;
  }
  StepGrants step;
  for (size_t i = lastLog.size() - dropped; i < now.size(); ++i) {
    const Json record = log[static_cast<int>(i)];
    if (record["key"].String() != "Reward") continue;
    for (int k = 0; k < record["value"].Size(); ++k) {
      step.granted[record["value"][k]["id"].Int()] += record["value"][k]["count"].Long();
    }
  }
  lastLog = std::move(now);
  // The balances' gains beyond the currencies that the grants hold came straight from a feature's code.
  for (const auto& [id, count] : Gains()) {
    const auto found = step.granted.find(id);
    const int64_t left = count - (found == step.granted.end() ? 0 : found->second);
    if (left > 0) step.straight[id] = left;
  }
  Gains().clear();
  return step;
}

FeatureWatch::Met& FeatureWatch::Meet(const std::string& feature, int64_t now) {
  Met& entry = met[feature];
  if (entry.firstDay < 0) entry.firstDay = static_cast<double>(now - start) / kDay;
  return entry;
}

void FeatureWatch::Record(const Json& player, const std::vector<std::string>& windows, int64_t now) {
  StepGrants grants = NewGrants();
  lastNow = now;
  // Whose grants these are: the feature that settled in this step, else the one whose page is on top. A feature that
  // pays in play takes what its save says it paid first.
  std::string payer;
  // The payer's edition that this step's grants belong to: one it settled now, else the one running.
  std::optional<size_t> payerEdition;
  const double day = static_cast<double>(now - start) / kDay;
  for (const FeaturePlay& play : Plays()) {
    if (play.save.empty()) continue;
    ends[play.feature] = play.endPays;
    const Json save = player.At(play.save);
    const bool settled = Settled(play, save);
    const auto found = met.find(play.feature);
    if (settled && found == met.end()) continue;
    Met& entry = Meet(play.feature, now);
    const std::string key = save.Exists() && !save.IsNull() ? EditionKey(play, save) : "";
    if (!settled) {
      if (entry.editions.empty() || entry.editions.back().key != key) {
        // A feature that settles the old edition as it opens the next shows only the next one's save.
        if (play.nextSettles && !entry.editions.empty() && !entry.editions.back().settled) {
          Settle(play.feature, entry.editions.back(), now);
          if (payer.empty()) {
            payer = play.feature;
            payerEdition = entry.editions.size() - 1;
          }
        }
        entry.editions.push_back({.key = key, .grace = play.settleGrace, .metDay = day});
      } else if (entry.editions.back().settled) {
        // The same edition open again after its settlement: a second settlement would pay twice.
        entry.editions.back().settled = false;
      }
      entry.editions.back().endT = save["endT"].Long();
    } else if (!entry.editions.empty() && !entry.editions.back().settled) {
      Settle(play.feature, entry.editions.back(), now);
      if (payer.empty()) {
        payer = play.feature;
        payerEdition = entry.editions.size() - 1;
      }
    }
  }
  // A feature that paid in play, with none of its pages showing.
  for (const FeaturePlay& play : Plays()) {
    if (play.paysAt.empty()) continue;
    std::string value = player.At(play.paysAt).Dump();
    const auto last = progress.find(play.feature);
    const bool moved = last != progress.end() && last->second != value;
    const Json save = player.At(play.save).Clone();
    if (moved && play.paid) {
      // A place that other features' saves share moves for them too: only a move that paid meets the feature.
      if (const Json paid = play.paid(progressSave[play.feature], save); paid.Size() > 0) {
        Meet(play.feature, now);
        TakeOwn(play.feature, paid, grants);
      }
    } else if (moved) {
      Meet(play.feature, now);
      if (payer.empty()) payer = play.feature;
    }
    progress[play.feature] = std::move(value);
    progressSave[play.feature] = save;
  }
  // The feature page highest in the stack, under nothing but the windows that show what it just paid.
  bool pageOnTop = false;
  for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
    const FeaturePlay* page = PlayOfWindow(*window);
    if (!page) {
      if (ShowsWhatPaid(*window)) continue;
      break;
    }
    Met& entry = Meet(page->feature, now);
    if (!lastTop || *lastTop != *window) ++entry.pagesOpened;
    if (payer.empty() && !page->paidOnly) payer = page->feature;
    lastTop = *window;
    pageOnTop = true;
    break;
  }
  // A page that earns only what its play names stays the same opening while it shows.
  if (!pageOnTop) lastTop.reset();
  if (payer.empty()) return;
  Met& entry = met[payer];
  if (!payerEdition && !entry.editions.empty() && !entry.editions.back().settled) {
    payerEdition = entry.editions.size() - 1;
  }
  for (const auto* paid : {&grants.granted, &grants.straight}) {
    for (const auto& [id, count] : *paid) {
      if (count <= 0) continue;
      entry.earned[id] += count;
      if (payerEdition) entry.editions[*payerEdition].earned[id] += count;
    }
  }
}

void FeatureWatch::TakeOwn(const std::string& feature, const Json& rewards, StepGrants& grants) {
  // Only what the step's grants hold: a reward that the save counts and no grant paid is not earned.
  Met& entry = met[feature];
  for (int i = 0; i < rewards.Size(); ++i) {
    const int id = rewards[i]["id"].Int();
    const auto found = grants.granted.find(id);
    if (found == grants.granted.end()) continue;
    const int64_t taken = std::min(found->second, rewards[i]["count"].Long());
    if (taken <= 0) continue;
    found->second -= taken;
    entry.earned[id] += taken;
    // It paid in play: into the edition that runs, if one does.
    if (!entry.editions.empty() && !entry.editions.back().settled) entry.editions.back().earned[id] += taken;
  }
}

void FeatureWatch::Settle(const std::string& feature, Edition& edition, int64_t now) {
  edition.settled = true;
  if (edition.settledDay < 0) edition.settledDay = static_cast<double>(now - start) / kDay;
  if (++edition.settlements == 2) {
    faults.push_back(fmt::format("{} settled its edition {} twice (day {:.2f})", feature, edition.key,
                                 static_cast<double>(now - start) / kDay));
  }
}

std::vector<std::string> FeatureWatch::Faults() const {
  std::vector<std::string> all = faults;
  for (const auto& [feature, entry] : met) {
    for (const Edition& edition : entry.editions) {
      if (ends.at(feature) && edition.settlements == 0 && edition.endT > 0 && lastNow > edition.endT + edition.grace) {
        all.push_back(fmt::format("{} left its edition {} unsettled, {:.1f} hours after its end", feature, edition.key,
                                  static_cast<double>(lastNow - edition.endT) / 3600));
      }
    }
  }
  return all;
}

std::vector<FeatureRow> FeatureWatch::Rows() const {
  std::vector<FeatureRow> rows;
  for (const auto& [feature, entry] : met) {
    FeatureRow row{
        .feature = feature, .firstDay = entry.firstDay, .pagesOpened = entry.pagesOpened, .earned = entry.earned};
    if (const auto pays = ends.find(feature); pays != ends.end()) row.endPays = pays->second;
    for (const Edition& edition : entry.editions) {
      row.editionRows.push_back(
          {.key = edition.key, .metDay = edition.metDay, .settledDay = edition.settledDay, .earned = edition.earned});
      ++row.editions;
      if (edition.settlements > 1) {
        ++row.settledTwice;
      } else if (edition.settlements == 1) {
        ++row.settled;
      } else if (row.endPays && edition.endT > 0 && lastNow > edition.endT + edition.grace) {
        ++row.unsettled;
      }
    }
    rows.push_back(std::move(row));
  }
  std::sort(rows.begin(), rows.end(), [](const FeatureRow& a, const FeatureRow& b) { return a.firstDay < b.firstDay; });
  return rows;
}

}  // namespace autoplay
