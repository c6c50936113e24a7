// AddUIDButton: the button of a result row that opens the info window of the row's user. It loses
// every click action when it is made; Add rebinds it per user id, and an id of 8 characters or
// fewer (no account of the server's) leaves it doing nothing.
#pragma once

#include "engine/core/component.h"

#include <string>

class AddUIDButton : public Component {
public:
    static constexpr size_t ShortestUid = 9;

    void Awake() override;
    void Add(const std::string& uid);
};
