/*
 * Opens one page of a tab bar, remembers it and tells the subscribers. The kind and the count must
 * be set, by Awake or SetPickerType, before Start collects the buttons and pages and opens the
 * stored tab. Taps, Start and the reopening one frame later all go through OpenSection, which does
 * the storing, showing, colouring and notifying.
 */
#include "ui/pickers/section_picker_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/pickers/swipe_fields.h"
#include "ui/pickers/tab_look.h"

#include <algorithm>

std::string SectionPickerManager::GetPrefText(SectionPickerType _t) {
    return pref_text + std::string(SectionPickerTypeName(_t));
}

void SectionPickerManager::SetPickerViewOpened(SectionPickerType _t, int index) {
    // Only the store changes. A bar of this kind reads it in its Start, so one already started
    // does not move.
    Store::Current().SetInt(GetPrefText(_t), index);
}

int SectionPickerManager::StoredSection(SectionPickerType _t, int count) {
    // A stored 7 in a bar of three gives 2. The inner max keeps the upper bound at 0 for a count
    // of 0, since clamp needs its bounds in order.
    return std::clamp(Store::Current().GetInt(GetPrefText(_t)), 0, std::max(count - 1, 0));
}

void SectionPickerManager::Awake() {
    // NONE leaves the kind and count given through SetPickerType untouched.
    if (setThisAwake == SectionPickerType::NONE) return;
    picker_type = setThisAwake;
    sections_count = setThisAwakeCount;
}

void SectionPickerManager::SetPickerType(SectionPickerType _type, int _sections_count) {
    picker_type = _type;
    sections_count = _sections_count;
}

void SectionPickerManager::Start() {
    const auto& tabs = GetGameObject().transform.Children();
    SECTIONS_BUTTONS.clear();
    for (int i = 0; i < sections_count && i < static_cast<int>(tabs.size()); ++i) {
        Button* button = tabs[i]->Owner().GetComponentInChildren<Button>(true);
        // A tab without a button still takes its place as null, so that button i stays tab i.
        SECTIONS_BUTTONS.push_back(button);
        if (!button) continue;
        // Drops the listeners added before Start, so further ones for these buttons have to be
        // added after it.
        button->onClick.RemoveAllListeners();
        TabLook::WireTab(*button, [this, i] { OpenSection(i, true); });
    }
    SECTIONS.clear();
    GameObject* parent = GetGameObject().Parent();
    if (GameObject* pages = parent ? parent->FindChild("Sections") : nullptr) {
        const auto& children = pages->transform.Children();
        for (int i = 0; i < sections_count && i < static_cast<int>(children.size()); ++i)
            SECTIONS.emplace_back(&children[i]->Owner());
    }
    // The stored tab could come from a bar with more pages, or from a damaged store: an index the
    // bar has no page for would leave every page hidden.
    const int stored = StoredSection(picker_type, sections_count);
    OpenSection(stored, false);
    StartCoroutine(ReopenNextFrame());
}

// A tab the screen opened meanwhile (its data arrived within the frame) is the one that stays open.
Routine SectionPickerManager::ReopenNextFrame() {
    // Opening again repeats the notification, so a handler subscribed after Start but within the
    // frame also learns the open tab. Handlers subscribed earlier are told twice.
    co_await NextFrame();
    OpenSection(opened, false);
}

void SectionPickerManager::OpenSection(int idx, bool isUserAction) {
    if (idx < 0 || idx >= sections_count) return;
    Store::Current().SetInt(GetPrefText(picker_type), idx);
    // All pages are hidden first, so the page shown before need not be known.
    for (const Ref<GameObject>& page : SECTIONS) Turn(page.Get(), false);
    SwipeFields::TurnAll(false);
    if (idx < static_cast<int>(SECTIONS.size())) Turn(SECTIONS[idx].Get(), true);
    TabLook::ColourButtons(SECTIONS_BUTTONS, idx);
    // Set before the handlers run, so OpenedSection already gives the new tab inside them.
    opened = idx;
    // The loop runs over a copy, so a handler may subscribe or unsubscribe without breaking it.
    // One removed during the loop is still called this time.
    const auto handlers = sectionChanged;
    for (const auto& [id, handler] : handlers) handler(idx, isUserAction);
}

void SectionPickerManager::SetTexts(const std::vector<std::string>& txts) {
    const auto& tabs = GetGameObject().transform.Children();
    for (size_t i = 0; i < txts.size() && i < tabs.size(); ++i)
        if (Text* label = tabs[i]->Owner().GetComponentInChildren<Text>(true)) label->SetText(txts[i]);
}

void SectionPickerManager::Turn(GameObject* page, bool isOn) { TabLook::Turn(page, isOn); }

int SectionPickerManager::SubscribeSectionChanged(Handler handler) {
    sectionChanged.emplace_back(nextHandlerId, std::move(handler));
    // Ids count up from 1 and are not reused, so an old id cannot remove a newer handler.
    return nextHandlerId++;
}

void SectionPickerManager::UnsubscribeSectionChanged(int id) {
    std::erase_if(sectionChanged, [id](const auto& entry) { return entry.first == id; });
}
