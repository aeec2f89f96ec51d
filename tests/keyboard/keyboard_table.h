// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "about/sysinfo.h"
#include "calc/warnings.h"
#include "runtime/forms/form_layout.h"

#include <algorithm>
#include <fstream>
#include <optional>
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
    std::vector<std::string> keys; // single keys, and walks such as "Tab to Command1"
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

// The steps of a row's keys: each word a key, except that "Tab to NAME" and
// "Shift+Tab to NAME" are one step, a walk through the tab order.
inline std::vector<std::string> steps(const std::string& text)
{
    const std::vector<std::string> split = words(text);
    std::vector<std::string> joined;
    for (std::size_t i = 0; i < split.size(); ++i) {
        if (i + 2 < split.size() && (split[i] == "Tab" || split[i] == "Shift+Tab")
            && split[i + 1] == "to") {
            joined.push_back(split[i] + " to " + split[i + 2]);
            i += 2;
        } else if (split[i] == "to") {
            throw std::runtime_error("\"to\" follows no Tab in the keys " + text);
        } else {
            joined.push_back(split[i]);
        }
    }
    return joined;
}

// A walk: the key, pressed until the control `target` has the focus, each
// press moving it to the next control in the tab order of the description.
struct Walk
{
    std::string key; // Tab or Shift+Tab
    std::string target;
    bool back() const { return key == "Shift+Tab"; }
};

inline std::optional<Walk> walk(const std::string& step)
{
    const std::size_t to = step.find(" to ");
    if (to == std::string::npos)
        return std::nullopt;
    return Walk { step.substr(0, to), step.substr(to + 4) };
}

// The control after `from` in `order` (before it, going back), round from
// the last to the first; "" when `from` is not in it.
inline std::string nextInTabOrder(
    const std::vector<std::string>& order, std::string_view from, bool back)
{
    const auto at = std::ranges::find(order, from);
    if (at == order.end())
        return {};
    const std::size_t index = static_cast<std::size_t>(at - order.begin());
    return order[(index + (back ? order.size() - 1 : 1)) % order.size()];
}

inline std::vector<std::string> tabOrderNames(const runtime::FormDef& form)
{
    std::vector<std::string> names;
    for (const runtime::ControlDef* control : runtime::tabOrder(form))
        names.emplace_back(control->name);
    return names;
}

// One press of a walk, as each suite checks it: "" when the focus went from
// `from` to where the description's tab order says, else what went wrong.
inline std::string walkFault(
    const runtime::FormDef& form, const Walk& walk, std::string_view from, std::string_view focus)
{
    const std::vector<std::string> order = tabOrderNames(form);
    if (std::ranges::find(order, walk.target) == order.end())
        return walk.key + " to " + walk.target + ": " + std::string(form.name)
            + " has no such control in its tab order";
    const std::string expected = nextInTabOrder(order, from, walk.back());
    if (focus == expected)
        return {};
    return walk.key + " from " + std::string(from) + " went to " + std::string(focus) + ", but "
        + std::string(form.name) + "'s tab order goes on to " + expected;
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
        Row row { columns[0], columns[1], {}, steps(columns[3]), columns[4], columns[5],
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
