/*
 * Checks compression, encryption and text encodings by round trips, fixed vectors and input that
 * must be refused. Decoders answer bad input with no value, not with part of the result. Generated
 * noise supplies repeatable bytes that hardly compress, and a hex helper spells out binary keys
 * and blocks.
 */
#include "engine/codec/codec.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/random.h"

namespace {

std::string Noise(size_t size) {
  // Seeding with the size makes equal sizes give equal bytes, whatever was drawn before.
  engine::SeedRandom(size);
  std::string data(size, '\0');
  for (char& c : data) c = static_cast<char>(engine::RandomInt(0, 256));
  return data;
}

std::string FromHex(std::string_view hex) {
  std::string data;
  // Reads two digits a byte; a single digit left at the end is ignored.
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    data += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return data;
}

TEST(Codec, GzipRoundTrips) {
  for (const std::string& data : {std::string(), std::string("贝壳湾"), Noise(100'000), std::string(300'000, 'a')}) {
    const std::string packed = engine::Gzip(data);
    // A gzip member has at least a 10-byte header and an 8-byte trailer.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1f);
    EXPECT_EQ(engine::Gunzip(packed), data);
  }
  // Members one after another make one text.
  EXPECT_EQ(engine::Gunzip(engine::Gzip("shell") + engine::Gzip("bay")), "shellbay");
}

TEST(Codec, BadGzipGivesNothing) {
  const std::string packed = engine::Gzip("a message from the server, long enough to be cut");
  std::string flipped = packed;
  // The last eight bytes are the check sum and then the length, so the sixth from the end lies in
  // the check sum.
  flipped[packed.size() - 6] ^= 1;  // The check sum no longer fits.
  for (const std::string& bad : {std::string(), std::string("plain text"), packed.substr(0, packed.size() - 4),
                                 packed.substr(0, 10), flipped, packed + "junk", packed + "\x1f"}) {
    EXPECT_EQ(engine::Gunzip(bad), std::nullopt) << bad.size();
  }
}

TEST(Codec, AGzipBombStopsAtTheLimit) {
  // 20 MiB of zeros. The limit is inclusive: 20 MiB passes, and one byte less refuses the whole.
  const std::string bomb = engine::Gzip(std::string(20 << 20, '\0'));
  EXPECT_LT(bomb.size(), 30'000u);
  EXPECT_EQ(engine::Gunzip(bomb, 1 << 20), std::nullopt);
  EXPECT_EQ(engine::Gunzip(bomb, (20 << 20) - 1), std::nullopt);
  EXPECT_EQ(engine::Gunzip(bomb, 20 << 20)->size(), 20u << 20);
}

TEST(Codec, Base64) {
  const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(engine::Base64Encode(plain), encoded);
    EXPECT_EQ(engine::Base64Decode(encoded), plain);
  }
  const std::string noise = Noise(1000);
  EXPECT_EQ(engine::Base64Decode(engine::Base64Encode(noise)), noise);
  EXPECT_EQ(engine::Base64Decode("Zm9v\r\nYmFy "), "foobar");
  // Refused are missing or misplaced padding, text after the padding, and characters outside the
  // standard alphabet such as - and _.
  for (const char* bad : {"Zm9", "Zm9v=", "Z===", "Zg=a", "Zg==Zg==", "Zm9-", "Zm9_", "Zm 9*"}) {
    EXPECT_EQ(engine::Base64Decode(bad), std::nullopt) << bad;
  }
}

TEST(Codec, Aes128EcbWithPkcs7) {
  // The standard's own example block; the padding adds a second block.
  const std::string key = FromHex("000102030405060708090a0b0c0d0e0f");
  const std::string plain = FromHex("00112233445566778899aabbccddeeff");
  const std::string cipher = engine::AesEncrypt(key, plain);
  ASSERT_EQ(cipher.size(), 32u);
  EXPECT_EQ(cipher.substr(0, 16), FromHex("69c4e0d86a7b0430d8cdb78070b4c55a"));
  EXPECT_EQ(engine::AesDecrypt(key, cipher), plain);

  // Padding adds 1 to 16 bytes, so texts of 0, 15, 16 and 17 bytes seal to 16, 16, 32 and 32.
  for (const std::string& text : {std::string(), std::string("订单"), Noise(15), Noise(16), Noise(17)}) {
    const std::string sealed = engine::AesEncrypt(key, text);
    EXPECT_EQ(sealed.size(), (text.size() / 16 + 1) * 16);
    EXPECT_EQ(engine::AesDecrypt(key, sealed), text);
  }
  // A key of the wrong length gives an empty result, which cannot be mistaken for a sealed text,
  // as that has at least one block.
  EXPECT_EQ(engine::AesEncrypt("short", "x"), "");
  EXPECT_EQ(engine::AesDecrypt("short", cipher), std::nullopt);
  EXPECT_EQ(engine::AesDecrypt(key, cipher.substr(0, 31)), std::nullopt);
  EXPECT_EQ(engine::AesDecrypt(key, ""), std::nullopt);
  // Decrypted with another key, the padding is almost surely wrong; with this block it is.
  EXPECT_EQ(engine::AesDecrypt(FromHex("0f0e0d0c0b0a09080706050403020100"), cipher), std::nullopt);
}

TEST(Codec, UrlEncodeKeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(engine::UrlEncode("aZ09-_.~"), "aZ09-_.~");
  EXPECT_EQ(engine::UrlEncode("a b&c=d/e?f#g+h%"), "a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh%25");
  // The three UTF-8 bytes are escaped one by one, so a single character becomes three escapes.
  EXPECT_EQ(engine::UrlEncode("贝"), "%E8%B4%9D");
}

}  // namespace
