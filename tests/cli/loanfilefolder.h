// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests that hand tarnwick-spread loan files share: a folder of the test process's
// own for the files, and a run of the program in it with what it wrote and how it ended.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tarnwick::test {

struct Outcome {
    int status; // the exit status; -1 for a death by a signal
    std::string out, err;
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// stem-PID under the tests' temporary folder, made at once and removed with everything in it
// when the object goes (a static one: when the process ends).
class LoanFileFolder {
public:
    explicit LoanFileFolder(const std::string& stem)
        : path_(testing::TempDir() + "/" + stem + "-" + std::to_string(getpid())) {
        make();
    }
    ~LoanFileFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    LoanFileFolder(const LoanFileFolder&) = delete;
    LoanFileFolder& operator=(const LoanFileFolder&) = delete;

    const std::string& path() const { return path_; }
    void make() const { mkdir(path_.c_str(), 0700); }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ + "/" + name, std::ios::binary) << text;
    }
    // Runs program (tarnwick-spread, or a copy of it) in the folder with args, through the
    // shell, under the C locale and with nothing on its standard input.
    Outcome run(const std::string& args, const std::string& program) const {
        const std::string stem = path_ + "/run-" + std::to_string(++runs_);
        const std::string cmd = "cd '" + path_ + "' && LC_ALL=C '" + program + "' " + args + " >'" +
                                stem + ".out' 2>'" + stem + ".err' </dev/null";
        const int raw = std::system(cmd.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(stem + ".out"), slurp(stem + ".err")};
    }

private:
    std::string path_;
    mutable int runs_ = 0;
};

} // namespace tarnwick::test
