// shellbay-server, the program: it starts on the ports it is given, answers, and stops cleanly when asked to.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "backend_fixture.h"
#include "engine/base/text.h"

namespace local_services::testing {
namespace {

std::filesystem::path ServerProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "shellbay-server";
}

TEST(ServerProgram, ServesUntilItIsToldToStop) {
  const std::filesystem::path program = ServerProgram();
  if (!std::filesystem::exists(program)) GTEST_SKIP() << "shellbay-server is not built";
  std::string dir = (std::filesystem::temp_directory_path() / "shellbay-server-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(dir.data()));
  // A port that was free a moment ago, and is closed again.
  const int port = [] {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return static_cast<int>(ntohs(address.sin_port));
  }();

  int output[2];
  ASSERT_EQ(pipe(output), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    // Its log of every request is of no interest here.
    freopen("/dev/null", "w", stderr);
    execl(program.c_str(), program.c_str(), "--data", dir.c_str(), "--port", std::to_string(port).c_str(), nullptr);
    _exit(127);
  }
  close(output[1]);
  std::FILE* lines = fdopen(output[0], "r");
  char line[512] = {};
  std::string said;
  while (said.find("SHELLBAY_BACKEND=") == std::string::npos && std::fgets(line, sizeof line, lines)) said += line;
  EXPECT_NE(said.find("SHELLBAY_BACKEND=http://127.0.0.1:" + std::to_string(port) + "/"), std::string::npos) << said;
  EXPECT_NE(said.find("SHELLBAY_SOCKET=ws://127.0.0.1:"), std::string::npos) << said;
  const std::string secretFile = dir + "/platform_secret";
  EXPECT_NE(said.find("SHELLBAY_PLATFORM_SECRET=" + secretFile), std::string::npos) << said;

  // The guest account goes only to the holder of the secret, which the server's data folder keeps for its user alone.
  httplib::Client client("127.0.0.1", port);
  const auto refused = client.Post("/platform/guest", "{}", "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(engine::Json::Parse(refused->body)["code"].Int(), 1001);
  const std::string secret(engine::Trim(engine::ReadFileText(secretFile).value_or("")));
  const auto guest =
      client.Post("/platform/guest", engine::Json::Object({{"secret", secret}}).Dump(), "application/json");
  ASSERT_TRUE(guest);
  EXPECT_EQ(engine::Json::Parse(guest->body)["code"].Int(), 200);

  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  std::fclose(lines);
  EXPECT_TRUE(std::filesystem::exists(dir + "/backend.db")) << "its data stays";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace local_services::testing
