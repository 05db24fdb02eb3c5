#include "player.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "board_choices.h"
#include "player_pace.h"
#include "screen_look.h"
#include "screen_view.h"
#include "support/game_probe.h"
#include "window_buttons.h"

namespace autoplay {
namespace {

class Player {
 public:
  Player(Actor& actor, const PlayOptions& options) : actor(actor), options(options) {}

  /// The game failed a command (it logged an error): the play ends there, with what it met so far.
  PlayResult Failed(const std::string& why) {
    result.stuck = true;
    return Ended(why);
  }

  PlayResult Run() {
    // No save at all: the game makes a new player's, with the opening and the tutorial to come.
    start = actor.Now();
    watch.Begin(start);
    if (const std::string fault = FeatureWatch::CheckRegistrations(); !fault.empty()) return Ended(fault);
    if (!actor.Start()) return Ended("the game did not enter");
    lastEnergy = Saved("/Energy");
    lastLevel = Saved("/Level");
    while (true) {
      if (options.days > 0 && static_cast<double>(actor.Now() - start) >= options.days * kDay)
        return Ended(fmt::format("{} days played", options.days));
      if (options.level && lastLevel >= options.level) return Ended(fmt::format("level {} reached", options.level));
      // Asked for more days than the story takes, the player goes on serving orders and playing the events, as a
      // person who has seen the story's end keeps coming back.
      if (storyEnded && options.days <= 0) return Ended("the story's last playable task is done");
      if (!TryStep() || gaveUp) return result.stuck = true, Ended(stuckReason);
      Record();
    }
  }

 private:
  int Saved(const char* pointer) const { return actor.Harness().Get("player", pointer).Int(); }

  PlayResult Ended(const std::string& why) {
    result.stop = why;
    result.features = watch.Rows();
    result.featureFaults = watch.Faults();
    return result;
  }

  /// The report's figures: read from the save, never used for a move.
  void Record() {
    const engine::Json player = actor.Harness().Get("player");
    if (actor.Running()) watch.Record(player, test::game::OpenWindows(), actor.Now());
    const int energy = player["Energy"].Int();
    if (energy < lastEnergy) spent += lastEnergy - energy;
    lastEnergy = energy;
    const int level = player["Level"].Int();
    const int task = player["Task"].Int();
    while (level > lastLevel) {
      ++lastLevel;
      const LevelRow row{.level = lastLevel,
                         .energy = spent,
                         .orders = served,
                         .days = static_cast<double>(actor.Now() - start) / kDay,
                         .task = task};
      result.rows.push_back(row);
      if (options.progress) {
        fmt::print("level {:>2}: energy {:>5}, orders {:>3}, day {:6.2f}, task {}, coins left {}\n", row.level,
                   row.energy, row.orders, row.days, row.task, player["Coin"].Int());
        std::fflush(stdout);
      }
      spent = 0;
      served = 0;
      // New mail comes with the levels; the menu's dot is looked at again.
      mailRead = false;
    }
  }

  /// One move; a tap that found its control gone or covered (a window came up meanwhile) is a look at the screen again.
  bool TryStep() {
    try {
      return Step();
    } catch (const test::HarnessError& error) {
      const std::string_view what = error.what();
      if (!what.ends_with("is covered by something else") && !what.starts_with("no shown control")) throw;
      fresh.reset();
      return true;
    }
  }

  /// One move; false when the player cannot go on.
  bool Step() {
    if (++unchanged > kPatience) {
      stuckReason = "nothing on the screen moves the game on; it shows:\n" + Describe(ReadScreen());
      if (!options.shot.empty()) actor.Harness().Shot(options.shot);
      return false;
    }
    // The screen read after the last act, if nothing was done since, is still what shows.
    const ScreenView view = fresh ? std::move(*fresh) : ReadScreen();
    fresh.reset();
    if (const std::string look = Look(view); look != lastLook) {
      lastLook = look;
      unchanged = 0;
    }
    if (const std::string controls = Controls(view); controls != lastControls) {
      lastControls = controls;
      futile.clear();
    }
    // A window's backdrop covers the screen too; input is held only while nothing at all can be tapped.
    if (view.controls.empty()) {
      actor.Wait(0.5);
      blockedFor += 0.5;
      if (view.blocked && blockedFor > kLongestBlock) {
        // A person who can tap nothing for this long closes the game and opens it again; the report keeps it.
        result.blocks.push_back(fmt::format("day {:.2f}: input blocked for {} s under {}",
                                            static_cast<double>(actor.Now() - start) / kDay, blockedFor,
                                            view.windows.empty() ? "no window" : view.windows.back()));
        if (result.blocks.size() > kMostBlocks) {
          stuckReason = result.blocks.back();
          return false;
        }
        blockedFor = 0;
        ComeBackLater();
        return true;
      }
      if (!view.blocked && blockedFor > kNothingToTap) ComeBackLater();
      return true;
    }
    blockedFor = 0;
    if (Guided(view)) return true;
    if (!view.windows.empty() || view.Has("StoryLayer/nextBtn")) return Window(view);
    windowTaps = 0;
    // Each entry of the live layer that shows is looked at once a sitting, as a person opens what is new; what a
    // feature shows on the board to claim is claimed. A claim that leaves the screen as it was is not tried again
    // until the controls change.
    if (const auto door = watch.NextEntry(view)) {
      actor.Tap(*door);
      actor.Wait(1);
      return true;
    }
    if (const auto claim = watch.BoardTap(view, futile)) {
      actor.Tap(*claim);
      actor.Wait(1);
      if (LookApartFromClocks(ReadScreen()) == LookApartFromClocks(view)) futile.insert(*claim);
      return true;
    }
    if (view.area == "town") return Town(view);
    if (view.area == "board") return Board(view);
    actor.Wait(0.5);
    return true;
  }

  /// A tutorial's mask leaves one control, or the two cells of a drag, to use.
  bool Guided(const ScreenView& view) {
    if (view.controls.size() > 2) return false;
    if (view.controls.size() == 2 && view.cells.size() == 2) {
      // The hand rests on the cell to tap, or moves along the drag; which way it goes is found by trying, as a
      // person who missed the hint's start would.
      bool still = view.hand.has_value();
      for (int look = 0; look < 6 && still; ++look) {
        actor.Wait(0.2);
        const ScreenView later = ReadScreen();
        still = later.hand && view.hand && later.hand->x == view.hand->x && later.hand->y == view.hand->y;
      }
      const int first = view.cells.begin()->first;
      const int second = std::next(view.cells.begin())->first;
      if (still && view.CellAt(*view.hand) >= 0) {
        actor.Tap(Cell(view.CellAt(*view.hand)));
      } else if (dragFlip) {
        actor.Drag(Cell(second), Cell(first));
      } else {
        actor.Drag(Cell(first), Cell(second));
      }
      dragFlip = !dragFlip;
      actor.Wait(0.5);
      return true;
    }
    // A guide that offers its own skip beside the one control it points at: a person taps what it points at.
    const auto skip = std::find_if(view.controls.begin(), view.controls.end(),
                                   [](const std::string& control) { return control.ends_with("GuidePage/btn_jump"); });
    if (view.controls.size() == 2 && skip != view.controls.end()) {
      actor.Tap(view.controls[skip == view.controls.begin() ? 1 : 0]);
      actor.Wait(0.5);
      return true;
    }
    if (view.controls.size() != 1) return false;
    const std::string& only = view.controls.front();
    actor.Tap(only);
    actor.Wait(0.5);
    return true;
  }

  bool Window(const ScreenView& view) {
    // Windows that lead to each other without end: the player leaves the game and comes back.
    if (++windowTaps > kMostWindowTaps) {
      fmt::print("  day {:.2f}: {} taps in a row on windows, the last under {}; the player leaves the game\n",
                 static_cast<double>(actor.Now() - start) / kDay, windowTaps - 1, Describe(view).substr(0, 200));
      windowTaps = 0;
      ComeBackLater();
      return true;
    }
    if (!view.windows.empty() && view.windows.back() == "MailPage") return Mail(view);
    // A chest that lets the player choose: a person picks the piece an order asks for, or else the first, and then
    // confirms; closing it would leave the chest on the board for good.
    if (PickChoice(view)) return true;
    // A feature page that has just come up is watched for as long as its play asks before anything is tapped.
    const FeaturePlay* feature = FeatureWatch::OnTop(view.windows);
    const std::string top = view.windows.empty() ? "" : view.windows.back();
    if (feature && feature->look > 0 && top != watchedPage) {
      watchedPage = top;
      actor.Wait(feature->look);
      return true;
    }
    watchedPage = top;
    // A feature's page with a field of its own is played there first (sand dug, pieces merged).
    if (watch.PlayPage(actor, view)) return true;
    for (const std::string& name : WindowButtons(view)) {
      const auto target = view.Find(name);
      if (!target || futile.contains(*target)) continue;
      // A button that a few taps in a row left as it was, with nothing new on the screen (a tip that says what to do
      // first, gone again), is passed over until the controls change.
      actor.Tap(*target);
      actor.Wait(0.5);
      if (LookApartFromClocks(ReadScreen()) == LookApartFromClocks(view) && *target == lastWindowTap) {
        if (++sameTaps >= 3) futile.insert(*target);
      } else {
        sameTaps = 0;
      }
      lastWindowTap = *target;
      return true;
    }
    // None of these, but a button that closes a part of the window (a page's own shop or tip): a person closes it.
    for (const std::string& control : view.controls) {
      const std::string_view name = std::string_view(control).substr(0, control.find('#'));
      if (!name.ends_with("CloseBtn") || futile.contains(control)) continue;
      actor.Tap(control);
      actor.Wait(0.5);
      if (LookApartFromClocks(ReadScreen()) == LookApartFromClocks(view)) futile.insert(control);
      return true;
    }
    // A window with none of these: the player waits a moment, then leaves the game and comes back.
    actor.Wait(0.5);
    if (++windowWaits > 20) {
      windowWaits = 0;
      ComeBackLater();
    }
    return true;
  }

  /// The buttons to try on the window on top, best first: a feature's page has its own before the shared ones, until
  /// the player has tapped enough on the feature's pages in this sitting and only closes them.
  std::vector<std::string> WindowButtons(const ScreenView& view) {
    std::vector<std::string> names;
    if (const FeaturePlay* play = FeatureWatch::OnTop(view.windows)) {
      if (++featureTaps[play->feature] > kPageTaps) return {"closeBtn", "btn_close"};
      names = play->taps;
      names.insert(names.end(), std::begin(kFeatureButtons), std::end(kFeatureButtons));
    }
    names.insert(names.end(), std::begin(kWindowButtons), std::end(kWindowButtons));
    names.emplace_back("btn_close");
    return names;
  }

  /// The mailbox, opened for its red dot: each mail in turn is opened, its gifts taken, and the box closed.
  bool Mail(const ScreenView& view) {
    for (const char* name : {"mailDetailReceiveBtn", "mailDetailCloseBtn"}) {
      if (const auto button = view.Find(name)) {
        actor.Tap(*button);
        actor.Wait(1);
        return true;
      }
    }
    const auto next = view.Find(mailsOpened ? fmt::format("detailBtn#{}", mailsOpened) : "detailBtn");
    if (next && mailsOpened < kMostMails) {
      ++mailsOpened;
      actor.Tap(*next);
      actor.Wait(1);
      return true;
    }
    mailsOpened = 0;
    mailRead = true;
    if (const auto close = view.Find("closeBtn")) actor.Tap(*close);
    actor.Wait(0.5);
    return true;
  }

  bool Town(const ScreenView& view) {
    // The menu's red dot says that mail waits; a person opens the menu and then the mailbox. An open menu with
    // nothing new in it is closed again.
    if (!mailRead && view.Dotted("mailBtn")) {
      actor.Tap(*view.Find("mailBtn"));
      actor.Wait(1);
      return true;
    }
    if (view.Has("mailBtn")) {
      mailRead = true;
      actor.Tap(*view.Find(view.Has("dropDownBtn") ? "dropDownBtn" : "dropDownList"));
      actor.Wait(0.5);
      return true;
    }
    if (!mailRead && view.Dotted("dropDownBtn")) {
      actor.Tap(*view.Find("dropDownBtn"));
      actor.Wait(0.5);
      return true;
    }
    if (!taskSeen) {
      if (const auto task = view.Find("taskBtn")) {
        LookAtTask(*task);
        return true;
      }
    }
    if (const auto board = view.Find("enterCookBtn")) {
      actor.Tap(*board);
      actor.Wait(2);
      return true;
    }
    // Something of the town's own asks: a choice of looks is confirmed, or its first offer taken; a change of
    // looks that the player did not ask for is left.
    for (const char* name : {"renovateConfirmBtn", "RenovateChoicePanel/choice0", "exitRenovateBtn", "cancelBtn"}) {
      if (const auto control = view.Find(name)) {
        actor.Tap(*control);
        actor.Wait(0.5);
        return true;
      }
    }
    actor.Wait(0.5);
    return true;
  }

  bool Board(const ScreenView& view) {
    if (!view.wanted.empty()) lastWanted = view.wanted;
    // The dot on the board's task button says the coins cover the story's task: a person pays it at once and serves
    // the orders that wait after it.
    if (!taskSeen && view.Dotted("ChessBoard/taskBtn")) {
      LookAtTask(*view.Find("ChessBoard/taskBtn"));
      return true;
    }
    if (const auto serve = view.Find("serveButton")) {
      actor.Tap(*serve);
      actor.Wait(2);
      ++served;
      taskSeen = false;
      taskBeforeBreak = false;
      return true;
    }
    // After a serve the coins may cover the story's task. Once they do, the board shows its own task button (it stays
    // until the game is started again), and the page opens over the board; while it is hidden the player walks to the
    // town to look only every few serves, as a person who counts the coins would.
    if (!taskSeen && !storyEnded) {
      if (const auto boardTask = view.Find("ChessBoard/taskBtn")) {
        LookAtTask(*boardTask);
        return true;
      }
      if (view.Has("exitCookButton") && ++unseenPayments >= kPaymentsBetweenWalks) {
        unseenPayments = 0;
        actor.Tap(*view.Find("exitCookButton"));
        actor.Wait(2);
        return true;
      }
      taskSeen = true;
    }
    // The story's special order: its page, its plot and its confirmation hand the order out.
    if (const auto special = view.Find("specialBtn"); special && !futile.contains(*special)) {
      actor.Tap(*special);
      actor.Wait(1);
      if (ReadScreen().windows.empty()) futile.insert(*special);
      return true;
    }
    int empty = 0;
    // Free pieces by id, and the locked ones that a free piece can still be merged into.
    PiecesById byPiece;
    PiecesById lockedByPiece;
    for (const auto& [cell, piece] : view.cells) {
      if (!piece) {
        ++empty;
      } else if (view.bubbled.contains(cell)) {
        continue;
      } else if (view.locked.contains(cell)) {
        lockedByPiece[piece->id].push_back(cell);
      } else {
        byPiece[piece->id].push_back(cell);
      }
    }
    // The reward queue takes a free cell; a cell under sand is no room for it, and a tap that placed nothing says so.
    // While a chest on the board can still give a piece now, the queue keeps its rewards unless the board has room
    // to spare: a board filled from the queue leaves the chest no cell to open into. A chest that rests (it opens on
    // a clock, or is out of pieces) needs no cell until it comes back, so the queue is taken as room allows meanwhile;
    // held for it, the rewards can pile up over a whole level and come out at once.
    const std::optional<std::string> queued = view.Find("MainScene/rewardBtn");
    const bool chestsWait = std::any_of(byPiece.begin(), byPiece.end(), [&](const auto& piece) {
      return IsChest(piece.first) &&
             std::any_of(piece.second.begin(), piece.second.end(), [&](int cell) { return !resting.contains(cell); });
    });
    if (empty > 0 && queued && !futile.contains(*queued) && (!chestsWait || empty > kRoomForChests)) {
      actor.Tap(*queued);
      actor.Wait(0.5);
      if (LookApartFromClocks(Fresh()) == LookApartFromClocks(view)) futile.insert(*queued);
      return true;
    }
    // Coins and energy lying on the board are taken; one that a tap leaves where it is (a keepsake that pays only
    // once merged to its top) is left to the merges for the sitting.
    for (const auto& [id, cells] : byPiece) {
      if (KindOf(id) != PieceKind::kCurrency || kept.contains(id)) continue;
      Use(cells.front());
      energyOut = false;
      if (Fresh().cells == view.cells) kept.insert(id);
      return true;
    }
    if (Merge(view, byPiece, lockedByPiece)) return true;
    if (empty > 0 && Produce(view, byPiece)) return true;
    const bool roomless = empty == 0 || (queued && futile.contains(*queued));
    if (roomless && Sell(view, byPiece)) return true;
    if (roomless && Park(view, byPiece)) return true;
    // Producers that rest come back within minutes: a person with energy left reads on their clocks when the first
    // comes back and waits for it, if that is soon beside a break; one whose clock shows nothing is given a minute.
    if (!resting.empty() && !energyOut && shortWaits < kShortWaits) {
      ++shortWaits;
      const int64_t left = RestLeft();
      if (left <= kLongestRestWait) {
        actor.Wait(static_cast<double>(left + 1));
        resting.clear();
        tried.clear();
        return true;
      }
    }
    // Before a break the player looks at the task once more: coins come from claims and gifts too, not only serves.
    if (!taskBeforeBreak) {
      taskBeforeBreak = true;
      unseenPayments = 0;
      if (const auto boardTask = view.Find("ChessBoard/taskBtn")) {
        LookAtTask(*boardTask);
        return true;
      }
      if (const auto exit = view.Find("exitCookButton")) {
        taskSeen = false;
        actor.Tap(*exit);
        actor.Wait(2);
        return true;
      }
    }
    ComeBackLater();
    return true;
  }

  /// Seconds until the first resting producer comes back, as the clocks of the selected bar show them: each one is
  /// selected in turn to read its clock. A minute when none shows one.
  int64_t RestLeft() {
    std::optional<int64_t> first;
    for (const int cell : resting) {
      if (selected != cell) {
        const ScreenView board = ReadScreen();
        if (!board.cells.contains(cell) || !board.windows.empty()) break;
        actor.Tap(Cell(cell));
        actor.Wait(0.2);
        selected = cell;
      }
      if (const auto left = ShortestCountdown(ReadScreen()); left && (!first || *left < *first)) first = left;
    }
    fresh.reset();
    return first.value_or(static_cast<int64_t>(kShortWait));
  }

  /// Two pieces meet, as `BestMerge` chooses them.
  bool Merge(const ScreenView& view, const PiecesById& byPiece, const PiecesById& lockedByPiece) {
    const std::optional<MergeChoice> choice = BestMerge(view, byPiece, lockedByPiece, tried);
    if (!choice) {
      tried.clear();
      return false;
    }
    const int best = choice->piece;
    actor.Drag(Cell(choice->from), Cell(choice->to));
    actor.Wait(kMergeWait);
    // A merge that the board refused (a locked piece, a full board) is not tried again until the next round.
    const ScreenView& after = Fresh();
    // A merge takes two of the piece off the board; as many as before (left, swapped or moved) means it did not happen.
    const auto count = [&](const ScreenView& screen) {
      return std::count_if(screen.cells.begin(), screen.cells.end(),
                           [&](const auto& cell) { return cell.second && cell.second->id == best; });
    };
    if (count(after) >= count(view)) tried.insert(best);
    return true;
  }

  /// Taps in turn a producer that `ProducersToTap` offers; out of energy, only those that ask for none.
  bool Produce(const ScreenView& view, const PiecesById& byPiece) {
    std::vector<int> producers = ProducersToTap(view, byPiece, resting);
    if (energyOut) std::erase_if(producers, [&](int cell) { return !CostsNoEnergy(view.cells.at(cell)->id); });
    if (producers.empty()) return false;
    for (size_t attempt = 0; attempt < producers.size(); ++attempt) {
      const int cell = producers[nextProducer++ % producers.size()];
      if (resting.contains(cell)) continue;
      // Nothing was done since the screen was read.
      const std::map<int, std::optional<Seen>>& before = view.cells;
      // The first tap may only select it; a person taps again until something comes out, or gives up after three.
      ScreenView after;
      for (int tap = 0; tap < 3; ++tap) {
        actor.Tap(Cell(cell));
        actor.Wait(kProduceWait);
        after = Fresh();
        if (after.cells != before || !after.windows.empty()) break;
      }
      selected = cell;
      if (std::find(after.windows.begin(), after.windows.end(), "BuyEnergyPage") != after.windows.end()) {
        // Out of energy: the player does not buy; it makes the merges that are left, looks at the task, and comes
        // back once the energy has grown again.
        fresh.reset();
        if (const auto close = after.Find("closeBtn")) actor.Tap(*close);
        actor.Wait(0.5);
        energyOut = true;
        return true;
      }
      // A producer that made nothing rests (cooling down, or out of pieces) until the player comes back.
      if (after.cells == before) {
        resting.insert(cell);
      } else {
        shortWaits = 0;
        taskBeforeBreak = false;
      }
      return true;
    }
    return false;
  }

  /// A full board with nothing to merge: the piece least worth keeping is sold (or, at the lowest levels, thrown away)
  /// for a free cell.
  bool Sell(const ScreenView& view, const PiecesById& byPiece) {
    const int best = LeastWorthKeeping(view, byPiece, unsellable);
    if (best < 0) return false;
    if (selected != best) actor.Tap(Cell(best));
    selected = best;
    actor.Wait(0.3);
    const ScreenView bar = ReadScreen();
    // The lowest pieces are thrown away rather than sold.
    auto sell = bar.Find("SelectedBar/sellBtn");
    if (!sell) sell = bar.Find("SelectedBar/deleteBtn");
    if (!sell) {
      // A window that came up over the board hid the bar: the piece is tried again once it is dealt with.
      if (bar.windows.empty()) unsellable.insert(view.cells.at(best)->id);
      return true;
    }
    const bool paid = sell->ends_with("sellBtn");
    actor.Tap(*sell);
    actor.Wait(0.5);
    selected = -1;
    // The sale's coins may cover the story's task, as a serve's may; a piece thrown away brings none.
    if (paid) taskSeen = false;
    return true;
  }

  /// A full board that no merge or sale frees: a chest that waits its turn goes into storage, dragged onto the
  /// board's storage button, so that the others find a cell to open into. A window that comes up instead says the
  /// storage is full for the sitting; a chest that stays without one (it is opening) is left where it is.
  bool Park(const ScreenView& view, const PiecesById& byPiece) {
    const std::optional<std::string> storage = view.Find("ChessBoard/inventoryBtn");
    const int cell = PieceToPark(byPiece, parkRefused);
    if (storageFull || !storage || cell < 0) return false;
    actor.Drag(Cell(cell), *storage);
    actor.Wait(0.5);
    selected = -1;
    const ScreenView& after = Fresh();
    if (!after.windows.empty()) {
      storageFull = true;
    } else if (const auto now = after.cells.find(cell);
               now != after.cells.end() && now->second == view.cells.at(cell)) {
      parkRefused.insert(cell);
    }
    return true;
  }

  /// Taps one of a window's choices while none is picked; false when the window offers none.
  bool PickChoice(const ScreenView& view) {
    if (view.Has("selectConfirmBtn")) return false;
    std::vector<std::string> choices;
    for (const std::string& control : view.controls) {
      if (control.substr(0, control.find('#')).ends_with("/selectChoice")) choices.push_back(control);
    }
    if (choices.empty()) return false;
    std::string pick = choices.front();
    for (const std::string& choice : choices) {
      const std::optional<Seen> piece = view.PieceOn(choice);
      if (piece && std::find(lastWanted.begin(), lastWanted.end(), *piece) != lastWanted.end()) {
        pick = choice;
        break;
      }
    }
    actor.Tap(pick);
    actor.Wait(0.5);
    return true;
  }

  /// Opens the story's task page with `button` and starts the task if the coins cover it.
  void LookAtTask(const std::string& button) {
    taskSeen = true;
    unseenPayments = 0;
    // Once the story has ended the page has nothing more to offer.
    if (storyEnded) return;
    actor.Tap(button);
    actor.Wait(2);
    const ScreenView page = ReadScreen();
    if (const auto startTask = page.Find("taskStartBtn")) {
      actor.Tap(*startTask);
      actor.Wait(2);
      // A new level brings energy with its rewards.
      energyOut = false;
    } else if (page.Shows("暂未开放")) {
      // The last task of the last day is the story's end: the page shows it and never lets it start.
      storyEnded = true;
      if (!result.storyEndLevel) result.storyEndLevel = lastLevel;
    }
  }

  /// Reads the screen and keeps the reading for the next step, which comes before any other act.
  const ScreenView& Fresh() {
    fresh = ReadScreen();
    return *fresh;
  }

  /// Selects the piece if it is not, then uses it.
  void Use(int cell) {
    if (selected != cell) actor.Tap(Cell(cell));
    actor.Tap(Cell(cell));
    selected = cell;
    actor.Wait(0.5);
  }

  void ComeBackLater() {
    // Breaks in a row that find the screen as the last one left it: the board or the orders cannot go on.
    const std::string mark = LookApartFromClocks(ReadScreen());
    idleBreaks = mark == lastBreakMark ? idleBreaks + 1 : 0;
    lastBreakMark = mark;
    if (idleBreaks >= kIdleBreaks) {
      stuckReason = "energy is full and nothing on the board moves the game on; it shows:\n" + Describe(ReadScreen());
      if (!options.shot.empty()) actor.Harness().Shot(options.shot);
      gaveUp = true;
      return;
    }
    if (options.progress) {
      fmt::print("  day {:.2f}: level {}, task {}, coins {}, energy {}; back in {} hours\n",
                 static_cast<double>(actor.Now() - start) / kDay, Saved("/Level"), Saved("/Task"), Saved("/Coin"),
                 Saved("/Energy"), kAway / 3600);
      std::fflush(stdout);
    }
    if (!result.firstSitting) result.firstSitting = lastLevel;
    const int energyBefore = Saved("/Energy");
    const int64_t grantedBefore = EnergyGranted();
    fresh.reset();
    actor.Stop();
    actor.SetClock(actor.Now() + kAway);
    if (!actor.Start()) {
      stuckReason = "the game did not enter after a break";
      return;
    }
    actor.Wait(3);
    // Time away fills energy up to the cap and no further; only rewards and purchases go past it.
    const std::string note = EnergyAfterBreak(energyBefore, Saved("/Energy"), grantedBefore, kFullEnergy);
    if (!note.empty()) fmt::print("  {}\n", note);
    selected = -1;
    shortWaits = 0;
    energyOut = false;
    taskBeforeBreak = false;
    watch.NewSitting();
    unsellable.clear();
    storageFull = false;
    parkRefused.clear();
    kept.clear();
    featureTaps.clear();
    resting.clear();
    tried.clear();
    taskSeen = false;
    mailRead = false;
  }

  Actor& actor;
  PlayOptions options;
  PlayResult result;
  FeatureWatch watch;
  /// Taps on each feature's pages in this sitting.
  std::map<std::string, int> featureTaps;
  std::string watchedPage;
  int64_t start = 0;
  int lastEnergy = 0;
  int lastLevel = 1;
  int spent = 0;
  int served = 0;
  int unchanged = 0;
  int windowWaits = 0;
  int windowTaps = 0;  ///< Steps in a row spent on windows.
  int selected = -1;
  size_t nextProducer = 0;
  double blockedFor = 0;
  bool dragFlip = false;
  /// A producer's tap asked for energy to be bought: nothing more is produced in this sitting.
  bool energyOut = false;
  /// Whether the player has looked at the task since it last decided to take a break.
  bool taskBeforeBreak = false;
  bool taskSeen = false;
  /// Whether the mail of this sitting was read; a new sitting looks at the menu's dot again.
  bool mailRead = false;
  int mailsOpened = 0;
  /// The goods the order cards asked for when the board last showed them.
  std::vector<Seen> lastWanted;
  /// Serves and sales since the player last looked at the task.
  int unseenPayments = 0;
  bool storyEnded = false;
  std::string lastLook;
  std::string lastControls;
  std::string lastWindowTap;
  int sameTaps = 0;
  int shortWaits = 0;
  int idleBreaks = 0;
  bool gaveUp = false;
  std::string lastBreakMark;
  std::string stuckReason;
  std::set<int> tried;
  std::set<int> resting;
  std::set<std::string> futile;
  std::optional<ScreenView> fresh;
  std::set<int> unsellable;
  bool storageFull = false;
  std::set<int> parkRefused;  ///< Cells whose chest the storage did not take.
  std::set<int> kept;         ///< Currency pieces that a tap does not take.
};

}  // namespace

PlayResult Play(Actor& actor, const PlayOptions& options) {
  Player player(actor, options);
  try {
    return player.Run();
  } catch (const test::HarnessError& error) {
    return player.Failed(error.what());
  }
}

}  // namespace autoplay
