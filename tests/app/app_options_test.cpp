/*
 * Checks that a parsed command line yields either options to run with or an exit code and a
 * message, and that the default home folder is derived from the environment.
 */
#include "app/app_options.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(AppOptions, HelpVersionAndHome) {
  // Help and version also come back without options; exit code 0 is what sets help apart from a
  // mistake, which gives 2.
  const ParsedOptions help = ParseOptions({"--help"});
  EXPECT_FALSE(help.options);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.message.find("--home DIR"), std::string::npos);

  const ParsedOptions version = ParseOptions({"--version"});
  EXPECT_FALSE(version.options);
  EXPECT_EQ(version.message, std::string("shellbay ") + SHELLBAY_VERSION + "\n");

  const ParsedOptions home = ParseOptions({"--home", "/tmp/bay"});
  ASSERT_TRUE(home.options);
  EXPECT_EQ(home.options->home, "/tmp/bay");
}

TEST(AppOptions, MistakesAreRefusedWithAReason) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--home"}, {"--home", ""}, {"--fast"}, {"extra"}}) {
    const ParsedOptions parsed = ParseOptions(arguments);
    EXPECT_FALSE(parsed.options) << arguments[0];
    EXPECT_EQ(parsed.exitCode, 2) << arguments[0];
    EXPECT_FALSE(parsed.message.empty());
  }
}

TEST(AppOptions, DefaultHomeFollowsTheDataFolder) {
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(DefaultHome(), "/tmp/xdg/shellbay");
  // The variable has to go before the fallback under HOME can show.
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/sailor", 1);
  EXPECT_EQ(DefaultHome(), "/home/sailor/.local/share/shellbay");
}

}  // namespace
}  // namespace app
