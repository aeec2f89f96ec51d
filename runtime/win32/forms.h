// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/caption.h"
#include "runtime/form_layout.h"
#include "runtime/win32/picture_box.h"
#include "runtime/win32/text_box.h"

#include <functional>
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
// the control it names), so that dialog navigation follows the tab order and
// screen readers name each control by its caption. The window takes no
// action of its own on a click: `onCommand` is told the name of the button or
// menu command, and `onClose` that the user closed the window from its frame.
class FormWindow
{
public:
    explicit FormWindow(const FormDef& form);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    std::function<void(std::string_view name)> onCommand;
    std::function<void()> onClose;

    HWND hwnd() const { return window_; }

    // The window of the control named `name`, which the form must have.
    HWND control(std::string_view name) const;
    EditTextBox& textBox(std::string_view name) const;
    StaticPictureBox& pictureBox(std::string_view name) const;
    // Caption write on the window itself or on one of its labels.
    Caption& caption() { return caption_; }
    Caption& caption(std::string_view label);

    // Shows the window and puts the focus on the first control in tab order,
    // or, when `focusFirst` is false, where it was when the window was last
    // active. Like a dialog, the window keeps the control that had the focus
    // while it is inactive or minimised, and gives it the focus back.
    void show(bool focusFirst);
    void hide();
    bool isVisible() const;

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
    static LRESULT CALLBACK focusChanging(int code, WPARAM wParam, LPARAM lParam);
    void restoreFocus();
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void createControls();
    void layout(int dpi);
    const Control& find(std::string_view name) const;
    void command(WORD id, WORD code, HWND from);

    const FormDef& form_;
    HWND window_ = nullptr;
    int dpi_ = 96;
    HFONT font_ = nullptr;
    HWND lastFocus_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<HBITMAP> pictures_;
    WindowCaption caption_ { &window_ };
};

// The icon resource that every form's frame shows; set before the first form
// is made.
void setProgramIcon(const wchar_t* resource);

// Whether `window` is the frame of a form.
bool isFormWindow(HWND window);

// The form of this thread that is active, or else the one that was active
// last while it is still shown; null if there is none.
HWND activeForm();

} // namespace runtime::win32
