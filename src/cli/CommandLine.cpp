/*
 * Reads one command's arguments into operands and per-option values, against the accepted options
 * plus an appended help flag. Parse walks the arguments once and records the first error of each
 * kind. It then picks one message by priority, and only when there is none does it look for
 * options given twice. Value, Values and HelpAsked read the m_values and m_given that Parse fills,
 * so they mean something only after Parse. Options are found by a linear scan over long and short
 * names.
 */
#include "cli/CommandLine.h"

namespace {

// The flag every command line takes; the help text lists it with the program's own options, so
// it carries no text of its own.
const CliOption kHelpOption = {"help", nullptr, nullptr, nullptr, 'h'};

bool StartsWith(const std::string& text, const char* prefix) {
    // rfind from position 0 can match only at the start, so this is a prefix test.
    return text.rfind(prefix, 0) == 0;
}

} // namespace

bool AsksForHelp(const std::vector<std::string>& args) {
    const std::string longForm = std::string("--") + kHelpOption.name;
    // The two-character string "-h".
    const std::string shortForm = {'-', kHelpOption.shortName};
    for (const std::string& arg : args) {
        // Arguments after "--" are operands, so a "-h" there does not ask for help.
        if (arg == "--")
            return false;
        if (arg == longForm || arg == shortForm)
            return true;
    }
    return false;
}

CCommandLine::CCommandLine(const std::vector<CliOption>& accepted) : m_accepted(accepted) {
    // Appended last: HelpAsked relies on the help flag being the final entry of m_given.
    m_accepted.push_back(kHelpOption);
}

bool CCommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    m_arguments = args;
    m_operands.clear();
    // Reset on each call, so the counts and values come from this argument list only.
    m_values.assign(m_accepted.size(), {});
    m_given.assign(m_accepted.size(), 0);
    std::string unknown;    // the first argument naming no option
    std::string valueless;  // an option that takes a value, last and without one
    std::string flagValued; // the first flag given "=VALUE"
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-", any argument not starting with '-', and everything after "--" are operands.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            m_operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // For "--case=3": dashes 2, assign 6, the name is substr(2, 4) = "case" and the value is
        // substr(7) = "3". "-case" also yields "case".
        const std::size_t dashes = StartsWith(arg, "--") ? 2 : 1;
        const std::size_t assign = arg.find('=');
        const std::optional<std::size_t> option = Find(
            arg.substr(dashes, assign == std::string::npos ? std::string::npos : assign - dashes));
        if (!option) {
            if (unknown.empty())
                unknown = arg;
            continue;
        }
        // Counted even when the value form is wrong, so a repeat is still seen.
        ++m_given[*option];
        if (m_accepted[*option].valueName == nullptr) {
            if (assign != std::string::npos && flagValued.empty())
                flagValued = arg;
        } else if (assign != std::string::npos) {
            m_values[*option].push_back(arg.substr(assign + 1));
        } else if (i + 1 < args.size()) {
            // Takes the next argument whatever it is: "--case --reinf" gives --case the value
            // "--reinf".
            m_values[*option].push_back(args[++i]);
        } else {
            // Reached only when the option is the last argument.
            valueless = arg;
        }
    }
    if (!unknown.empty())
        error = "不明なオプションです / unknown option: " + unknown;
    else if (!valueless.empty())
        error = "オプションに値がありません / option needs a value: " + valueless;
    else if (!flagValued.empty())
        error = "値をとらないオプションです / option takes no value: " + flagValued;
    for (std::size_t i = 0; error.empty() && i < m_accepted.size(); ++i) {
        if (m_given[i] > 1 && !m_accepted[i].repeatable)
            error = std::string("オプションが重複しています / option given twice: --") +
                    m_accepted[i].name;
    }
    return error.empty();
}

std::optional<std::string> CCommandLine::Value(const char* name) const {
    const std::optional<std::size_t> option = Find(name);
    if (!option || m_given[*option] == 0)
        return std::nullopt;
    // A flag has no values and gives an empty string; otherwise the last value given is returned.
    return m_values[*option].empty() ? std::string() : m_values[*option].back();
}

std::vector<std::string> CCommandLine::Values(const char* name) const {
    const std::optional<std::size_t> option = Find(name);
    // Does not look at m_given: an option that was not given yields an empty vector.
    return option ? m_values[*option] : std::vector<std::string>();
}

bool CCommandLine::HelpAsked() const {
    // Before Parse m_given is empty, so this is false.
    return !m_given.empty() && m_given.back() > 0;
}

std::optional<std::size_t> CCommandLine::Find(const std::string& name) const {
    for (std::size_t i = 0; i < m_accepted.size(); ++i) {
        const CliOption& option = m_accepted[i];
        // A short name must match the whole word after the dashes: "-h" and "--h" match 'h', but
        // "-hx" matches nothing.
        if (name == option.name ||
            (option.shortName != 0 && name == std::string(1, option.shortName)))
            return i;
    }
    return std::nullopt;
}
