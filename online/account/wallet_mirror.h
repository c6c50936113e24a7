// The wallet mirror in the store, rewritten whole by every wallet reply through PlayerProperties,
// and the screens that show it refreshed at once. A strict server numbers its wallet versions: a
// reply that arrives after a newer one was applied (two windows in flight, a late reply) would
// put an older wallet back, so it is passed over. The newest version applied is kept for the run.
#pragma once

#include "online/account/wallet_reply.h"

#include <optional>

class WalletMirror {
public:
    // Writes `wallet`, unless it carries a version older than the newest one applied; false when
    // it was passed over.
    static bool Write(const WalletState& wallet);
    static std::optional<long long> NewestVersion() { return newestVersion; }

    // No version applied, as at program start; the process-state reset calls it.
    static void Reset() { newestVersion.reset(); }

private:
    static inline std::optional<long long> newestVersion;
};
