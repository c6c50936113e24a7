/*
 * Two separate paths: Update drains the shared static queue, while RunOnMainThread waits in its
 * own coroutine, which Reset does not touch.
 */
#include "foundation/timing/do_on_main_thread.h"

void DoOnMainThread::Update() {
    while (!ExecuteOnMainThread.empty()) {
        // Taken off the queue before the call, so the action may queue more or call Reset while it
        // runs.
        std::function<void()> action = std::move(ExecuteOnMainThread.front());
        ExecuteOnMainThread.pop_front();
        action();
    }
}

Routine DoOnMainThread::NextFrameRoutine(std::function<void()> method) {
    co_await NextFrame();
    method();
}

void DoOnMainThread::RunOnMainThread(std::function<void()> _method) {
    StartCoroutine(NextFrameRoutine(std::move(_method)));
}

void DoOnMainThread::Reset() { ExecuteOnMainThread.clear(); }
