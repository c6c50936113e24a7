/*
 * Runs registered actions as tagged components start and are destroyed. Notify counts the live
 * carriers of each tag and compares that number with startCount or endCount for notifiers that
 * want only the first and last. Notifiers are global and are not replayed, so one registered late
 * misses earlier starts.
 */
#include "ui/windows/custom_tags.h"

#include "engine/core/game_object.h"

#include <algorithm>

namespace {

// The tagged components present and active that carry `tag`, without `leaving`.
int CountWith(CustomTags::Tag tag, const CustomTags* leaving) {
    int count = 0;
    for (CustomTags* tagged : GameObject::FindObjectsOfType<CustomTags>())
        if (tagged != leaving && !tagged->IsDestroyRequested() &&
            std::find(tagged->tags.begin(), tagged->tags.end(), tag) != tagged->tags.end())
            ++count;
    return count;
}

}  // namespace

void CustomTagsNotifiers::AddNotifier(std::function<void()> _onStart, std::function<void()> _onEnd,
                                      CustomTags::Tag _type, bool _runFirstAndLastOnly) {
    NotifierActions actions;
    // Empty functions are left out, so a caller may pass just one of the two.
    if (_onStart) actions.onStart.push_back(std::move(_onStart));
    if (_onEnd) actions.onEnd.push_back(std::move(_onEnd));
    actions.type = _type;
    actions.runFirstAndLastOnly = _runFirstAndLastOnly;
    notify.push_back(std::move(actions));
}

void CustomTags::Start() {
    // Without this mark, a component destroyed before its start would report an end that had no
    // beginning.
    started = true;
    Notify(true);
}

void CustomTags::OnDestroy() {
    if (started) Notify(false);
}

void CustomTags::Notify(bool starting) {
    for (Tag tag : tags) {
        // A starting component counts itself, a leaving one does not. With the defaults and two
        // overlays, the second start counts 2, not 1, and is skipped; the first removal counts 1,
        // not 0, and is skipped; the last counts 0 and runs.
        const int count = CountWith(tag, starting ? nullptr : this);
        // A copy: an action may register further notifiers.
        const std::vector<NotifierActions> notifiers = CustomTagsNotifiers::notify;
        for (const NotifierActions& n : notifiers) {
            if (n.type != tag) continue;
            if (n.runFirstAndLastOnly && count != (starting ? startCount : endCount)) continue;
            for (const auto& action : starting ? n.onStart : n.onEnd)
                if (action) action();
        }
    }
}
