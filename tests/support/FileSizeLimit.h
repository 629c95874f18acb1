#pragma once
// A disk that takes no more, for one step of a test: writes that would
// make any one file longer than the limit fail (EFBIG) instead of ending
// the process. A file size limit binds the administrator too, where a
// read-only folder does not.
#include <csignal>
#include <functional>

#include <sys/resource.h>

#include <gtest/gtest.h>

inline void withFileSizeLimit(rlim_t bytes, const std::function<void()>& step) {
    rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    step();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);
}
