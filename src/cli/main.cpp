// tarnwick-spread: prints one loan spread, for scripts and spreadsheets.

#include "calc/errors.h"
#include "calc/format.h"
#include "calc/messages.h"
#include "calc/spread.h"
#include "calc/writers.h"

#include <getopt.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

using namespace tarnwick;

namespace {

constexpr int ExitUsage = 2;
constexpr int ExitMath = 3;

const char* const Usage =
    "Usage: tarnwick-spread [--mode payment|loan|rate|term] [--loan X] [--rate X] [--term X]\n"
    "                       [--payment X] [--loan-step S] [--rate-step S] [--payment-step S]\n"
    "                       [--format table|csv|json]\n"
    "\n"
    "Prints the 8 x 12 spread around the entered loan: the monthly payment (mode payment),\n"
    "the loan amount (loan), the annual rate (rate) or the term in months (term).\n"
    "Numbers are written with a '.'; the texts use the locale's currency conventions.\n"
    "\n"
    "  --mode M          payment (default), loan, rate or term\n"
    "  --loan X          loan amount (default 100000)\n"
    "  --rate X          annual interest rate in percent (default 8.75)\n"
    "  --term X          term in months (default 360)\n"
    "  --payment X       monthly payment (default 786.7)\n"
    "  --loan-step S     one of 100 250 500 1000 2000 2500 3000 4000 5000 (default 1000)\n"
    "  --rate-step S     one of 0.125 0.25 0.375 0.5 0.625 0.75 0.875 1 (default 0.5)\n"
    "  --payment-step S  one of 10 25 50 75 100 125 150 175 200 (default 75)\n"
    "  --format F        table (default), csv or json\n"
    "  --help            this text\n"
    "\n"
    "Exit status: 0 success, 2 bad usage or input, 3 no valid result for the inputs.\n";

struct UsageError {
    std::string message;
};

struct Options {
    CalcMode mode = CalcMode::Payment;
    SpreadInputs inputs = DefaultInputs;
    double loanStep = DefaultStepValue(Step::Loan), rateStep = DefaultStepValue(Step::Rate),
           paymentStep = DefaultStepValue(Step::Payment);
    std::string format = "table";
};

double number(const char* option, const char* text) {
    try {
        return ParseFloat(text, RegionalSettings::UnitedStates());
    } catch (const ConversionError&) {
        throw UsageError{std::string("--") + option + " must be a number, such as 1234.5 (got '" +
                         text + "')"};
    }
}

template <size_t N>
double step(const char* option, const char* text, const std::array<StepChoice, N>& table) {
    const double v = number(option, text);
    std::string allowed;
    for (const StepChoice& choice : table) {
        if (choice.value == v)
            return v;
        allowed += (allowed.empty() ? "" : ", ") + FormatGeneral(choice.value, 15, {});
    }
    throw UsageError{std::string("--") + option + " must be one of " + allowed + " (got '" + text +
                     "')"};
}

Options parse(int argc, char** argv) {
    enum { Mode = 256, Loan, Rate, Term, Payment, LoanStep, RateStep, PaymentStep, Format, Help };
    static const option longOptions[] = {
        {"mode", required_argument, nullptr, Mode},
        {"loan", required_argument, nullptr, Loan},
        {"rate", required_argument, nullptr, Rate},
        {"term", required_argument, nullptr, Term},
        {"payment", required_argument, nullptr, Payment},
        {"loan-step", required_argument, nullptr, LoanStep},
        {"rate-step", required_argument, nullptr, RateStep},
        {"payment-step", required_argument, nullptr, PaymentStep},
        {"format", required_argument, nullptr, Format},
        {"help", no_argument, nullptr, Help},
        {nullptr, 0, nullptr, 0},
    };
    Options o;
    opterr = 0;
    optind = 1;
    int code;
    while ((code = getopt_long(argc, argv, ":", longOptions, nullptr)) != -1) {
        const char* name = optind > 0 && optind <= argc ? argv[optind - 1] : "";
        switch (code) {
        case Mode: {
            const std::string_view m = optarg;
            const std::optional<CalcMode> found = ModeNamed(m);
            if (!found)
                throw UsageError{"--mode must be payment, loan, rate or term (got '" +
                                 std::string(m) + "')"};
            o.mode = *found;
            break;
        }
        case Loan:
            o.inputs.Loan = number("loan", optarg);
            break;
        case Rate:
            o.inputs.Interest = number("rate", optarg);
            break;
        case Term:
            o.inputs.Term = number("term", optarg);
            break;
        case Payment:
            o.inputs.Payment = number("payment", optarg);
            break;
        case LoanStep:
            o.loanStep = step("loan-step", optarg, LoanSteps);
            break;
        case RateStep:
            o.rateStep = step("rate-step", optarg, RateSteps);
            break;
        case PaymentStep:
            o.paymentStep = step("payment-step", optarg, PaymentSteps);
            break;
        case Format:
            o.format = optarg;
            if (o.format != "table" && o.format != "csv" && o.format != "json")
                throw UsageError{"--format must be table, csv or json (got '" + o.format + "')"};
            break;
        case Help:
            std::fputs(Usage, stdout);
            std::exit(0);
        case ':':
            throw UsageError{std::string(name) + " needs a value"};
        default:
            throw UsageError{std::string("unknown option '") + name + "'"};
        }
    }
    if (optind < argc)
        throw UsageError{std::string("unexpected argument '") + argv[optind] + "'"};
    return o;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    try {
        o = parse(argc, argv);
    } catch (const UsageError& e) {
        std::cerr << "tarnwick-spread: " << e.message << " (see tarnwick-spread --help)\n";
        return ExitUsage;
    }

    const RegionalSettings rs = RegionalSettingsFromEnvironment();
    const ModeInfo& mode = *ModeInfoFor(o.mode);
    std::int32_t term = 0;
    if (mode.readsTerm) {
        try {
            term = TermMonths(o.inputs.Term, rs);
        } catch (const ConversionError&) {
            std::cerr << "tarnwick-spread: --term must be a whole number of months from "
                         "-2147483648 to 2147483647 in this mode (got "
                      << FormatGeneral(o.inputs.Term, 15, RegionalSettings::UnitedStates())
                      << ")\n";
            return ExitUsage;
        }
        if (mode.zeroTermBecomesDefault && term == 0) {
            term = static_cast<std::int32_t>(DefaultInputs.Term);
            std::cerr << ZeroTermMessage << "\n";
        }
    }

    const SpreadRequest request{o.mode, o.inputs, term, o.loanStep, o.rateStep, o.paymentStep};
    SpreadTable table;
    try {
        table = BuildSpreadTable(request, rs);
    } catch (const MathError& e) {
        std::cerr << "tarnwick-spread: " << CalculationFailureMessage << " "
                  << CalculationFailureAdvice << " (stopped at column " << e.column() << ", row "
                  << e.row() << ")\n";
        return ExitMath;
    }

    if (o.format == "csv")
        WriteSpreadCsv(std::cout, table);
    else if (o.format == "json")
        WriteSpreadJson(std::cout, request, table);
    else
        WriteSpreadTable(std::cout, table);
    return std::cout.good() ? 0 : 1;
}
