// Hostile numbers in venues that are otherwise sound: each numeric path of built-in venues 0 and 6,
// in every place it occurs, set to a value no sane hill holds or to one at the edge of what the
// reader takes (its limit, the limit's negative, half of it, 0 and -1), and each profile collapsed
// to one point. Whatever reads is flown headless (or named a hill the test jump cannot build) and
// built as the play scene builds it, with its colliders, models, decorations, terrain and forest,
// giving a played hill or the error dialog; whatever does not read is refused with a reason.
// Nothing may abort the game. A unit test: it builds the play scene's hill itself, since no player
// can load a hand-edited venue file; the venues a player makes reach the play scene by taps in the
// creator's end-to-end tests. The cases are cut into shards that ctest runs side by side.
#include "hill/file/custom_xml_serialization.h"
#include "hill/file/hill_serialization.h"
#include "jumper/simulation/sim_jump.h"
#include "tests/support/play_scene_venue.h"
#include "tests/support/venue_test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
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

// `text` with each of `leaves` (in file order) holding `value`.
std::string WithValue(const std::string& text, const std::vector<const Leaf*>& leaves, std::string_view value) {
    std::string changed = text;
    for (auto leaf = leaves.rbegin(); leaf != leaves.rend(); ++leaf)
        changed.replace((*leaf)->begin, (*leaf)->end - (*leaf)->begin, value);
    return changed;
}

// One venue's text and its numeric leaves, read once for all the cases.
struct VenueText {
    int cid = 0;
    std::string text;
    std::vector<Leaf> leaves;
};

// The places of one numeric path, or the points of one profile, in one venue: the cases of one
// path are made one after the other from the venue's text, so that no more than one is held.
struct Target {
    const VenueText* venue;
    std::string name;
    std::vector<const Leaf*> places;
    bool profile = false;
};

struct Case {
    std::string name;
    std::string text;
};

const std::vector<VenueText>& Venues() {
    static const std::vector<VenueText> venues = [] {
        std::vector<VenueText> read;
        for (int cid : {0, 6}) {
            const std::optional<HillComplexData> venue = ReadBuiltInVenue(cid);
            EXPECT_TRUE(venue) << cid;
            if (!venue) continue;
            VenueText v{cid, HillSerialization::Serialize(*venue).second, {}};
            v.leaves = NumericLeaves(v.text);
            read.push_back(std::move(v));
        }
        return read;
    }();
    return venues;
}

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = [] {
        std::vector<Target> all;
        for (const VenueText& venue : Venues()) {
            std::map<std::string, std::vector<const Leaf*>> paths, profiles;
            for (const Leaf& leaf : venue.leaves) {
                paths[leaf.path].push_back(&leaf);
                const size_t profile = leaf.path.find("/bezier_");
                const size_t profileEnd = leaf.path.find('/', profile + 1);
                if (profile != std::string::npos && profileEnd != std::string::npos)
                    profiles[leaf.path.substr(0, profileEnd)].push_back(&leaf);
            }
            for (auto& [path, places] : paths) all.push_back({&venue, path, std::move(places)});
            for (auto& [profile, points] : profiles) all.push_back({&venue, profile, std::move(points), true});
        }
        return all;
    }();
    return targets;
}

// The values at the edge of what the reader takes for a path. A float's limit is the reader's
// largest hill number; a path that the reader refuses a fraction as no int is an int's, whose
// limit is the int's own.
std::vector<std::string> EdgeValues(const Target& target) {
    const std::string fraction = WithValue(target.venue->text, target.places, "0.5");
    if (HillSerialization::Deserialize(fraction, false).error.find("is not a valid int") != std::string::npos)
        return {"2147483647", "-2147483647", "1073741823", "0", "-1"};
    static_assert(xml_io::MaxHillFloat == 1e5f);
    return {"1E+05", "-1E+05", "50000", "0", "-1"};
}

const std::string StartLength = "/HillComplexData/hills/HillData/inrun/startLength";

// What a path is set to, a case each: numbers no hill holds, then the edge of what the reader takes.
std::vector<std::string> Values(const Target& target) {
    std::vector<std::string> values = {"NaN", "INF", "-INF", "3E+38"};
    for (std::string& value : EdgeValues(target)) values.push_back(std::move(value));
    // The in-run start far beyond single precision's metres, which once got past the reader and
    // stopped the game in the physics at every start.
    if (target.name == StartLength) values.push_back("1E+9");
    return values;
}

// A profile collapsed: every x and every y of its points takes the first point's.
Case Collapsed(const Target& target) {
    const std::string& text = target.venue->text;
    std::string collapsed = text;
    std::map<char, std::string> first;
    for (const Leaf* leaf : target.places)
        first.emplace(leaf->path.back(), text.substr(leaf->begin, leaf->end - leaf->begin));
    for (auto point = target.places.rbegin(); point != target.places.rend(); ++point)
        collapsed.replace((*point)->begin, (*point)->end - (*point)->begin, first[(*point)->path.back()]);
    return {"venue " + std::to_string(target.venue->cid) + " " + target.name + " collapsed", std::move(collapsed)};
}

constexpr int Shards = 24;

class HostileVenueUnitTest : public ::testing::TestWithParam<int> {
protected:
    // One case, read, flown and built.
    void Check(const Case& hostile) {
        const HillSerialization::DeserializeResult read = HillSerialization::Deserialize(hostile.text, false);
        if (!read.venue) {
            EXPECT_FALSE(read.error.empty()) << hostile.name;
            if (hostile.name.ends_with("collapsed")) {
                EXPECT_NE(read.error.find("collapsed to one point"), std::string::npos) << read.error;
            }
            if (hostile.name.ends_with("= 1E+9")) {
                EXPECT_NE(read.error.find("is no usable number"), std::string::npos) << read.error;
            }
            ++refused;
            return;
        }
        EXPECT_FALSE(hostile.name.ends_with("= 1E+9")) << hostile.name;
        // A hill the test jump cannot shape gives no figures, which its callers name as a hill that
        // cannot be built; one it flies gives a distance.
        for (int hill = 0; hill < static_cast<int>(read.venue->hills.size()); ++hill) {
            const std::optional<SimJumpFigures> figures =
                SimJump::Fly(*read.venue, hill, WindIndex::WIND_A0_D0, SimIndex::MAX);
            if (figures) {
                EXPECT_TRUE(std::isfinite(figures->distance)) << hostile.name;
                ++flown;
            }
        }
        EXPECT_NE(playScene.Build(*read.venue), PlaySceneVenue::Outcome::NEITHER) << hostile.name;
        ++built;
    }

    PlaySceneVenue playScene;
    int refused = 0;
    int flown = 0;
    int built = 0;
};

TEST_P(HostileVenueUnitTest, EveryCaseIsRefusedWithAReasonOrFliesAndBuilds) {
    const std::vector<Target>& targets = Targets();
    for (size_t i = static_cast<size_t>(GetParam()); i < targets.size(); i += Shards) {
        const Target& target = targets[i];
        if (target.profile) {
            Check(Collapsed(target));
            continue;
        }
        for (const std::string& value : Values(target)) {
            const std::string name = "venue " + std::to_string(target.venue->cid) + " " + target.name + " = " + value;
            Check({name, WithValue(target.venue->text, target.places, value)});
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(flown, 0);
    EXPECT_GT(built, 0);
}

INSTANTIATE_TEST_SUITE_P(Shard, HostileVenueUnitTest, ::testing::Range(0, Shards));

// Both venues, each with every numeric path (355 in either) and its profiles.
TEST(HostileVenueCasesUnitTest, EveryNumericPathOfBothVenuesIsATarget) {
    const std::vector<Target>& targets = Targets();
    const auto paths = [&](int cid) {
        return std::count_if(targets.begin(), targets.end(),
                             [&](const Target& t) { return t.venue->cid == cid && !t.profile; });
    };
    EXPECT_GE(paths(0), 350);
    EXPECT_GE(paths(6), 350);
    const auto startLength =
        std::find_if(targets.begin(), targets.end(), [](const Target& t) { return t.name == StartLength; });
    ASSERT_NE(startLength, targets.end());
    EXPECT_EQ(startLength->places.size(), 1u);
    EXPECT_EQ(Values(*startLength).back(), "1E+9");
    EXPECT_EQ(Values(*startLength)[4], "1E+05");
    const auto cid =
        std::find_if(targets.begin(), targets.end(), [](const Target& t) { return t.name == "/HillComplexData/CID"; });
    ASSERT_NE(cid, targets.end());
    EXPECT_EQ(Values(*cid)[4], "2147483647");
}

}  // namespace
