// A table that is missing or breaks its schema stops the whole load, and the message says where.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "config_tables/tables.h"
#include "engine/assets/assets.h"

namespace cfg {
namespace {

/// One change to a shipped table: the value at `pointer` (within the file) is replaced by `value`, or removed when
/// there is none. `where` is the place that the message must name, or empty when the table still loads.
struct Case {
  // Name without folder or extension. TablePath turns it into the path that opens the error
  // message: card_season becomes config/tables/card_season.json.
  std::string table;
  // Starts with a slash and ends with the key or array index to change. Empty stands for the whole
  // file.
  std::string pointer;
  // JSON text rather than a plain value, so a string carries its own quotes: 10000.9 is a number,
  // while "10000" in escaped quotes is a string. Written as {} in the case list it is absent, and
  // the target is removed.
  std::optional<std::string> value;
  std::string where;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case is printed as its
// table, place and new value.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.table << c.pointer << " = " << c.value.value_or("(removed)");
}

// Applies one case to the shipped file and serves the result in its place.
void OverrideWith(const Case& c) {
  Json root = ReadTableAsset(c.table);
  // There is no parent to look up here, so the text is served as it stands, unparsed. A case with
  // an empty pointer must carry a value, which is dereferenced here.
  if (c.pointer.empty()) {
    engine::OverrideAsset(TablePath(c.table), *c.value);
    return;
  }
  // "/0/rewardlist/0/count" splits into the parent "/0/rewardlist/0" and the last part "count".
  // "/0" leaves an empty parent path, which stands for the root array.
  const size_t slash = c.pointer.rfind('/');
  // The edits below go through `parent`, but `root` is what gets dumped. This relies on Json
  // sharing its node with the document instead of copying it.
  const Json parent = root.At(c.pointer.substr(0, slash));
  const std::string last = c.pointer.substr(slash + 1);
  if (parent.IsArray()) {
    const int index = std::stoi(last);
    if (!c.value) {
      parent.RemoveAt(index);
    } else if (index == parent.Size()) {
      // An index one past the end appends. card_season ships with one row, so its case at "/1"
      // adds a second one, whose repeated id 1 must be refused.
      parent.Push(Json::Parse(*c.value));
    } else {
      parent.Set(index, Json::Parse(*c.value));
    }
  } else if (!c.value) {
    parent.Remove(last);
  } else {
    parent.Set(last, Json::Parse(*c.value));
  }
  engine::OverrideAsset(TablePath(c.table), root.Dump());
}

class SchemaErrors : public testing::TestWithParam<Case> {
 protected:
  // Runs after each case, also when the body returned early, so that a changed table does not
  // reach the next case.
  void TearDown() override { engine::ClearAssetOverrides(); }
};

TEST_P(SchemaErrors, StopTheLoadAtTheNamedPlace) {
  const Case& c = GetParam();
  OverrideWith(c);
  if (c.where.empty()) {
    EXPECT_NO_THROW(Tables());
    return;
  }
  try {
    Tables tables;
    // Reached only when the constructor did not throw. FAIL records the failure and returns from
    // the body.
    FAIL() << "the load went on";
  } catch (const TableError& error) {
    // The colon closes the place: without it, an expected "row 0, key scale" would also accept a
    // message about "row 0, key scale.z". The wording after the colon is left free.
    const std::string place = TablePath(c.table) + ", " + c.where + ":";
    EXPECT_EQ(std::string(error.what()).substr(0, place.size()), place) << error.what();
  }
}

// The numeric limits are tested one step outside the 32-bit range, at 2147483648 and -2147483649.
// Cases with an empty last field check that a change is tolerated, such as 10000.9, which is cut
// to 10000.
INSTANTIATE_TEST_SUITE_P(
    Values, SchemaErrors,
    testing::Values(
        // Numbers: truncated toward zero, told apart from strings, within 32 bits; absent and null pass no test.
        Case{"card_single", "/0/id", "10000.9", ""}, Case{"card_single", "/0/id", "\"10000\"", "row 0, key id"},
        Case{"card_single", "/0/id", "null", "row 0, key id"}, Case{"card_single", "/0/id", {}, "row 0, key id"},
        Case{"card_single", "/0/id", "2147483648", "row 0, key id"},
        Case{"card_single", "/0/id", "-2147483649", "row 0, key id"},
        Case{"card_single", "/0/id", "1e10", "row 0, key id"},
        Case{"card_single", "/3/rare", "\"1\"", "row 3, key rare"}, Case{"card_single", "/0/extra", "\"ignored\"", ""},
        Case{"paygearsinglepay", "/0/maxGear", "\"2\"", "row 0, key maxGear"},
        Case{"fishcollectaward", "/0/weight", "\"5\"", "row 0, key weight"},
        Case{"fishcollectaward", "/0/weight", "0", ""},
        // Flags and strings.
        Case{"paygearsinglepay", "/0/bLoginRefresh", "1", "row 0, key bLoginRefresh"},
        Case{"slatfish_gate", "/0/specialTip", "\"true\"", "row 0, key specialTip"},
        Case{"gewlbrick", "/0/iconPath/0", "5", "row 0, key iconPath[0]"},
        Case{"paygearsinglepay", "/0/discount", "[\"80\", null]", "row 0, key discount[1]"},
        // Keys that no feature reads are required all the same.
        Case{"gewlbrick", "/0/name", {}, "row 0, key name"},
        Case{"bake_giftshop", "/0/limitTime", {}, "row 0, key limitTime"},
        Case{"puggsyshop", "/0/limitTime", {}, "row 0, key limitTime"},
        Case{"slatfish_giftshop", "/1/linkId", {}, "row 1, key linkId"},
        Case{"fishpassport", "/0/rewardlist3", {}, "row 0, key rewardlist3"},
        Case{"activity_butterfly", "/2/level", {}, "row 2, key level"},
        // Lists: an empty array is an empty list; every element is tested.
        Case{"gewlbrick", "/0/angleList", "[90]", "row 0, key angleList"},
        Case{"bake_chesslist", "/2/rewardList", "[\"3\"]", "row 2, key rewardList[0]"},
        Case{"bake_chesslist", "/2/rewardList", "[3.7]", ""},
        Case{"puggsygate", "/0/gradeRate", "[\"0.3\", \"0.8\"]", "row 0, key gradeRate[0]"},
        Case{"puggsygate", "/0/resetGrade", "[]", ""}, Case{"puggsygate", "/0/throughReward", "[]", ""},
        Case{"puggsygate", "/0/winReward/0", "5", "row 0, key winReward[0]"},
        Case{"paygearsinglepay", "/0/gearMoney", "[]", ""}, Case{"slatfish_gate", "/0/normalReward", "[]", ""},
        Case{"slatfish_gate", "/0/normalReward/0", "[{\"id\": 1, \"count\": 1}]", "row 0, key normalReward[0]"},
        Case{"card_bag", "/0/containCard", "[]", ""},
        Case{"card_bag", "/1/containCard/2/spawnList/0", "3", "row 1, key containCard[2].spawnList[0]"},
        Case{"card_bag", "/1/containCard/1", "3", "row 1, key containCard[1]"},
        Case{"activity_butterfly", "/0/specialRewardList", "[]", ""},
        Case{"fishcollectaward", "/0/rewardlist", "[]", ""},
        // Nested records and value records.
        Case{"gewlbrick", "/0/scale", {}, "row 0, key scale"},
        Case{"gewlbrick", "/0/scale/z", {}, "row 0, key scale.z"},
        Case{"gewlbordershape", "/0/poses/0", "[1, 2]", "row 0, key poses[0]"},
        Case{"gewlbordershape", "/0/scales/1/y", {}, "row 0, key scales[1].y"},
        Case{"gewlshop", "/0/goodConfig", "[]", "row 0, key goodConfig"},
        Case{"bake_giftshop", "/0/goodConfig/des", {}, "row 0, key goodConfig.des"},
        Case{"bake_giftshop", "/0/goodConfig/des", "\"\"", ""},
        Case{"fishshop", "/0/goodConfig/price", "\"6\"", "row 0, key goodConfig.price"},
        Case{"paygearsinglepay", "/0/rewardlist/0", "[]", "row 0, key rewardlist[0]"},
        Case{"paygearsinglepay", "/0/rewardlist/0/rewardItems", "{}", "row 0, key rewardlist[0].rewardItems"},
        Case{"card_shop", "/0/rewardlist/0/count", {}, "row 0, key rewardlist[0].count"},
        Case{"card_shop", "/0/rewardlist/0/extra", "1", ""},
        // Rows, keys and letter case.
        Case{"card_season", "/0", "{\"ID\": 1, \"seasonCode\": 1, \"name\": \"季\", \"rewardlist\": []}",
             "row 0, key id"},
        Case{"card_season", "/0", "5", "row 0"}, Case{"card_season", "/0", "[]", "row 0"},
        Case{"card_season", "/1", "{\"id\": 1, \"seasonCode\": 1, \"name\": \"季\", \"rewardlist\": []}",
             "row 1, key id"},
        Case{"activity_butterfly_chesspoint", "/1/chessGroup", "1", "row 1, key chessGroup"},
        Case{"card_group", "/0/seasonCode", "99", ""}, Case{"gewlangle", "", "[]", ""}));

// Failures of the whole file: its root, its text and its existence.
TEST(SchemaErrorsOfFiles, NameTheFile) {
  // An absent text stands for a file that cannot be read. An empty text is a file that exists but
  // holds no JSON.
  struct FileCase {
    std::optional<std::string> text;
    std::string problem;
  };
  for (const FileCase& c :
       {FileCase{"{}", "an array is required, found an object"}, FileCase{"[{\"id\": 1,", "the text is not JSON"},
        FileCase{"", "the text is not JSON"}, FileCase{{}, "the file cannot be read"}}) {
    engine::OverrideAsset(TablePath("card_season"), c.text);
    try {
      Tables tables;
      ADD_FAILURE() << "the load went on for " << c.text.value_or("(no file)");
    } catch (const TableError& error) {
      const std::string message = error.what();
      // Searching backwards from position 0 can match only at the start, so this is a prefix test
      // and further detail may follow the problem.
      EXPECT_EQ(message.rfind("config/tables/card_season.json: " + c.problem, 0), 0u) << message;
    }
    // A plain TEST has no TearDown from the fixture above, so the override is cleared by hand.
    // ADD_FAILURE does not return, which lets the loop reach this line.
    engine::ClearAssetOverrides();
  }
}

TEST(SchemaErrorsOfFiles, ALoaderFailureNamesTheFile) {
  const TableLoader failing = [](std::string_view name) -> Json {
    // One table fails with a plain runtime_error while the others load as usual. The load has to
    // turn it into a TableError that puts the path in front of the original text.
    if (name == "fishshop") throw std::runtime_error("no such file");
    return ReadTableAsset(name);
  };
  try {
    Tables tables(failing);
    FAIL() << "the load went on";
  } catch (const TableError& error) {
    EXPECT_STREQ(error.what(), "config/tables/fishshop.json: no such file");
  }
}

}  // namespace
}  // namespace cfg
