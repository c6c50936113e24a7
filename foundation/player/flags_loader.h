// FlagsLoader: the flag pictures of the nations from the resource folder "Flags_v2" (picture i is
// the flag of nation value i, 0 the unknown-nation flag), each read on its first use and kept for
// the process. The profile screens, the results tables and the venue's flag pole read them.
#pragma once

#include "hill/records/data_model.h"

#include <memory>
#include <string>
#include <vector>

class Texture;

class FlagsLoader {
public:
    // The same pictures twice: as the UI's images and as textures for 3D materials; empty (null)
    // until first used.
    static inline std::vector<std::shared_ptr<Texture>> flagsImages;
    static inline std::vector<std::shared_ptr<Texture>> flagsTex;

    // Lists the pictures. Reading them all was a sixth of a warm start that shows none.
    static void Load();
    // A nation outside the loaded pictures gets the unknown-nation flag.
    static std::shared_ptr<Texture> GetFlag(DataModel::Countries country);
    static std::shared_ptr<Texture> GetFlagTex(DataModel::Countries country);
    static std::string GetShortcut(DataModel::Countries country);
    // Forgets the pictures; the next use loads them again. The process-state reset calls it.
    static void Reset();

private:
    static std::shared_ptr<Texture> Picture(DataModel::Countries country);

    static inline std::vector<std::string> flagPaths;
};
