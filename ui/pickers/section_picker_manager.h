// SectionPickerManager: the tab bar of many screens. Its children are the tab buttons; the children
// of its sibling "Sections" are the pages, exactly one shown. The open tab is stored per kind, so a
// screen opens where the player left it, and SectionChanged tells the screens (and the pagers that
// belong to one tab) which tab opened and whether a tap did it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "ui/pickers/section_picker_type.h"

#include <functional>
#include <string>
#include <vector>

class Button;
class GameObject;

class SectionPickerManager : public Component {
public:
    using Handler = std::function<void(int, bool)>;
    static constexpr const char* pref_text = "GENERICSECTIONPICKER";

    SectionPickerType setThisAwake = SectionPickerType::NONE;
    int setThisAwakeCount = 2;
    SectionPickerType picker_type = SectionPickerType::NONE;
    int sections_count = 0;
    std::vector<Ref<GameObject>> SECTIONS;
    std::vector<Button*> SECTIONS_BUTTONS;

    static std::string GetPrefText(SectionPickerType _t);
    static void SetPickerViewOpened(SectionPickerType _t, int index);
    // The stored tab of a kind, kept inside 0 .. count-1 (a list that shrank, a damaged store).
    static int StoredSection(SectionPickerType _t, int count);

    void Awake() override;
    void Start() override;

    void SetPickerType(SectionPickerType _type, int _sections_count);
    void OpenSection(int idx, bool isUserAction);
    void SetTexts(const std::vector<std::string>& txts);
    void Turn(GameObject* page, bool isOn);

    // Handlers run in subscription order; the id unsubscribes.
    int SubscribeSectionChanged(Handler handler);
    void UnsubscribeSectionChanged(int id);
    int OpenedSection() const { return opened; }

private:
    Routine ReopenNextFrame();

    std::vector<std::pair<int, Handler>> sectionChanged;
    int nextHandlerId = 1;
    int opened = -1;
};
