/*
 * Checks how text with tags is turned into rich text for drawing and into plain text with the tags
 * taken out. The functions are called directly, with no host or scene. The second argument of
 * TagsToRichText is the letter size in force outside any size tag, and the optional third asks for
 * the copy used as an outline.
 */
#include "engine/scene/rich_text.h"

#include <gtest/gtest.h>

#include "engine/base/text.h"

namespace {

struct Case {
  const char* tagged;
  const char* rich;
  const char* plain;
};

TEST(RichText, TagsBecomeRichTextAndEverythingElseStandsAsWritten) {
  // With letters of 20, size=200% gives 40px, and an alpha of hex 80 is 128 / 255 = 0.502. Tags
  // left open are closed at the end, and a space that leads or follows another becomes &nbsp; so
  // that it isn't collapsed.
  const Case cases[] = {
      {"plain", "plain", "plain"},
      {"<color=#008AFF>5</color>", R"(<span style="color:#008AFF">5</span>)", "5"},
      {"<color=#ff000080>a", R"x(<span style="color:rgba(255,0,0,0.502)">a</span>)x", "a"},
      {"<size=50>∞</size>", R"(<span style="font-size:50px">∞</span>)", "∞"},
      {"<size=200%>x</size>", R"(<span style="font-size:40px">x</span>)", "x"},
      {"<u>link</u>", "<u>link</u>", "link"},
      {"a\nb\\nc", "a<br>b<br>c", "a\nb\nc"},
      {"a  b   c", "a &nbsp;b &nbsp;&nbsp;c", "a  b   c"},
      {" lead", "&nbsp;lead", " lead"},
      {"1 < 2 & 3 > \"x\"", "1 &lt; 2 &amp; 3 &gt; &quot;x&quot;", "1 < 2 & 3 > \"x\""},
      {"<b>bold</b>", "&lt;b&gt;bold&lt;/b&gt;", "<b>bold</b>"},
      {"<color=red>x", "&lt;color=red&gt;x", "<color=red>x"},
      {"</color>stray", "stray", "stray"},
      // Closed out of order: the inner element is closed and opened again.
      {"<color=#111111><size=30>a</color>b</size>",
       R"(<span style="color:#111111"><span style="font-size:30px">a</span></span><span style="font-size:30px">b</span>)",
       "ab"},
      {"<sprite=9>", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::TagsToRichText(c.tagged, 20), c.rich) << c.tagged;
    EXPECT_EQ(engine::TagsToPlainText(c.tagged), c.plain) << c.tagged;
  }
}

TEST(RichText, SpritesAreSizedByTheLettersAroundThem) {
  // A number is looked up as a short name for a picture; a key passes through unchanged.
  EXPECT_EQ(engine::SpriteKey("2"), "Icon/energy");
  EXPECT_EQ(engine::SpriteKey("Icon/star"), "Icon/star");
  // The picture follows the size tag's 40, giving 46, and not the 20 passed in.
  const std::string rich = engine::TagsToRichText("<size=40><sprite=Icon/star></size>", 20);
  // Its address carries the size it shows at, so that it is drawn at that size and not at its own.
  EXPECT_NE(rich.find(R"(src="image://picture/Icon/star?w=46&amp;h=46" width="46" height="46")"), std::string::npos)
      << rich;
  EXPECT_EQ(engine::TagsToPlainText("<sprite=0>100"), "100");
}

TEST(RichText, OutlineCopiesDropColoursAndBlankThePictures) {
  const std::string rich = engine::TagsToRichText("<color=#ff0000>a</color><sprite=1>", 20, "#ffffff");
  // Neither the tag's colour nor the outline's own may appear in the text.
  EXPECT_EQ(rich.find("color:"), std::string::npos) << rich;
  EXPECT_NE(rich.find("image://picture/engine.blank"), std::string::npos) << rich;
}

TEST(RichText, TextFromOutsideOpensNoTags) {
  const std::string nickname = engine::EscapeTags("<color=#ff0000>boss</color><sprite=0>");
  EXPECT_EQ(engine::TagsToRichText(nickname, 20), "&lt;color=#ff0000&gt;boss&lt;/color&gt;&lt;sprite=0&gt;");
  // Escaping leaves no mark: the plain text is the nickname exactly as it was typed.
  EXPECT_EQ(engine::TagsToPlainText(nickname), "<color=#ff0000>boss</color><sprite=0>");
}

}  // namespace
