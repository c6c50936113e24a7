// A test binary that dies of a bad access prints where, before it dies as it would have: a crash
// that shows only on a loaded machine is then read from the run's log instead of hunted for.
#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace {

struct ReportedSignal {
    int number;
    const char* name;
};
constexpr std::array<ReportedSignal, 4> ReportedSignals = {
    {{SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}}};

// Room for the report when the crash is the stack running out.
alignas(16) char alternateStack[64 * 1024];

void Write(const char* text) {
    for (size_t left = std::strlen(text); left > 0;) {
        const ssize_t written = write(STDERR_FILENO, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<size_t>(written);
    }
}

void Report(int signal) {
    Write("\n*** ");
    for (const ReportedSignal& reported : ReportedSignals)
        if (reported.number == signal) Write(reported.name);
    Write(", the stack of the thread it struck:\n");
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, static_cast<int>(std::size(frames))), STDERR_FILENO);
    // The handler was installed for one report: the signal now ends the process as it would have.
    raise(signal);
}

struct InstallReport {
    InstallReport() {
        // backtrace() loads its unwinder on first use, which must not happen in the handler.
        void* warm[1];
        backtrace(warm, 1);
        stack_t stack{};
        stack.ss_sp = alternateStack;
        stack.ss_size = sizeof alternateStack;
        sigaltstack(&stack, nullptr);
        struct sigaction action {};
        action.sa_handler = Report;
        action.sa_flags = SA_ONSTACK | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        for (const ReportedSignal& reported : ReportedSignals) sigaction(reported.number, &action, nullptr);
    }
} installReport;

}  // namespace
