#pragma once

#include <functional>
#include <string>

namespace eng::test {

// Runs body on a thread of its own and fails the test when it has not finished within seconds. A thread
// stuck in a system call (a pipe opened for reading) can't be stopped, so the process then ends at once with
// the label on stderr: a hang becomes a failure, never a test run that never ends.
//
// On that thread the file permission bits apply as they do to a player, even when the tests run as root
// (root's right to read and write anything is dropped for the thread), so "no permission" cases mean it.
void RunBounded(const std::string& label, double seconds, const std::function<void()>& body);

// The calling thread loses root's right to ignore file permissions (nothing happens for other users).
void DropFileAccessOverride();

// While it lives, the calling thread, and every thread it starts meanwhile (the save's writer, say), meets the
// file permission bits as a player does; the calling thread gets root's right back when it goes.
class PlayerFileAccess {
public:
    PlayerFileAccess();
    ~PlayerFileAccess();
    PlayerFileAccess(const PlayerFileAccess&) = delete;
    PlayerFileAccess& operator=(const PlayerFileAccess&) = delete;

private:
    bool dropped_ = false;
    unsigned effective_[2] = {0, 0};
};

// For a child process about to run a program: root's right to ignore file permissions is dropped for good,
// so the program meets the permission bits too. Call between fork and exec.
void DropFileAccessOverrideForExec();

} // namespace eng::test
