// ServerConfig: where the game's server is and what the client shares with it (the request-signing
// secret, the key-record cipher inputs, the handshake marker, the probe, mail, store and advert
// addresses). Read once at start-up from the file of `skijump --server-config FILE`, else the build
// defaults, which name no host: the game then sends nothing. GlobalVariables holds the one in use;
// the ciphers, the request signing and the online services read it there. It is never kept in the
// settings store, because a server reply can write store keys.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct ServerConfig {
    // "https" or "http"; the transport allows plain http to loopback hosts only.
    std::string scheme = "https";
    std::string host;
    int httpPort = 0;  // 0: the scheme's own port
    int matchPort = 0;
    std::string caFile;  // "" trusts the system's certificate authorities
    std::string secretKey = "k7Qp2Vx9LmR4tZ8w";
    std::string handshakeMarker;
    // Base64 of the 16-byte initialisation vector of the key records and of stored ciphers.
    std::string encIv = "OpFcB+JL2BZ/oCnEY74FnQ==";
    std::string encPass = "KOPQogyGTZIM/6Dl01UWhO6dw+lPwvyD";
    std::string cryptoPhrase = "Sj4Hw9Tq2Lp7Xv3Kd8";
    std::string probeUrl;
    // Where the player's mails and the store page go; the game's own unless a config says otherwise.
    std::string contactMail = "contact@skijump.example.com";
    std::string storeLink = "market://details?id=com.skijump.game";
    std::string advertGameId;
    // "strict_mode": the server demands what the game adds to the plain exchange: the account
    // secret's proof at the handshake and a transaction id on every wallet change.
    bool strictMode = false;

    bool HasServer() const { return !host.empty(); }
    bool UseSsl() const { return scheme == "https"; }
    // The scripts' base address, always written with the secure scheme (an IPv6 address in
    // brackets); GlobalVariables::linkBase gives the form in use.
    std::string LinkBase() const;
};

struct ServerConfigReading {
    // The build defaults whenever `problem` is set.
    ServerConfig config;
    // Why the file was not taken, for the one line the player or tester sees; empty when it was.
    std::string problem;
    // Members the client does not know, left alone.
    std::vector<std::string> ignoredMembers;
};

// A JSON object whose members are all optional; one of the wrong kind or out of range refuses
// the whole text, so that a half-read file never points the game anywhere.
ServerConfigReading ParseServerConfig(std::string_view jsonText);
ServerConfigReading ReadServerConfig(const std::filesystem::path& file);
