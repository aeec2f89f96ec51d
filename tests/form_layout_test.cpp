// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/frm_about_layout.h"
#include "app/form1_layout.h"
#include "runtime/forms/form.h"
#include "runtime/forms/form_layout.h"
#include "tests/support/stringify.h"

#include <algorithm>
#include <doctest/doctest.h>
#include <set>
#include <string>
#include <vector>

using runtime::ControlDef;
using runtime::ControlKind;
using Names = std::vector<std::string>;

namespace {

// The names are copied into strings so that a whole order can be compared in one check and printed
// when it differs.
Names names(const std::vector<const ControlDef*>& controls)
{
    Names names;
    for (const ControlDef* control : controls)
        names.emplace_back(control->name);
    return names;
}

} // namespace

TEST_CASE("twips become pixels at the DPI, to the nearest pixel")
{
    struct Row
    {
        const char* name;
        int twips;
        int dpi;
        int pixels;
    };
    // An inch has 1440 twips, so the exact value is twips * dpi / 1440. 7 twips at 96 DPI are 0.47
    // and give 0, while 8 are 0.53 and give 1. An exact half goes down: 73.5 gives 73 and 517.5
    // gives 517, where rounding halves up or to even would give 74 and 518.
    const Row rows[] = {
        { "15 twips are a pixel at 96", 15, 96, 1 },
        { "just under half a pixel goes down", 7, 96, 0 },
        { "just over half a pixel goes up", 8, 96, 1 },
        { "a field's width at 96", 735, 96, 49 },
        { "the same at 144, 73.5 pixels, goes down", 735, 144, 73 },
        { "the same at 120", 735, 120, 61 },
        { "an inch at 144", 1440, 144, 144 },
        { "nothing", 0, 144, 0 },
        { "the main window's width at 144", 5175, 144, 517 },
        { "a wide place at 192 does not overflow", 100000, 192, 13333 },
    };
    for (const Row& row : rows) {
        CAPTURE(std::string(row.name));
        CHECK(runtime::twipsToPixels(row.twips, row.dpi) == row.pixels);
    }
}

TEST_CASE("tab order follows the tab indexes and leaves out the captions and the picture")
{
    // Stored in another order than their tab indexes.
    static constexpr ControlDef controls[] = {
        { .name = "Button", .kind = ControlKind::CommandButton, .place = {}, .tabIndex = 3 },
        { .name = "Caption", .kind = ControlKind::Label, .place = {}, .tabIndex = 0 },
        { .name = "Output", .kind = ControlKind::PictureBox, .place = {}, .tabIndex = 2 },
        { .name = "Field", .kind = ControlKind::TextBox, .place = {}, .tabIndex = 1 },
        { .name = "Picture", .kind = ControlKind::Image, .place = {} },
    };
    const runtime::FormDef form { .name = "Test", .controls = controls };
    // The label has the lowest index, 0, and would come first if labels counted. It and the image
    // drop out, which leaves the indexes 1, 2 and 3 in order.
    CHECK(names(runtime::tabOrder(form)) == Names { "Field", "Output", "Button" });

    // The program's forms: each control that takes the focus, once, by its
    // tab index.
    for (const runtime::FormDef* described : { &form1::form, &frm_about::form }) {
        CAPTURE(std::string(described->name));
        const std::vector<const ControlDef*> order = runtime::tabOrder(*described);
        const auto focusable = std::count_if(described->controls.begin(), described->controls.end(),
            [](const ControlDef& control) { return runtime::takesFocus(control.kind); });
        CHECK(order.size() == static_cast<std::size_t>(focusable));
        // A strict rise rules out both a control listed twice and two controls sharing an index,
        // whose order would be unclear.
        for (std::size_t i = 1; i < order.size(); ++i)
            CHECK(order[i - 1]->tabIndex < order[i]->tabIndex);
    }
}

TEST_CASE("each caption is made just before the control it names")
{
    // The program's forms: their tab order, each caption moved to just
    // before the control it names, then the controls without a tab index.
    for (const runtime::FormDef* described : { &form1::form, &frm_about::form }) {
        CAPTURE(std::string(described->name));
        Names expected;
        std::vector<const ControlDef*> byIndex;
        // Labels that name a control are left out here and come back in just before that control,
        // whatever their own tab index is.
        for (const ControlDef& control : described->controls)
            if (control.tabIndex != runtime::noTabIndex && control.captionFor.empty())
                byIndex.push_back(&control);
        // The sort is stable, so controls with equal indexes would keep the order of the
        // description.
        std::stable_sort(byIndex.begin(), byIndex.end(),
            [](const ControlDef* a, const ControlDef* b) { return a->tabIndex < b->tabIndex; });
        for (const ControlDef* control : byIndex) {
            if (const ControlDef* caption = runtime::captionOf(*described, control->name))
                expected.emplace_back(caption->name);
            expected.emplace_back(control->name);
        }
        // Controls without a tab index come last, in the order in which the description lists
        // them.
        for (const ControlDef& control : described->controls)
            if (control.tabIndex == runtime::noTabIndex)
                expected.emplace_back(control.name);
        CHECK(names(runtime::creationOrder(*described)) == expected);
    }
}

TEST_CASE("creation order keeps every control of a form once")
{
    // A caption before its control in the tab order, a caption for a control
    // the form does not have, and two controls without a tab index.
    static constexpr ControlDef controls[] = {
        { .name = "Picture", .kind = ControlKind::Image, .place = {} },
        { .name = "Field", .kind = ControlKind::TextBox, .place = {}, .tabIndex = 2 },
        { .name = "Caption",
            .kind = ControlKind::Label,
            .place = {},
            .tabIndex = 0,
            .caption = "Field:",
            .captionFor = "Field" },
        { .name = "Orphan",
            .kind = ControlKind::Label,
            .place = {},
            .tabIndex = 1,
            .caption = "Nobody's",
            .captionFor = "Missing" },
        { .name = "Button", .kind = ControlKind::CommandButton, .place = {}, .tabIndex = 3 },
        { .name = "Line", .kind = ControlKind::Label, .place = {} },
    };
    const runtime::FormDef form { .name = "Test", .controls = controls };
    // Field, at index 2, pulls Caption in just before it, and Button follows at 3. Picture and
    // Line have no index and come next as described. Orphan comes last in spite of its index 1,
    // because the control it names does not exist; it must still be made, not lost.
    CHECK(names(runtime::creationOrder(form))
        == Names { "Caption", "Field", "Button", "Picture", "Line", "Orphan" });
    CHECK(names(runtime::tabOrder(form)) == Names { "Field", "Button" });
    CHECK(runtime::captionOf(form, "Field")->name == "Caption");
    // No label names Button, and Orphan's missing target must not make it the caption of something
    // else.
    CHECK(runtime::captionOf(form, "Button") == nullptr);
}

TEST_CASE("the forms' descriptions hang together")
{
    for (const runtime::FormDef* form : { &form1::form, &frm_about::form }) {
        CAPTURE(std::string(form->name));
        std::set<std::string_view> seen;
        for (const ControlDef& control : form->controls) {
            CAPTURE(std::string(control.name));
            // insert() reports false in second when the name is already there, so two controls of
            // one form cannot share a name. Lookups by name depend on that.
            CHECK(seen.insert(control.name).second);
            // controlNamed throws when the form has no such control, so a caption that points
            // nowhere fails here by the exception, before any names are compared.
            if (!control.captionFor.empty())
                CHECK(runtime::controlNamed(*form, control.captionFor).name == control.captionFor);
        }
        // Either button may be left empty, meaning the form has none. A name that is given must
        // belong to a command button and not merely to some control.
        for (std::string_view button : { form->defaultButton, form->cancelButton })
            if (!button.empty())
                CHECK(runtime::controlNamed(*form, button).kind == ControlKind::CommandButton);
    }
    // The output box has no caption of its own to show, so this label is also what screen readers
    // announce for it.
    CHECK(runtime::captionOf(form1::form, "Picture1")->caption == "Results");
}

TEST_CASE("a control the form lacks is a fault of the program that names the form and the name")
{
    // A name no control can have, so that no control a form gains is taken
    // for it.
    CHECK_THROWS_WITH_AS(runtime::controlNamed(form1::form, "no such control"),
        "the form Form1 has no control named \"no such control\"", runtime::FormError);
    // noSuchControl itself throws, and it adds the kind of control asked for to the message. Y is
    // a field of Form1, so the message has to name the form that was asked and not one that has
    // such a control.
    CHECK_THROWS_WITH_AS(runtime::noSuchControl(frm_about::form, "Y", "text box"),
        "the form frmAbout has no text box control named \"Y\"", runtime::FormError);
}
