/*
 * Pins down which handlers a raise reaches when subscriptions, owners or scopes change, also in
 * the middle of the raise. A handler is added for an owner and stops with that owner's scope; refs
 * and wrapped callbacks follow the same lifetime. The run has a scope of its own, replaced when
 * the run state is reset.
 */
#include "engine/base/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/run_state.h"

namespace {

struct Listener : engine::Owner {};

TEST(Event, ChangesDuringARaiseCountFromTheNextRaise) {
  engine::Event<int> changed;
  Listener owner;
  std::vector<std::string> calls;
  // Declared early because the first handler captures it by reference; the real value arrives
  // below, before the raise.
  engine::Subscription second = 0;
  const engine::Subscription first = changed.Add(&owner, [&](int value) {
    calls.push_back("first " + std::to_string(value));
    changed.Remove(second);
    changed.Add(&owner, [&](int late) { calls.push_back("late " + std::to_string(late)); });
  });
  second = changed.Add(&owner, [&](int value) { calls.push_back("second " + std::to_string(value)); });

  changed.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));

  calls.clear();
  // Only the late handler is left after this: second was removed during the first raise.
  changed.Remove(first);
  changed.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"late 2"}));
}

TEST(Event, EndedOwnersAreNeverCalled) {
  engine::Event<> tapped;
  auto page = std::make_unique<Listener>();
  Listener board;
  int pageCalls = 0;
  int boardCalls = 0;
  // The first handler ends the page's scope during the first raise; the page's later handler must not run.
  tapped.Add(&board, [&] {
    if (++boardCalls == 1) page->EndScope();
  });
  tapped.Add(page.get(), [&] { ++pageCalls; });
  tapped.Raise();
  EXPECT_EQ(pageCalls, 0);

  // Added after the scope ended, this handler belongs to the page's new scope and runs.
  tapped.Add(page.get(), [&] { ++pageCalls; });
  tapped.Raise();
  EXPECT_EQ(pageCalls, 1);
  page.reset();
  tapped.Raise();
  EXPECT_EQ(pageCalls, 1);
  EXPECT_EQ(boardCalls, 3);

  tapped.RemoveAllOf(&board);
  tapped.Raise();
  EXPECT_EQ(boardCalls, 3);
}

TEST(Event, AThrowingHandlerEndsOnlyItself) {
  engine::TakeLogLines();
  engine::Event<> tick;
  Listener owner;
  int later = 0;
  tick.Add(&owner, [] { throw std::runtime_error("broken cell"); });
  tick.Add(&owner, [&] { ++later; });
  tick.Raise();
  EXPECT_EQ(later, 1);
  const auto lines = engine::TakeLogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].text.find("broken cell"), std::string::npos);
}

TEST(Scope, RefsAndScopedCallbacksEndWithTheirOwner) {
  auto page = std::make_unique<Listener>();
  engine::Ref<Listener> ref = page.get();
  int calls = 0;
  auto callback = engine::Scoped(page.get(), [&](int amount) { calls += amount; });
  callback(2);
  EXPECT_TRUE(ref);

  page->EndScope();
  callback(5);
  // Only the 2 was added; the call with 5 came after the scope ended and did nothing.
  EXPECT_EQ(calls, 2);
  // Ending a scope ends what was started in it, not the owner itself.
  EXPECT_FALSE(ref);

  engine::Ref<Listener> again = page.get();
  EXPECT_TRUE(again);
  page.reset();
  EXPECT_FALSE(again);
  EXPECT_EQ(again.Get(), nullptr);
  // An arrow through a dead ref throws instead of following the null that Get returns.
  EXPECT_THROW(again->EndScope(), std::bad_weak_ptr);
}

TEST(Scope, RunScopeEndsWithTheRun) {
  const engine::Scope run = engine::RunScope();
  EXPECT_TRUE(run.Alive());
  // Asking twice within a run gives the same scope; after the reset the kept one is dead and
  // unequal to the new.
  EXPECT_EQ(run, engine::RunScope());
  engine::ResetRunState();
  EXPECT_FALSE(run.Alive());
  EXPECT_TRUE(engine::RunScope().Alive());
  EXPECT_FALSE(run == engine::RunScope());
}

}  // namespace
