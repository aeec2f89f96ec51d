// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/host/startup_options.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace runtime {

namespace {

// Sorts a program's command line into a StartupAnswer and prints the answers that end the program.
// readStartupOptions walks the arguments once from left to right; the first help, version or error
// returns at once with a fresh answer, dropping whatever was gathered so far. Otherwise the
// toolkit's options pile up twice, as name and value pairs and as arguments to pass on. The
// helpers only build texts; writing them and settling the exit status is left to
// printStartupAnswer.
struct OwnOption
{
    std::string_view shown;
    std::string_view description;
};

constexpr OwnOption ownOptions[] = {
    { "-h, --help", "Displays help on commandline options." },
    { "-v, --version", "Displays version information." },
};

std::string usage(std::string_view program, std::span<const ToolkitOption> toolkitOptions)
{
    std::vector<std::pair<std::string, std::string_view>> rows;
    for (const OwnOption& option : ownOptions)
        rows.emplace_back(option.shown, option.description);
    for (const ToolkitOption& option : toolkitOptions) {
        std::string shown = "--" + std::string(option.name);
        if (option.valueJoined)
            shown += "=<" + std::string(option.valueName) + ">";
        else if (!option.valueName.empty())
            shown += " <" + std::string(option.valueName) + ">";
        rows.emplace_back(std::move(shown), option.description);
    }
    // The column is as wide as the longest row, so every row must be built before the first is
    // written. With "-v, --version" (13) as the widest, "-h, --help" (10) gets 13 - 10 + 2 = 5
    // spaces after it.
    std::size_t column = 0;
    for (const auto& row : rows)
        column = std::max(column, row.first.size());
    std::string text = "Usage: " + std::string(program) + " [options]\n\nOptions:\n";
    for (const auto& [shown, description] : rows)
        text += "  " + shown + std::string(column - shown.size() + 2, ' ')
            + std::string(description) + '\n';
    return text;
}

std::string version(std::string_view program, const AppObject& app)
{
    // The minor number is padded to two digits: major 1 with minor 5 prints "1.05", with minor 12
    // "1.12".
    const std::string minor = std::to_string(app.minor);
    return std::string(program) + ' ' + std::to_string(app.major) + '.'
        + (minor.size() < 2 ? "0" + minor : minor) + '\n';
}

StartupAnswer wrong(std::string_view program, const std::string& reason)
{
    const std::string name(program);
    return { .start = false,
        .text = name + ": " + reason + "\nTry '" + name + " --help' for the options.\n",
        .error = true,
        .status = wrongOptionsStatus };
}

} // namespace

StartupAnswer readStartupOptions(std::span<const std::string> arguments, std::string_view program,
    const AppObject& app, std::span<const ToolkitOption> toolkitOptions)
{
    StartupAnswer answer;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            // Copying starts at i, so the "--" itself is passed on as well.
            answer.toolkitArguments.insert(
                answer.toolkitArguments.end(), arguments.begin() + i, arguments.end());
            break;
        }
        // An empty argument and a lone "-" are no options. The size test comes first because
        // front() needs a character.
        if (argument.size() < 2 || argument.front() != '-') {
            answer.toolkitArguments.push_back(argument);
            continue;
        }
        const std::size_t dashes = argument.starts_with("--") ? 2 : 1;
        const std::size_t equals = argument.find('=');
        // For "--platform=offscreen" dashes is 2 and equals 10, so 8 characters, "platform", are
        // taken. Without "=" the count stays huge and substr stops at the end of the argument.
        const std::string name = argument.substr(dashes, equals - dashes);
        // The program's own names are tested before the toolkit's, so a toolkit option of the same
        // name is never reached.
        if (name == "h" || name == "help" || name == "help-all")
            return { .start = false, .text = usage(program, toolkitOptions) };
        if (name == "v" || name == "version")
            return { .start = false, .text = version(program, app) };
        const auto option = std::find_if(toolkitOptions.begin(), toolkitOptions.end(),
            [&](const ToolkitOption& candidate) { return candidate.name == name; });
        if (option == toolkitOptions.end())
            return wrong(program, "Unknown option '" + name + "'.");
        if (option->valueName.empty()) {
            // The "=" alone decides: even "--name=" with nothing after it is refused.
            if (equals != std::string::npos)
                return wrong(program, "Option '" + name + "' takes no value.");
            answer.toolkitOptions.emplace_back(name, "");
            answer.toolkitArguments.push_back(argument);
            continue;
        }
        if (option->valueJoined) {
            if (equals == std::string::npos)
                return wrong(program,
                    "Option '" + name + "' takes its value after '=' (" + argument + "=...).");
            answer.toolkitOptions.emplace_back(name, argument.substr(equals + 1));
            answer.toolkitArguments.push_back(argument);
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else {
            if (i + 1 == arguments.size())
                return wrong(program, "Missing value after '" + argument + "'.");
            // The next argument is the value whatever it looks like, a leading dash included;
            // moving i on keeps it from being read as an option itself.
            value = arguments[++i];
        }
        answer.toolkitOptions.emplace_back(name, value);
        // The name keeps the dashes it was given with; without "=" this is the whole argument.
        answer.toolkitArguments.push_back(argument.substr(0, equals));
        answer.toolkitArguments.push_back(value);
    }
    return answer;
}

int printStartupAnswer(
    const StartupAnswer& answer, std::string_view program, std::FILE* out, std::FILE* err)
{
    std::FILE* stream = answer.error ? err : out;
    // Cleared so that a failure which sets no errno is reported as "write error", not with the
    // reason of some earlier call.
    errno = 0;
    // Output may sit in the stream's buffer, so a full disk can show only at the flush; fwrite
    // alone would count as success.
    const bool written =
        std::fwrite(answer.text.data(), 1, answer.text.size(), stream) == answer.text.size()
        && std::fflush(stream) == 0;
    // A wrong option is wrong whatever became of its message, which had
    // nowhere else to go.
    if (answer.error)
        return answer.status;
    if (!written) {
        // Saved before the message is built, since those calls may change errno.
        const int error = errno;
        const std::string line = std::string(program) + ": "
            + (error != 0 ? std::strerror(error) : "write error") + '\n';
        std::fwrite(line.data(), 1, line.size(), err);
        std::fflush(err);
        return writeErrorStatus;
    }
    return answer.status;
}

} // namespace runtime
