// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/web/form1.h"

#include "about/web/frm_about.h"
#include "app/form1_handlers.h"
#include "app/form1_layout.h"

namespace web {

// Runs the main form on the page: window_ is made from form1::form and reports each command by
// name, and the handler chosen here calls the shared function in namespace form1.
Form1::Form1(const runtime::Services& services)
    : services_(services)
    , window_(form1::form)
{
    // The callback holds this, so the form must stay at its address while commands can arrive.
    // Other names are ignored.
    window_.onCommand = [this](std::string_view name) {
        if (name == "Command1")
            Command1_Click();
        else if (name == "Exit")
            Exit_Click();
        else if (name == "About")
            About_Click();
    };
}

Form1::~Form1() = default;

void Form1::Command1_Click()
{
    // The controls are looked up by name at each press.
    form1::Command1_Click({ window_.textBox("Y"), window_.textBox("R"), window_.textBox("A"),
        window_.pictureBox("Picture1"), services_.boxes });
}

void Form1::Exit_Click() { form1::Exit_Click(services_.boxes); }

void Form1::About_Click() { form1::About_Click(about_, services_); }

} // namespace web
