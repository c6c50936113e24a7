// The players' records on the built-in hills, one per player and hill, and what is made of them:
// each hill's world record and its ten best, over the accepted records only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

class Connection;

struct RecordRow {
    std::string uid{};
    int64_t cid = 0;
    int64_t hid = 0;
    std::string name{};
    double distance = 0;
    std::string date{};
    int64_t jumps = 0;
    std::string version{};
    int64_t bi = 0;
    int64_t easy = 0;
    double windAngle = 0;
    double windStrength = 0;
    bool refused = false;
};

constexpr int TopRecordsCount = 10;

// Replaces the player's accepted record of the hill, or the refused one.
void PutRecord(Connection& db, const RecordRow& row);
// The player's records, by hill, each hill's accepted one before a refused one.
std::vector<RecordRow> RecordsOf(Connection& db, std::string_view uid);
// Every hill's longest accepted record (the earliest of equal ones), by hill.
std::vector<RecordRow> WorldRecords(Connection& db);
// Every hill's ten longest accepted records, by hill and then longest first.
std::vector<RecordRow> TopRecords(Connection& db);

}  // namespace LocalServer
