/*
 * Bounds how long a test body may run and makes file permission bits count for root, by clearing
 * two capabilities of the calling thread. RunBounded does both on its worker thread,
 * PlayerFileAccess undoes the clearing when it goes, and the exec variant makes it last.
 */
#include "Watchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace eng::test {

void DropFileAccessOverride() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0) {
        return;
    }
    // Only the effective bits are cleared; the permitted ones stay, which is what lets
    // PlayerFileAccess raise them again.
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        data[cap / 32].effective &= ~(1u << (cap % 32));
    }
    // Capabilities belong to the thread (pid 0 in the header): the rest of the test process keeps them.
    syscall(SYS_capset, &header, data);
}

PlayerFileAccess::PlayerFileAccess() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) == 0) {
        // Saved before the drop, or the destructor would restore the reduced set.
        effective_[0] = data[0].effective;
        effective_[1] = data[1].effective;
        dropped_ = true;
        DropFileAccessOverride();
    }
}

PlayerFileAccess::~PlayerFileAccess() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    // Must run on the constructing thread, since capget and capset act on the caller.
    if (!dropped_ || syscall(SYS_capget, &header, data) != 0) {
        return;
    }
    // Still permitted, so the thread may take them back.
    data[0].effective = effective_[0];
    data[1].effective = effective_[1];
    syscall(SYS_capset, &header, data);
}

void DropFileAccessOverrideForExec() {
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        // An exec as root regains capabilities up to the bounding set, so clearing the effective
        // bits alone would not last.
        prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
    }
    DropFileAccessOverride();
}

void RunBounded(const std::string& label, double seconds, const std::function<void()>& body) {
    std::promise<void> finished;
    std::future<void> done = finished.get_future();
    // Capturing by reference holds because this function either joins the worker or ends the
    // process.
    std::thread worker([&] {
        DropFileAccessOverride();
        body();
        finished.set_value();
    });
    if (done.wait_for(std::chrono::duration<double>(seconds)) != std::future_status::ready) {
        std::fprintf(stderr, "watchdog: '%s' did not finish within %.1f s; it hangs\n", label.c_str(), seconds);
        std::fflush(stderr);
        ADD_FAILURE() << label << " hangs";
        // Skips destructors and exit handlers, which could wait on the stuck thread.
        std::_Exit(3);
    }
    worker.join();
}

} // namespace eng::test
