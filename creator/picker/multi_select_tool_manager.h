// MultiSelectToolManager: one open object picker, a grid of tiles on its own canvas. Choosing a
// tile with sub-items opens a nested picker on top of it; choosing a leaf hands the item to the
// caller's actions, shows it on the caller's displays and closes the whole chain 0.3 s later.
// The creator's item-picker buttons open it with the catalogue's folders; the back key closes the
// picker drawn on top.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "terrain/objects/multi_select_item_data.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameObject;

class MultiSelectToolManager : public Component {
public:
    using Items = std::vector<MultiSelectItemData>;
    using Callback = std::function<void(const MultiSelectItemData&)>;
    // The caller's current value, or nothing when it has none.
    using Getter = std::function<std::optional<std::vector<std::string>>()>;
    using Stack = std::vector<Ref<MultiSelectToolManager>>;

    static constexpr const char* Title = "PICK AN OBJECT";
    static constexpr const char* EndToolCall = "EndTool";
    static constexpr float EndToolDelay = 0.3f;
    static constexpr int ItemsInSingleRow = 3;
    static constexpr float TileScale = 0.415f;
    static constexpr float ContainerWidth = 1040;
    static constexpr float ContainerMargin = 500;
    // In tile units: 80 at the tile's scale is 33 px at the reference width.
    static constexpr float TitleWidth = 770;
    static constexpr float TitleSmallestFont = 80;
    static constexpr const char* ContainerPath = "All/Scroll/Scroll View/Viewport/Content";

    // Taken from the theme on the first opening and kept for the process.
    static inline glm::vec4 textColor{1};
    static inline glm::vec4 bckColor{0, 0, 0, 1};
    static inline bool templatesLoaded = false;

    Ref<GameObject> canvas_tr;
    Ref<GameObject> current_selection_go;
    std::optional<MultiSelectItemData> current_selection_data;
    Ref<GameObject> caller;
    std::vector<Callback> callbacks;
    Stack manager_stack;
    Getter cvGet;
    int baseSortOrder = 2222;
    int items_counter = 0;

    // `_stack` is the chain this picker joins (none for a first picker).
    static MultiSelectToolManager* Open(GameObject* _caller, const Items& obj, Getter getter,
                                        std::vector<Callback> _callbacks, const Stack* _stack = nullptr);
    static void InitCheck();

    void Initialisation(GameObject* _caller, Getter getter, std::vector<Callback> _callbacks, const Stack* _stack,
                        GameObject* _canvas);
    void Populate(std::shared_ptr<const Items> objects);
    void PopulateItem(const MultiSelectItemData& obj);
    void OnItemSelected(GameObject* item_go, const MultiSelectItemData& obj);
    void SetPickedType(const MultiSelectItemData& it);
    void EndTool() { DestroyTool(true); }
    void DestroyTool(bool closewholetool);
    void DestroyManager(int index);

    // The back key's step: the picker drawn on top closes alone. False when none is open.
    static bool CloseTopmost();
    // Makes the back key reach the pickers; the first opening installs it.
    static void InstallBackKeyStep();
    static void Reset();

private:
    static MultiSelectToolManager* Open(GameObject* _caller, std::shared_ptr<const Items> obj, Getter getter,
                                        std::vector<Callback> _callbacks, const Stack* _stack);
    std::shared_ptr<const Items> SubList(const MultiSelectItemData& obj) const;
    int SortingOrder() const;

    // The list the tiles were made from; a nested picker shares its parent's.
    std::shared_ptr<const Items> items;
};
