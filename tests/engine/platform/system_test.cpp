/*
 * Checks which addresses OpenUrl accepts and how pending restart and quit requests are handed to
 * the host. Accepted addresses and requests both live in run state, so each test resets it before
 * asking anything.
 */
#include "engine/platform/system.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/platform/system_requests.h"

namespace {

TEST(System, OnlyWebAddressesAreOpened) {
  engine::ResetRunState();
  // Empties the log, since the refusals are counted exactly below.
  engine::TakeLogLines();
  for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "http://", "https:///x",
                          "https://a b.com", "xdg-open; rm -rf ~", "--help", "ftp://example.com/x"}) {
    engine::OpenUrl(bad);
    EXPECT_EQ(engine::LastOpenedUrl(), "") << bad;
  }
  const auto refused = engine::TakeLogLines();
  // One line for each of the ten addresses above, so none is dropped silently.
  ASSERT_EQ(refused.size(), 10u);
  for (const auto& line : refused) EXPECT_EQ(line.level, engine::LogLevel::kWarning);

  engine::OpenUrl("https://example.com/notice?id=3&lang=zh");
  EXPECT_EQ(engine::LastOpenedUrl(), "https://example.com/notice?id=3&lang=zh");
  // The scheme matches in any letter case, and the address is kept as written.
  engine::OpenUrl("HTTP://example.com/");
  EXPECT_EQ(engine::LastOpenedUrl(), "HTTP://example.com/");
  // A test has no browser to show, so the address is only noted.
  for (const auto& line : engine::TakeLogLines()) EXPECT_EQ(line.level, engine::LogLevel::kInfo) << line.text;

  engine::ResetRunState();
  EXPECT_EQ(engine::LastOpenedUrl(), "");
}

TEST(System, TheHostTakesEachRequestOnce) {
  using engine::SystemRequest;
  engine::ResetRunState();
  EXPECT_EQ(engine::TakeSystemRequest(), SystemRequest::kNone);
  engine::RequestRestart();
  EXPECT_EQ(engine::TakeSystemRequest(), SystemRequest::kRestart);
  EXPECT_EQ(engine::TakeSystemRequest(), SystemRequest::kNone);
  // Quit outranks a restart, whether that was asked before or after it.
  engine::RequestRestart();
  engine::RequestQuit();
  engine::RequestRestart();
  EXPECT_EQ(engine::TakeSystemRequest(), SystemRequest::kQuit);

  engine::RequestQuit();
  // A reset also drops a request nobody has taken.
  engine::ResetRunState();
  EXPECT_EQ(engine::TakeSystemRequest(), SystemRequest::kNone);
}

}  // namespace
