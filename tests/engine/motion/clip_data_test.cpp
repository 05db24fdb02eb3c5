/*
 * Checks how clip files are parsed into clips, skeletons and curves, and how the shipped ones fit
 * together. ReadClipFile adds the content of one JSON text to a ClipFiles, and ResolveSkeletons
 * then merges each skeleton with the one it is like. The last two tests also go through the
 * library's lookups by name, which read the assets themselves.
 */
#include "engine/motion/clip_data.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/motion/motion_fixture.h"

namespace engine::detail {
namespace {

class ClipDataTest : public engine::testing::MotionTest {};

TEST_F(ClipDataTest, ReadsTracksEventsAndEases) {
  ClipFiles files;
  ReadClipFile(Json::Parse(R"({"clips": {"nod": {"seconds": 0.5, "events": [[0.3, "low"], [0.1, "high"]],
      "tracks": {"head.y": [[0, 0], [0.3, -6, "outQuad"]], "eye.left.mood": [[0, "happy"]]}}}})"),
               files);
  const Clip& nod = files.clips.at("nod");
  EXPECT_FLOAT_EQ(nod.seconds, 0.5f);
  ASSERT_EQ(nod.events.size(), 2u);
  // The file lists 0.3 before 0.1; events come out sorted by time.
  EXPECT_EQ(nod.events[0].name, "high");
  ASSERT_EQ(nod.tracks.size(), 2u);
  // Tracks keep the order of the file: head.y stays first, though "eye" sorts before "head".
  EXPECT_EQ(nod.tracks[0].keys[1].ease, Ease::kOutQuad);
  // A key that names no ease gets kInOutSine.
  EXPECT_EQ(nod.tracks[0].keys[0].ease, Ease::kInOutSine);
  // A part's own name may hold dots; the property is what follows the last.
  EXPECT_EQ(nod.tracks[1].part, "eye.left");
  EXPECT_EQ(nod.tracks[1].property, "mood");
}

TEST_F(ClipDataTest, RefusesClipsThatCannotPlay) {
  // Each text breaks one rule: a track without a dot in its name, keys that run backwards, numbers
  // mixed with text, an unknown ease, a negative time, no keys at all, an event whose time is
  // text, two curve keys at one time, a curve value that is text, and an empty curve.
  for (const char* text : {
           R"({"clips": {"a": {"tracks": {"nodot": [[0, 1]]}}}})",
           R"({"clips": {"a": {"tracks": {"root.y": [[1, 1], [0, 2]]}}}})",
           R"({"clips": {"a": {"tracks": {"root.y": [[0, 1], [1, "high"]]}}}})",
           R"({"clips": {"a": {"tracks": {"root.y": [[0, 1, "wobbly"]]}}}})",
           R"({"clips": {"a": {"tracks": {"root.y": [[-1, 1]]}}}})",
           R"({"clips": {"a": {"tracks": {"root.y": []}}}})",
           R"({"clips": {"a": {"events": [["late", 1]]}}})",
           R"({"curves": {"a": [[0, 1], [0, 2]]}})",
           R"({"curves": {"a": [[0, "high"]]}})",
           R"({"curves": {"a": []}})",
       }) {
    ClipFiles files;
    EXPECT_THROW(ReadClipFile(Json::Parse(text), files), JsonError) << text;
  }
}

TEST_F(ClipDataTest, SkeletonsInheritEntryByEntryAndALoopIsAnError) {
  ClipFiles files;
  ReadClipFile(Json::Parse(R"({"skeletons": {
      "Base": {"layout": "Rig", "set": {"picture": "a", "size": 2}, "animations": {"hit": "swing", "idle": "bob"}},
      "Big": {"like": "Base", "prefix": "big_", "set": {"picture": "b"}, "skins": {"gold": {"picture": "c"}},
              "animations": {"hit": "smash"}},
      "Ring1": {"like": "Ring2"}, "Ring2": {"like": "Ring1"}, "Orphan": {"like": "Nobody"}}})"),
               files);
  // Inheritance goes by single entries: Big replaces "picture" and "hit" but keeps Base's "size",
  // "idle" and layout.
  const auto skeletons = ResolveSkeletons(files.skeletons);
  const SkeletonData& big = skeletons.at("Big");
  EXPECT_EQ(big.layout, "Rig");
  EXPECT_EQ(big.prefix, "big_");
  EXPECT_EQ(big.set.at("picture"), ClipValue(std::string("b")));
  EXPECT_EQ(big.set.at("size"), ClipValue(2.0));
  EXPECT_EQ(big.animations.at("hit"), "smash");
  EXPECT_EQ(big.animations.at("idle"), "bob");
  EXPECT_EQ(big.skins.at("gold").at("picture"), ClipValue(std::string("c")));
  EXPECT_FALSE(skeletons.contains("Ring1"));
  EXPECT_FALSE(skeletons.contains("Orphan"));
  // The ring and the orphan add three errors between them without stopping Base and Big from
  // resolving.
  EXPECT_EQ(Errors().size(), 3u);
}

TEST_F(ClipDataTest, EveryShippedAnimationNamesAClip) {
  const auto files = ListAssets("clips", ".json");
  ASSERT_FALSE(files.empty());
  ClipFiles content;
  // All files go into one ClipFiles before anything is checked, so a skeleton may name a clip from
  // another file.
  for (const std::string& file : files) ReadClipFile(ReadJsonAsset(file), content);
  const auto& clips = content.clips;
  const auto skeletons = ResolveSkeletons(content.skeletons);
  // Resolving leaves out skeletons with a loop or an unknown parent, so equal counts mean that
  // none was lost.
  EXPECT_EQ(skeletons.size(), content.skeletons.size());
  for (const char* clip : {"pop", "pulse", "sway", "sparkle", "burst"}) EXPECT_TRUE(clips.contains(clip)) << clip;
  for (const auto& [key, skeleton] : skeletons) {
    for (const auto& [name, clip] : skeleton.animations) {
      EXPECT_TRUE(clips.contains(clip)) << key << ": " << name << " -> " << clip;
    }
  }
  // The library that the game reads sees the same.
  EXPECT_TRUE(FindSkeleton("Hammer") && FindSkeleton("Hammer")->Find("Hammer"));
  EXPECT_TRUE(FindSkeleton("BuildStar") && FindSkeleton("BuildStar")->Find("BuildStar"));
}

TEST_F(ClipDataTest, CurvesComeByNameFromAnyClipFile) {
  // The override must be in place before the reset, after which the lookups see the new file.
  OverrideAsset("clips/zz_test.json", R"({"curves": {"zzBump": [[0, 0], [0.5, 2], [1, 0]]}})");
  ResetRunState();
  ASSERT_TRUE(HasCurve("zzBump"));
  const Curve bump = CurveByName("zzBump");
  EXPECT_FLOAT_EQ(bump(0.5f), 2);
  EXPECT_FLOAT_EQ(bump(1), 0);
  EXPECT_GT(bump(0.25f), 0);
  EXPECT_LE(bump(0.75f), 2);  // never past its keys

  // An unknown curve hands its input back, 0.3 for 0.3, and leaves one error.
  const Curve missing = CurveByName("zzNone");
  EXPECT_FLOAT_EQ(missing(0.3f), 0.3f);
  EXPECT_EQ(Errors().size(), 1u);
  ClearAssetOverrides();
}

}  // namespace
}  // namespace engine::detail
