#include "platform/core/program_dir.h"

#include <filesystem>
#include <system_error>

namespace qv {

std::string program_directory() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec).string();
    std::string dir = exe.parent_path().string();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string program_file(const std::string& name) {
    std::string dir = program_directory();
    if (dir == "/") return "/" + name;
    return dir + "/" + name;
}

}  // namespace qv
