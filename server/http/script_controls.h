// ScriptControls: what a test makes a script do instead of its work (answer a fixed status, answer
// an empty body) or before it (wait), whether the connectivity probe fails, and the validation
// handshake's rules and faults. The test's thread sets them while the HTTP workers read them.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace LocalServer {

// The builds the validation handshake accepts and how far the device's clock may be off.
struct HandshakeRules {
    int minBuild = 0;       // below it: 2, a banned version
    int requiredBuild = 0;  // below it: 3, an update is needed
    int latestBuild = 0;    // below it: 4, an update is offered, unless the player skips updates
    int clockToleranceSeconds = 600;
};

// A broken reply for the client's tests: a marker the client does not know, or a key too short
// to keep.
enum class HandshakeFault { NONE, WRONG_MARKER, SHORT_KEY };

class ScriptControls {
public:
    struct Rule {
        int status = 0;  // 0: the script answers for itself
        bool emptyReply = false;
        std::chrono::milliseconds delay{0};
    };

    void SetStatus(std::string_view script, int status);
    void SetEmptyReply(std::string_view script, bool empty);
    void SetDelay(std::string_view script, std::chrono::milliseconds delay);
    Rule RuleFor(std::string_view script) const;

    void SetProbeFails(bool fails);
    bool ProbeFails() const;

    void SetHandshakeRules(const HandshakeRules& rules);
    HandshakeRules Handshake() const;
    void SetHandshakeFault(HandshakeFault fault);
    HandshakeFault HandshakeFaultNow() const;

    // Waits out `delay`, or less once Interrupt() is called, so that stopping the server never
    // waits for a long delay; Resume() lets delays run in full again.
    void Wait(std::chrono::milliseconds delay);
    void Interrupt();
    void Resume();

private:
    mutable std::mutex mutex_;
    std::condition_variable interrupted_;
    bool interrupting_ = false;
    bool probeFails_ = false;
    HandshakeRules handshake_;
    HandshakeFault handshakeFault_ = HandshakeFault::NONE;
    std::map<std::string, Rule, std::less<>> rules_;
};

}  // namespace LocalServer
