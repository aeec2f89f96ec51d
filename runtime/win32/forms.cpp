// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/forms.h"

#include "runtime/win32/caption_fit.h"
#include "runtime/win32/dpi.h"
#include "runtime/win32/image.h"
#include "runtime/win32/line.h"
#include "runtime/win32/text.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace runtime::win32 {

namespace {

// Controls and menu commands are numbered apart from the dialog keys' own
// commands (OK 1, Cancel 2), which Enter and Escape send.
constexpr WORD firstControlId = 100;
// With more than 100 controls, some of them get ids of 200 and up; `command` still tells them from
// menu commands, which come without a sender window.
constexpr WORD firstMenuId = 200;

// A lookup by a name the form lacks is a fault of the program: it ends it,
// saying which name it looked for, on the standard error and the debugger's.
[[noreturn]] void noSuchControl(const FormDef& form, std::string_view name, const char* kind)
{
    // `kind` brings its own trailing space: "text box " gives "has no text box control named", and
    // an empty one gives "has no control named".
    const std::string message = "the form " + std::string(form.name) + " has no " + kind
        + "control named \"" + std::string(name) + "\"\n";
    std::fputs(message.c_str(), stderr);
    std::fflush(stderr);
    OutputDebugStringW(toWide(message).c_str());
    std::abort();
}

// The form of this thread that was activated last: a box raised while the
// program is in the background belongs to it.
thread_local HWND lastActive = nullptr;

// Owns the forms that have no taskbar button: an owned window gets none, and
// this owner is never shown, so the form still stands on its own.
HWND hiddenOwner()
{
    static HWND owner = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
        GetModuleHandleW(nullptr), nullptr);
    return owner;
}

// The pointer is kept, not the string behind it, and it is read once, when the first form
// registers the class. Setting it later changes nothing.
const wchar_t* programIcon = nullptr;

// The initialiser of the local static runs once in the process, so the first form registers the
// class and later calls do nothing.
void registerFormClass(WNDPROC windowProc)
{
    static const bool registered = [windowProc] {
        WNDCLASSEXW windowClass {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = windowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.hIcon = programIcon ? LoadIconW(windowClass.hInstance, programIcon) : nullptr;
        windowClass.lpszClassName = formClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

} // namespace

// `def` points into the form's description and `picture` at a bitmap that `pictures_` frees, so
// neither is released here. `textBox` and `pictureBox` stay null for controls of another kind,
// which is how a lookup for the wrong kind is noticed.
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

// The handle is read through the pointer at each call, so the frame's caption object can be made
// before the frame has a window.
void FormWindow::WindowCaption::setCaption(std::string_view caption)
{
    SetWindowTextW(*window_, toWide(caption).c_str());
}

void setProgramIcon(const wchar_t* resource) { programIcon = resource; }

// `GetActiveWindow` gives null while another program is in front, so the form remembered at
// WM_ACTIVATE stands in. That window may since have been destroyed or hidden, hence both checks.
HWND activeForm()
{
    HWND active = GetActiveWindow();
    if (isFormWindow(active))
        return active;
    if (isFormWindow(lastActive) && IsWindowVisible(lastActive))
        return lastActive;
    return nullptr;
}

bool isFormWindow(HWND window)
{
    wchar_t name[32] = {};
    return window && GetClassNameW(window, name, 32) && std::wstring_view(name) == formClass;
}

// Keeps a reference to `form`, so the description must outlive the window. The frame is first
// sized for the system's DPI, as the window's own can be asked only once it exists; the controls
// are then laid out at that one, and the frame is resized if the two differ.
FormWindow::FormWindow(const FormDef& form)
    : form_(form)
{
    registerFormClass(&windowProc);
    // One hook for the thread tells each form which of its controls got the
    // focus, however it got it.
    static thread_local const HHOOK focusHook =
        SetWindowsHookExW(WH_CBT, &focusChanging, nullptr, GetCurrentThreadId());
    (void)focusHook;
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
        // Ids follow the order of `form.menu`, so `command` finds the entry by subtraction: the
        // third command has id 202 and is `menu[2]`.
        WORD id = firstMenuId;
        for (const MenuCommandDef& command : form.menu)
            AppendMenuW(menu, MF_STRING, id++, toWide(command.caption).c_str());
    }

    const int dpi = systemDpi();
    const RECT frame = frameFor(twipsToPixels(form.clientWidth, dpi),
        twipsToPixels(form.clientHeight, dpi), style, exStyle, menu != nullptr, dpi);
    int x = CW_USEDEFAULT;
    int y = CW_USEDEFAULT;
    if (form.clientOrigin) {
        x = twipsToPixels(form.clientOrigin->x, dpi) + frame.left;
        y = twipsToPixels(form.clientOrigin->y, dpi) + frame.top;
    }
    // `windowProc` gets `this` with WM_NCCREATE and sets `window_` before the call returns, so the
    // result is not needed. If creation fails after that, WM_NCDESTROY clears `window_` again and
    // the test below still holds.
    CreateWindowExW(exStyle, formClass, toWide(form.caption).c_str(), style, x, y,
        frame.right - frame.left, frame.bottom - frame.top,
        form.showInTaskbar ? nullptr : hiddenOwner(), menu, GetModuleHandleW(nullptr), this);
    if (!window_)
        std::abort();

    createControls();
    dpi_ = dpiOf(window_);
    layout(dpi_);
    if (dpi_ != dpi) {
        const RECT scaled = frameFor(twipsToPixels(form.clientWidth, dpi_),
            twipsToPixels(form.clientHeight, dpi_), style, exStyle, menu != nullptr, dpi_);
        SetWindowPos(window_, nullptr, 0, 0, scaled.right - scaled.left, scaled.bottom - scaled.top,
            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// The link to this object is cut first, so that messages sent during the destruction go to the
// default procedure and not to a half-destroyed form. The children go with the frame; only then,
// when no control uses them, are the bitmaps and the font deleted.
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

// The places given here are provisional: `dpi_` is still 96, and the `layout` that follows moves
// each control and gives it its font.
void FormWindow::createControls()
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    for (const ControlDef* def : creationOrder(form_)) {
        auto control = std::make_unique<Control>();
        control->def = def;
        // The id comes from the place in the description, not from the order of creation, so that
        // `command` can index `controls` with it: the third one described gets 102 whenever it is
        // made.
        control->id = static_cast<WORD>(firstControlId + (def - form_.controls.data()));
        const wchar_t* windowClass = L"Static";
        std::wstring text = toWide(def->caption);
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD exStyle = 0;
        switch (def->kind) {
        case ControlKind::TextBox:
            windowClass = L"Edit";
            // Each control that takes the focus starts a group of its own, so the arrow keys of
            // dialog navigation do not move on to the next one.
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
                | (def->name == form_.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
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
        const RECT place = pixelRect(def->place, dpi_);
        control->window = CreateWindowExW(exStyle, windowClass, text.c_str(), style, place.left,
            place.top, place.right - place.left, place.bottom - place.top, window_,
            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(control->id)), instance, nullptr);
        if (def->kind == ControlKind::TextBox)
            control->textBox = std::make_unique<EditTextBox>(control->window);
        if (def->kind == ControlKind::PictureBox)
            control->pictureBox = std::make_unique<StaticPictureBox>(control->window);
        // Holds the address of the handle inside the `Control`, which stays put: the `Control` is
        // on the heap, and only the pointer to it moves into the vector.
        control->caption = std::make_unique<WindowCaption>(&control->window);
        controls_.push_back(std::move(control));
    }
}

// Runs during construction and at each change of DPI. Every place is computed anew from the twips,
// so rounding does not add up over several changes. `dpi_` is also what the painting of the lines
// reads.
void FormWindow::layout(int dpi)
{
    dpi_ = dpi;
    HFONT font = captionFont(window_, form_, dpi);
    for (const auto& control : controls_) {
        const RECT place = pixelRect(control->def->place, dpi);
        SetWindowPos(control->window, nullptr, place.left, place.top, place.right - place.left,
            place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(control->window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    // A control does not own the font it is sent, so the old one goes only after each has the new
    // one.
    if (font_)
        DeleteObject(font_);
    font_ = font;
    clipCaptions(
        form_, [this](const ControlDef& def) { return find(def.name).window; }, dpi);
    InvalidateRect(window_, nullptr, TRUE);
}

// The first match wins. A miss does not return, as `noSuchControl` ends the program, so callers
// need no test.
const FormWindow::Control& FormWindow::find(std::string_view name) const
{
    for (const auto& control : controls_)
        if (control->def->name == name)
            return *control;
    noSuchControl(form_, name, "");
}

HWND FormWindow::control(std::string_view name) const { return find(name).window; }

EditTextBox& FormWindow::textBox(std::string_view name) const
{
    const Control& control = find(name);
    if (!control.textBox)
        noSuchControl(form_, name, "text box ");
    return *control.textBox;
}

StaticPictureBox& FormWindow::pictureBox(std::string_view name) const
{
    const Control& control = find(name);
    if (!control.pictureBox)
        noSuchControl(form_, name, "picture box ");
    return *control.pictureBox;
}

Caption& FormWindow::caption(std::string_view label) { return *find(label).caption; }

void FormWindow::show(bool focusFirst)
{
    const bool wasVisible = isVisible();
    ShowWindow(window_, SW_SHOW);
    if (wasVisible)
        SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window_);
    SetActiveWindow(window_);
    // Activating the window may already have put the focus back on the control that had it,
    // through WM_ACTIVATE. With `focusFirst` the first control in tab order takes it over; a form
    // without one is left as it is.
    if (focusFirst) {
        const std::vector<const ControlDef*> order = tabOrder(form_);
        if (!order.empty()) {
            lastFocus_ = control(order.front()->name);
            SetFocus(lastFocus_);
        }
    }
    UpdateWindow(window_);
}

void FormWindow::restoreFocus()
{
    if (lastFocus_ && IsWindow(lastFocus_) && IsWindowEnabled(lastFocus_))
        SetFocus(lastFocus_);
}

// Called before the focus moves, so it goes by `gaining`: `GetFocus` would still give the old
// window. It refuses no change itself and returns what the next hook answers.
LRESULT CALLBACK FormWindow::focusChanging(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_SETFOCUS) {
        auto* gaining = reinterpret_cast<HWND>(wParam);
        HWND root = gaining ? GetAncestor(gaining, GA_ROOT) : nullptr;
        // The frame itself getting the focus does not count, or `lastFocus_` would lose the
        // control to go back to.
        if (root && root != gaining && isFormWindow(root))
            if (auto* form =
                    reinterpret_cast<FormWindow*>(GetWindowLongPtrW(root, GWLP_USERDATA))) {
                form->lastFocus_ = gaining;
                // As the dialog manager does in a dialog: in a form with a
                // default button the push button that gets the focus is the
                // default while it has it, drawn so and pressed by Enter; with
                // the focus elsewhere the form's own default is. A form
                // without a default button keeps every button plain.
                if (!form->form_.defaultButton.empty()) {
                    // With OK as the form's default, focus on a Close button makes Close the
                    // chosen one and OK plain; when it moves on to a text box the loop finds no
                    // match, and OK is chosen again.
                    const Control* chosen = &form->find(form->form_.defaultButton);
                    for (const auto& control : form->controls_)
                        if (control->window == gaining
                            && control->def->kind == ControlKind::CommandButton)
                            chosen = control.get();
                    for (const auto& control : form->controls_) {
                        if (control->def->kind != ControlKind::CommandButton)
                            continue;
                        const LONG style =
                            control.get() == chosen ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
                        // Buttons already in the right style are left alone, which spares them a
                        // redraw.
                        if ((GetWindowLongW(control->window, GWL_STYLE) & BS_TYPEMASK) != style)
                            SendMessageW(
                                control->window, BM_SETSTYLE, static_cast<WPARAM>(style), TRUE);
                    }
                }
            }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void FormWindow::hide() { ShowWindow(window_, SW_HIDE); }

bool FormWindow::isVisible() const { return IsWindowVisible(window_); }

// Menu commands are told by their missing sender window. Escape's IDCANCEL is reported under the
// name of the form's cancel button, if it has one. Other ids outside the range of the controls,
// such as Enter's IDOK, are dropped.
void FormWindow::command(WORD id, WORD code, HWND from)
{
    if (!from && id >= firstMenuId && id < firstMenuId + form_.menu.size()) {
        if (onCommand)
            onCommand(form_.menu[id - firstMenuId].name);
        return;
    }
    if (id == IDCANCEL && !form_.cancelButton.empty()) {
        if (onCommand)
            onCommand(form_.cancelButton);
        return;
    }
    if (id < firstControlId || id >= firstControlId + form_.controls.size())
        return;
    const ControlDef& def = form_.controls[id - firstControlId];
    if (def.kind == ControlKind::CommandButton && code == BN_CLICKED && onCommand)
        onCommand(def.name);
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
    // There is no form yet for messages that come before WM_NCCREATE, such as WM_GETMINMAXINFO,
    // and none any more once the destructor has cut the link.
    auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    return form->handle(message, wParam, lParam);
}

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Kept because WM_NCDESTROY clears `window_` below, while the default procedure still needs
    // the handle.
    HWND self = window_;
    switch (message) {
    case WM_COMMAND:
        command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    // A result of zero lacks DC_HASDEFID in its high word, which says that there is no default
    // button.
    case DM_GETDEFID:
        // The button Enter presses: the focused one, else the form's default
        // (the system's own Tab handling asks this too).
        if (form_.defaultButton.empty())
            return 0;
        for (const auto& control : controls_)
            if (control->window == GetFocus() && control->def->kind == ControlKind::CommandButton)
                return MAKELRESULT(control->id, DC_HASDEFID);
        return MAKELRESULT(find(form_.defaultButton).id, DC_HASDEFID);
    case WM_CTLCOLORSTATIC: {
        auto* dc = reinterpret_cast<HDC>(wParam);
        for (const auto& control : controls_) {
            if (control->window == reinterpret_cast<HWND>(lParam) && control->def->blackText) {
                SetTextColor(dc, RGB(0, 0, 0));
                SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
                // Fills the background in the colour set behind the text; a system brush is not to
                // be deleted.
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
            drawPicture(item->hDC, item->rcItem, control->picture);
            return TRUE;
        }
        break;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // Also marks the area as painted; otherwise WM_PAINT would keep coming.
        HDC dc = BeginPaint(window_, &paint);
        paintLines(dc, form_.lines, dpi_);
        EndPaint(window_, &paint);
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            lastActive = window_;
            // Activated while minimised, the frame keeps the focus until the
            // window is restored, which activates it again.
            if (!HIWORD(wParam) && lastFocus_) {
                // The default handling would now give the focus to the frame itself, so the
                // message ends here.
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
    case WM_CLOSE:
        // With a handler the window stays until the handler does something about it; without one
        // the default handling destroys it.
        if (onClose) {
            onClose();
            return 0;
        }
        break;
    case WM_NCDESTROY:
        // The window's last message: with the handle cleared, the destructor does not destroy it a
        // second time.
        window_ = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(self, message, wParam, lParam);
}

} // namespace runtime::win32
