// RequestsPHP: the redemption of a reward of the inventory, a component of the persistent object
// "ServerCOM". The server's coinsCheck grants the reward's coins; the wallet then credits them as
// a coin reward, which uses that grant, and only once the server has confirmed the credit are the
// coins shown, the item removed and the inventory fetched again. A grant refused shows "WRONG
// REQUEST" and changes nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RequestsPHP : public Component {
public:
    using ActionList = std::vector<std::function<void()>>;

    static constexpr const char* WrongRequest = "WRONG REQUEST";

    // The component on "ServerCOM", or null.
    static RequestsPHP* Find();

    void CoinCheck(int localNumber, std::string packId);
    // `onRedeemed` runs after the credit was confirmed, before the inventory is fetched again.
    Routine CoinCheckIE(int localNumber, std::string packId, ActionList onRedeemed = {});

    struct Granted {
        int coins = 0;
        std::string description;
    };
    // The coins a coinsCheck reply grants, or nothing when it grants none.
    static std::optional<Granted> ReadGrant(std::string_view reply);
};
