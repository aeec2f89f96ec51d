// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One press of Calculate with arbitrary field texts (years, rate and amount,
// split at the first two zero bytes): no crash, at most one line, every field
// a number or "0" afterwards, and no line for a value beyond the range.
#include "calc/command1_click.h"
#include "runtime/lang/error.h"
#include "runtime/lang/number_text.h"
#include "tests/support/recording_message_boxes.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view texts[3];
    for (int field = 0; field < 2; ++field) {
        const auto end = input.find('\0');
        texts[field] = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    texts[2] = input;

    runtime::PlainTextBox Y { std::string(texts[0]) }, R { std::string(texts[1]) },
        A { std::string(texts[2]) };
    runtime::PlainPictureBox Picture1;
    RecordingMessageBoxes boxes;
    try {
        calc::Command1_Click({ Y, R, A, Picture1, boxes });
    } catch (const runtime::RuntimeError& error) {
        if (error.number() != runtime::RuntimeError::Overflow)
            std::abort();
    }
    if (Picture1.lines().size() > 1 || boxes.boxes.size() > 3)
        std::abort();
    for (const runtime::PlainTextBox* field : { &Y, &R, &A })
        if (!runtime::isNumeric(field->text()) && field->text() != "0")
            std::abort();
    if (!Picture1.lines().empty()) {
        const std::string& line = Picture1.lines().front();
        const auto value = runtime::parseNumber(std::string_view(line).substr(1));
        if (line[0] != '$' || !value || !std::isfinite(*value))
            std::abort();
    }
    return 0;
}
