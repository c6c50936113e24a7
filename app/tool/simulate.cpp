// skijump-tool simulate: simulate-and-save for the built-in hills. Each played hill of a venue
// gets the full runs of 79 test jumpers until two runs agree, and the agreed distances with the
// hill's hash go into its hill file, data/Complexes/hcd_<CID>.xml (or OUTDIR), which the game then
// reads for the computer jumps on that hill. The venue files are read from data/Complexes, or from
// INDIR when make-venues wrote them elsewhere (the test that keeps data/ in sync does). Venues run
// in parallel, one process each: every hill is its own world and starts its random draws from the
// same seed, so the files come out the same whatever the number of jobs. Remake them whenever the
// hills or the jump's physics change (tools/venues/generate does, after make-venues).
#include "app/tool/tool_commands.h"

#include "engine/core/number_text.h"
#include "engine/core/resources.h"
#include "engine/store/store.h"
#include "hill/file/custom_xml_serialization.h"
#include "hill/file/hill_serialization.h"
#include "hill/store/game_meta_data.h"
#include "jumper/simulation/hill_simulation.h"

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* Usage = "simulate [--venue CID [--hill HID]] [--jobs N] [--in INDIR] [--out OUTDIR]";

struct Request {
    std::optional<int64_t> cid;
    std::optional<int64_t> hid;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    fs::path in;
    fs::path out;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "simulate: %s\n", message.c_str());
    return 2;
}

std::optional<std::string> Parse(const std::vector<std::string>& args, Request& r) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option != "--venue" && option != "--hill" && option != "--jobs" && option != "--in" && option != "--out")
            return "unknown option " + option + "; usage: skijump-tool " + Usage;
        if (i + 1 >= args.size()) return "missing value after " + option + "; usage: skijump-tool " + Usage;
        const std::string& value = args[++i];
        if (option == "--in" || option == "--out") {
            (option == "--in" ? r.in : r.out) = value;
            continue;
        }
        const std::optional<int64_t> n = ParseInt(value);
        if (!n || *n < 0 || (option == "--jobs" && (*n < 1 || *n > 64)))
            return "bad value '" + value + "' for " + option;
        if (option == "--venue") r.cid = n;
        if (option == "--hill") r.hid = n;
        if (option == "--jobs") r.jobs = static_cast<int>(*n);
    }
    if (r.hid && !r.cid) return "--hill needs --venue";
    return std::nullopt;
}

// The built-in venues and the hills of each that the game plays, as the request narrows them.
std::optional<std::vector<Hill_IDS>> Selected(const Request& r, std::string& error) {
    std::vector<Hill_IDS> selected;
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        if (r.cid && entry.CID != *r.cid) continue;
        Hill_IDS pick = entry;
        if (r.hid) {
            if (std::find(entry.HIDs.begin(), entry.HIDs.end(), *r.hid) == entry.HIDs.end()) {
                error = "venue " + FormatInt(entry.CID) + " has no built-in hill " + FormatInt(*r.hid);
                return std::nullopt;
            }
            pick.HIDs = {static_cast<int>(*r.hid)};
        }
        selected.push_back(pick);
    }
    if (selected.empty()) {
        error = "no built-in venue " + FormatInt(r.cid.value_or(-1));
        return std::nullopt;
    }
    return selected;
}

std::string VenueFile(int cid) { return "hcd_" + std::to_string(cid) + ".xml"; }

// Writes beside the target and renames, so an interrupted run never leaves half a hill file.
bool WriteWhole(const fs::path& path, const std::string& text) {
    const fs::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary);
        out << text;
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    return !ec;
}

std::string Summary(const Hill_IDS& entry, int hid, const HillData& hill, const HillSimulationOutcome& outcome) {
    const SimulationData& data = *outcome.data;
    const auto distance = [&](WindIndex wind, SimIndex sim) {
        const SimulationResult* r = data.results.Find(SimulationKey(wind, sim));
        return r ? FormatFixed(r->distance, 2) : std::string("-");
    };
    return "cid " + std::to_string(entry.CID) + " hill " + std::to_string(hid) + " " + hill.construction.hill_name +
           " K" + std::to_string(hill.construction.k_point) + " HS" + std::to_string(hill.construction.hill_size) +
           ": " + std::to_string(outcome.runs) + " runs, " + std::to_string(data.results.Count()) +
           " results, calm strong " + distance(WindIndex::WIND_A0_D0, SimIndex::MAX) + " m, head wind strong " +
           distance(WindIndex::WIND_A100_D0, SimIndex::MAX) + " m, weak " +
           distance(WindIndex::WIND_A100_D0, SimIndex::MIN) + " m";
}

// The hill hash takes the game's secret from the settings; a settings store of its own, empty,
// gives the built-in one, as on a player's device.
class ScratchSettings {
public:
    ScratchSettings() : folder(fs::temp_directory_path() / ("skijump-simulate-" + std::to_string(getpid()))) {
        store = Store::Open(folder);
        if (store) Store::SetCurrent(store.get());
    }
    ~ScratchSettings() {
        store.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    ScratchSettings(const ScratchSettings&) = delete;
    ScratchSettings& operator=(const ScratchSettings&) = delete;
    bool Ready() const { return store != nullptr; }

private:
    fs::path folder;
    std::unique_ptr<Store> store;
};

// One venue: its file read, its hills simulated, the file written. The exit code of its process.
int SimulateVenue(const Hill_IDS& entry, const fs::path& in, const fs::path& out) {
    ScratchSettings settings;
    if (!settings.Ready()) return Fail("cannot open a settings store in " + fs::temp_directory_path().string());
    const fs::path source = in / VenueFile(entry.CID);
    std::ifstream file(source, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    HillSerialization::DeserializeResult read = HillSerialization::Deserialize(text.str(), false);
    if (!file || !read.venue) return Fail(source.string() + " is not readable: " + read.error);
    HillComplexData& venue = *read.venue;
    for (int hid : entry.HIDs) {
        if (hid < 0 || hid >= static_cast<int>(venue.hills.size()))
            return Fail(VenueFile(entry.CID) + " has no hill " + std::to_string(hid));
        const HillSimulationOutcome outcome = HillSimulation::SimulateAndSave(venue, hid);
        if (!outcome.data) return Fail(VenueFile(entry.CID) + ": " + outcome.error);
        venue.hills[static_cast<size_t>(hid)].simulation_data = *outcome.data;
        std::printf("%s\n", Summary(entry, hid, venue.hills[static_cast<size_t>(hid)], outcome).c_str());
        std::fflush(stdout);
    }
    if (!WriteWhole(out / VenueFile(entry.CID), CustomXmlSerialization::SerializeObject(venue)))
        return Fail("cannot write " + (out / VenueFile(entry.CID)).string());
    return 0;
}

// Runs the venues in child processes, at most `jobs` at a time; fails when any of them does.
int RunInParallel(const std::vector<Hill_IDS>& venues, const fs::path& in, const fs::path& out, int jobs) {
    std::fflush(stdout);
    int running = 0, failed = 0;
    const auto reap = [&] {
        int status = 0;
        if (wait(&status) > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) ++failed;
        --running;
    };
    for (const Hill_IDS& entry : venues) {
        if (running >= jobs) reap();
        const pid_t child = fork();
        if (child == 0) {
            const int code = SimulateVenue(entry, in, out);
            std::fflush(nullptr);
            _exit(code);
        }
        if (child < 0) return Fail("cannot start a process for venue " + std::to_string(entry.CID));
        ++running;
    }
    while (running > 0) reap();
    return failed == 0 ? 0 : 1;
}

int Run(const std::vector<std::string>& args) {
    Request r;
    if (std::optional<std::string> error = Parse(args, r)) return Fail(*error);
    std::string error;
    std::optional<std::vector<Hill_IDS>> venues = Selected(r, error);
    if (!venues) return Fail(error);
    const fs::path in = r.in.empty() ? Resources::Root() / "Complexes" : r.in;
    const fs::path out = r.out.empty() ? Resources::Root() / "Complexes" : r.out;
    for (const fs::path& folder : {in, out}) {
        if (!fs::is_directory(folder)) return Fail("no folder " + folder.string());
    }
    if (venues->size() == 1 || r.jobs == 1) {
        for (const Hill_IDS& entry : *venues)
            if (int code = SimulateVenue(entry, in, out); code != 0) return code;
        return 0;
    }
    return RunInParallel(*venues, in, out, r.jobs);
}

}  // namespace

ToolCommand SimulateCommand() { return {"simulate", Usage, Run}; }
