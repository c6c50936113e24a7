// WorldSpaceOverlayUI: makes UI placed in the 3D world draw on top of everything, as a window that
// must stay readable over the hill it floats beside. Each of its graphics draws with a copy of its
// material whose UI z-test is `desiredUIComparison`; one copy is made per source material and
// shared by every graphic that drew with it. Applied once, when the component starts.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/depth_comparison.h"

#include <map>
#include <memory>
#include <vector>

class Graphic;
class Material;

class WorldSpaceOverlayUI : public Component {
public:
    // Empty: every graphic under the object, hidden ones included.
    std::vector<Ref<Graphic>> uiElementsToApplyTo;
    DepthComparison desiredUIComparison = DepthComparison::ALWAYS;
    std::map<std::shared_ptr<const Material>, std::shared_ptr<Material>> materialMappings;

    void Start() override;

private:
    std::shared_ptr<Material> OverlayCopyOf(const std::shared_ptr<const Material>& source);
};
