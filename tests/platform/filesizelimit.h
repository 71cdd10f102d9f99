// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A disk that fills up in the middle of a write, for the tests of the file writers: while a
// FileSizeLimit lives, the process's file size limit (which binds root too) stops every file at
// the given size, and SIGXFSZ is ignored, so a write past it fails instead of ending the test.

#include <csignal>
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        active_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set; the test must not go on then.
    bool active() const { return active_; }

private:
    rlimit saved_{};
    void (*handler_)(int) = SIG_DFL;
    bool active_ = false;
};
