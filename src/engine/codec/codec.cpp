/*
 * Converts byte strings to and from gzip, Base64 and AES-128-ECB, and encodes text for URLs.
 * Compression and encryption go through zlib and OpenSSL, whose contexts live for a single call;
 * Base64 and URL encoding are done by hand. The decoders return nothing for input they refuse, and
 * keep no partial output. Unpacking also logs the reason and is bounded by the caller's limit.
 */
#include "engine/codec/codec.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <memory>

#include "engine/base/log.h"

namespace engine {
namespace {

// zlib's window bits, plus 16 for a gzip wrapper in place of a zlib one.
constexpr int kGzipWindow = 15 + 16;
// How much `Gunzip` unpacks at a time before it checks the limit again.
constexpr size_t kChunk = 64 * 1024;
// Both the block size and the length of an AES-128 key.
constexpr size_t kAesBlock = 16;

// A character's position is its value; the ranges in `Base64Decode` must mirror this order.
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct CipherDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

const unsigned char* Bytes(std::string_view data) { return reinterpret_cast<const unsigned char*>(data.data()); }

// Runs AES-128-ECB over `input`; none when OpenSSL refuses it (a wrong padding, for one).
std::optional<std::string> Aes(std::string_view key, std::string_view input, bool encrypt) {
  // OpenSSL gets the key as a bare pointer and reads 16 bytes, so a shorter one would be read past
  // its end.
  if (key.size() != kAesBlock) return std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter> context(EVP_CIPHER_CTX_new());
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, Bytes(key), nullptr, encrypt) != 1) {
    return std::nullopt;
  }
  // Padding adds 1 to 16 bytes: 16 bytes of plain text become 32.
  std::string output(input.size() + kAesBlock, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int written = 0;
  int last = 0;
  // The update writes the complete blocks. The final call handles the held-back block and the
  // padding, so it must write right behind them.
  if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input), static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
    return std::nullopt;
  }
  output.resize(static_cast<size_t>(written + last));
  return output;
}

}  // namespace

std::string Gzip(std::string_view data) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  // The bound depends on the settings given to `deflateInit2`, so it is asked for after that call.
  std::string output(deflateBound(&stream, data.size()), '\0');
  stream.next_in = const_cast<Bytef*>(Bytes(data));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(output.data());
  stream.avail_out = static_cast<uInt>(output.size());
  // The bound is large enough for a single call to finish.
  const int result = deflate(&stream, Z_FINISH);
  output.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::bad_alloc();
  return output;
}

std::optional<std::string> Gunzip(std::string_view data, size_t limit) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) return std::nullopt;
  // Frees zlib's state on every return below.
  const std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&stream, inflateEnd);
  stream.next_in = const_cast<Bytef*>(Bytes(data));
  stream.avail_in = static_cast<uInt>(data.size());
  std::string output;
  std::array<char, kChunk> chunk;
  if (data.empty()) {
    LogInfo("gunzip: no data");
    return std::nullopt;
  }
  for (;;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    const int result = inflate(&stream, Z_NO_FLUSH);
    const size_t produced = chunk.size() - stream.avail_out;
    // Checked before the bytes are kept, so a bomb never takes more memory than the limit.
    if (output.size() + produced > limit) {
      LogInfo("gunzip: the data would unpack to more than {} bytes", limit);
      return std::nullopt;
    }
    output.append(chunk.data(), produced);
    if (result == Z_STREAM_END) {
      // The only successful way out: the stream has ended and no input is left.
      if (stream.avail_in == 0) return output;
      // Gzip files may hold several members one after another; anything else after the end is damage.
      if (stream.avail_in < 2 || stream.next_in[0] != 0x1f || stream.next_in[1] != 0x8b) {
        LogInfo("gunzip: {} bytes follow the end of the data", stream.avail_in);
        return std::nullopt;
      }
      // Resets the decoder but not the input position, so the next member continues where this one
      // ended. `output` goes on growing, so the limit covers all members together.
      inflateReset(&stream);
    } else if (result != Z_OK) {
      LogInfo("gunzip: {}", result == Z_BUF_ERROR ? "the data is cut short" : stream.msg ? stream.msg : "not gzip");
      return std::nullopt;
    } else if (stream.avail_in == 0 && stream.avail_out != 0) {
      // With room left in the chunk, zlib has no output pending, so only more input could go on. A
      // full chunk may hide more output and gets another round instead.
      LogInfo("gunzip: the data is cut short");
      return std::nullopt;
    }
  }
}

std::string Base64Encode(std::string_view data) {
  std::string text;
  // Four characters for every three bytes begun: 4 bytes need (4 + 2) / 3 * 4 = 8.
  text.reserve((data.size() + 2) / 3 * 4);
  for (size_t at = 0; at < data.size(); at += 3) {
    const size_t left = data.size() - at;
    // Packs up to three bytes into 24 bits and cuts them into four 6-bit indices. "Ma" gives
    // 0x4D6100, thus 19, 22, 4 and a pad: "TWE=".
    uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(data[at])) << 16;
    if (left > 1) group |= static_cast<uint32_t>(static_cast<unsigned char>(data[at + 1])) << 8;
    if (left > 2) group |= static_cast<unsigned char>(data[at + 2]);
    text += kBase64[(group >> 18) & 63];
    text += kBase64[(group >> 12) & 63];
    text += left > 1 ? kBase64[(group >> 6) & 63] : '=';
    text += left > 2 ? kBase64[group & 63] : '=';
  }
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  std::string data;
  data.reserve(text.size() / 4 * 3);
  uint32_t group = 0;
  int digits = 0;
  int padding = 0;
  for (const char c : text) {
    // Blanks are skipped anywhere, so text wrapped into lines decodes too.
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    int value = -1;
    if (c >= 'A' && c <= 'Z') value = c - 'A';
    if (c >= 'a' && c <= 'z') value = c - 'a' + 26;
    if (c >= '0' && c <= '9') value = c - '0' + 52;
    if (c == '+') value = 62;
    if (c == '/') value = 63;
    if (c == '=') {
      // Padding fills only the last two places of the last group.
      if (++padding > 2 || digits < 2) return std::nullopt;
      // A pad counts as a zero digit, so the group still fills up to four. "TQ==" gives 0x4D0000,
      // of which only the first byte, "M", is kept.
      value = 0;
    } else if (value < 0 || padding > 0) {
      return std::nullopt;
    }
    group = group << 6 | static_cast<uint32_t>(value);
    if (++digits == 4) {
      data += static_cast<char>(group >> 16);
      if (padding < 2) data += static_cast<char>(group >> 8 & 0xff);
      if (padding < 1) data += static_cast<char>(group & 0xff);
      group = 0;
      digits = 0;
      if (padding > 0) padding = 3;  // Nothing may follow a padded group.
    }
  }
  // An unfinished group is refused, so the padding is required: "TQ" alone does not decode.
  if (digits != 0) return std::nullopt;
  return data;
}

std::string AesEncrypt(std::string_view key, std::string_view plain) { return Aes(key, plain, true).value_or(""); }

std::optional<std::string> AesDecrypt(std::string_view key, std::string_view cipher) {
  // Padded output is always one or more whole blocks, so any other length is refused before
  // OpenSSL sees it.
  if (cipher.empty() || cipher.size() % kAesBlock != 0) return std::nullopt;
  return Aes(key, cipher, false);
}

std::string UrlEncode(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char c : text) {
    // As a signed `char`, a byte above 0x7F would give a negative index into `kHex`.
    const auto byte = static_cast<unsigned char>(c);
    // Only these characters stay as they are. A space becomes "%20", "é" becomes "%C3%A9", and "/"
    // and "&" are encoded too, so this suits one part of a URL, not a whole one.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 15];
    }
  }
  return encoded;
}

}  // namespace engine
