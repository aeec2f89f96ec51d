// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "about/sysinfo.h"
#include "calc/warnings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The keyboard table (tests/keyboard/keyboard.tsv), read by every front end's
// suite: what each row types and what it then expects.
namespace keyboard {

struct Field
{
    std::string name;
    std::string text;
};

struct Box
{
    std::string title;
    std::string prompt;
    friend bool operator==(const Box&, const Box&) = default;
};

struct Row
{
    std::string name;
    std::string only;
    std::vector<Field> fields;
    std::vector<std::string> keys;
    std::string form;
    std::string focus;
    std::vector<std::string> boxes; // amount, year, rate, sysinfo
    std::string line;
};

inline std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> split;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        split.push_back(word);
    return split;
}

// Whether a row's `only` takes in the front end `frontEnd` (qt, win32, web).
inline bool runsOn(const Row& row, std::string_view frontEnd)
{
    if (row.only.empty())
        return true;
    if (row.only == "desktop")
        return frontEnd == "qt" || frontEnd == "win32";
    return row.only == frontEnd;
}

// The rows of the table at `path` that run on `frontEnd`.
inline std::vector<Row> rows(const std::string& path, std::string_view frontEnd)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read the keyboard table " + path);
    std::vector<Row> table;
    bool header = true;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> columns;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            columns.push_back(cell);
        columns.resize(8);
        Row row { columns[0], columns[1], {}, words(columns[3]), columns[4], columns[5],
            words(columns[6]), columns[7] };
        for (const std::string& field : words(columns[2])) {
            const std::size_t equals = field.find('=');
            if (equals == std::string::npos)
                throw std::runtime_error("a field without = in the row " + row.name);
            row.fields.push_back({ field.substr(0, equals), field.substr(equals + 1) });
        }
        if (runsOn(row, frontEnd))
            table.push_back(std::move(row));
    }
    if (table.empty())
        throw std::runtime_error("no row of the keyboard table " + path + " runs here");
    return table;
}

// The box a row names, with the texts the program shows in it; System Info's
// report stands under the application title.
inline Box box(std::string_view id, std::string_view applicationTitle)
{
    const auto warning = [](const calc::Warning& warning) {
        return Box { std::string(warning.title), std::string(warning.prompt) };
    };
    if (id == "amount")
        return warning(calc::amountWarning);
    if (id == "year")
        return warning(calc::yearWarning);
    if (id == "rate")
        return warning(calc::rateWarning);
    if (id == "sysinfo")
        return { std::string(applicationTitle), std::string(about::sysInfoUnavailable) };
    throw std::runtime_error("the keyboard table names no box " + std::string(id));
}

} // namespace keyboard
