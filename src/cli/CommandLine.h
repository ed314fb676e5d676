// The command line of one command, read against the options the command accepts: operands,
// options as "--name VALUE" or "--name=VALUE", "-x VALUE" for an option with a short name, flags
// without a value, and "--" ending the options. Options may follow the operands; the value of an
// option is the next argument whatever it starts with; a lone "-" is an operand; one dash or two
// before a word name one option by its long or short name ("-case", "--o"), never a group of
// one-letter options. Arguments are bytes: a file name that is not UTF-8 reaches the file
// functions unchanged.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct CliOption {
    const char* name;      // without the leading "--"
    const char* valueName; // shown in the help text; nullptr for a flag without value
    const char* helpJa;
    const char* helpEn;
    char shortName = 0;      // "-x" form of the option; 0 when there is none
    bool repeatable = false; // may be given more than once, each time with its own value
};

// Whether "--help" or "-h" comes before any "--": help then wins over everything else on the
// command line, the command and its errors included.
bool AsksForHelp(const std::vector<std::string>& args);

class CCommandLine {
public:
    // The options of a command; every command line also takes the help flag.
    explicit CCommandLine(const std::vector<CliOption>& accepted);

    // Reads args, the arguments after the command's name. On an unknown option, a flag given a
    // value, an option missing its value or an option given twice that is not repeatable returns
    // false with a message
    // (Japanese / English) in error. The first unknown option is said before a missing value,
    // a missing value before a flag's value, and that before an option given twice.
    bool Parse(const std::vector<std::string>& args, std::string& error);

    // The value of the option with this long name as given, empty for a flag; nothing when the
    // option was not given.
    std::optional<std::string> Value(const char* name) const;
    // Every value of a repeatable option, in the order given.
    std::vector<std::string> Values(const char* name) const;

    const std::vector<std::string>& Operands() const { return m_operands; }

    // The arguments Parse read, as they were given: the command line handed on to the program
    // that draws.
    const std::vector<std::string>& Arguments() const { return m_arguments; }

    // Whether the help flag was given in a form that AsksForHelp leaves to the parser, such as
    // "--h" or "-help".
    bool HelpAsked() const;

private:
    // The index of the accepted option with this long or short name; nothing when there is
    // none.
    std::optional<std::size_t> Find(const std::string& name) const;

    std::vector<CliOption> m_accepted;
    std::vector<std::string> m_arguments;
    std::vector<std::string> m_operands;
    // Per accepted option: the values given (a flag's entry is empty) and how often it was
    // named.
    std::vector<std::vector<std::string>> m_values;
    std::vector<int> m_given;
};
