// ScriptControls: what a test makes a script do instead of its work (answer a fixed status, answer
// an empty body) or before it (wait), and whether the connectivity probe fails. The test's thread
// sets them while the HTTP workers read them.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace LocalServer {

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
    std::map<std::string, Rule, std::less<>> rules_;
};

}  // namespace LocalServer
