// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: from exec() of the program to its main window first exposed on the display, and
// the program's peak memory. Needs a display: xvfb-run -a bench/startup_bench path/to/tarnwick

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s path/to/tarnwick [runs]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 2 ? std::atoi(argv[2]) : 20;
    // Set in this process and inherited by each program started below, whose first output is
    // expected to begin with "exposed".
    setenv("TARNWICK_STARTUP_PROBE", "1", 1);
    std::vector<double> ms;
    long peakKb = 0;
    for (int i = 0; i < runs; ++i) {
        int pipeFd[2];
        if (pipe(pipeFd) != 0)
            return 1;
        // Taken before fork(), so the time covers making the process as well as exec().
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(pipeFd[1], STDOUT_FILENO);
            close(pipeFd[0]);
            execl(argv[1], argv[1], static_cast<char*>(nullptr));
            // Reached only if exec fails. The pipe then closes with nothing written, and the
            // parent reports the run as failed.
            _exit(127);
        }
        // The parent's copy of the write end must go, or read() would wait forever on a program
        // that ends without writing.
        close(pipeFd[1]);
        char buf[64] = {};
        // Blocks until the first output arrives; the spare byte keeps the text zero-terminated.
        const ssize_t n = read(pipeFd[0], buf, sizeof buf - 1);
        const auto shown = std::chrono::steady_clock::now();
        close(pipeFd[0]);
        int status = 0;
        rusage usage{};
        // Waits for the program to end by itself and returns the usage of this one child, with its
        // peak memory in kilobytes on Linux.
        wait4(pid, &status, 0, &usage);
        if (n <= 0 || std::strncmp(buf, "exposed", 7) != 0) {
            std::fprintf(stderr, "run %d: no exposure reported\n", i);
            return 1;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(shown - start).count());
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("start -> main window exposed, %d runs: median %.1f ms, min %.1f ms, max %.1f ms; "
                "peak memory %.1f MB\n",
                runs, ms[ms.size() / 2], ms.front(), ms.back(), peakKb / 1024.0);
    return 0;
}
