// The shaper view in the real creator scene: the scene's "ManagerHelper" carries the height sheet,
// the brush sphere and the creator's mouse input beside the mouse manager, and entering the view
// asks the sheet for itself. The creator's venue build leaves the generated terrain out for now,
// so the sheet is not offered over a terrain that is not there and the player is told why.
#include "creator/mouse/creator_mouse_input.h"
#include "creator/shaper/hc_shaper_manager.h"
#include "creator/shaper/mesh_runtime_manipulation.h"
#include "engine/ui/text.h"
#include "foundation/settings/global_variables.h"
#include "presentation/cameras/mouse_input_manager.h"
#include "tests/creator/manager/creator_scene_fixture.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

TEST_F(CreatorSceneTest, TheShaperViewLaysTheSheetOverTheTerrainItBuilt) {
    GlobalVariables::SetSettings(SettingsType::TERRAIN_3D, 1);
    const int cid = StoreCreatorVenue(48);
    OpenInCreator(cid, 0);
    ASSERT_NE(Controller(), nullptr);
    GameObject* helper = GameObject::Find(CreatorHelperObjectName);
    ASSERT_NE(helper, nullptr);
    EXPECT_NE(helper->GetComponent<MouseInputManager>(), nullptr);
    EXPECT_NE(helper->GetComponent<CreatorMouseInput>(), nullptr);
    EXPECT_NE(helper->GetComponent<HCShaperManager>(), nullptr);
    ASSERT_NE(helper->GetComponent<MeshRuntimeManipulation>(), nullptr);

    // The terrain screens build the venue with its terrain, so the sheet has a map to stand on.
    Controller()->SwitchHillCreatorView(HCView::TERRAIN_SHAPER);
    engine->RunFrames(3);
    EXPECT_EQ(HillCreatorManager::cur_view, HCView::TERRAIN_SHAPER);
    EXPECT_EQ(HillCreatorManager::ViewType, ViewTypeEnum::COMPLEX_TERRAIN);
    GameObject* sheet = MeshRuntimeManipulation::sheetParent.Get();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->transform.Children().empty());
    DialogManager* dialogs = DialogManager::Find();
    ASSERT_NE(dialogs, nullptr);
    EXPECT_EQ(dialogs->pendingDialog.Get(), nullptr) << "no refusal over a built terrain";

    // Back on the hill screen the sheet is gone.
    Controller()->SwitchHillCreatorView(HCView::HILL);
    engine->RunFrames(3);
    EXPECT_EQ(MeshRuntimeManipulation::sheetParent.Get(), nullptr);
}

}  // namespace
