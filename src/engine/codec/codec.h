// gzip, Base64 and AES-128, as the backend speaks them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A gzip member with the best compression.
std::string Gzip(std::string_view data);
/// None for data that is no gzip, is cut short, or would unpack to more than `limit` bytes.
std::optional<std::string> Gunzip(std::string_view data, size_t limit = 64 << 20);

/// The standard alphabet, with padding.
std::string Base64Encode(std::string_view data);
/// None for text outside the alphabet or with bad padding. White space is skipped.
std::optional<std::string> Base64Decode(std::string_view text);

/// AES-128 in ECB mode with PKCS#7 padding. The key must have 16 bytes; otherwise the result is empty / none.
std::string AesEncrypt(std::string_view key, std::string_view plain);
std::optional<std::string> AesDecrypt(std::string_view key, std::string_view cipher);

/// Percent-encodes everything but unreserved characters, for a value placed in a URL path or query.
std::string UrlEncode(std::string_view text);

}  // namespace engine
