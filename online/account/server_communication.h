// ServerCommunication: the signed account requests of the game's server, a component of the
// persistent object "ServerCOM". The server holds the player's coins, skill levels and training
// attempts; the store keeps a mirror of them, and only a wallet reply ("PRP:") rewrites it. Each
// request is signed with the session key that the last validation handshake delivered and with
// the state hash of the mirror; its reply's records are applied before the request reports.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "online/replies/server_response_code.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct AccountRequest;

// Sent as "operationType".
enum class Operation { SET_ON_START = 1, GET = 2, HAVE_ENOUGH = 3, TAKE = 4, ADD = 5 };
// Sent as "consumableType".
enum class ConsumableType { COINS = 1, TRAINING_ATTEMPTS = 2 };

class ServerCommunication : public Component {
public:
    // The folder of the account scripts below the scripts' base address.
    static constexpr const char* account = "account/";
    // The store key of the account secret that a strict server hands out at registration.
    static constexpr const char* AccountSecretKey = "ACCOUNT_SECRET";
    static constexpr size_t MinimumKeyLength = 8;
    // The account scripts answer well inside the transaction's 9-second confirmation wait, or not
    // at all.
    static constexpr int ConnectTimeoutMs = 5000;
    static constexpr int TotalTimeoutMs = 7000;

    using ResultCallback = std::function<void(ServerResponseCode result)>;

    // The component on "ServerCOM", or null.
    static ServerCommunication* Find();

    // The four signed requests. Each resumes on later frames, reports once through `result` (which
    // may be empty) and ends: OK when the server answered and its records were applied and did not
    // refuse the operation, ERROR otherwise. Awaited by a transaction step, so that stopping the
    // step cancels the request.
    Routine Attempts(int operationType, int buyCost, int howMany, int item, ResultCallback result);
    Routine CoinsValue(int type, int value, int item, int coinsAcc, ResultCallback result);
    Routine Level(int operationType, int levelType, int buyCost, int toSet, ResultCallback result);
    Routine Registration(int type, std::vector<int> data, ResultCallback result);

    // Keeps the session key of a handshake reply's records (record 0 is the reply's marker record,
    // 1 the enciphered key, 2 an optional password that opens it). False, with the key marked
    // unusable, when a key record is too short or the password does not open the key; throws
    // std::out_of_range when there is no key record at all. Both reply paths store the key so that LoadRawKey opens it the same way.
    bool SaveKeyv2(const std::vector<std::string>& records);
    // The signing key in clear, or "-1" while the last delivered key is unusable.
    std::string LoadRawKey() const;
    std::string LoadKey() const { return HMACKey; }
    bool HasProperKey() const { return KeyIsProper; }

    // Strict mode: the account secret of the registration reply, kept enciphered in the store; ""
    // when the account has none.
    static std::string AccountSecret();
    static void SaveAccountSecret(std::string_view secret);
    // Strict mode: the transaction id of the last coins payment the server confirmed, which the
    // delivery bought with it names; "" before any.
    static const std::string& LastPaymentId() { return lastPaymentId; }
    static void Reset() { lastPaymentId.clear(); }

    // The state hash: MD5 of `parts` joined, or, without parts, of the mirror's coins, training
    // attempts, the four skill levels and their sum, all read from the store.
    static std::string CalculateSecurityHash(const std::vector<std::string>* parts = nullptr);
    static std::vector<uint8_t> HmacSHA256(std::string_view data, std::string_view key);

    // Applies a reply's records ("PRP:", "REG:", "RES:"); the code the request reports for it.
    ServerResponseCode HandleRequestResult(std::string_view reply);
    void SetUserRegistered(bool value);
    bool IsRegisteredUser() const { return isRegisteredUser; }
    // Shows that coins were added (a redeemed reward).
    void RecieveCoins(int quantity, std::string_view description);

    bool isRegisteredUser = false;

private:
    // Signs and sends `request`, applies the reply and reports once.
    Routine SendSigned(AccountRequest request, ResultCallback result);

    static inline std::string lastPaymentId;
    std::string HMACKey;
    bool KeyIsProper = false;
};
