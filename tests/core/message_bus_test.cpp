// The message bus: registration, delivery order, budgets, and receivers that clear themselves or go away.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bus/event_manager.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"

namespace core_test {
namespace {

using NetApis::EventId;
using VelFramework::EventManager;

// Messages of the test's own, as a feature declares them.
constexpr EventId kMask{8};
constexpr EventId kShop{7};
constexpr EventId kAdd{12};

// Deliveries of all pages land in this one list, so its order is the order in which the bus called
// them.
std::vector<std::string> Heard;

// A page is receiver and sender in one, which lets the same three objects stand on either side of
// a message.
struct Page : VelFramework::IMsgRegister, VelFramework::IMsgSender {
  explicit Page(std::string name) : name(std::move(name)) {}
  // The first parameter is optional, but if present it must hold an int, since any_cast throws on
  // another type. Page "a" notes "a:7" for {7} and plain "a" for an empty list.
  void OnMask(const EventManager::Params& param) {
    Heard.push_back(name + (param.empty() ? "" : ":" + std::to_string(std::any_cast<int>(param[0]))));
  }
  void OnOther(const EventManager::Params&) { Heard.push_back(name + "/other"); }
  // Ends the page's own kMask subscription from inside the delivery of kMask, while the bus is
  // still working through its receivers.
  void ClearSelf(const EventManager::Params&) {
    Heard.push_back(name + "/clears");
    EventManager::ClearSingleLogicMsg(this, kMask);
  }
  void RegisterLate(const EventManager::Params&) {
    Heard.push_back(name + "/adds");
    if (late) EventManager::RegisterLogicMsg(late, kMask, &Page::OnMask);
  }
  std::string name;
  // Not owned. Null makes RegisterLate note its call and register nobody.
  Page* late = nullptr;
};

class MessageBus : public testing::Test {
 protected:
  void SetUp() override {
    engine::ResetRunState();
    // Taken after the reset and thrown away, so that lines logged earlier do not show up in a
    // test's first Warnings().
    engine::TakeLogLines();
    Heard.clear();
  }
  void TearDown() override { engine::ResetRunState(); }

  // Empties the log as it reads, info lines included, so a second call sees just what was logged
  // since the first.
  static std::vector<std::string> Warnings() {
    std::vector<std::string> lines;
    for (const engine::LogLine& line : engine::TakeLogLines()) {
      if (line.level != engine::LogLevel::kInfo) lines.push_back(line.text);
    }
    return lines;
  }
  // Leaves Heard empty, so an expectation covers the sends since the previous one and no older
  // ones.
  static std::vector<std::string> TakeHeard() { return std::exchange(Heard, {}); }

  Page a{"a"};
  Page b{"b"};
  Page c{"c"};
};

TEST_F(MessageBus, DeliversInRegistrationOrderAndOnceForEachReceiverAndMethod) {
  EventManager::RegisterLogicMsg(&a, EventId::All_ChangeMask, &Page::OnMask);
  EventManager::RegisterLogicMsg(&b, EventId::All_ChangeMask, &Page::OnMask);
  // Receiver, message and method all repeat the first registration: it earns a warning, and "a:7"
  // is still heard once below.
  EventManager::RegisterLogicMsg(&a, EventId::All_ChangeMask, &Page::OnMask);
  EXPECT_EQ(Warnings(), std::vector<std::string>{"RegisterMsg:All_ChangeMask already Register"});
  // Another method of the same receiver is a subscription of its own.
  EventManager::RegisterLogicMsg(&a, EventId::All_ChangeMask, &Page::OnOther);

  EventManager::SendLogicMsg(&c, EventId::All_ChangeMask, {7});
  EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"a:7", "b:7", "a/other"}));
  EventManager::SendLogicMsg(&c, kShop);
  EXPECT_EQ(TakeHeard(), std::vector<std::string>{});
}

TEST_F(MessageBus, ABudgetEndsTheSubscriptionAfterItsCalls) {
  struct Case {
    int budget;
    int calls;
  };
  // Five sends meet a budget of 2 and are heard twice. A budget of 0 behaves like 1, and -1 sets
  // no limit, so all five arrive.
  for (const Case& with : {Case{2, 2}, Case{1, 1}, Case{0, 1}, Case{-1, 5}}) {
    engine::ResetRunState();
    EventManager::RegisterLogicMsg(&a, kAdd, &Page::OnMask, with.budget);
    for (int send = 0; send < 5; ++send) EventManager::SendLogicMsg(&b, kAdd);
    EXPECT_EQ(TakeHeard().size(), static_cast<size_t>(with.calls)) << "budget " << with.budget;
  }
}

TEST_F(MessageBus, ASubscriberThatClearsItselfMakesNoOtherMissTheMessage) {
  // The page that clears itself registers first, so its entry goes while b and c are still due. A
  // delivery loop that lost its place on removal would pass over b.
  EventManager::RegisterLogicMsg(&a, kMask, &Page::ClearSelf);
  EventManager::RegisterLogicMsg(&b, kMask, &Page::OnMask);
  EventManager::RegisterLogicMsg(&c, kMask, &Page::OnMask);
  EventManager::SendLogicMsg(&c, kMask);
  EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"a/clears", "b", "c"}));
  EventManager::SendLogicMsg(&c, kMask);
  EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"b", "c"}));
}

TEST_F(MessageBus, ASubscriberAddedDuringASendHearsThatSendLast) {
  // Page c has no subscription when the send begins. It gets one from a's handler and still hears
  // the running send, after b, who registered earlier.
  a.late = &c;
  EventManager::RegisterLogicMsg(&a, kMask, &Page::RegisterLate);
  EventManager::RegisterLogicMsg(&b, kMask, &Page::OnMask);
  EventManager::SendLogicMsg(&b, kMask);
  EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"a/adds", "b", "c"}));
}

TEST_F(MessageBus, AReceiverThatIsGoneIsDroppedUnheard) {
  auto gone = std::make_unique<Page>("gone");
  EventManager::RegisterLogicMsg(gone.get(), EventId::All_ChangeMask, &Page::OnMask);
  EventManager::RegisterLogicMsg(&a, EventId::All_ChangeMask, &Page::OnMask);
  // The page is destroyed without clearing its subscription first.
  gone.reset();
  // The count already leaves the dead receiver out, before a send has had a chance to drop it.
  EXPECT_EQ(EventManager::SubscriberCount(EventId::All_ChangeMask), 1);
  EventManager::SendLogicMsg(&b, EventId::All_ChangeMask);
  EXPECT_EQ(TakeHeard(), std::vector<std::string>{"a"});
}

TEST_F(MessageBus, MistakesAreLoggedAndChangeNothing) {
  // Sending a message that has had no registration warns, unlike the send at the end of this test.
  EventManager::SendLogicMsg(&a, EventId::Card_RefreshGroup);
  EXPECT_EQ(Warnings(), std::vector<std::string>{"Card_RefreshGroup: is UnRegister"});
  EventManager::ClearSingleLogicMsg(&a, EventId::Card_RefreshGroup);
  EXPECT_EQ(Warnings(), std::vector<std::string>{"Card_RefreshGroup  在事件系统中不存在"});

  // The receiver type is spelled out because nullptr gives the compiler no class to deduce it
  // from.
  EventManager::RegisterLogicMsg<Page>(&a, EventId::Card_RefreshGroup, nullptr);
  EXPECT_EQ(Warnings(), std::vector<std::string>{"RegisterMsg:receiver  msg:Card_RefreshGroup is Null or Empty"});
  // An id outside the named messages is refused with one warning. Its text is left open here.
  EventManager::RegisterLogicMsg(&a, static_cast<EventId>(-1), &Page::OnMask);
  EXPECT_EQ(Warnings().size(), 1u);

  // Once its last subscriber has cleared, a message that was registered is delivered to nobody, quietly.
  EventManager::RegisterLogicMsg(&a, EventId::Card_RefreshGroup, &Page::OnMask);
  EventManager::ClearSingleLogicMsg(&a, EventId::Card_RefreshGroup);
  EventManager::SendLogicMsg(&b, EventId::Card_RefreshGroup);
  EXPECT_EQ(Warnings(), std::vector<std::string>{});
  EXPECT_EQ(TakeHeard(), std::vector<std::string>{});
}

}  // namespace
}  // namespace core_test
