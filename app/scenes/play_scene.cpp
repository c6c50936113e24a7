#include "app/scenes/scene_builders.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "foundation/game_loop.h"

namespace {

// Stands in for the venue loader, which builds the played hill and then starts the competition
// on it: here the competition starts on the first frame.
class PlaySceneStart : public Component {
public:
    void Start() override {
        if (GameObject* helper = GameObject::Find("ManagerHelper"))
            if (auto* loop = helper->GetComponent<GameLoop>()) loop->NewHillLoaded();
    }
};

} // namespace

void BuildPlayScene(Scene& scene) {
    BuildManagers(scene);
    GameObject::Create("Hill")->AddComponent<PlaySceneStart>();
}
