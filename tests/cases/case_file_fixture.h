#pragma once
// A fresh folder per test with helpers to look at a case file from outside.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tests/support/damaged_file.h"

namespace qv::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qv_cases_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        for (const auto& e : std::filesystem::directory_iterator(path_, ec))
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs SQL on the file through a handle of its own, as another program would.
inline bool run_sql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The first column of the first row as text; "<none>" when there is none.
inline std::string query_text(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string out = "<none>";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            out = p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, 0))) : std::string();
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

inline int count_rows(const std::string& path) {
    const std::string n = query_text(path, "SELECT count(*) FROM cases");
    return n == "<none>" ? -1 : std::stoi(n);
}

// While alive, the database engine cannot create a rollback journal, so
// every change fails at its first write and is rolled back: the way a full
// disk or a folder gone read-only fails a save, even for the superuser.
// `refusal` is what the engine is told; SQLITE_FULL is a disk without room.
class JournalRefused {
public:
    explicit JournalRefused(int refusal = SQLITE_CANTOPEN) : refusal_(refusal) {
        real_ = sqlite3_vfs_find(nullptr);
        shim_ = *real_;
        shim_.zName = "qv_journal_refused";
        shim_.pAppData = this;
        shim_.xOpen = [](sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out) {
            const auto* self = static_cast<const JournalRefused*>(vfs->pAppData);
            if (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL)) {
                file->pMethods = nullptr;
                return self->refusal_;
            }
            return self->real_->xOpen(self->real_, name, file, flags, out);
        };
        if (sqlite3_vfs_register(&shim_, 1) != SQLITE_OK) throw std::runtime_error("no file layer");
    }
    ~JournalRefused() {
        sqlite3_vfs_unregister(&shim_);
        sqlite3_vfs_register(real_, 1);
    }
    JournalRefused(const JournalRefused&) = delete;
    JournalRefused& operator=(const JournalRefused&) = delete;

private:
    int refusal_;
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs shim_{};
};

// Another program holding the file: a child process that opens it and keeps
// a transaction open until this object goes. "BEGIN EXCLUSIVE" locks out
// readers too; "BEGIN IMMEDIATE" with a change not yet committed is a
// program in the middle of writing, which readers may pass.
class OtherProgramLock {
public:
    OtherProgramLock(const std::string& path, const std::string& sql) {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("no fork");
        if (pid_ == 0) {
            close(ready[0]);
            close(release[1]);
            sqlite3* db = nullptr;
            const bool held = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
            const char answer = held ? 'y' : 'n';
            if (write(ready[1], &answer, 1) != 1) _exit(2);
            char c;
            while (read(release[0], &c, 1) > 0) {
            }
            _exit(0);  // the lock goes with the process; nothing is committed
        }
        close(ready[1]);
        close(release[0]);
        release_ = release[1];
        char answer = 'n';
        const bool told = read(ready[0], &answer, 1) == 1;
        close(ready[0]);
        held_ = told && answer == 'y';
    }
    ~OtherProgramLock() {
        close(release_);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    OtherProgramLock(const OtherProgramLock&) = delete;
    OtherProgramLock& operator=(const OtherProgramLock&) = delete;

    bool held() const { return held_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool held_ = false;
};

}  // namespace qv::test
