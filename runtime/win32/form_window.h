// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/caption.h"
#include "runtime/forms/form.h"
#include "runtime/forms/form_base.h"
#include "runtime/forms/form_layout.h"
#include "runtime/win32/picture_box.h"
#include "runtime/win32/text_box.h"

#include <memory>
#include <string_view>
#include <vector>
#include <windows.h>

namespace runtime::win32 {

// The window class of every form's frame.
inline constexpr wchar_t formClass[] = L"RuntimeForm";

// One window built from its form's description: its frame, caption, menu bar
// and controls, placed in twips at the window's DPI and placed anew when the
// DPI changes. Controls are made in creation order (each caption just before
// the control it names), so that screen readers name each control by its
// caption. The window decides nothing: it reports clicks, menu commands, its
// close box, focus changes, activation and keys to FormBase, which holds
// every rule, and carries out what FormBase asks of it.
class FormWindow final : public FormBase
{
public:
    FormWindow(const FormDef& form, FormEvents events, MessageBoxes& boxes);
    ~FormWindow() override;

    HWND hwnd() const { return window_; }

    // The window of the control named `name`, which the form must have;
    // FormError otherwise.
    HWND control(std::string_view name) const;
    EditTextBox& textBox(std::string_view name) override;
    StaticPictureBox& pictureBox(std::string_view name) override;
    Caption& caption() override { return caption_; }
    Caption& caption(std::string_view label) override;

    // The form whose frame is `window`, or null.
    static FormWindow* of(HWND window);

protected:
    void showWindow() override;
    void hideWindow() override;
    bool windowVisible() const override;
    void focusControl(std::string_view control) override;
    void activateWindow() override;
    void openMenu() override;
    void runEventsUntil(const std::function<bool()>& done) override;

private:
    struct Control;
    class WindowCaption final : public Caption
    {
    public:
        explicit WindowCaption(HWND* window)
            : window_(window)
        {
        }
        void setCaption(std::string_view caption) override;

    private:
        HWND* window_;
    };

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK controlProc(
        HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR form);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void createControls();
    void layout(int dpi);
    void fitFrame();
    void keepOnScreen();
    const Control& find(std::string_view name) const;
    void command(WORD id, WORD code, HWND from);
    void focusChanged(const Control& control);
    void showDefaultButton();

    HWND window_ = nullptr;
    int dpi_ = 96;
    int layoutDpi_ = 96; // layoutDpi(dpi_): the places grow with the font
    HFONT font_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<HBITMAP> pictures_;
    WindowCaption caption_ { &window_ };
};

// Makes every form of the program as a FormWindow, its message boxes `boxes`.
class FormWindows final : public runtime::Forms
{
public:
    explicit FormWindows(MessageBoxes& boxes)
        : boxes_(boxes)
    {
    }
    std::unique_ptr<Form> create(const FormDef& form, FormEvents events) override;

private:
    MessageBoxes& boxes_;
};

// The window of a form this toolkit made.
FormWindow& formWindow(Form& form);

// The icon resource that every form's frame shows, by its name; set before
// the first form is made.
void setProgramIcon(std::string_view resource);

// Whether `window` is the frame of a form.
bool isFormWindow(HWND window);

} // namespace runtime::win32
