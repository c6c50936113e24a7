// PageRows: the store's rows read straight from the pages of a database file, as SQLite's file
// format lays them out, for the salvage of a damaged store (Store::Open, Store::Save). SQLite finds
// a row only through the pages above it, so one damaged interior page hides every row below it;
// read page by page, every intact leaf still gives its rows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A row of the store's shape: a text key, an integer type and a blob value.
struct PageRow {
    std::string key;
    int type = 0;
    std::vector<uint8_t> value;
};

struct PageRows {
    // The rows on every page of a b-tree that is not on the list of free pages, in file order.
    std::vector<PageRow> rows;
    // A table ordered by key (the settings) keeps rows on its interior pages too, one between each
    // two neighbouring leaves: so a tree of L leaves holds L - 1 of them, and those that were not
    // found lie on interior pages that could not be read.
    int keyOrderedLeaves = 0;
    int keyOrderedInteriorRows = 0;
};

// Reads the file as it stands (its write-ahead log is not read: checkpoint it first). A file that
// cannot be read, or whose header is damaged beyond telling its page size, gives what it can.
PageRows ReadPageRows(const std::filesystem::path& database);
