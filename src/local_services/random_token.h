// Tokens and ids that nobody can guess, and the form in which the database keeps a token.
#pragma once

#include <cstdint>
#include <string>

namespace local_services {

/// `bytes` from the system's generator, as lowercase hexadecimal.
std::string RandomHex(int bytes);

/// What the database keeps of a token or a secret: its SHA-256, as lowercase hexadecimal. The tokens are random and
/// long, so a plain hash is enough to make a copy of the database useless for logging in.
std::string TokenHash(const std::string& token);

/// The smallest and largest member id: fifteen decimal digits, drawn at random (below 2^53, so that a reader that
/// takes numbers as doubles keeps them whole).
inline constexpr int64_t kLowestMemberId = 100000000000000;
inline constexpr int64_t kHighestMemberId = 999999999999999;
/// A member id drawn from the system's generator, between the two.
int64_t RandomMemberId();

}  // namespace local_services
