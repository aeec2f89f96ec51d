// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/form_window.h"

#include "runtime/forms/form_rules.h"
#include "runtime/host/wide_text_win.h"
#include "runtime/win32/caption_clip.h"
#include "runtime/win32/caption_fit.h"
#include "runtime/win32/dpi.h"
#include "runtime/win32/image.h"
#include "runtime/win32/line.h"
#include "runtime/win32/startup.h"

#include <algorithm>
#include <commctrl.h>
#include <stdexcept>
#include <string>

namespace runtime::win32 {

namespace {

// Controls and menu commands are numbered apart from the dialog keys' own
// commands (OK 1, Cancel 2).
constexpr WORD firstControlId = 100;
constexpr WORD firstMenuId = 200;

// Owns the forms that have no taskbar button: an owned window gets none, and
// this owner is never shown, so the form still stands on its own.
HWND hiddenOwner()
{
    static HWND owner = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
        GetModuleHandleW(nullptr), nullptr);
    return owner;
}

std::wstring programIcon;

void registerFormClass(WNDPROC windowProc)
{
    static const bool registered = [windowProc] {
        WNDCLASSEXW windowClass {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = windowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.hIcon =
            programIcon.empty() ? nullptr : LoadIconW(windowClass.hInstance, programIcon.c_str());
        windowClass.lpszClassName = formClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

} // namespace

struct FormWindow::Control
{
    const ControlDef* def = nullptr;
    WORD id = 0;
    HWND window = nullptr;
    std::unique_ptr<EditTextBox> textBox;
    std::unique_ptr<StaticPictureBox> pictureBox;
    std::unique_ptr<WindowCaption> caption;
    HBITMAP picture = nullptr;
};

void FormWindow::WindowCaption::setCaption(std::string_view caption)
{
    SetWindowTextW(*window_, toWide(caption).c_str());
}

void setProgramIcon(std::string_view resource) { programIcon = toWide(resource); }

bool isFormWindow(HWND window)
{
    wchar_t name[32] = {};
    return window && GetClassNameW(window, name, 32) && std::wstring_view(name) == formClass;
}

FormWindow* FormWindow::of(HWND window)
{
    if (!isFormWindow(window))
        return nullptr;
    return reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

std::unique_ptr<Form> FormWindows::create(const FormDef& form, FormEvents events)
{
    return std::make_unique<FormWindow>(form, std::move(events), boxes_);
}

FormWindow& formWindow(Form& form) { return dynamic_cast<FormWindow&>(form); }

FormWindow::FormWindow(const FormDef& form, FormEvents events, MessageBoxes& boxes)
    : FormBase(form, std::move(events), boxes)
{
    registerFormClass(&windowProc);
    DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    DWORD exStyle = WS_EX_CONTROLPARENT;
    if (form.border == FormBorder::Sizable) {
        style |= WS_OVERLAPPED | WS_THICKFRAME;
    } else {
        style |= WS_POPUP;
        exStyle |= WS_EX_DLGMODALFRAME;
    }
    if (form.minButton)
        style |= WS_MINIMIZEBOX;
    if (form.maxButton)
        style |= WS_MAXIMIZEBOX;

    HMENU menu = nullptr;
    if (!form.menu.empty()) {
        menu = CreateMenu();
        WORD id = firstMenuId;
        for (const MenuCommandDef& command : form.menu)
            AppendMenuW(menu, MF_STRING, id++, toWide(command.caption).c_str());
    }

    const int dpi = systemDpi();
    const int places = layoutDpi(dpi);
    const RECT frame = frameFor(twipsToPixels(form.clientWidth, places),
        twipsToPixels(form.clientHeight, places), style, exStyle, menu != nullptr, dpi);
    int x = CW_USEDEFAULT;
    int y = CW_USEDEFAULT;
    if (form.clientOrigin) {
        x = twipsToPixels(form.clientOrigin->x, dpi) + frame.left;
        y = twipsToPixels(form.clientOrigin->y, dpi) + frame.top;
    }
    CreateWindowExW(exStyle, formClass, toWide(form.caption).c_str(), style, x, y,
        frame.right - frame.left, frame.bottom - frame.top,
        form.showInTaskbar ? nullptr : hiddenOwner(), menu, GetModuleHandleW(nullptr), this);
    if (!window_)
        throw std::runtime_error(
            "the window of the form " + std::string(form.name) + " could not be made");

    createControls();
    layout(dpiOf(window_));
    if (dpi_ != dpi)
        fitFrame();
    if (form.clientOrigin)
        keepOnScreen();
}

// A form placed by its description stays within its monitor's work area, as
// a dialog does: grown with a large font, it might otherwise pass its edge.
void FormWindow::keepOnScreen()
{
    RECT frame;
    GetWindowRect(window_, &frame);
    MONITORINFO monitor {};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    const RECT& work = monitor.rcWork;
    const int x =
        std::max(work.left, std::min(frame.left, work.right - (frame.right - frame.left)));
    const int y = std::max(work.top, std::min(frame.top, work.bottom - (frame.bottom - frame.top)));
    if (x != frame.left || y != frame.top)
        SetWindowPos(window_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window's size for its client area at the places' DPI.
void FormWindow::fitFrame()
{
    const FormDef& form = description();
    const RECT frame = frameFor(twipsToPixels(form.clientWidth, layoutDpi_),
        twipsToPixels(form.clientHeight, layoutDpi_),
        static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)),
        static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)), GetMenu(window_) != nullptr,
        dpi_);
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

FormWindow::~FormWindow()
{
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    controls_.clear();
    for (HBITMAP picture : pictures_)
        DeleteObject(picture);
    if (font_)
        DeleteObject(font_);
}

void FormWindow::createControls()
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const FormDef& form = description();
    for (const ControlDef* def : creationOrder(form)) {
        auto control = std::make_unique<Control>();
        control->def = def;
        control->id = static_cast<WORD>(firstControlId + (def - form.controls.data()));
        const wchar_t* windowClass = L"Static";
        std::wstring text = toWide(def->caption);
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD exStyle = 0;
        switch (def->kind) {
        case ControlKind::TextBox:
            windowClass = L"Edit";
            style |= WS_TABSTOP | WS_GROUP | ES_LEFT | ES_AUTOHSCROLL;
            exStyle = WS_EX_CLIENTEDGE;
            break;
        case ControlKind::Label:
            style |= SS_NOPREFIX | (def->wraps ? SS_LEFT : SS_LEFTNOWORDWRAP);
            break;
        case ControlKind::PictureBox:
            style |= WS_TABSTOP | WS_GROUP | SS_NOTIFY | SS_NOPREFIX | SS_LEFT;
            exStyle = WS_EX_CLIENTEDGE;
            break;
        case ControlKind::CommandButton:
            windowClass = L"Button";
            style |= WS_TABSTOP | WS_GROUP
                | (def->name == form.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            break;
        case ControlKind::Image:
            // Owner-drawn, so that the window text is free to name the picture.
            style |= SS_OWNERDRAW;
            text = toWide(def->accessibleName);
            control->picture = loadPicture(def->picture);
            if (control->picture)
                pictures_.push_back(control->picture);
            break;
        }
        const RECT place = placeRect(def->place, layoutDpi_);
        control->window = CreateWindowExW(exStyle, windowClass, text.c_str(), style, place.left,
            place.top, place.right - place.left, place.bottom - place.top, window_,
            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(control->id)), instance, nullptr);
        // Each control that takes the focus says when it gets it.
        if (takesFocus(def->kind))
            SetWindowSubclass(control->window, &controlProc, 0, reinterpret_cast<DWORD_PTR>(this));
        if (def->kind == ControlKind::TextBox)
            control->textBox = std::make_unique<EditTextBox>(control->window);
        if (def->kind == ControlKind::PictureBox) {
            // Screen readers call the box by the caption that names it.
            const ControlDef* label = captionOf(form, def->name);
            control->pictureBox = std::make_unique<StaticPictureBox>(control->window,
                label ? captionText(label->caption) : std::string(def->accessibleName));
        }
        control->caption = std::make_unique<WindowCaption>(&control->window);
        controls_.push_back(std::move(control));
    }
}

void FormWindow::layout(int dpi)
{
    dpi_ = dpi;
    layoutDpi_ = layoutDpi(dpi);
    HFONT font = captionFont(window_, description(), dpi, layoutDpi_);
    for (const auto& control : controls_) {
        const RECT place = placeRect(control->def->place, layoutDpi_);
        SetWindowPos(control->window, nullptr, place.left, place.top, place.right - place.left,
            place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(control->window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    if (font_)
        DeleteObject(font_);
    font_ = font;
    clipCaptions(
        description(), [this](const ControlDef& def) { return find(def.name).window; }, layoutDpi_);
    InvalidateRect(window_, nullptr, TRUE);
}

const FormWindow::Control& FormWindow::find(std::string_view name) const
{
    for (const auto& control : controls_)
        if (control->def->name == name)
            return *control;
    noSuchControl(description(), name, "");
}

HWND FormWindow::control(std::string_view name) const { return find(name).window; }

EditTextBox& FormWindow::textBox(std::string_view name)
{
    const Control& control = find(name);
    if (!control.textBox)
        noSuchControl(description(), name, "text box");
    return *control.textBox;
}

StaticPictureBox& FormWindow::pictureBox(std::string_view name)
{
    const Control& control = find(name);
    if (!control.pictureBox)
        noSuchControl(description(), name, "picture box");
    return *control.pictureBox;
}

Caption& FormWindow::caption(std::string_view label)
{
    const Control& control = find(label);
    if (control.def->kind != ControlKind::Label)
        noSuchControl(description(), label, "label");
    return *control.caption;
}

void FormWindow::showWindow()
{
    const bool wasVisible = windowVisible();
    ShowWindow(window_, SW_SHOW);
    if (wasVisible)
        SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    activateWindow();
    UpdateWindow(window_);
}

void FormWindow::hideWindow() { ShowWindow(window_, SW_HIDE); }

bool FormWindow::windowVisible() const { return window_ && IsWindowVisible(window_); }

void FormWindow::focusControl(std::string_view control)
{
    HWND window = find(control).window;
    if (IsWindowEnabled(window) && GetFocus() != window)
        SetFocus(window);
}

void FormWindow::activateWindow()
{
    SetForegroundWindow(window_);
    SetActiveWindow(window_);
}

// As the system opens the menu bar for F10: posted, so that the menu's own
// loop starts once the key has been handled.
void FormWindow::openMenu() { PostMessageW(window_, WM_SYSCOMMAND, SC_KEYMENU, 0); }

void FormWindow::runEventsUntil(const std::function<bool()>& done)
{
    MSG message;
    while (!done()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // The program ends: its own loop must see the quit too.
            if (got == 0)
                PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        dispatchMessage(message);
    }
}

void FormWindow::focusChanged(const Control& control)
{
    focusEntered(control.def->name);
    showDefaultButton();
}

// The button that Enter presses is drawn as the default one, as in a dialog:
// the focused button, else the form's default button, else none.
void FormWindow::showDefaultButton()
{
    const KeyAction enter = keyAction(description(), { .key = Key::Enter }, focusedControl());
    for (const auto& control : controls_) {
        if (control->def->kind != ControlKind::CommandButton)
            continue;
        const bool pressed = enter.kind == KeyAction::Press && enter.control == control->def->name;
        const LONG style = pressed ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        if ((GetWindowLongW(control->window, GWL_STYLE) & BS_TYPEMASK) != style)
            SendMessageW(control->window, BM_SETSTYLE, static_cast<WPARAM>(style), TRUE);
    }
}

LRESULT CALLBACK FormWindow::controlProc(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    if (message == WM_SETFOCUS) {
        auto* form = reinterpret_cast<FormWindow*>(data);
        for (const auto& control : form->controls_)
            if (control->window == window)
                form->focusChanged(*control);
    }
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(window, &controlProc, 0);
    return DefSubclassProc(window, message, wParam, lParam);
}

void FormWindow::command(WORD id, WORD code, HWND from)
{
    const FormDef& form = description();
    if (!from && id >= firstMenuId && id < firstMenuId + form.menu.size()) {
        commandChosen(form.menu[id - firstMenuId].name);
        return;
    }
    if (id < firstControlId || id >= firstControlId + form.controls.size())
        return;
    const ControlDef& def = form.controls[id - firstControlId];
    if (def.kind == ControlKind::CommandButton && code == BN_CLICKED)
        commandChosen(def.name);
    else if (def.kind == ControlKind::TextBox && code == EN_CHANGE)
        find(def.name).textBox->textChanged();
}

LRESULT CALLBACK FormWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* form =
            static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    return form->handle(message, wParam, lParam);
}

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND self = window_;
    switch (message) {
    case WM_COMMAND:
        command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_CTLCOLORSTATIC: {
        auto* dc = reinterpret_cast<HDC>(wParam);
        for (const auto& control : controls_) {
            if (control->window == reinterpret_cast<HWND>(lParam) && control->def->blackText) {
                SetTextColor(dc, RGB(0, 0, 0));
                SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
            }
        }
        break;
    }
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        for (const auto& control : controls_) {
            if (control->window != item->hwndItem)
                continue;
            drawPicture(item->hDC, item->rcItem, control->picture, dpi_);
            return TRUE;
        }
        break;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window_, &paint);
        paintLines(dc, description().lines, layoutDpi_);
        EndPaint(window_, &paint);
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            activated();
            // Activated while minimised, the frame keeps the focus until the
            // window is restored, which activates it again.
            if (!HIWORD(wParam) && !focusedControl().empty()) {
                restoreFocus();
                return 0;
            }
        }
        break;
    case WM_DPICHANGED: {
        layout(LOWORD(wParam));
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top,
            suggested->right - suggested->left, suggested->bottom - suggested->top,
            SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SETTINGCHANGE:
        // The user's message font changed: the captions and places follow it.
        if (wParam == SPI_SETNONCLIENTMETRICS) {
            layout(dpi_);
            fitFrame();
            if (description().clientOrigin)
                keepOnScreen();
        }
        break;
    case WM_CLOSE:
        closeRequested();
        return 0;
    case WM_NCDESTROY:
        window_ = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(self, message, wParam, lParam);
}

} // namespace runtime::win32
