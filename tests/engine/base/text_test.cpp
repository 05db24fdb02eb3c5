/*
 * Checks text helpers at their edges: number parsing, splitting and trimming, counting by
 * character, UTF-8 repair and tag escaping. Bad numbers come back as no value instead of a partial
 * one. Lengths are counted in characters, and the Chinese ones used here take three bytes apiece.
 */
#include "engine/base/text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::ParseFloat;
using engine::ParseInt;

TEST(Text, NumbersMustBeTheWholeText) {
  // The last two rows stand on either side of the 64-bit limit. A leading plus is taken, but not
  // before another sign.
  const std::pair<const char*, std::optional<int64_t>> ints[] = {
      {"42", 42},
      {"-7", -7},
      {"+7", 7},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"+-1", std::nullopt},
      {"1x", std::nullopt},
      {" 1", std::nullopt},
      {"1.0", std::nullopt},
      {"9223372036854775807", INT64_MAX},
      {"9223372036854775808", std::nullopt},
  };
  for (const auto& [text, expected] : ints) EXPECT_EQ(ParseInt(text), expected) << text;

  const std::pair<const char*, std::optional<double>> floats[] = {
      {"1.5", 1.5},
      {"-2", -2},
      {"+3e2", 300},
      {"", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e999", std::nullopt},
      {"1.5.", std::nullopt},
  };
  for (const auto& [text, expected] : floats) EXPECT_EQ(ParseFloat(text), expected) << text;
}

TEST(Text, SplitTrimReplace) {
  EXPECT_EQ(engine::Split("", ','), std::vector<std::string>{""});
  // Empty parts are kept, so there is one part more than there are separators.
  EXPECT_EQ(engine::Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(engine::Split("1;2;", ';'), (std::vector<std::string>{"1", "2", ""}));
  EXPECT_EQ(engine::Trim(" \t x y \n"), "x y");
  EXPECT_EQ(engine::Trim("   "), "");
  // The inserted text is not searched again, or this would not end.
  EXPECT_EQ(engine::ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(engine::ReplaceAll("abc", "", "x"), "abc");
}

TEST(Text, CharactersNotBytes) {
  EXPECT_EQ(engine::CharCount("贝壳湾ab"), 5);
  EXPECT_EQ(engine::FirstChars("贝壳湾ab", 2), "贝壳");
  EXPECT_EQ(engine::FirstChars("贝壳湾ab", 4), "贝壳湾a");
  EXPECT_EQ(engine::FirstChars("贝壳", 9), "贝壳");
  EXPECT_EQ(engine::FirstChars("贝壳", 0), "");
  EXPECT_EQ(engine::FirstChars("贝壳", -1), "");
}

TEST(Text, Utf8Validity) {
  // Refused are stray or cut sequences, overlong forms, a surrogate and a value above U+10FFFF; a
  // zero byte is valid text.
  const std::pair<std::string, bool> cases[] = {
      {"plain", true},         {"贝壳😀", true},
      {"\xff", false},         {"\xc3", false},
      {"\xc0\xaf", false},     {"\xe0\x80\xaf", false},
      {"\xed\xa0\x80", false}, {"\xf4\x90\x80\x80", false},
      {"\xe8\xb4", false},     {std::string("a\0b", 3), true},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(engine::IsValidUtf8(text), valid) << text;
  // One mark for each bad byte: the cut character at the end has two bytes left and gives two.
  EXPECT_EQ(engine::ToValidUtf8("a\xff贝\xe8\xb4"), "a\uFFFD贝\uFFFD\uFFFD");
}

TEST(Text, EscapedTextCannotOpenATag) {
  const std::string escaped = engine::EscapeTags("<color=#f00>hi</color>");
  EXPECT_EQ(escaped.find("<c"), std::string::npos);
  EXPECT_EQ(escaped.find("</"), std::string::npos);
  // Taking the inserted U+2060 out again gives the original, so escaping loses nothing.
  EXPECT_EQ(engine::ReplaceAll(escaped, "\u2060", ""), "<color=#f00>hi</color>");
}

}  // namespace
