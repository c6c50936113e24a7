// skijump-tool simjump: flies one test jumper headless on a built-in hill and prints its take-off
// speed, distance, flight time, highest point above the slope and landing; with --all, one line for
// every built-in hill in every preset wind. D0..D15 are the full-strength preset winds by direction,
// H0..H7 the half-strength ones; calm is the default, as is the strong jumper (MAX). The other
// options change one thing of the jump at a time, so the hills' wind response can be tuned.
#include "app/tool/tool_commands.h"

#include "engine/core/number_text.h"
#include "engine/core/resources.h"
#include "foundation/helpers/common_functions.h"
#include "hill/file/hill_serialization.h"
#include "hill/store/game_meta_data.h"
#include "jumper/simulation/sim_jump.h"
#include "jumper/wind/wind_data_properties.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace {

constexpr const char* Usage =
    "simjump (--venue CID --hill HID | --all) [--wind calm|D0..D15|H0..H7] [--wind-angle DEG --wind-strength MS] "
    "[--sim MAX|MIN] [--mass KG] [--take-off-force F] [--no-inrun-wind]";

// Turns a preset's short name into its index by adding the number to the first preset of its
// group: D3 is WIND_A100_D0 + 3, H3 is WIND_A50_D0 + 3. This needs each group to be contiguous in
// the enum. Letters must be upper case.
std::optional<WindIndex> ParseWind(const std::string& text) {
    if (text == "calm") return WindIndex::WIND_A0_D0;
    // A lone letter is refused here, so text[0] exists and ParseInt gets at least one character.
    if (text.size() < 2 || (text[0] != 'D' && text[0] != 'H')) return std::nullopt;
    std::optional<int64_t> k = ParseInt(std::string_view(text).substr(1));
    if (!k) return std::nullopt;
    if (text[0] == 'D' && *k >= 0 && *k <= 15)
        return static_cast<WindIndex>(static_cast<int>(WindIndex::WIND_A100_D0) + *k);
    if (text[0] == 'H' && *k >= 0 && *k <= 7)
        return static_cast<WindIndex>(static_cast<int>(WindIndex::WIND_A50_D0) + *k);
    return std::nullopt;
}

// The preset's short name as --wind takes it.
std::string WindName(WindIndex wind) {
    // The inverse of ParseWind. The D number is the enum value itself, so the names agree only
    // while WIND_A100_D0 is 0 and the half-strength group follows the full-strength one. Calm is
    // tested first because it has no number.
    int i = static_cast<int>(wind);
    if (wind == WindIndex::WIND_A0_D0) return "calm";
    if (i < static_cast<int>(WindIndex::WIND_A50_D0)) return 'D' + std::to_string(i);
    return 'H' + std::to_string(i - static_cast<int>(WindIndex::WIND_A50_D0));
}

// Changing this seed can change the printed figures, so results are comparable only between runs
// that share it.
constexpr int RandomSeed = 1;

// Errors go to stderr, leaving stdout to the figures, and the returned 2 is passed up as the
// result of Run.
int Fail(const std::string& message) {
    std::fprintf(stderr, "simjump: %s\n", message.c_str());
    return 2;
}

// Filled by Parse and then only read. The ids are optional because 0 is a valid id and can't stand
// for "not given".
struct Request {
    std::optional<int64_t> cid;
    std::optional<int64_t> hid;
    bool all = false;
    WindIndex wind = WindIndex::WIND_A0_D0;
    SimIndex sim = SimIndex::MAX;
    // Angle and strength are held apart until all options are read, since they may come in either
    // order; Parse then joins them into setup.wind.
    std::optional<float> windAngle;
    std::optional<float> windStrength;
    SimJumpSetup setup;
};

// Refuses infinities and NaN as well as unreadable text. NaN matters most: it compares false with
// both bounds, so a check such as "below 30 or above 150" would let it through.
std::optional<float> ParseFinite(const std::string& value) {
    std::optional<float> f = ParseFloat(value);
    if (!f || !std::isfinite(*f)) return std::nullopt;
    return f;
}

// Nothing when the arguments are good; the error message otherwise.
std::optional<std::string> Parse(const std::vector<std::string>& args, Request& r) {
    // Options may come in any order, and when one is repeated the last value wins. Request may be
    // partly filled when an error is returned.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--all") {
            r.all = true;
            continue;
        }
        if (option == "--no-inrun-wind") {
            r.setup.inrunWind = false;
            continue;
        }
        // A name listed here also needs its own branch below, because the final else treats
        // whatever is left as --take-off-force.
        static const std::vector<std::string> valued = {"--venue",         "--hill", "--wind", "--wind-angle",
                                                        "--wind-strength", "--sim",  "--mass", "--take-off-force"};
        if (std::find(valued.begin(), valued.end(), option) == valued.end())
            return "unknown option " + option + "; usage: skijump-tool " + Usage;
        if (i + 1 >= args.size()) return "missing value after " + option + "; usage: skijump-tool " + Usage;
        // Advancing i consumes the value, so it is never read as an option: "--venue --all"
        // reports a bad venue id "--all".
        const std::string& value = args[++i];
        if (option == "--venue") {
            r.cid = ParseInt(value);
            if (!r.cid || *r.cid < 0) return "bad venue id '" + value + "'";
        } else if (option == "--hill") {
            r.hid = ParseInt(value);
            if (!r.hid || *r.hid < 0) return "bad hill id '" + value + "'";
        } else if (option == "--wind") {
            std::optional<WindIndex> w = ParseWind(value);
            if (!w) return "bad wind '" + value + "' (calm, D0..D15 or H0..H7)";
            r.wind = *w;
        } else if (option == "--wind-angle") {
            r.windAngle = ParseFinite(value);
            if (!r.windAngle || *r.windAngle < 0 || *r.windAngle > 360)
                return "bad wind angle '" + value + "' (degrees, 0..360)";
        } else if (option == "--wind-strength") {
            r.windStrength = ParseFinite(value);
            if (!r.windStrength || *r.windStrength < 0 || *r.windStrength > 2.5f)
                return "bad wind strength '" + value + "' (m/s, 0..2.5)";
        } else if (option == "--sim") {
            std::optional<SimIndex> s = XmlEnum<SimIndex>::FromName(value);
            if (!s) return "bad test jumper '" + value + "' (MAX or MIN)";
            r.sim = *s;
        } else if (option == "--mass") {
            std::optional<float> m = ParseFinite(value);
            if (!m || *m < 30 || *m > 150) return "bad mass '" + value + "' (kg, 30..150)";
            r.setup.mass = *m;
        } else {  // --take-off-force
            // Unreadable text becomes -1, which the range check below refuses, so both kinds of
            // bad input share one message.
            r.setup.force = ParseFinite(value).value_or(-1);
            if (r.setup.force < 0 || r.setup.force > 2) return "bad take-off force '" + value + "' (0..2)";
        }
    }
    // Rules between options wait until the loop has ended, as only then is it known which were
    // given.
    if (r.windAngle.has_value() != r.windStrength.has_value()) return "--wind-angle and --wind-strength go together";
    if (r.windAngle) r.setup.wind = SimJumpWind{*r.windAngle, *r.windStrength};
    if (r.all && (r.cid || r.hid)) return "--all flies every hill; leave out --venue and --hill";
    if (r.all && r.setup.wind) return "--all flies the presets; leave out --wind-angle and --wind-strength";
    if (!r.all && (!r.cid || !r.hid))
        return std::string("--venue and --hill are required; usage: skijump-tool ") + Usage;
    return std::nullopt;
}

// Returns the venue, or nothing with error set; on success error is left as it was.
std::optional<HillComplexData> ReadVenue(int64_t cid, std::string& error) {
    std::optional<std::string> text = Resources::ReadText("Complexes/hcd_" + FormatInt(cid));
    if (!text) {
        error = "no built-in venue " + FormatInt(cid);
        return std::nullopt;
    }
    HillSerialization::DeserializeResult read = HillSerialization::Deserialize(*text, false);
    if (!read.venue) error = "built-in venue " + FormatInt(cid) + " is not readable: " + read.error;
    return read.venue;
}

// Reseeding before each flight makes a result independent of the flights before it, so a line of
// --all can be repeated by a single run with the same hill, preset and options.
std::optional<SimJumpFigures> FlyOnce(const HillComplexData& venue, int hid, WindIndex wind, const Request& r) {
    // The winds' drift draws from the game's random source; one seed gives the same figures each run.
    CommonFunctions::SeedRandom(RandomSeed);
    return SimJump::Fly(venue, hid, wind, r.sim, r.setup);
}

// Flies every listed hill in each preset with the same jumper, mass, force and in-run setting. The
// first failure ends the run; lines already printed stay.
int RunAll(const Request& r) {
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        std::string error;
        std::optional<HillComplexData> venue = ReadVenue(entry.CID, error);
        if (!venue) return Fail(error);
        for (int hid : entry.HIDs) {
            // The ids come from the game's table and the hills from the venue file, so they are
            // compared before indexing: with one hill in the file, id 1 is refused.
            if (hid >= static_cast<int>(venue->hills.size()))
                return Fail("venue " + FormatInt(entry.CID) + " has no hill " + FormatInt(hid));
            const HillConstruction& c = venue->hills[hid].construction;
            // Counting through the presets relies on their enum values running from 0 to
            // PresetCount - 1 without gaps.
            for (int w = 0; w < WindDataProperties::PresetCount; ++w) {
                WindIndex wind = static_cast<WindIndex>(w);
                std::optional<SimJumpFigures> f = FlyOnce(*venue, hid, wind, r);
                if (!f)
                    return Fail("hill " + FormatInt(hid) + " of venue " + FormatInt(entry.CID) + " cannot be built");
                std::printf("cid %d hill %d K%d HS%d %s %s: %s\n", entry.CID, hid, c.k_point, c.hill_size,
                            r.sim == SimIndex::MIN ? "MIN" : "MAX", WindName(wind).c_str(),
                            SimJump::Format(*f).c_str());
            }
        }
    }
    return 0;
}

// Returns 0 after a printed result and 2 on any failure. Once Parse succeeds without --all, both
// ids are known to be set, which is what allows them to be dereferenced below.
int Run(const std::vector<std::string>& args) {
    Request r;
    if (std::optional<std::string> error = Parse(args, r)) return Fail(*error);
    if (r.all) return RunAll(r);
    std::string error;
    std::optional<HillComplexData> venue = ReadVenue(*r.cid, error);
    if (!venue) return Fail(error);
    // The comparison is made in 64 bits, before the id is narrowed to int for FlyOnce. Narrowed
    // first, 4294967296 would typically become 0 and fly the wrong hill.
    if (*r.hid >= static_cast<int64_t>(venue->hills.size()))
        return Fail("venue " + FormatInt(*r.cid) + " has no hill " + FormatInt(*r.hid));
    std::optional<SimJumpFigures> figures = FlyOnce(*venue, static_cast<int>(*r.hid), r.wind, r);
    if (!figures) return Fail("hill " + FormatInt(*r.hid) + " of venue " + FormatInt(*r.cid) + " cannot be built");
    std::printf("%s\n", SimJump::Format(*figures).c_str());
    return 0;
}

}  // namespace

ToolCommand SimJumpCommand() { return {"simjump", Usage, Run}; }
