// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include "calc/compounding.h"
#include "calc/errors.h"
#include "calc/version.h"
#include "cli/event_options.h"
#include "cli/schedule_output.h"
#include "cli/usage.h"

#include <getopt.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <iostream>

namespace tarnwick::cli {

namespace {

// Reads an option's value by the United States conventions and not the locale's, so a script's
// command line means the same for every user. The option is passed without its dashes, which the
// message adds.
double number(const char* option, const char* text) {
    try {
        return ParseFloat(text, RegionalSettings::UnitedStates());
    } catch (const ConversionError&) {
        throw UsageError{std::string("--") + option + " must be a number, such as 1234.5 (got '" +
                         text + "')"};
    }
}

// Like number(), but the value must equal one of the table's exactly. The list for the message is
// gathered during the search and is complete only when nothing matched.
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

} // namespace

// Reads the options one at a time into a copy of base, checking each value as it comes, and leaves
// the rules between options until the loop is over, so that their order does not matter. The first
// bad value throws, and base is untouched.
Options parse(int argc, char** argv, const Options& base) {
    enum {
        // The codes begin above every char value, so none can be mistaken for the ':' and '?' that
        // getopt_long itself returns. The names after it count up from here.
        Mode = 256,
        Loan,
        Rate,
        Term,
        Payment,
        LoanStep,
        RateStep,
        PaymentStep,
        Format,
        Help,
        Schedule,
        Extra,
        Frequency,
        FirstPayment,
        ByYear,
        Values,
        Version,
        CompoundingOption,
        Apr,
        Amount,
        Payments,
        AdvanceDate,
        FirstAmount,
        LastAmount,
        EventOption,
        EventsFile,
        AfterLumpOption,
        Points,
        Fees,
        FinancedFees,
        Compare,
        File
    };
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
        {"schedule", no_argument, nullptr, Schedule},
        {"extra", required_argument, nullptr, Extra},
        {"frequency", required_argument, nullptr, Frequency},
        {"first-payment", required_argument, nullptr, FirstPayment},
        {"by-year", no_argument, nullptr, ByYear},
        {"values", optional_argument, nullptr, Values},
        {"version", no_argument, nullptr, Version},
        {"compounding", required_argument, nullptr, CompoundingOption},
        {"apr", no_argument, nullptr, Apr},
        {"amount", required_argument, nullptr, Amount},
        {"payments", required_argument, nullptr, Payments},
        {"advance-date", required_argument, nullptr, AdvanceDate},
        {"first-amount", required_argument, nullptr, FirstAmount},
        {"last-amount", required_argument, nullptr, LastAmount},
        {"event", required_argument, nullptr, EventOption},
        {"events", required_argument, nullptr, EventsFile},
        {"after-lump", required_argument, nullptr, AfterLumpOption},
        {"points", required_argument, nullptr, Points},
        {"fees", required_argument, nullptr, Fees},
        {"financed-fees", required_argument, nullptr, FinancedFees},
        {"compare", no_argument, nullptr, Compare},
        {"file", required_argument, nullptr, File},
        {nullptr, 0, nullptr, 0},
    };
    Options o = base;
    int eventOptions = 0;
    // getopt_long prints no messages of its own; the cases at the end of the switch throw them as
    // UsageError.
    opterr = 0;
    // getopt keeps its place in globals, so a second call of parse would start at the end of the
    // arguments without this.
    optind = 1;
    int code;
    // There are no short options. The leading colon makes a missing value return ':', apart from
    // the '?' of an unknown option.
    while ((code = getopt_long(argc, argv, ":", longOptions, nullptr)) != -1) {
        // The argument getopt_long has just passed. After "--loan 5" that is "5", but the name is
        // used only in the error cases, where it is the option itself, as for a --loan that ends
        // the line.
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
            o.inputs.loan = number("loan", optarg);
            break;
        case Rate:
            o.inputs.rate = number("rate", optarg);
            break;
        case Term:
            o.inputs.term = number("term", optarg);
            break;
        case Payment:
            o.inputs.payment = number("payment", optarg);
            // Kept twice: inputs.payment has a default, so only the optional can tell whether a
            // payment was given.
            o.payment = o.inputs.payment;
            break;
        case Apr:
            o.apr = true;
            break;
        case Amount:
            o.amount = number("amount", optarg);
            break;
        case FirstAmount:
            o.firstAmount = number("first-amount", optarg);
            break;
        case LastAmount:
            o.lastAmount = number("last-amount", optarg);
            break;
        case Payments: {
            const double n = number("payments", optarg);
            // Written as a negated range so that NaN, for which every comparison is false, is
            // refused. 12000 passes; 0, 12001 and 2.5 do not. The test must come before the cast,
            // as converting a double outside int's range is undefined.
            if (!(n >= 1 && n <= MaxAprPayments) || n != std::floor(n))
                throw UsageError{"--payments must be a whole number from 1 to " +
                                 std::to_string(MaxAprPayments) + " (got '" + optarg + "')"};
            o.payments = static_cast<int>(n);
            break;
        }
        case Points:
            o.plan.points = number("points", optarg);
            o.costGiven = true;
            break;
        case Fees:
            o.plan.fees = number("fees", optarg);
            o.costGiven = true;
            break;
        case FinancedFees:
            o.plan.financedFees = number("financed-fees", optarg);
            o.costGiven = true;
            break;
        case AdvanceDate:
            // A date of the advance counts as asking for the loan's cost, as the points and fees
            // do, so the schedule's table then opens with the cost line.
            o.costGiven = true;
            // The text is kept beside the parsed date because a schedule that refuses the date
            // later quotes it as it was typed.
            o.advanceText = optarg;
            o.advance = ParseIsoDate(optarg);
            if (!o.advance)
                throw UsageError{std::string("--advance-date must be a date as YYYY-MM-DD, such as "
                                             "2025-06-15 (got '") +
                                 optarg + "')"};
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
            // Later code compares with these names and treats what is neither json nor csv as a
            // table, so a misspelt format must stop here.
            if (o.format != "table" && o.format != "csv" && o.format != "json")
                throw UsageError{"--format must be table, csv or json (got '" + o.format + "')"};
            break;
        case Schedule:
            o.schedule = true;
            break;
        case Extra:
            o.plan.extra = number("extra", optarg);
            break;
        case Frequency: {
            const std::optional<PaymentFrequency> found = ParseFrequency(optarg);
            if (!found)
                throw UsageError{"--frequency must be " + FrequencyChoices() + " (got '" +
                                 std::string(optarg) + "')"};
            o.plan.frequency = *found;
            break;
        }
        case CompoundingOption: {
            const std::optional<Compounding> found = ParseCompounding(optarg);
            if (!found)
                throw UsageError{"--compounding must be " + CompoundingChoices() + " (got '" +
                                 std::string(optarg) + "')"};
            o.plan.compounding = *found;
            o.compoundingGiven = true;
            break;
        }
        case FirstPayment:
            o.firstPaymentText = optarg;
            o.plan.firstPayment = ParseIsoDate(optarg);
            if (!o.plan.firstPayment)
                throw UsageError{
                    std::string("--first-payment must be a date as YYYY-MM-DD, such as "
                                "2025-07-01 (got '") +
                    optarg + "')"};
            break;
        case ByYear:
            o.byYear = true;
            break;
        case EventOption:
            // Counted from 1 before the call, so the first --event is number 1. The count is of
            // this call's options only, not of events that came with base.
            AddEventOption(o, optarg, ++eventOptions);
            break;
        case EventsFile:
            if (o.readEventsFiles)
                AddEventsFile(o, optarg);
            break;
        case AfterLumpOption:
            SetAfterLump(o, optarg);
            break;
        case Values:
            // An optional value is taken only when joined by '='. In "--values locale" optarg is
            // null and "locale" is left over as an ordinary argument, which is refused below
            // unless --compare takes it as a file.
            if (optarg && std::string_view(optarg) != "locale")
                throw UsageError{std::string("--values takes no value or =locale (got '") + optarg +
                                 "')"};
            o.values = true;
            // Assigned and not just switched on, so the last one given counts: a plain --values
            // after --values=locale goes back to the program's own conventions.
            o.localeValues = optarg != nullptr;
            break;
        case Compare:
            o.compare = true;
            break;
        case File:
            o.file = optarg;
            break;
        case Help:
            std::fputs(cli::Usage, stdout);
            // The exit status is that of the write, so help sent to a full disk does not end with
            // 0. Options after this one are not looked at, while a bad one before it has already
            // thrown.
            std::exit(finishOutput());
        case Version:
            std::cout << "Tarnwick " << ProgramVersion << '\n';
            std::exit(finishOutput());
        case ':':
            throw UsageError{std::string(name) + " needs a value"};
        // For a long option that was given a value it does not take, such as --help=x, optopt
        // holds the option's code from the enum, here 265. The bound of 256 keeps that from being
        // cast to a letter, and the whole argument is quoted instead.
        default:
            // optopt holds the letter of an unknown short option; argv[optind - 1] is then the
            // argument before its cluster, as the cluster is not done yet.
            if (optopt > 0 && optopt < 256)
                throw UsageError{std::string("unknown option '-") + static_cast<char>(optopt) +
                                 "'"};
            throw UsageError{std::string("unknown option '") + name + "'"};
        }
    }
    // The files of --compare are the arguments that are no options.
    for (; o.compare && optind < argc; ++optind)
        o.compareFiles.emplace_back(argv[optind]);
    // getopt_long moves the arguments that are no options behind the options, so what is left from
    // optind on is those. With --compare the loop above has taken them all; without it the first
    // one is an error.
    if (optind < argc)
        throw UsageError{std::string("unexpected argument '") + argv[optind] + "'"};
    // Events already in base count here as well as those of the options.
    if ((!o.plan.events.empty() || o.afterLumpGiven) && !o.schedule)
        throw UsageError{"--event, --events and --after-lump need --schedule"};
    if (o.values && o.format != "csv")
        throw UsageError{"--values needs --format csv (got '" + o.format + "')"};
    return o;
}

CsvConventions csvConventions(const Options& o, const RegionalSettings& rs) {
    return o.localeValues ? LocaleCsvConventions(rs) : CsvConventions{};
}

// The text with every control character and every byte that is no character of the locale
// shown as an escape (\n, \t, \r, \x1b), so that a message quoting an argument stays one line
// and cannot send the terminal a command.
std::string escaped(std::string_view text) {
    std::string out;
    // The conversion state carries over from one character to the next, which character sets with
    // shift sequences need.
    std::mbstate_t state{};
    // The loop has no step of its own: i moves by the bytes of the character just read, so every
    // path must leave n at 1 or more.
    for (size_t i = 0; i < text.size();) {
        wchar_t wc = 0;
        // The two largest size_t values are not lengths: -1 is an invalid sequence and -2 one cut
        // short by the end of the text.
        size_t n = std::mbrtowc(&wc, text.data() + i, text.size() - i, &state);
        const bool bad = n == static_cast<size_t>(-1) || n == static_cast<size_t>(-2);
        if (bad) {
            // After an invalid sequence the state is unspecified, so it starts afresh. Only one
            // byte is given up, and reading resumes at the next: in a UTF-8 locale the bytes 61 ff
            // 62 come out as a\xffb.
            state = std::mbstate_t{};
            n = 1;
        }
        n = std::max<size_t>(n, 1); // a NUL byte counts one
        if (!bad && !std::iswcntrl(static_cast<wint_t>(wc))) {
            // All n bytes are copied, so a multibyte letter stays whole. A backslash is an
            // ordinary character here and is not doubled, so the result is for reading and cannot
            // be turned back with certainty.
            out.append(text.substr(i, n));
        } else if (n == 1 && (text[i] == '\n' || text[i] == '\t' || text[i] == '\r')) {
            out += text[i] == '\n' ? "\\n" : text[i] == '\t' ? "\\t" : "\\r";
        } else {
            for (size_t k = 0; k < n; ++k) {
                char buf[8];
                // Each byte of a control character gets its own escape, four characters and the
                // NUL, which fit in buf. Without the cast a negative char would be widened, and ff
                // would print as ffffffff.
                std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(text[i + k]));
                out += buf;
            }
        }
        i += n;
    }
    return out;
}

// Returns the status instead of ending the program, so main can give it back as its own.
int usageFailure(const std::string& message) {
    std::cerr << "tarnwick-spread: " << escaped(message) << " (see tarnwick-spread --help)\n";
    return ExitUsage;
}

// Flushes standard output. A failed write (a full disk, a closed pipe) is reported with the
// reason, and gives the exit status for it; errno still holds the reason of the write that
// failed, as nothing else runs in between.
int finishOutput() {
    std::cout.flush();
    // Both layers are checked, as the help goes through C's stdout and the rest through cout.
    // ferror also catches an earlier write that failed even if this last flush succeeds.
    if (std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    // Copied first, since setlocale and the output below may change errno. It may be 0 when the
    // stream failed without a system error; EIO then stands in, so that the message does not say
    // "Success".
    const int reason = errno ? errno : EIO;
    // The reason in the user's language: only this path needs LC_MESSAGES, so it is loaded here.
    std::setlocale(LC_MESSAGES, "");
    std::cerr << "tarnwick-spread: cannot write the output: " << std::strerror(reason) << '\n';
    return ExitWrite;
}

// Fifteen digits show the value as it was most likely typed: 6.1 stays 6.1, where seventeen would
// give 6.0999999999999996.
std::string given(const char* option, double value) {
    return std::string("--") + option + " " +
           FormatGeneral(value, 15, RegionalSettings::UnitedStates());
}

} // namespace tarnwick::cli
