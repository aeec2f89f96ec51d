// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/form1.h"

#include "app/form1_layout.h"
#include "calc/command1_click.h"
#include "runtime/lang/program_end.h"

namespace app {

Form1::Form1(const runtime::Services& services)
    : services_(services)
    , form_(services.forms.create(form1::form,
          { .commands = {
                { "Command1", [this] { Command1_Click(); } },
                { "Exit", [this] { Exit_Click(); } },
                { "About", [this] { About_Click(); } },
            } }))
    , controls_ { form_->textBox("Y"), form_->textBox("R"), form_->textBox("A"),
        form_->pictureBox("Picture1"), services.boxes }
{
}

Form1::~Form1() = default;

void Form1::Command1_Click() { calc::Command1_Click(controls_); }

void Form1::Exit_Click() { runtime::endProgram(); }

// The one About dialog is made on first use and shown modeless, without an
// owner; later clicks show the same dialog again.
void Form1::About_Click()
{
    if (!about_)
        about_ = std::make_unique<about::frmAbout>(services_);
    about_->form().show();
}

} // namespace app
