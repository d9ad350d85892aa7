#pragma once
// A database file damaged the way a bad disk would damage it.
#include <sqlite3.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace qv::test {

// Breaks the first page of rows of a table (not its last one, where new rows
// go): the page's cell pointers point past the page. The engine then fails a
// read of those rows, while a query or an append that never visits the page
// goes through. Pages of the engine's own sqlite_sequence are left alone.
inline void damage_first_page_of_rows(const std::string& path) {
    std::string sequence_root;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_sequence'", -1, &st,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            sequence_root = std::to_string(sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);

    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (bytes.size() < 100) throw std::runtime_error("not a database");
    std::size_t page_size = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    if (page_size == 1) page_size = 65536;
    const std::size_t pages = bytes.size() / page_size;
    std::size_t leaves = 0, victim = 0;
    for (std::size_t n = 2; n <= pages; ++n) {
        const std::size_t at = (n - 1) * page_size;
        if (static_cast<unsigned char>(bytes[at]) != 0x0D || std::to_string(n) == sequence_root) continue;
        ++leaves;
        if (!victim) victim = n;
    }
    if (leaves < 2) throw std::runtime_error("too few pages of rows to damage one");
    const std::size_t at = (victim - 1) * page_size;
    const std::size_t cells = (static_cast<unsigned char>(bytes[at + 3]) << 8) | static_cast<unsigned char>(bytes[at + 4]);
    for (std::size_t i = 0; i < cells; ++i) bytes[at + 8 + 2 * i] = bytes[at + 9 + 2 * i] = '\xFF';
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace qv::test
