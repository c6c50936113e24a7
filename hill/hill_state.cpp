/*
 * Calls the static Reset of eight classes one after another, so a single call covers them all;
 * another class that keeps state between hills joins in by adding its Reset here.
 */
#include "hill/hill_state.h"

#include "hill/build/create_collider.h"
#include "hill/build/create_collider_inrun.h"
#include "hill/build/mesh_lightning_helper.h"
#include "hill/records/background.h"
#include "hill/store/built_in_hills_refresh.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "hill/venue/venue_hooks.h"

void ResetHillState() {
    CreateCollider::Reset();
    CreateColliderInrun::Reset();
    MeshLightningHelper::Reset();
    Background::Reset();
    BuiltInHillsRefresh::Reset();
    HillComplexManager::Reset();
    HillOpened::Reset();
    VenueHooks::Reset();
}
