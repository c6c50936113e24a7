// HillsData: the loading front for venues and hills (light from the light list, or full and
// upgraded), the step-by-step format upgrade to 1.28, and the start-up refresh that copies the
// built-in venues shipped with the game into the hill store.
#pragma once

#include "hill/records/data_model.h"
#include "hill/records/hill_complex_data.h"
#include "hill/records/hill_data.h"
#include "hill/store/built_in_hills_refresh.h"

#include <optional>
#include <string>

class HillsData {
public:
    // Single precision, as the versions in the files are: 1.28f sits just below 1.28.
    static constexpr float versionNewest = 1.28f;

    struct HillBinData {
        bool result = false;
        std::optional<std::string> binData;
        std::optional<HillComplexData> HCD;
        float version = 0;
        // The store reads `binData` back as `HCD`, so the text itself may be stored.
        bool textStorable = false;
    };

    static HillComplexData LoadComplexProperties(DataModel::HillType type, int CID, int HID, bool fullLoad);
    static HillData LoadHillProperties(DataModel::HillType type, int CID, int HID, bool fullLoad);

    // Both throw HillFileError for data the upgrade cannot work on (legacy arrays too short,
    // too few air-density values, more fences than a hill holds, missing profiles).
    static HillComplexData& Conversion(HillComplexData& venue);
    static HillData& Conversion(HillData& hill);

    // Starts the refresh of the built-in venues as a routine of `host` and returns at once.
    static void VerifyDataIntegration(Component& host, BuiltInHillsRefresh::ProgressFn progress = {});

    static HillBinData LoadComplexFile(int CID);
    // Stores the venue read from the resource, to be committed by the refresh once its pass is
    // done; throws when there is none. The resource's own text is stored when it may be, as the
    // hill store allows.
    static void ConvertComplexBuilIn(int CID, HillBinData data);
};
