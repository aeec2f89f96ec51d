// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/services.h"

#include <QMainWindow>
#include <memory>

class QPushButton;

namespace runtime {
class PictureBoxWidget;
class TextBoxWidget;
}

namespace qt {

class frmAbout;

// The main window: the years, rate and amount fields, the Calculate button,
// the output box and the menu bar with Exit and About.
class Form1 final : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form1(const runtime::Services& services, QWidget* parent = nullptr);
    ~Form1() override;

private:
    void Command1_Click();
    void Exit_Click();
    void About_Click();

    runtime::Services services_;
    runtime::TextBoxWidget* Y;
    runtime::TextBoxWidget* R;
    runtime::TextBoxWidget* A;
    runtime::PictureBoxWidget* Picture1;
    QPushButton* Command1;
    std::unique_ptr<frmAbout> about_;
};

} // namespace qt
