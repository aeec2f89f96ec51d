// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The forms' markup as the page is built with it: texts escaped, access keys
// underlined and named as shortcuts, controls in their reading order (tab order),
// the start-up form shown with the focus on its first control, places in
// the core's pixels, as unitless custom properties.

#include "about/frm_about_layout.h"
#include "app/form1_layout.h"
#include "runtime/forms/form_rules.h"
#include "runtime/web/markup.h"
#include "tests/support/stringify.h"

#include <algorithm>
#include <doctest/doctest.h>
#include <string>
#include <vector>

using runtime::ControlDef;
using runtime::ControlKind;

namespace {

bool holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::vector<std::string> names(const std::vector<const ControlDef*>& controls)
{
    std::vector<std::string> names;
    for (const ControlDef* control : controls)
        names.emplace_back(control->name);
    return names;
}

// A form whose texts hold every character markup must escape.
constexpr ControlDef hostileControls[] = {
    { .name = "Label1",
        .kind = ControlKind::Label,
        .place = { 0, 0, 1440, 240 },
        .caption = "<b>\"x\" && y</b>",
        .captionFor = "Text1" },
    { .name = "Text1",
        .kind = ControlKind::TextBox,
        .place = { 0, 300, 1440, 285 },
        .tabIndex = 0 },
    { .name = "Command1",
        .kind = ControlKind::CommandButton,
        .place = { 0, 600, 1440, 375 },
        .tabIndex = 1,
        .caption = "Fish && &Chips" },
};
constexpr runtime::FormDef hostile { .name = "Form2",
    .caption = "<script>alert(1)</script>",
    .clientWidth = 1440,
    .clientHeight = 1440,
    .controls = hostileControls };

} // namespace

TEST_CASE("texts are escaped, and a caption's access key is underlined and named")
{
    const std::string markup = runtime::web::formMarkup(hostile, { .shown = true });
    INFO(markup);
    CHECK_FALSE(holds(markup, "<script>"));
    CHECK_FALSE(holds(markup, "<b>"));
    CHECK(holds(markup, "&lt;script&gt;alert(1)&lt;/script&gt;"));
    CHECK(holds(markup, "&lt;b&gt;&quot;x&quot; &amp; y&lt;/b&gt;"));
    CHECK(holds(markup, ">Fish &amp; <u>C</u>hips</button>"));
    CHECK(holds(markup, "aria-keyshortcuts=\"Alt+C\""));
    CHECK(holds(markup, "for=\"Text1\""));
}

TEST_CASE("the start-up form is shown with the focus on its first control; others are hidden")
{
    const std::string form1 = runtime::web::formMarkup(form1::form, { .shown = true });
    INFO(form1);
    CHECK_FALSE(holds(form1, " hidden>"));
    CHECK(holds(form1, "<h1 id=\"Form1-title\">"));
    CHECK(holds(form1, "id=\"Y\" class=\"control\" type=\"text\" inputmode=\"decimal\""));
    CHECK(holds(form1, "spellcheck=\"false\" autofocus>"));
    // The menu bar: one item in the Tab order, the first.
    CHECK(holds(form1, "id=\"Exit\" data-command=\"Exit\" tabindex=\"0\""));
    CHECK(holds(form1, "id=\"About\" data-command=\"About\" tabindex=\"-1\""));

    const std::string about = runtime::web::formMarkup(frm_about::form, {});
    INFO(about);
    CHECK(holds(about, " hidden>"));
    CHECK_FALSE(holds(about, "autofocus"));
    CHECK(holds(about, "role=\"dialog\" aria-describedby=\"lblTitle lblVersion lblDescription\""));
}

namespace {

// A form whose tab order differs from its order on the screen: the field
// last in tab order stands at the top, beside the first.
constexpr ControlDef crossedControls[] = {
    { .name = "FirstCaption",
        .kind = ControlKind::Label,
        .place = { 0, 0, 1200, 240 },
        .caption = "&First",
        .captionFor = "First" },
    { .name = "First",
        .kind = ControlKind::TextBox,
        .place = { 0, 300, 1200, 285 },
        .tabIndex = 0 },
    { .name = "Go",
        .kind = ControlKind::CommandButton,
        .place = { 0, 900, 1200, 375 },
        .tabIndex = 1,
        .caption = "&Go" },
    { .name = "Last",
        .kind = ControlKind::TextBox,
        .place = { 1500, 300, 1200, 285 },
        .tabIndex = 2 },
    { .name = "Note",
        .kind = ControlKind::Label,
        .place = { 0, 1500, 2700, 240 },
        .caption = "A note" },
};
constexpr runtime::FormDef crossed { .name = "Crossed",
    .caption = "Crossed",
    .clientWidth = 2880,
    .clientHeight = 1800,
    .controls = crossedControls };

// The ids of the form's controls as they stand in its markup.
std::vector<std::string> markupOrder(const runtime::FormDef& form)
{
    const std::string markup = runtime::web::formMarkup(form, { .shown = true });
    std::vector<std::pair<std::size_t, std::string>> found;
    for (const ControlDef& control : form.controls) {
        const std::size_t at = markup.find("id=\"" + std::string(control.name) + "\"");
        REQUIRE(at != std::string::npos);
        found.emplace_back(at, control.name);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> order;
    for (const auto& [at, name] : found)
        order.push_back(name);
    return order;
}

} // namespace

TEST_CASE("controls stand in the markup in their reading order, those Tab reaches in tab order")
{
    for (const runtime::FormDef* form : { &form1::form, &frm_about::form, &crossed }) {
        CAPTURE(form->name);
        const std::vector<std::string> order = markupOrder(*form);
        CHECK(order == names(runtime::readingOrder(*form)));
        // The controls Tab reaches, as the browser meets them: the tab order,
        // so that Tab leaves the form after the same control as in the core.
        std::vector<std::string> focusable;
        const std::vector<std::string> tabbed = names(runtime::tabOrder(*form));
        for (const std::string& name : order)
            if (std::find(tabbed.begin(), tabbed.end(), name) != tabbed.end())
                focusable.push_back(name);
        CHECK(focusable == tabbed);
    }
    // Each caption just before its control; the texts Tab never reaches
    // first, by their place.
    CHECK(names(runtime::readingOrder(crossed))
        == std::vector<std::string> { "Note", "FirstCaption", "First", "Go", "Last" });
    CHECK(names(runtime::readingOrder(frm_about::form))
        == std::vector<std::string> {
            "Image1", "lblTitle", "lblVersion", "lblDescription", "cmdOK", "cmdSysInfo" });
}

TEST_CASE("places are the core's pixels as unitless properties, the lines drawn down from their y")
{
    const std::string places = runtime::web::formPlaces(frm_about::form);
    INFO(places);
    // cmdOK at (3840, 1200) twips, 1260 x 345: 256, 80, 84 x 23 pixels.
    CHECK(holds(places, "#cmdOK { --left: 256; --top: 80; --width: 84; --height: 23; }"));
    // The grey line at y 1080 twips (72 pixels), 1 pixel high, over the
    // white one, 2 pixels high, from the same y.
    CHECK(holds(places,
        "#frmAbout-Line1-1 { --left: 8; --top: 72; --width: 340; --height: 1; "
        "background: #808080; }"));
    CHECK(holds(places,
        "#frmAbout-Line1-0 { --left: 8; --top: 72; --width: 339; --height: 2; "
        "background: #ffffff; }"));
    CHECK(holds(places, "#frmAbout { position: absolute; --left: 156; --top: 129; }"));
    CHECK(holds(places, "#frmAbout > .client { --width: "));
    // No length in the sheet: every size follows the text.
    CHECK(!holds(places, "px"));
    CHECK(!holds(places, "rem"));
}
