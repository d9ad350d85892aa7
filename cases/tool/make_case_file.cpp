// Puts an empty case file at the given path unless a file is there already:
// a user's saved cases are never overwritten by a build.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cases/core/case_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <case file>\n", argv[0]);
        return 2;
    }
    std::error_code ec;
    if (std::filesystem::symlink_status(argv[1], ec).type() != std::filesystem::file_type::not_found) return 0;
    if (!qv::create_case_file(argv[1])) {
        std::fprintf(stderr, "cannot create the case file %s\n", argv[1]);
        return 1;
    }
    return 0;
}
