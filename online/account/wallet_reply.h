// WalletReply: what an account script's reply says, read whole before anything of it is written:
// the wallet of its "PRP:" record, the registration of "REG:", the verdict of "RES:" and, from a
// strict server's registration, the account secret of "ACC:". A record of another field count,
// and a record of any other key, says nothing. A number field that does not read makes the whole
// reply unreadable, so that no half of it reaches the mirror.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct WalletState {
    int coins = 0;
    int trainingAttempts = 0;
    int skis = 0;
    int suit = 0;
    int equipment = 0;
    int stability = 0;
    int coinsAccumulated = 0;
    // The integer part of the server's two-decimal rating.
    int rating = 0;
    int rank = 0;
    int allPlayers = 0;
    // Positive: income; negative: spending; 0: the last one stays.
    int lastTransaction = 0;
    // The server's wallet version, read only from a strict server.
    std::optional<long long> version;
};

struct WalletReply {
    std::optional<WalletState> wallet;
    std::optional<bool> registered;
    std::optional<int> result;
    std::optional<std::string> accountSecret;
};

// `strict`: the reply comes from a strict server, whose "PRP:" carries the wallet version and
// whose registration reply may carry the account secret. Nothing (logged) when the reply cannot
// be read or one of its records' numbers does not.
std::optional<WalletReply> ReadWalletReply(std::string_view reply, bool strict);
