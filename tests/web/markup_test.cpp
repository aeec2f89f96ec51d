// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The forms' markup as the page is built with it: texts escaped, access keys
// underlined and named as shortcuts, controls in their order on the screen,
// the start-up form shown with the focus on its first control, places in
// the core's pixels, as unitless custom properties.

#include "about/frm_about_layout.h"
#include "app/form1_layout.h"
#include "runtime/web/markup.h"
#include "tests/support/stringify.h"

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

TEST_CASE("controls stand in the markup in their order on the screen")
{
    CHECK(names(runtime::web::screenOrder(frm_about::form))
        == std::vector<std::string> {
            "Image1", "lblTitle", "lblVersion", "lblDescription", "cmdSysInfo", "cmdOK" });
    // Form1 as described: every control once, by rows from the top, each row
    // from the left.
    const std::vector<const runtime::ControlDef*> order = runtime::web::screenOrder(form1::form);
    CHECK(order.size() == form1::form.controls.size());
    for (std::size_t i = 1; i < order.size(); ++i) {
        CAPTURE(std::string(order[i]->name));
        const runtime::TwipsRect& before = order[i - 1]->place;
        const runtime::TwipsRect& here = order[i]->place;
        CHECK((before.top < here.top || (before.top == here.top && before.left < here.left)));
    }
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
