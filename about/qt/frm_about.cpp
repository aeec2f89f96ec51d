// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/qt/frm_about.h"

#include "about/form_load.h"
#include "about/frm_about_layout.h"
#include "about/handlers.h"
#include "runtime/event_handler.h"
#include "runtime/qt/forms.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace qt {

// Builds the About dialog in Qt from the shared layout, then keeps it for all its openings. The
// constructor creates the controls and looks up those it needs by name. showForm() loads the
// captions only while loaded_ is false, and unload() and closeEvent() clear that flag. The load
// and System Info go through code in the about namespace.
frmAbout::frmAbout(const runtime::Services& services)
    : QDialog(nullptr, runtime::windowFlags(frm_about::form))
    , services_(services)
{
    using runtime::twips;
    const runtime::FormDef& form = frm_about::form;

    setObjectName(runtime::toQString(form.name));
    setWindowTitle(runtime::toQString(form.caption));
    // Closing the main window ends the program even while this dialog is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // clientOrigin is read without a check, so the layout must give one.
    setGeometry(twips(form.clientOrigin->x), twips(form.clientOrigin->y), twips(form.clientWidth),
        twips(form.clientHeight));
    setFixedSize(twips(form.clientWidth), twips(form.clientHeight));

    const runtime::FormControls controls =
        runtime::buildControls(this, form, QStringLiteral(":/about/"));
    // The names and widget types asked for here must agree with the layout's entries.
    cmdOK = controls.get<QPushButton>("cmdOK");
    cmdSysInfo = controls.get<QPushButton>("cmdSysInfo");
    lblVersion = controls.get<QLabel>("lblVersion");
    lblTitle = controls.get<QLabel>("lblTitle");
    // The layout names cmdOK here, so Escape and OK end in the same handler.
    cancelButton_ = controls.get<QPushButton>(form.cancelButton);

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

void frmAbout::showForm()
{
    if (!loaded_) {
        loaded_ = true;
        runtime::runEventHandler(services_.boxes, [this] { Form_Load(); });
        // Only a fresh load moves the focus; an open dialog keeps it where it was.
        cmdOK->setFocus(); // the first in tab order
    }
    show();
    raise();
    activateWindow();
}

void frmAbout::Form_Load()
{
    // Named objects are needed because FrmAboutCaptions holds non-const references, which cannot
    // bind to temporaries.
    runtime::WidgetCaption caption(this);
    runtime::WidgetCaption version(lblVersion);
    runtime::WidgetCaption title(lblTitle);
    about::Form_Load({ caption, version, title }, services_.app);
}

void frmAbout::cmdOK_Click() { unload(); }

void frmAbout::cmdSysInfo_Click() { about::cmdSysInfo_Click(services_); }

void frmAbout::unload()
{
    // hide() sends no close event, so the flag is cleared here too.
    loaded_ = false;
    hide();
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // Escape presses the cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::closeEvent(QCloseEvent* event)
{
    // Closed from its frame: unloaded, with no handler of the program run.
    loaded_ = false;
    QDialog::closeEvent(event);
}

} // namespace qt
