/*
 * Holds the table of hill sizes and derives from it the limits for one record and for a whole
 * score. Both limits use the same table and factor, so a change to either moves them together.
 */
#include "server/tables/built_in_hills.h"

namespace LocalServer {

// The table is static because the returned span only points to it.
std::span<const BuiltInHill> BuiltInHills() {
    static constexpr BuiltInHill Table[] = {
        {0, 0, 98},   {2, 0, 104},  {4, 0, 97},   {5, 0, 92},   {6, 0, 134},  {6, 1, 100},  {6, 2, 72},   {7, 0, 115},
        {8, 0, 140},  {9, 0, 128},  {10, 0, 109}, {12, 0, 131}, {14, 0, 120}, {15, 0, 140}, {18, 0, 145}, {19, 0, 225},
        {19, 1, 135}, {19, 2, 100}, {19, 3, 66},  {21, 0, 134}, {22, 0, 140}, {23, 0, 106}, {24, 0, 235}, {26, 0, 240},
        {27, 0, 44},  {27, 1, 78},  {27, 2, 110}, {28, 0, 97},  {31, 0, 45},  {34, 0, 55},  {43, 0, 77},  {44, 0, 83},
        {45, 0, 34},  {48, 0, 24},  {49, 0, 66},  {50, 0, 88},
    };
    return Table;
}

// Hill 6, 1 has size 100, so its bound is 130. A pair not in the table gives no bound, which is
// not the same as a bound of 0.
std::optional<double> RecordBound(int cid, int hid) {
    for (const BuiltInHill& hill : BuiltInHills())
        if (hill.cid == cid && hill.hid == hid) return RecordBoundFactor * hill.hillSize;
    return std::nullopt;
}

double ScoreBound() {
    double total = 0;
    for (const BuiltInHill& hill : BuiltInHills()) total += RecordBoundFactor * hill.hillSize;
    return total;
}

}  // namespace LocalServer
