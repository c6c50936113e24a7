// ServerConfig: the test server's settings, read from its server.json: the secrets it shares with
// the client and the settings keys it may push to players. Every member of the file is optional;
// the defaults are test values of this server, never the game's built-in ones, and the server
// hands them to the client through the client config file it writes.
#pragma once

#include "server/config/tournament_prize_rules.h"
#include "server/config/wallet_rules.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace LocalServer {

struct ServerConfig {
    // "secret_key": the 16 characters that end every MD5-signed request.
    std::string secretKey = "localTestSecret1";
    // "handshake_marker": the 5 characters that open the validation reply.
    std::string handshakeMarker = "TSRV1";
    // "enc_iv": Base64 of the 16-byte iv of the key records.
    std::string encIv = "bG9jYWwtdGVzdC1pdi0xNg==";
    // "enc_pass": Base64 of the pass text of the key records, Triple-DES enciphered under the MD5
    // of the crypto phrase.
    std::string encPass = "Qto0XtPbidL66Y4ilUcobdOeZU8jOm2q";
    // "crypto_phrase": the pass phrase of that encipherment.
    std::string cryptoPhrase = "local test crypto phrase";
    // "prefs_allow_list": the settings keys prefs_checker.php may send; an override of any other
    // key stays on the server, so that a seeded row cannot reach a setting the server must not
    // touch.
    std::vector<std::string> prefsAllowList;
    // "mode": "compat" (the default) accepts exactly what the game's client sends and checks all
    // that it allows; "strict" also demands the account secret's proof at the handshake and a
    // transaction id on every wallet change, and the client config it writes tells the game so.
    bool strict = false;
    // "wallet": the starting wallet ("start": "coins", "attempts", "skis", "suit", "equip",
    // "stab") and the limits of self-credited coins ("prize_coins_per_request",
    // "prize_coins_per_day", "advert_coin_rewards_per_day", "advert_attempt_rewards_per_day").
    WalletRules wallet;
    // The prize rules of every custom tournament; not read from the file.
    TournamentPrizeRules tournamentPrizes;

    // The settings of `file`, or nothing when it cannot be read or parsed, or holds an unknown
    // member or one of the wrong kind or size; `problem` then says which.
    static std::optional<ServerConfig> Load(const std::filesystem::path& file, std::string& problem);
};

}  // namespace LocalServer
