#include "hill/store/built_in_hills_refresh.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "foundation/helpers/invariant_text.h"
#include "hill/file/hills_data.h"
#include "hill/store/game_meta_data.h"
#include "hill/store/hill_loader_xml.h"

#include <exception>

namespace {

std::unique_ptr<BuiltInHillsRefresh> current;
bool running = false;

std::string Counters(const BuiltInHillsRefresh& r) {
    return "ITERATIONS: " + std::to_string(r.Passes()) + ", converted: " + std::to_string(r.Converted()) +
           ", err: " + std::to_string(r.Errors());
}

}  // namespace

BuiltInHillsRefresh::BuiltInHillsRefresh(ProgressFn progress) : progress(std::move(progress)) {
    Log::Info("CheckBuiltInHills START");
    if (!this->progress) Log::Info("CANT FIND LOADING PROGRESS no progress display");
}

bool BuiltInHillsRefresh::Step() {
    if (finished) return true;
    if (passEndPending) {
        passEndPending = false;
        Log::Info("CheckBuiltInHills FINISHED.  " + Counters(*this));
    }
    if (!passOpen) {
        if (errors == 0 || passes >= MaxPasses) {
            Log::Info("CheckBuiltInHills END");
            finished = true;
            return true;
        }
        Log::Info("CheckBuiltInHills START  " + Counters(*this));
        errors = 0;
        entry = 0;
        attempts = 0;
        passOpen = true;
    }
    while (entry < VenueCount) {
        const int CID = GameMetaData::GetComplexPick(entry).CID;
        if (attempts == 0) {
            const HillComplexData light =
                HillsData::LoadComplexProperties(DataModel::HillType::BUILT_IN, CID, 0, false);
            Log::Info("CheckBuiltInHills check: " + std::to_string(CID) + " :" + FloatToText(light.complex_version) +
                      ", newest is: " + FloatToText(HillsData::versionNewest));
            // The light list is a setting of its own: a full text lost to damage leaves it behind,
            // and the venue is then stored again as one that is missing.
            if (light.complex_version != 0 && !(light.complex_version < HillsData::versionNewest) &&
                Store::Current().HasLongText(HillLoaderXml::FullKey(CID, DataModel::HillType::BUILT_IN))) {
                ++done;
                if (progress) progress(done, VenueCount);
                ++entry;
                continue;
            }
        }
        Log::Info("CheckBuiltInHills CONVERT: " + std::to_string(CID));
        bool replaced = false;
        try {
            HillsData::ConvertComplexBuilIn(CID, HillsData::LoadComplexFile(CID));
            ++done;
            ++converted;
            replaced = true;
        } catch (const std::exception& e) {
            Log::Error(std::string("EXEJQINOI : ") + e.what());
            ++errors;
            ++attempts;
            Log::Info("CheckBuiltInHills TO FIX !!!! " + std::to_string(CID));
        }
        if (progress) progress(done, VenueCount);
        if (replaced || attempts >= MaxAttemptsPerVenue) {
            if (!replaced)
                Log::Error("CheckBuiltInHills SKIPPED " + std::to_string(CID) + " AFTER " + std::to_string(attempts) +
                           " ATTEMPTS");
            ++entry;
            attempts = 0;
        }
        return false;
    }
    // The pass's venues go out in one commit: a crash before it only leaves them to the next
    // start's refresh, and the store is not synced to disk once per venue.
    Store::Current().Save();
    ++passes;
    passOpen = false;
    passEndPending = true;
    return false;
}

void BuiltInHillsRefresh::Start(Component& host, ProgressFn progress) {
    Log::Info("VerifyDataIntegration (ConvertBuiltInHillsSafe)");
    Log::Info("HILLS CONVERSION (ConvertBuiltInHillsSafe)");
    current = std::make_unique<BuiltInHillsRefresh>(std::move(progress));
    running = true;
    host.StartCoroutine(Run());
}

bool BuiltInHillsRefresh::IsRunning() { return running; }

Routine BuiltInHillsRefresh::Run() {
    // Clears the flag however the routine ends, also when its host is destroyed first, so game
    // starts never wait for a refresh that no longer runs.
    struct RunningGuard {
        ~RunningGuard() { running = false; }
    } guard;
    while (current && !current->Step()) co_await NextFrame{};
}

void BuiltInHillsRefresh::Reset() {
    current.reset();
    running = false;
}
