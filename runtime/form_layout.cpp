// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/form_layout.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace runtime {

const ControlDef& controlNamed(const FormDef& form, std::string_view name)
{
    for (const ControlDef& control : form.controls)
        if (control.name == name)
            return control;
    // A form description that names a control it does not have is a fault of
    // the program, not of its input: say which, and end.
    std::fprintf(stderr, "the form %.*s has no control named %.*s\n", int(form.name.size()),
        form.name.data(), int(name.size()), name.data());
    std::abort();
}

namespace {

std::vector<const ControlDef*> byTabIndex(const FormDef& form)
{
    std::vector<const ControlDef*> controls;
    for (const ControlDef& control : form.controls)
        controls.push_back(&control);
    // The iterator forms: the C++ library of the WebAssembly build has no
    // range algorithms.
    std::stable_sort(
        controls.begin(), controls.end(), [](const ControlDef* a, const ControlDef* b) {
            // Controls without a tab index go last, in stored order.
            if ((a->tabIndex == noTabIndex) != (b->tabIndex == noTabIndex))
                return b->tabIndex == noTabIndex;
            // Two controls without a tab index compare as equal here, so the stable sort keeps
            // their stored order.
            return a->tabIndex < b->tabIndex;
        });
    return controls;
}

} // namespace

std::vector<const ControlDef*> tabOrder(const FormDef& form)
{
    std::vector<const ControlDef*> order = byTabIndex(form);
    std::erase_if(order, [](const ControlDef* control) {
        return control->tabIndex == noTabIndex || !takesFocus(control->kind);
    });
    return order;
}

const ControlDef* captionOf(const FormDef& form, std::string_view control)
{
    // The first match in stored order wins; creationOrder puts a second label for the same control
    // at the end.
    for (const ControlDef& label : form.controls)
        if (label.kind == ControlKind::Label && label.captionFor == control)
            return &label;
    return nullptr;
}

std::vector<const ControlDef*> creationOrder(const FormDef& form)
{
    std::vector<const ControlDef*> order;
    for (const ControlDef* control : byTabIndex(form)) {
        if (!control->captionFor.empty())
            continue;
        // A label with tab index 0 naming a text box with index 5, beside a button with index 1,
        // gives button, label, text box.
        if (const ControlDef* caption = captionOf(form, control->name))
            order.push_back(caption);
        order.push_back(control);
    }
    // A caption whose control is missing from the form still gets made.
    for (const ControlDef& control : form.controls)
        if (std::find(order.begin(), order.end(), &control) == order.end())
            order.push_back(&control);
    return order;
}

} // namespace runtime
