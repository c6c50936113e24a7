// skijump-tool simjump --venue CID --hill HID [--wind calm|D0..D15|H0..H7] [--sim MAX|MIN]: flies
// one test jumper headless on a built-in hill and prints its take-off speed, distance, flight
// time, highest point above the slope and landing. D0..D15 are the full-strength preset winds by
// direction, H0..H7 the half-strength ones; calm is the default, as is the strong jumper (MAX).
#include "app/tool/tool_commands.h"

#include "engine/core/number_text.h"
#include "engine/core/resources.h"
#include "foundation/helpers/common_functions.h"
#include "hill/file/hill_serialization.h"
#include "jumper/simulation/sim_jump.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

constexpr const char* Usage = "simjump --venue CID --hill HID [--wind calm|D0..D15|H0..H7] [--sim MAX|MIN]";

std::optional<WindIndex> ParseWind(const std::string& text) {
    if (text == "calm") return WindIndex::WIND_A0_D0;
    if (text.size() < 2 || (text[0] != 'D' && text[0] != 'H')) return std::nullopt;
    std::optional<int64_t> k = ParseInt(std::string_view(text).substr(1));
    if (!k) return std::nullopt;
    if (text[0] == 'D' && *k >= 0 && *k <= 15)
        return static_cast<WindIndex>(static_cast<int>(WindIndex::WIND_A100_D0) + *k);
    if (text[0] == 'H' && *k >= 0 && *k <= 7)
        return static_cast<WindIndex>(static_cast<int>(WindIndex::WIND_A50_D0) + *k);
    return std::nullopt;
}

constexpr int RandomSeed = 1;

int Fail(const std::string& message) {
    std::fprintf(stderr, "simjump: %s\n", message.c_str());
    return 2;
}

int Run(const std::vector<std::string>& args) {
    std::optional<int64_t> cid;
    std::optional<int64_t> hid;
    WindIndex wind = WindIndex::WIND_A0_D0;
    SimIndex sim = SimIndex::MAX;
    for (size_t i = 0; i < args.size(); i += 2) {
        const std::string& option = args[i];
        if (i + 1 >= args.size()) return Fail("missing value after " + option + "; usage: skijump-tool " + Usage);
        const std::string& value = args[i + 1];
        if (option == "--venue") {
            cid = ParseInt(value);
            if (!cid || *cid < 0) return Fail("bad venue id '" + value + "'");
        } else if (option == "--hill") {
            hid = ParseInt(value);
            if (!hid || *hid < 0) return Fail("bad hill id '" + value + "'");
        } else if (option == "--wind") {
            std::optional<WindIndex> w = ParseWind(value);
            if (!w) return Fail("bad wind '" + value + "' (calm, D0..D15 or H0..H7)");
            wind = *w;
        } else if (option == "--sim") {
            std::optional<SimIndex> s = XmlEnum<SimIndex>::FromName(value);
            if (!s) return Fail("bad test jumper '" + value + "' (MAX or MIN)");
            sim = *s;
        } else {
            return Fail("unknown option " + option + "; usage: skijump-tool " + Usage);
        }
    }
    if (!cid || !hid) return Fail(std::string("--venue and --hill are required; usage: skijump-tool ") + Usage);

    std::optional<std::string> text = Resources::ReadText("Complexes/hcd_" + FormatInt(*cid));
    if (!text) return Fail("no built-in venue " + FormatInt(*cid));
    HillSerialization::DeserializeResult read = HillSerialization::Deserialize(*text, false);
    if (!read.venue) return Fail("built-in venue " + FormatInt(*cid) + " is not readable: " + read.error);
    if (*hid >= static_cast<int64_t>(read.venue->hills.size()))
        return Fail("venue " + FormatInt(*cid) + " has no hill " + FormatInt(*hid));
    // The winds' drift draws from the game's random source; one seed gives the same figures each run.
    CommonFunctions::SeedRandom(RandomSeed);
    std::optional<SimJumpFigures> figures = SimJump::Fly(*read.venue, static_cast<int>(*hid), wind, sim);
    if (!figures) return Fail("hill " + FormatInt(*hid) + " of venue " + FormatInt(*cid) + " cannot be built");
    std::printf("%s\n", SimJump::Format(*figures).c_str());
    return 0;
}

}  // namespace

ToolCommand SimJumpCommand() { return {"simjump", Usage, Run}; }
