// The parts of bench that run in a process of their own, each on its own copy of a save: the parent spawns
// `bench --part NAME --home DIR` and reads one line of JSON from its output.
#pragma once

#include <string>

namespace bench {

/// Runs one part; its answer goes to the standard output. The exit code is the process's.
int RunPart(const std::string& name, const std::string& home);

}  // namespace bench
