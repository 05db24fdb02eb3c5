/*
 * Draws random bytes and SHA-256 digests from OpenSSL and writes both as hexadecimal through one
 * helper, while member ids use the raw bytes as a number; a failure in OpenSSL throws, so no
 * caller goes on with an unfilled buffer.
 */
#include "local_services/random_token.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace local_services {
namespace {

std::string Hex(const unsigned char* bytes, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    // High half first: byte 0x3f gives '3', then 'f'.
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 15];
  }
  return hex;
}

void RandomBytes(unsigned char* into, int bytes) {
  if (RAND_bytes(into, bytes) != 1) throw std::runtime_error("the system's random source failed");
}

}  // namespace

std::string RandomHex(int bytes) {
  std::string raw(static_cast<size_t>(bytes), '\0');
  RandomBytes(reinterpret_cast<unsigned char*>(raw.data()), bytes);
  return Hex(reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
}

std::string TokenHash(const std::string& token) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(token.data(), token.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  return Hex(digest, size);
}

int64_t RandomMemberId() {
  // Both ends count, hence the 1: the span is 900000000000000 ids.
  constexpr uint64_t kSpan = static_cast<uint64_t>(kHighestMemberId - kLowestMemberId) + 1;
  // Draws above the largest whole multiple of the span are drawn again, so that every id is equally likely.
  constexpr uint64_t kLimit = UINT64_MAX - UINT64_MAX % kSpan;
  for (;;) {
    uint64_t draw = 0;
    RandomBytes(reinterpret_cast<unsigned char*>(&draw), sizeof draw);
    // Draws 0 to kLimit - 1 hold each remainder equally often; remainder 0 gives the lowest id,
    // kSpan - 1 the highest.
    if (draw < kLimit) return kLowestMemberId + static_cast<int64_t>(draw % kSpan);
  }
}

}  // namespace local_services
