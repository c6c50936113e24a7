// Hostile numbers in a venue that is otherwise sound: each numeric leaf of a built-in venue in turn
// set to a value no sane hill holds, and each profile collapsed to one point. Whatever reads must
// build and fly; whatever does not must be refused with a reason, never abort the game.
#include "hill/file/hill_serialization.h"
#include "jumper/simulation/sim_jump.h"
#include "tests/support/venue_test_game.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Where one leaf's text stands in the file, and the element path that names it.
struct Leaf {
    std::string path;
    size_t begin = 0;
    size_t end = 0;
};

bool IsNumber(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-' && c != '.' && c != 'E' && c != '+') return false;
    return true;
}

// Every leaf element whose text is a number, in file order.
std::vector<Leaf> NumericLeaves(const std::string& text) {
    std::vector<Leaf> leaves;
    std::vector<std::string> open;
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const size_t close = text.find('>', at);
        if (close == std::string::npos) break;
        if (text[at + 1] == '?' || text[at + 1] == '!' || text[close - 1] == '/') continue;
        if (text[at + 1] == '/') {
            if (!open.empty()) open.pop_back();
            continue;
        }
        const size_t nameEnd = text.find_first_of(" >", at);
        open.push_back(text.substr(at + 1, nameEnd - at - 1));
        const size_t valueEnd = text.find('<', close);
        if (valueEnd != std::string::npos && IsNumber(std::string_view(text).substr(close + 1, valueEnd - close - 1))) {
            std::string path;
            for (const std::string& name : open) path += "/" + name;
            leaves.push_back({path, close + 1, valueEnd});
        }
    }
    return leaves;
}

// The built-in venue with one of each repeated fence: the fences alone make most of its text, and
// one of them holds every kind of leaf they have.
std::string SmallVenueText() {
    std::optional<HillComplexData> venue = ReadBuiltInVenue(0);
    EXPECT_TRUE(venue);
    if (!venue) return {};
    for (HillData& hill : venue->hills) {
        hill.inrun.fences.resize(std::min<size_t>(hill.inrun.fences.size(), 1));
        hill.slope.fences.resize(std::min<size_t>(hill.slope.fences.size(), 1));
    }
    return HillSerialization::Serialize(*venue).second;
}

struct Case {
    std::string name;
    std::string text;
};

std::vector<Case> HostileCases(const std::string& text) {
    std::vector<Case> cases;
    const std::vector<Leaf> leaves = NumericLeaves(text);
    std::map<std::string, bool> seen;
    for (const Leaf& leaf : leaves) {
        if (seen[leaf.path]) continue;
        seen[leaf.path] = true;
        for (const char* value : {"NaN", "INF", "-INF", "3E+38"}) {
            std::string hostile = text;
            hostile.replace(leaf.begin, leaf.end - leaf.begin, value);
            cases.push_back({leaf.path + " = " + value, std::move(hostile)});
        }
    }
    // A collapsed profile: every x and every y of its points takes the first point's.
    std::map<std::string, std::vector<const Leaf*>> profiles;
    for (const Leaf& leaf : leaves) {
        const size_t profile = leaf.path.find("/bezier_");
        if (profile == std::string::npos) continue;
        const size_t profileEnd = leaf.path.find('/', profile + 1);
        if (profileEnd != std::string::npos) profiles[leaf.path.substr(0, profileEnd)].push_back(&leaf);
    }
    for (const auto& [profile, points] : profiles) {
        std::string collapsed = text;
        std::map<char, std::string> first;
        for (const Leaf* leaf : points)
            first.emplace(leaf->path.back(), text.substr(leaf->begin, leaf->end - leaf->begin));
        for (auto point = points.rbegin(); point != points.rend(); ++point)
            collapsed.replace((*point)->begin, (*point)->end - (*point)->begin, first[(*point)->path.back()]);
        cases.push_back({profile + " collapsed", std::move(collapsed)});
    }
    return cases;
}

TEST(HostileVenue, EveryHostileNumberIsRefusedOrFlies) {
    const std::string text = SmallVenueText();
    const std::vector<Case> cases = HostileCases(text);
    int refused = 0;
    int flown = 0;
    for (const Case& hostile : cases) {
        const HillSerialization::DeserializeResult read = HillSerialization::Deserialize(hostile.text, false);
        if (!read.venue) {
            EXPECT_FALSE(read.error.empty()) << hostile.name;
            if (hostile.name.ends_with("collapsed")) {
                EXPECT_NE(read.error.find("collapsed to one point"), std::string::npos) << read.error;
            }
            ++refused;
            continue;
        }
        for (int hill = 0; hill < static_cast<int>(read.venue->hills.size()); ++hill) {
            const std::optional<SimJumpFigures> figures =
                SimJump::Fly(*read.venue, hill, WindIndex::WIND_A0_D0, SimIndex::MAX);
            ASSERT_TRUE(figures) << hostile.name;
            EXPECT_TRUE(std::isfinite(figures->distance)) << hostile.name;
        }
        ++flown;
    }
    EXPECT_GT(cases.size(), 400u);
    EXPECT_GT(refused, 0);
    EXPECT_GT(flown, 0);
}

}  // namespace
