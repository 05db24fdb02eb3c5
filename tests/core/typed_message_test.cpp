// The typed messages: delivery in subscription order, owners that end or leave, and subscribers that change the list
// while a message goes round.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bus/message.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"

namespace core_test {
namespace {

struct GateOpened {
  int gate = 0;
};
struct ShopClosed {};

using Gates = bus::Message<GateOpened>;

class TypedMessage : public testing::Test {
 protected:
  void SetUp() override {
    engine::ResetRunState();
    engine::TakeLogLines();
  }
  void TearDown() override { engine::ResetRunState(); }

  /// A subscriber that notes what it hears under its name.
  void Listen(const engine::Owner& owner, std::string name) {
    Gates::Subscribe(&owner,
                     [this, name](const GateOpened& opened) { heard.push_back(name + std::to_string(opened.gate)); });
  }

  std::vector<std::string> heard;
  engine::Owner a;
  engine::Owner b;
};

TEST_F(TypedMessage, EachTypeIsItsOwnChannelHeardInSubscriptionOrder) {
  Listen(b, "b");
  Listen(a, "a");
  bus::Message<ShopClosed>::Subscribe(&a, [this](const ShopClosed&) { heard.push_back("closed"); });
  Gates::Send({.gate = 3});
  EXPECT_EQ(heard, (std::vector<std::string>{"b3", "a3"}));
  bus::Message<ShopClosed>::Send({});
  EXPECT_EQ(heard.back(), "closed");
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(TypedMessage, AnOwnerThatEndsOrLeavesHearsNoMore) {
  auto page = std::make_unique<engine::Owner>();
  Listen(*page, "page");
  Listen(a, "a");
  page.reset();
  EXPECT_EQ(Gates::Subscribers(), 1);
  Listen(b, "b");
  b.EndScope();
  Gates::Unsubscribe(&a);
  Gates::Send({.gate = 1});
  EXPECT_TRUE(heard.empty());

  // A run's end ends them all.
  Listen(a, "a");
  engine::ResetRunState();
  EXPECT_EQ(Gates::Subscribers(), 0);
}

TEST_F(TypedMessage, ChangesDuringASendAndAThrowingSubscriberSpareTheOthers) {
  engine::Owner late;
  Gates::Subscribe(&a, [&](const GateOpened&) {
    heard.push_back("a");
    Gates::Unsubscribe(&b);  // b has not heard it yet, and does not
    Listen(late, "late");    // hears the next message only
    throw std::runtime_error("a page that failed");
  });
  Listen(b, "b");
  Listen(a, "a");
  Gates::Send({.gate = 2});
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "a2"}));
  EXPECT_EQ(engine::TakeLogLines().size(), 1u) << "the throw is logged";
  heard.clear();
  Gates::Unsubscribe(&a);
  Gates::Send({.gate = 5});
  EXPECT_EQ(heard, std::vector<std::string>{"late5"});
}

}  // namespace
}  // namespace core_test
