// CustomTags: tags on UI objects whose appearing and going other parts listen for; the hill
// creator's mouse input, for one, stands still while any overlay is up. A notifier registered with
// CustomTagsNotifiers runs its start actions when a tagged object starts and its end actions when
// one is destroyed; a first-and-last-only notifier runs them only for the first and the last.
#pragma once

#include "engine/core/component.h"

#include <functional>
#include <vector>

class CustomTags : public Component {
public:
    enum class Tag { OVERLAY = 0, ANY = 1 };

    std::vector<Tag> tags;
    int startCount = 1;
    int endCount = 0;

    void Start() override;
    void OnDestroy() override;

private:
    void Notify(bool starting);
    bool started = false;
};

struct NotifierActions {
    std::vector<std::function<void()>> onStart;
    std::vector<std::function<void()>> onEnd;
    CustomTags::Tag type = CustomTags::Tag::OVERLAY;
    bool runFirstAndLastOnly = false;
};

class CustomTagsNotifiers {
public:
    static inline std::vector<NotifierActions> notify;

    static void AddNotifier(std::function<void()> _onStart, std::function<void()> _onEnd, CustomTags::Tag _type,
                            bool _runFirstAndLastOnly);
    static void Reset() { notify.clear(); }
};
