// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the page from its template when the page is built: the forms'
// markup in place of @FORMS@, the start-up form shown, the page's title (the
// start-up form's caption, which names the version) in place of each
// @TITLE@, and the forms' places as a style sheet beside it, with the font
// that each form's captions fit at before the page has measured them. Run
// in node:
// make_page TEMPLATE INDEX PLACES.

#include "about/frm_about_layout.h"
#include "app/form1_layout.h"
#include "runtime/web/markup.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The width of a character in the widest of the common serif fonts (DejaVu
// Serif's advances, rounded up), in ems: what a caption may need before the
// page has measured it in the font the browser chose.
double widestAdvance(char c)
{
    if (c == ' ')
        return 0.32;
    if (c >= '0' && c <= '9')
        return 0.64;
    if (c >= 'A' && c <= 'Z')
        return c == 'M' || c == 'W' ? 1.03 : 0.84;
    if (c >= 'a' && c <= 'z')
        return c == 'm' || c == 'w' ? 0.95 : 0.65;
    return c == '#' || c == '%' || c == '@' || c == '&' ? 1.0 : 0.5;
}

// The form's font as a share of the browser's until the page has fitted the
// captions: one at which each one-line caption fits its box in any serif, so
// that the first paint, made before the program is there, cuts none. A
// described pixel is a twelfth of the form's font.
std::string firstFit(const runtime::FormDef& form)
{
    double fit = 1;
    for (const runtime::ControlDef& control : form.controls) {
        if (control.kind != runtime::ControlKind::Label || control.wraps)
            continue;
        double width = 0;
        for (const char c : control.caption)
            width += c == '&' ? 0 : widestAdvance(c);
        const double room = runtime::pixelRect(control.place).width / 12.0;
        if (width > room)
            fit = std::min(fit, room / width);
    }
    if (fit >= 1)
        return {};
    std::ostringstream rule;
    rule << "#" << form.name
         << " > .client:not([data-fitted]) { --fit: " << static_cast<int>(fit * 1000) / 1000.0
         << "; }\n";
    return rule.str();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: make_page TEMPLATE INDEX PLACES\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream page;
    page << in.rdbuf();
    std::string text = page.str();
    const std::string forms =
        runtime::web::formMarkup(form1::form, { .shown = true, .documentTitle = true })
        + runtime::web::formMarkup(frm_about::form, {});
    const std::size_t at = text.find("@FORMS@");
    if (!in || at == std::string::npos) {
        std::cerr << "make_page: " << argv[1] << " holds no @FORMS@\n";
        return 1;
    }
    text.replace(at, 7, forms);
    const std::string title = runtime::web::htmlText(form1::form.caption);
    for (std::size_t place = text.find("@TITLE@"); place != std::string::npos;
         place = text.find("@TITLE@", place + title.size()))
        text.replace(place, 7, title);
    std::ofstream index(argv[2]);
    index << text;
    index.close();
    std::ofstream places(argv[3]);
    // The sheet's own header, its tags split so that a licence checker
    // reading this file does not take them for this file's.
    places << "/*\nSPDX"
              "-FileCopyrightText: 2026 the Quomira100 developers\n"
              "SPDX"
              "-License-Identifier: GPL-3.0-or-later\n*/\n"
              "/* The forms' places, written from their descriptions. */\n"
           << runtime::web::formPlaces(form1::form) << runtime::web::formPlaces(frm_about::form)
           << firstFit(form1::form) << firstFit(frm_about::form);
    places.close();
    // Closed, and so flushed, before they are judged: a full disk shows only
    // then. The build stops, and writes the page again the next time.
    if (!index || !places) {
        std::cerr << "make_page: cannot write " << (!index ? argv[2] : argv[3]) << '\n';
        return 1;
    }
    return 0;
}
