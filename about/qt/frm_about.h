// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/services.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace qt {

// The About dialog: the program's picture, title, version and author, with OK
// and System Info buttons. One instance serves every opening; each load sets
// its caption, title and version anew from the application object.
class frmAbout final : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(const runtime::Services& services);

    // Form show: loads the dialog if it is not loaded, then shows it
    // modelessly, without an owner.
    void showForm();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void unload();

    runtime::Services services_;
    bool loaded_ = false;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
    QLabel* lblVersion;
    QLabel* lblTitle;
    QPushButton* cancelButton_;
};

} // namespace qt
