// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the page of the program with crossed orders from the page's
// template, as make_page does the program's: crossed_page TEMPLATE INDEX
// PLACES. Run in node.

#include "runtime/web/markup.h"
#include "tests/web/crossed_form.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: crossed_page TEMPLATE INDEX PLACES\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream page;
    page << in.rdbuf();
    std::string text = page.str();
    const std::size_t at = text.find("@FORMS@");
    if (!in || at == std::string::npos)
        return 1;
    text.replace(
        at, 7, runtime::web::formMarkup(crossed::form, { .shown = true, .documentTitle = true }));
    const std::string title = runtime::web::htmlText(crossed::form.caption);
    for (std::size_t place = text.find("@TITLE@"); place != std::string::npos;
         place = text.find("@TITLE@", place + title.size()))
        text.replace(place, 7, title);
    std::ofstream index(argv[2]);
    index << text;
    std::ofstream places(argv[3]);
    places << runtime::web::formPlaces(crossed::form);
    return index && places ? 0 : 1;
}
