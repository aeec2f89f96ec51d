// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/forms/form_rules.h"

#include <algorithm>
#include <string>

namespace runtime {

// Decides how a form behaves and hands the answer back as data for a toolkit to carry out: its
// commands, whether its handlers match them, the order of its controls in a page, and the effect
// of a key. The reading order and the handling of Tab both build on `tabOrder`, so a change there
// moves both together. Nothing is remembered between calls; the focus is passed in by name with
// each key. The names returned are views of the form's own strings.
std::vector<std::string_view> describedCommands(const FormDef& form)
{
    std::vector<std::string_view> commands;
    for (const ControlDef& control : form.controls)
        if (control.kind == ControlKind::CommandButton)
            commands.push_back(control.name);
    for (const MenuCommandDef& item : form.menu)
        commands.push_back(item.name);
    return commands;
}

void checkEvents(const FormDef& form, const FormEvents& events)
{
    const std::string formName(form.name);
    const std::vector<std::string_view> described = describedCommands(form);
    // This loop goes from bindings to commands and the one after it from commands to bindings;
    // each finds faults the other cannot. The first fault found throws, so later ones show only
    // once it is mended.
    for (std::size_t i = 0; i < events.commands.size(); ++i) {
        const CommandBinding& binding = events.commands[i];
        const std::string name(binding.command);
        if (std::find(described.begin(), described.end(), binding.command) == described.end())
            throw FormError("the form " + formName + " has a handler for \"" + name
                + "\", which it describes no command of");
        // Looking only at earlier bindings keeps a binding from being compared with itself.
        for (std::size_t j = 0; j < i; ++j)
            if (events.commands[j].command == binding.command)
                throw FormError(
                    "the form " + formName + " binds its command \"" + name + "\" twice");
        if (!binding.handler)
            throw FormError(
                "the form " + formName + " binds its command \"" + name + "\" to no handler");
    }
    for (const std::string_view command : described) {
        const bool bound = std::any_of(events.commands.begin(), events.commands.end(),
            [command](const CommandBinding& binding) { return binding.command == command; });
        if (!bound)
            throw FormError("the form " + formName + " has no handler for its command \""
                + std::string(command) + "\"");
    }
}

std::vector<const ControlDef*> readingOrder(const FormDef& form)
{
    // Built first, because the leading part of the result is whatever is not in it. A caption of a
    // control outside the tab order is therefore sorted by place like any other text.
    std::vector<const ControlDef*> tabbed;
    for (const ControlDef* control : tabOrder(form)) {
        if (const ControlDef* caption = captionOf(form, control->name))
            tabbed.push_back(caption);
        tabbed.push_back(control);
    }
    std::vector<const ControlDef*> order;
    for (const ControlDef& control : form.controls)
        if (std::find(tabbed.begin(), tabbed.end(), &control) == tabbed.end())
            order.push_back(&control);
    // Only exactly equal tops make a row: (top 300, left 50) comes before (300, 100), but a
    // control at top 299 precedes both, however far right it stands.
    std::stable_sort(order.begin(), order.end(), [](const ControlDef* a, const ControlDef* b) {
        if (a->place.top != b->place.top)
            return a->place.top < b->place.top;
        return a->place.left < b->place.left;
    });
    order.insert(order.end(), tabbed.begin(), tabbed.end());
    return order;
}

namespace {

// Gives null for an unknown name, where `controlNamed` throws, since the focus may be on no
// control of the form.
const ControlDef* findControl(const FormDef& form, std::string_view name)
{
    for (const ControlDef& control : form.controls)
        if (control.name == name)
            return &control;
    return nullptr;
}

KeyAction pressIfButton(const FormDef& form, std::string_view name)
{
    // No name means the key is taken and does nothing. A name the form lacks throws FormError from
    // `controlNamed`.
    if (name.empty())
        return { KeyAction::Nothing };
    return { KeyAction::Press, controlNamed(form, name).name };
}

} // namespace

KeyAction keyAction(const FormDef& form, KeyPress key, std::string_view focused, TabEnds ends)
{
    const ControlDef* current = findControl(form, focused);
    switch (key.key) {
    case Key::Tab: {
        if (key.alt || key.control)
            return { KeyAction::Pass };
        const std::vector<const ControlDef*> order = tabOrder(form);
        if (order.empty())
            return { KeyAction::Pass };
        // `current` may be null or a control outside the tab order. Neither is found, and Tab then
        // enters at the first control, Shift+Tab at the last, whatever `ends` says.
        const auto at = std::find(order.begin(), order.end(), current);
        if (at == order.end())
            return { KeyAction::Focus, (key.shift ? order.back() : order.front())->name };
        const std::size_t index = static_cast<std::size_t>(at - order.begin());
        // A sole control is at the end in both directions: it is left under LeaveForm and focused
        // again under WrapAround.
        const bool atEnd = key.shift ? index == 0 : index + 1 == order.size();
        if (atEnd && ends == TabEnds::LeaveForm)
            return { KeyAction::Pass };
        // The size is added before taking 1 away because the index is unsigned: going back from 0
        // of 3 gives (0 + 3 - 1) % 3 = 2, and going on from 2 gives 0.
        const std::size_t next =
            key.shift ? (index + order.size() - 1) % order.size() : (index + 1) % order.size();
        return { KeyAction::Focus, order[next]->name };
    }
    case Key::Enter:
        // Shift is not tested, so Shift+Enter acts as Enter does. The focused button is tried
        // before the default one.
        if (key.alt || key.control)
            return { KeyAction::Pass };
        if (current && current->kind == ControlKind::CommandButton)
            return { KeyAction::Press, current->name };
        return pressIfButton(form, form.defaultButton);
    case Key::Escape:
        if (key.alt || key.control || key.shift)
            return { KeyAction::Pass };
        return pressIfButton(form, form.cancelButton);
    case Key::F10:
        if (key.shift || key.alt || key.control || form.menu.empty())
            return { KeyAction::Pass };
        return { KeyAction::OpenMenu };
    case Key::Character:
        // The test for 0 matters: `accessKey` gives 0 for a caption without a key, so a character
        // of 0 would press the first such button. Shift is let through. Where two buttons share a
        // key, the first stored wins.
        if (!key.alt || key.control || key.character == 0)
            return { KeyAction::Pass };
        for (const ControlDef& control : form.controls)
            if (control.kind == ControlKind::CommandButton
                && accessKey(control.caption) == key.character)
                return { KeyAction::Press, control.name, true };
        return { KeyAction::Pass };
    case Key::Space:
    case Key::Other:
        break;
    }
    return { KeyAction::Pass };
}

} // namespace runtime
