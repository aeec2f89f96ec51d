// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A long run: PRESSES presses of Calculate (default a million) with random
// field texts on one form without a window, as a user who never closes the
// program would. Prints the resident memory along the way and fails if it
// grows after the warm-up (the first quarter of the presses). Meant for the sanitizer build, whose
// leak checker reports anything left at the end. Stops after four minutes in any case. Usage: soak
// [PRESSES]
#include "calc/command1_click.h"
#include "runtime/lang/error.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace {

class CountingMessageBoxes final : public runtime::MessageBoxes
{
public:
    long shown = 0;

private:
    int show(std::string_view, int, std::optional<std::string_view>, runtime::FormBase*) override
    {
        ++shown;
        return Ok;
    }
};

long residentKib()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

std::string randomText(std::mt19937& random)
{
    static const char* const pieces[] = { "0", "1", "5", "0.05", "0.1", "2", "100", "1e300", "-",
        ",", ",000", ".", "e", "$", " ", "x", "999999999999999999999", "1e-320", "07" };
    std::string text;
    const int count = static_cast<int>(random() % 4);
    for (int piece = 0; piece < count; ++piece)
        text += pieces[random() % std::size(pieces)];
    if (random() % 64 == 0)
        text.append(random() % 4096, static_cast<char>(random()));
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    const long presses = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    std::mt19937 random(20261222);
    runtime::PlainTextBox Y, R, A;
    runtime::PlainPictureBox Picture1;
    CountingMessageBoxes boxes;
    long lines = 0;
    long errors = 0;
    long warmedUp = 0;
    const auto start = std::chrono::steady_clock::now();
    long press = 0;
    for (; press < presses; ++press) {
        Y.setText(random() % 4 ? std::to_string(1 + random() % 100) : randomText(random));
        R.setText(random() % 4 ? "0.0" + std::to_string(1 + random() % 99) : randomText(random));
        A.setText(random() % 4 ? std::to_string(random() % 100000) : randomText(random));
        try {
            calc::Command1_Click({ Y, R, A, Picture1, boxes });
        } catch (const runtime::RuntimeError&) {
            ++errors;
        }
        lines += static_cast<long>(Picture1.lines().size());
        if (press == presses / 4)
            warmedUp = residentKib();
        if (press % 100000 == 0) {
            std::printf("%8ld presses  %6ld KiB resident\n", press, residentKib());
            std::fflush(stdout);
            if (std::chrono::steady_clock::now() - start > std::chrono::minutes(4))
                break;
        }
    }
    const long end = residentKib();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld presses in %.1f s: %ld lines, %ld warnings, %ld run-time errors; resident %ld "
                "KiB after "
                "the warm-up, %ld KiB at the end\n",
        press, seconds, lines, boxes.shown, errors, warmedUp, end);
    // Allow for allocator and sanitizer bookkeeping, not for growth per press.
    return end - warmedUp > 4096 ? 1 : 0;
}
