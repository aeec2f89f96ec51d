// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/form/frm_about.h"

#include "about/sysinfo.h"
#include "runtime/event_handler.h"
#include "runtime/widgets/forms.h"
#include "runtime/widgets/line.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Builds the About dialog as a Qt widget from fixed places in twips and keeps one object for all
// its openings. The constructor fills in design-time captions, which Form_Load replaces with the
// application's title and version. showForm() runs that load only while loaded_ is false; unload()
// and closeEvent() clear the flag, so the next opening loads again. Both buttons reach their
// handlers through Qt's clicked signal, and Escape takes the same path as OK.
QLabel* label(QWidget* form, const char* name, QRect rect, const QString& caption, bool black)
{
    auto* control = runtime::placeControl<QLabel>(form, name, rect, caption);
    if (black) {
        QPalette palette = control->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        control->setPalette(palette);
    }
    return control;
}

} // namespace

frmAbout::frmAbout(const runtime::Services& services)
    : QDialog(nullptr,
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , services_(services)
{
    using runtime::twips;
    using runtime::twipsRect;

    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About: Quomira 1.00 (10_02_00)"));
    // Closing the main window ends the program even while this dialog is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setGeometry(twips(2340), twips(1935), twips(5250), twips(1635));
    setFixedSize(twips(5250), twips(1635));

    cmdOK = runtime::placeControl<QPushButton>(
        this, "cmdOK", twipsRect(3840, 1200, 1260, 345), QStringLiteral("OK"));
    cmdSysInfo = runtime::placeControl<QPushButton>(
        this, "cmdSysInfo", twipsRect(2520, 1200, 1245, 345), QStringLiteral("&System Info..."));
    Image1 = label(this, "Image1", twipsRect(120, 120, 2730, 930), QString(), false);
    Image1->setPixmap(QPixmap(QStringLiteral(":/about/image1.jpg")));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setAccessibleName(QStringLiteral("Quomira100 picture"));
    lblVersion = label(this, "lblVersion", twipsRect(3000, 480, 1725, 225),
        QStringLiteral("Version: 1.00 10_02_00"), false);
    lblTitle = label(this, "lblTitle", twipsRect(3000, 240, 2085, 240),
        QStringLiteral("Quomira (1.00 10_02_00)"), true);
    // The author credit is longer than its stored box: it may run on to the
    // dialog's right margin and wrap onto a second line above the separator.
    lblDescription = label(this, "lblDescription", twipsRect(3000, 720, 2130, 330),
        QStringLiteral("Author: the Quomira100 developers"), true);
    // Without wrapping the credit would stay on one line and be cut off. Its box ends at 3000 +
    // 2130 = 5130, 120 twips short of the right edge, and at 720 + 330 = 1050, just above the
    // separator at 1080.
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The separator: a white line, and a grey one drawn over its upper half.
    Line1[0] = new runtime::LineWidget(
        this, { twips(120), twips(1080) }, { twips(5190), twips(1080) }, Qt::white, 2);
    // Created second, so Qt stacks it above the white line; swapping the two would hide the grey
    // one's left part.
    Line1[1] = new runtime::LineWidget(
        this, { twips(120), twips(1080) }, { twips(5205), twips(1080) }, QColor(128, 128, 128), 1);
    // Both lines share one object name, so the index property is what tells them apart.
    for (int index = 0; index < 2; ++index) {
        Line1[index]->setObjectName(QStringLiteral("Line1"));
        Line1[index]->setProperty("index", index);
    }

    runtime::fitCaptions(this);
    // Enter presses OK unless another push button has the focus, as buttons in a dialog become the
    // default while focused.
    cmdOK->setDefault(true);
    setTabOrder(cmdOK, cmdSysInfo);

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

void frmAbout::showForm()
{
    if (!loaded_) {
        // Set before the handler runs, so a showForm() reached during the load would not load a
        // second time.
        loaded_ = true;
        runtime::runEventHandler(services_.boxes, [this] { Form_Load(); });
        // Done only on a load: showing a dialog that is already open leaves the focus where the
        // user put it.
        cmdOK->setFocus();
    }
    show();
    // show() does nothing for a visible window, so these two calls bring an open dialog to the
    // front.
    raise();
    activateWindow();
}

void frmAbout::Form_Load()
{
    const runtime::AppObject& app = services_.app;
    setWindowTitle(QStringLiteral("About ") + runtime::toQString(app.title));
    // The numbers are joined without padding: 1, 0 and 3 give "Version 1.0.3".
    lblVersion->setText(QStringLiteral("Version ") + QString::number(app.major) + QLatin1Char('.')
        + QString::number(app.minor) + QLatin1Char('.') + QString::number(app.revision));
    lblTitle->setText(runtime::toQString(app.title));
}

void frmAbout::cmdOK_Click() { unload(); }

void frmAbout::cmdSysInfo_Click()
{
    runtime::runEventHandler(services_.boxes,
        [this] { about::StartSysInfo(services_.registry, services_.shell, services_.boxes); });
}

void frmAbout::unload()
{
    // hide() sends no close event, so the flag must be cleared here as well as in closeEvent().
    loaded_ = false;
    hide();
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // Escape presses the cancel button, which is OK.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The base class would answer Escape with reject(); clicking the button goes through
        // cmdOK_Click() and unload() instead.
        cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::closeEvent(QCloseEvent* event)
{
    // Closed from its frame: unloaded, with no handler of the program run.
    loaded_ = false;
    // The base class hides the dialog; the object remains for the next showForm().
    QDialog::closeEvent(event);
}
