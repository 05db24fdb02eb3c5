// A middle save with one node taken out, or put back as a value of another kind, for every top-level node of both
// documents and the first nodes inside each: the game still enters, logs no error, and the good cloud copy is never
// replaced by a worse one.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/codec.h"
#include "engine/json/json.h"
#include "local_services/database.h"
#include "support/harness.h"

namespace app {
namespace {

namespace fs = std::filesystem;

struct Damage {
  std::string which;  ///< "player" or "board".
  std::string pointer;
  bool removed;  ///< Else replaced by a value of another kind.
  std::string Name() const { return fmt::format("{} {} {}", removed ? "without" : "a wrong kind at", which, pointer); }
};

/// A value of another kind than `value`, that no lenient read takes for it.
Json OtherKind(const Json& value) {
  if (value.IsObject()) return Json(7);
  if (value.IsArray()) return Json::Object({{"damaged", true}});
  if (value.IsString()) return Json::Array({1, 2});
  if (value.IsNumber()) return Json("damaged");
  return Json::Object();
}

/// The pointer's parent and last step.
std::pair<Json, std::string> Parent(const Json& document, const std::string& pointer) {
  const size_t slash = pointer.rfind('/');
  const Json parent = slash == 0 ? document : document.At(pointer.substr(0, slash));
  return {parent, pointer.substr(slash + 1)};
}

Json Damaged(const Json& document, const Damage& damage) {
  const Json copy = document.Clone();
  const auto [parent, last] = Parent(copy, damage.pointer);
  const bool inArray = parent.IsArray();
  const int index = inArray ? std::stoi(last) : -1;
  if (damage.removed) {
    inArray ? parent.RemoveAt(index) : parent.Remove(last);
  } else {
    const Json other = OtherKind(copy.At(damage.pointer));
    inArray ? parent.Set(index, other) : parent.Set(last, other);
  }
  return copy;
}

/// Every top-level node, and inside each container its first node and that node's first node.
std::vector<std::string> Pointers(const Json& document) {
  std::vector<std::string> pointers;
  auto children = [](const Json& node, const std::string& at) {
    std::vector<std::string> found;
    if (node.IsObject() && !node.Empty()) found.push_back(at + "/" + node.Members().front().first);
    if (node.IsArray() && !node.Empty()) found.push_back(at + "/0");
    return found;
  };
  for (const auto& [key, value] : document.Members()) {
    pointers.push_back("/" + key);
    for (const std::string& first : children(value, "/" + key)) {
      pointers.push_back(first);
      for (const std::string& second : children(document.At(first), first)) pointers.push_back(second);
    }
  }
  return pointers;
}

struct CloudCopy {
  std::string packed;
  int64_t saveTime = 0;
};

class Cloud {
 public:
  explicit Cloud(const fs::path& home) : db((home / "backend" / "backend.db").string()) {}
  std::optional<CloudCopy> Read() {
    const auto row = db.First("SELECT data, save_time FROM cloud");
    if (!row) return std::nullopt;
    return CloudCopy{row->Text(0), row->Int(1)};
  }
  void Put(const CloudCopy& copy) {
    db.Run("UPDATE cloud SET data = ?, save_time = ?", {local_services::Blob{copy.packed}, copy.saveTime});
  }
  static Json Unpack(const CloudCopy& copy) { return Json::TryParse(engine::Gunzip(copy.packed).value_or("")); }

 private:
  local_services::Database db;
};

/// What a copy must keep of the good one: both documents, and no progress lost, in figures or in the town.
std::string Worse(const Json& good, const Json& uploaded) {
  if (!uploaded["PlayerData"].IsObject() || !uploaded["ChessBoard"].IsObject()) return "a document is missing";
  for (const char* key : {"Level", "Exp", "Coin", "Gem", "Day", "Task"}) {
    const Json before = good["PlayerData"][key];
    const Json after = uploaded["PlayerData"][key];
    if (!after.IsInt() || after.Long() < before.Long()) {
      return fmt::format("{} went from {} to {}", key, before.Dump(), after.Exists() ? after.Dump() : "nothing");
    }
  }
  // Lists and records keep their kind: one that comes up as another kind lost what it held.
  for (const char* document : {"PlayerData", "ChessBoard"}) {
    for (const auto& [key, before] : good[document].Members()) {
      const Json after = uploaded[document][key];
      if ((before.IsArray() && !after.IsArray()) || (before.IsObject() && !after.IsObject())) {
        return fmt::format("{}/{} went from {} to {}", document, key, before.IsArray() ? "a list" : "a record",
                           after.Exists() ? after.Dump() : "nothing");
      }
    }
  }
  // The town's builds: a list of days, each a list that holds spots where it held some.
  const Json goodBuilds = good["PlayerData"]["Renovate"];
  const Json builds = uploaded["PlayerData"]["Renovate"];
  bool buildsKept = builds.IsArray();
  for (int day = 0; buildsKept && day < std::min(goodBuilds.Size(), builds.Size()); ++day) {
    buildsKept = builds[day].IsArray() && (goodBuilds[day].Empty() || builds[day].Size() > 0);
  }
  if (!buildsKept) return fmt::format("the town's builds went from {} to {}", goodBuilds.Dump(), builds.Dump());
  if (!uploaded["ChessBoard"]["Slot"].IsArray() ||
      uploaded["ChessBoard"]["Slot"].Size() != good["ChessBoard"]["Slot"].Size()) {
    return "the board's cells are not all there";
  }
  return {};
}

/// A tap that may find its control covered or gone; only an error that the game logged fails the case.
void TryTap(test::Harness& game, const std::string& target) {
  try {
    game.Tap(target);
  } catch (const test::HarnessError& error) {
    if (std::string(error.what()).find("logged") != std::string::npos) throw;
  }
}

/// Closes what the start put up over the town.
void CloseWindows(test::Harness& game) {
  for (int round = 0; round < 8; ++round) {
    game.Wait(0.5);
    std::string close;
    for (const Json& control : game.Screen()["controls"].Items()) {
      if (control.String().ends_with("closeBtn")) close = control.String();
    }
    if (close.empty()) return;
    TryTap(game, close);
  }
}

/// Enters the board, taps a producer and plays on until the cloud copy would have gone up.
void PlayAWhile(test::Harness& game, int producerCell) {
  CloseWindows(game);
  TryTap(game, "MainScene/enterCookBtn");
  game.Wait(3);
  for (int tap = 0; tap < 3; ++tap) TryTap(game, fmt::format("cell:{}", producerCell));
  game.Wait(32);
}

/// The cases are dealt out to shards that run side by side.
constexpr int kShards = 8;

class DamagedSave : public ::testing::TestWithParam<int> {};

TEST_P(DamagedSave, EveryNodeRemovedOrOfAnotherKindEntersAndKeepsTheCloudCopy) {
  test::Harness game;
  game.NewSave();
  game.SetDocument("player", "/Level", Json(6));
  game.SetDocument("player", "/Coin", Json(800));
  game.SetDocument("player", "/Gem", Json(150));
  ASSERT_TRUE(game.Start());
  int producerCell = -1;
  const Json slots = game.Get("board", "/Slot");
  for (int cell = 0; cell < slots.Size() && producerCell < 0; ++cell) {
    if (slots[cell]["mask"].Int() == 0 && slots[cell].Has("id")) producerCell = cell;
  }
  PlayAWhile(game, producerCell);
  game.Stop();

  Cloud cloud(game.Home());
  const std::optional<CloudCopy> good = cloud.Read();
  ASSERT_TRUE(good) << "the middle save never went up";
  const Json goodCopy = Cloud::Unpack(*good);
  ASSERT_EQ(Worse(goodCopy, goodCopy), "");
  const Json player = game.Get("player");
  const Json board = game.Get("board");
  const std::string saveTime = std::to_string(good->saveTime);

  std::vector<Damage> damages;
  for (const auto& [which, document] : {std::pair{"player", player}, std::pair{"board", board}}) {
    for (const std::string& pointer : Pointers(document)) {
      for (const bool removed : {true, false}) damages.push_back({which, pointer, removed});
    }
  }
  ASSERT_GT(damages.size(), 200u);

  for (size_t i = static_cast<size_t>(GetParam()); i < damages.size(); i += kShards) {
    const Damage& damage = damages[i];
    SCOPED_TRACE(damage.Name());
    const bool onPlayer = damage.which == "player";
    game.SetDocument("player", "", onPlayer ? Damaged(player, damage) : player);
    game.SetDocument("board", "", onPlayer ? board : Damaged(board, damage));
    // The local save is as new as the cloud copy, so the start plays it.
    game.Store("SaveT", saveTime);
    cloud.Put(*good);
    try {
      EXPECT_TRUE(game.Start()) << "did not enter";
      PlayAWhile(game, producerCell);
    } catch (const test::HarnessError& error) {
      ADD_FAILURE() << error.what();
    }
    if (game.Running()) game.Stop();
    if (const std::optional<CloudCopy> now = cloud.Read(); now && now->packed != good->packed) {
      const std::string worse = Worse(goodCopy, Cloud::Unpack(*now));
      EXPECT_EQ(worse, "") << "the cloud copy was replaced by a worse one";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, DamagedSave, ::testing::Range(0, kShards));

}  // namespace
}  // namespace app
