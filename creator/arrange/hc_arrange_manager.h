// HCArrangeManager: the arrange tools on "ManagerHelper": it makes the one gizmo, attaches it to a
// free object or drops it on the terrain, hides it, and writes the placed objects' transforms
// back into the venue's free-object slots. Objects are found at each use by their slot number
// under "TerrainGenerator/TerrainChunk/FreeObjects", so nothing here outlives a rebuild.
#pragma once

#include "creator/arrange/arrange_object_arrows_manager.h"
#include "creator/manager/creator_companions.h"

#include <glm/glm.hpp>

class GameObject;
class Scene;

class HCArrangeManager : public CreatorArrangeTools {
public:
    static constexpr const char* TerrainGeneratorName = "TerrainGenerator";
    static constexpr const char* FreeObjectsPath = "TerrainChunk/FreeObjects";

    Ref<ArrangeObjectArrowsManager> arrows;
    Ref<GameObject> TG;
    Ref<GameObject> FO;

    // Registers the gizmo's template and installs the creator's hooks below it: colliders on the
    // free objects while arranging, and the back key's step that hides the gizmo.
    void Awake() override;
    void OnStart() override { ArrowsCheckInstantiate(); }
    void ArrowsCheckInstantiate();
    void SpawnArrowsBy(GameObject* tr);
    void SpawnArrowsBy(GameObject& tr) override { SpawnArrowsBy(&tr); }
    void SpawnArrowsAtPoint(glm::vec3 pt) override;
    void HideArrows() override;
    void UnspawnArrows() override;

    void SaveAllObjects() override;
    void SaveObject(const GameObject& obj, int AID);
    GameObject* FindObjectTransformOfAID(int AID);
    void FindAndSaveObjectToStorage(int AID);
    void RefreshObjectWithItsParams(GameObject& obj, int AID);
    void CheckIfObjectExists(int AID);

    // The free object that holds `tr` (its nearest ancestor with a slot marker, or itself).
    static GameObject* CheckObject(GameObject* tr);
    // The tools on "ManagerHelper", or null.
    static HCArrangeManager* Find();
    static void InstallHooks();
};

// Puts the arrange tools on the creator scene's "ManagerHelper" (made when the scene has none yet)
// and registers the templates of the gizmo and of the parameter panel.
void BuildArrangeTools(Scene& scene);
