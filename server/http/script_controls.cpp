/*
 * Keeps the test's settings behind one mutex: setters write under it and getters hand back copies,
 * so a worker acts on its rule without holding the lock. Wait sleeps on the condition variable
 * that Interrupt signals, and the interrupted state lasts until Resume.
 */
#include "server/http/script_controls.h"

namespace LocalServer {

void ScriptControls::SetStatus(std::string_view script, int status) {
    std::lock_guard lock(mutex_);
    // The first setting for a script creates its rule with defaults; a later one changes its own
    // field and leaves the others.
    rules_[std::string(script)].status = status;
}

void ScriptControls::SetEmptyReply(std::string_view script, bool empty) {
    std::lock_guard lock(mutex_);
    rules_[std::string(script)].emptyReply = empty;
}

void ScriptControls::SetDelay(std::string_view script, std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    rules_[std::string(script)].delay = delay;
}

ScriptControls::Rule ScriptControls::RuleFor(std::string_view script) const {
    std::lock_guard lock(mutex_);
    const auto rule = rules_.find(script);
    return rule == rules_.end() ? Rule{} : rule->second;
}

void ScriptControls::SetProbeFails(bool fails) {
    std::lock_guard lock(mutex_);
    probeFails_ = fails;
}

bool ScriptControls::ProbeFails() const {
    std::lock_guard lock(mutex_);
    return probeFails_;
}

void ScriptControls::SetHandshakeRules(const HandshakeRules& rules) {
    std::lock_guard lock(mutex_);
    handshake_ = rules;
}

HandshakeRules ScriptControls::Handshake() const {
    std::lock_guard lock(mutex_);
    return handshake_;
}

void ScriptControls::SetHandshakeFault(HandshakeFault fault) {
    std::lock_guard lock(mutex_);
    handshakeFault_ = fault;
}

HandshakeFault ScriptControls::HandshakeFaultNow() const {
    std::lock_guard lock(mutex_);
    return handshakeFault_;
}

void ScriptControls::Wait(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    // The wait releases the mutex, so setters and other workers go on meanwhile. The flag is
    // tested before sleeping, so a Wait that begins after Interrupt returns at once.
    interrupted_.wait_for(lock, delay, [&] { return interrupting_; });
}

void ScriptControls::Interrupt() {
    {
        std::lock_guard lock(mutex_);
        interrupting_ = true;
    }
    // Notifies all, since several workers may be waiting out delays together.
    interrupted_.notify_all();
}

void ScriptControls::Resume() {
    std::lock_guard lock(mutex_);
    interrupting_ = false;
}

}  // namespace LocalServer
