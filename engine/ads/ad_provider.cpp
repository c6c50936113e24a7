/*
 * Holds the one process-wide advert service in a function-local static, created on first use.
 */
#include "engine/ads/ad_provider.h"

#include "engine/ads/stand_in_ad_provider.h"

namespace {

std::unique_ptr<AdProvider>& Installed() {
    static std::unique_ptr<AdProvider> provider = std::make_unique<StandInAdProvider>();
    return provider;
}

}  // namespace

AdProvider& AdProvider::Current() { return *Installed(); }

// Install destroys the former service, so references taken earlier from Current end here.
void AdProvider::Install(std::unique_ptr<AdProvider> provider) {
    Installed() = provider ? std::move(provider) : std::make_unique<StandInAdProvider>();
}

void AdProvider::Reset() { Install(nullptr); }
