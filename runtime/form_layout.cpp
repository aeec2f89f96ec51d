// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/form_layout.h"

#include <algorithm>
#include <cstdlib>

namespace runtime {

const ControlSpec& controlNamed(const FormSpec& form, std::string_view name)
{
    for (const ControlSpec& control : form.controls)
        if (control.name == name)
            return control;
    // A form description that names a control it does not have is a fault of
    // the program, not of its input.
    std::abort();
}

namespace {

std::vector<const ControlSpec*> byTabIndex(const FormSpec& form)
{
    std::vector<const ControlSpec*> controls;
    for (const ControlSpec& control : form.controls)
        controls.push_back(&control);
    std::ranges::stable_sort(controls, [](const ControlSpec* a, const ControlSpec* b) {
        // Controls without a tab index go last, in stored order.
        if ((a->tabIndex == noTabIndex) != (b->tabIndex == noTabIndex))
            return b->tabIndex == noTabIndex;
        return a->tabIndex < b->tabIndex;
    });
    return controls;
}

} // namespace

std::vector<const ControlSpec*> tabOrder(const FormSpec& form)
{
    std::vector<const ControlSpec*> order = byTabIndex(form);
    std::erase_if(order, [](const ControlSpec* control) {
        return control->tabIndex == noTabIndex || !takesFocus(control->kind);
    });
    return order;
}

const ControlSpec* captionOf(const FormSpec& form, std::string_view control)
{
    for (const ControlSpec& label : form.controls)
        if (label.kind == ControlKind::Label && label.captionFor == control)
            return &label;
    return nullptr;
}

std::vector<const ControlSpec*> creationOrder(const FormSpec& form)
{
    std::vector<const ControlSpec*> order;
    for (const ControlSpec* control : byTabIndex(form)) {
        if (!control->captionFor.empty())
            continue;
        if (const ControlSpec* caption = captionOf(form, control->name))
            order.push_back(caption);
        order.push_back(control);
    }
    // A caption whose control is missing from the form still gets made.
    for (const ControlSpec& control : form.controls)
        if (std::ranges::find(order, &control) == order.end())
            order.push_back(&control);
    return order;
}

} // namespace runtime
