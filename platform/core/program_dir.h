#pragma once
#include <string>

namespace qv {
// The folder that holds the running program, without a trailing separator.
std::string program_directory();
// A file beside the program: program_directory() + "/" + name.
std::string program_file(const std::string& name);
}  // namespace qv
