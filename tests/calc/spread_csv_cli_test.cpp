// WriteSpreadCsv writes what tarnwick-spread --format csv prints, byte for byte.

#include "calc/spread.h"
#include "calc/spread_csv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

using namespace tarnwick;

namespace {

// Runs the command-line tool through popen and compares its CSV with what WriteSpreadCsv makes of
// the same table. commandOutput returns an empty string when the pipe cannot be opened, and it
// does not look at the exit status, so the test first asserts that there is output.
std::string commandOutput(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buf[4096];
    for (std::size_t n; pipe && (n = std::fread(buf, 1, sizeof buf, pipe.get())) > 0;)
        out.append(buf, n);
    return out;
}

// The name is both the word after --mode and the test's suffix, so it must be unique.
struct ModeCase {
    const char* name;
    int mode;
};

class SpreadCsvLikeTheTool : public testing::TestWithParam<ModeCase> {};

TEST_P(SpreadCsvLikeTheTool, ByteForByte) {
    const ModeCase& c = GetParam();
    const std::string tool =
        commandOutput("LC_ALL=C '" TARNWICK_SPREAD "' --format csv --mode " + std::string(c.name));
    ASSERT_FALSE(tool.empty());
    std::ostringstream ours;
    // The command passes no amounts, so these must equal the tool's defaults.
    WriteSpreadCsv(ours, BuildSpreadTable(c.mode, {100000, 8.75, 360, 786.7}, 360, 1000, 0.5, 75,
                                          RegionalSettings::UnitedStates()));
    EXPECT_EQ(ours.str(), tool);
}

INSTANTIATE_TEST_SUITE_P(Modes, SpreadCsvLikeTheTool,
                         testing::Values(ModeCase{"payment", ModePayment},
                                         ModeCase{"loan", ModeLoan}, ModeCase{"rate", ModeRate},
                                         ModeCase{"term", ModeTerm}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
