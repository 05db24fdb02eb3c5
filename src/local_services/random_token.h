// Tokens and ids that nobody can guess.
#pragma once

#include <string>

namespace local_services {

/// `bytes` from the system's generator, as lowercase hexadecimal.
std::string RandomHex(int bytes);

}  // namespace local_services
