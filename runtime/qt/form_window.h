// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/form_base.h"
#include "runtime/qt/form_build.h"

#include <QIcon>
#include <QString>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class QMenuBar;
class QWidget;

namespace runtime::qt {

// Any described form on Qt Widgets: a main window with its menu bar where the
// form has one, a dialog otherwise, its controls built from the description.
// It only carries out what FormBase decides, and tells it what the user did:
// clicks, keys, focus, activation and closing from the frame.
class FormWindow final : public FormBase
{
public:
    // Image controls show their pictures from the folder `pictures`; the
    // frame shows `icon`.
    FormWindow(const FormDef& form, FormEvents events, MessageBoxes& boxes, const QString& pictures,
        const QIcon& icon);
    ~FormWindow() override;

    TextBox& textBox(std::string_view name) override;
    PictureBox& pictureBox(std::string_view name) override;
    Caption& caption() override { return title_; }
    Caption& caption(std::string_view label) override;

    // The form's top-level window.
    QWidget* window() const { return window_.get(); }
    // What its controls stand on: the window itself, or below the menu bar.
    QWidget* client() const { return client_; }
    // Null where the form has no menu bar.
    QMenuBar* menuBar() const { return menuBar_; }

protected:
    void showWindow() override;
    void hideWindow() override;
    bool windowVisible() const override;
    void focusControl(std::string_view control) override;
    void activateWindow() override;
    void openMenu() override;
    void runEventsUntil(const std::function<bool()>& done) override;

private:
    class Events;

    void closeMenu(bool giveFocusBack);
    bool menuKey(int key);

    std::unique_ptr<QWidget> window_;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    FormControls controls_;
    WidgetCaption title_;
    std::vector<std::pair<std::string_view, WidgetCaption>> labels_;
    std::unique_ptr<Events> events_;
    // Why the focus moves next: a Tab, so that a field selects its text as on
    // any Qt form.
    Qt::FocusReason focusReason_ = Qt::OtherFocusReason;
    bool menuOpen_ = false;
};

// The pictures the forms show and the program's icon are resources in this
// folder.
inline constexpr char picturesFolder[] = ":/pictures/";

// Makes the program's forms as Qt windows, each with the program's icon in
// its frame: the picture `icon`.png of the pictures folder, none where `icon`
// is empty.
class FormWindows final : public Forms
{
public:
    explicit FormWindows(MessageBoxes& boxes, std::string_view icon = {});

    std::unique_ptr<Form> create(const FormDef& form, FormEvents events) override;

private:
    MessageBoxes& boxes_;
    QString icon_;
};

// The Qt form of a form that FormWindows made.
FormWindow& formWindow(Form& form);

} // namespace runtime::qt
