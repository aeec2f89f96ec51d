// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard table on the native controls: each row typed through the
// system's input, one key at a time, into the main window as at start; the
// boxes stay open until the keys close them.
#include "about/frm_about_layout.h"
#include "app/form1_layout.h"
#include "tests/keyboard/keyboard_table.h"
#include "tests/win32/fixture.h"

#include <map>
#include <optional>

TEST_SUITE_BEGIN("keyboard");

namespace {

// The keys of a row, sent from a timer of the thread so that they go on
// while a box or the menu bar runs its own loop: each once the one before
// has been taken and any box it opened has been seen.
struct Typist
{
    Fixture* fixture = nullptr;
    std::vector<std::string> keys;
    std::size_t next = 0;
    std::function<bool()> waitingFor;
    std::optional<keyboard::Walk> walk;
    std::string from; // where the focus was before the walk's last press
    std::string fault;
    bool done = false;
};
Typist* typist = nullptr;

HWND openBox()
{
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM box) -> BOOL {
            if (gui::className(window) == "#32770" && IsWindowVisible(window))
                *reinterpret_cast<HWND*>(box) = window;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The window of the form that describes `command`, and whether it is a menu
// command of it.
std::pair<runtime::win32::FormWindow*, bool> commandOwner(Fixture& fixture, std::string_view name)
{
    std::vector<runtime::win32::FormWindow*> forms { &fixture.window() };
    if (fixture.form.about())
        forms.push_back(&runtime::win32::formWindow(fixture.form.about()->form()));
    for (runtime::win32::FormWindow* form : forms) {
        for (const runtime::MenuCommandDef& item : form->description().menu)
            if (item.name == name)
                return { form, true };
        for (const runtime::ControlDef& control : form->description().controls)
            if (control.name == name && control.kind == runtime::ControlKind::CommandButton)
                return { form, false };
    }
    return { nullptr, false };
}

// A command chosen as an automation client chooses it: a button by its own
// click message, a menu command by the command message its item sends.
void press(Fixture& fixture, std::string_view name)
{
    const auto [form, menuCommand] = commandOwner(fixture, name);
    if (!form) {
        typist->fault = "no form describes the command " + std::string(name);
        return;
    }
    if (!menuCommand) {
        SendMessageW(form->control(name), BM_CLICK, 0, 0);
        return;
    }
    std::string caption;
    for (const runtime::MenuCommandDef& item : form->description().menu)
        if (item.name == name)
            caption = item.caption;
    HMENU menu = GetMenu(form->hwnd());
    for (int item = 0; item < GetMenuItemCount(menu); ++item) {
        wchar_t shown[32] = {};
        GetMenuStringW(menu, static_cast<UINT>(item), shown, 32, MF_BYPOSITION);
        if (runtime::toUtf8(shown) == caption)
            PostMessageW(form->hwnd(), WM_COMMAND, MAKEWPARAM(GetMenuItemID(menu, item), 0), 0);
    }
}

void sendKey(const std::string& key)
{
    static const std::map<std::string, WORD> named {
        { "Tab", VK_TAB },
        { "Enter", VK_RETURN },
        { "Escape", VK_ESCAPE },
        { "Space", VK_SPACE },
        { "F10", VK_F10 },
        { "Right", VK_RIGHT },
        { "Left", VK_LEFT },
    };
    std::vector<WORD> modifiers;
    std::string rest = key;
    for (const auto& [prefix, modifier] :
        { std::pair<std::string, WORD> { "Shift+", VK_SHIFT }, { "Alt+", VK_MENU } }) {
        if (rest.starts_with(prefix)) {
            modifiers.push_back(modifier);
            rest = rest.substr(prefix.size());
        }
    }
    WORD virtualKey = 0;
    if (const auto found = named.find(rest); found != named.end())
        virtualKey = found->second;
    else if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0])))
        virtualKey = static_cast<WORD>(std::toupper(static_cast<unsigned char>(rest[0])));
    if (!virtualKey) {
        typist->fault = "the table names a key this suite does not know: " + key;
        return;
    }
    if (modifiers.empty())
        gui::keys({}, virtualKey);
    else if (modifiers.size() == 1)
        gui::keys({ modifiers[0] }, virtualKey);
    else
        gui::keys({ modifiers[0], modifiers[1] }, virtualKey);
}

std::pair<std::string, std::string> whereTheKeyboardIs();

// After each press of a walk: the focus must have gone where the active
// form's tab order says; the walk goes on until its control has it.
// Whether it sent another press.
bool walkOn()
{
    const auto [form, focus] = whereTheKeyboardIs();
    const runtime::win32::FormWindow* active = runtime::win32::FormWindow::of(GetActiveWindow());
    const std::string fault = active
        ? keyboard::walkFault(active->description(), *typist->walk, typist->from, focus)
        : typist->walk->key + " left no form active";
    if (!fault.empty() || focus == typist->walk->target) {
        if (!fault.empty())
            typist->fault = fault;
        typist->walk.reset();
        return false;
    }
    typist->from = focus;
    sendKey(typist->walk->key);
    return true;
}

void CALLBACK typeNext(HWND, UINT, UINT_PTR, DWORD)
{
    static bool busy = false;
    if (!typist || typist->done || busy)
        return;
    gui::KeyCounter& counter = gui::KeyCounter::instance();
    if (counter.taken < counter.sent && (HIWORD(GetQueueStatus(QS_INPUT)) & QS_INPUT))
        return;
    if (typist->waitingFor && !typist->waitingFor())
        return;
    typist->waitingFor = nullptr;
    // A box that opened is read before the next key goes to it.
    const std::vector<HWND>& seen = typist->fixture->catcher.seenBoxes;
    if (HWND box = openBox();
        box && (GetActiveWindow() != box || std::ranges::find(seen, box) == seen.end()))
        return;
    busy = true;
    const bool walking = typist->walk && walkOn();
    busy = false;
    if (!typist->fault.empty())
        typist->done = true;
    if (walking || typist->done)
        return;
    if (typist->next == typist->keys.size()) {
        typist->done = !openBox();
        return;
    }
    const std::string key = typist->keys[typist->next++];
    busy = true;
    HWND main = typist->fixture->hwnd();
    if ((typist->walk = keyboard::walk(key))) {
        typist->from = whereTheKeyboardIs().second;
        sendKey(typist->walk->key);
    } else if (key.starts_with("@press:")) {
        press(*typist->fixture, key.substr(7));
    } else if (key == "@minimise") {
        SendMessageW(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        typist->waitingFor = [main] { return IsIconic(main) != FALSE; };
    } else if (key == "@restore") {
        SendMessageW(main, WM_SYSCOMMAND, SC_RESTORE, 0);
        typist->waitingFor = [main] { return !IsIconic(main) && GetActiveWindow() == main; };
    } else {
        sendKey(key);
    }
    busy = false;
}

// The name of the form whose window is active, and of its control that has
// the focus.
std::pair<std::string, std::string> whereTheKeyboardIs()
{
    const runtime::win32::FormWindow* active = runtime::win32::FormWindow::of(GetActiveWindow());
    if (!active)
        return { "(none)", "(none)" };
    HWND focus = GetFocus();
    for (const runtime::ControlDef& control : active->description().controls)
        if (active->control(control.name) == focus)
            return { std::string(active->description().name), std::string(control.name) };
    return { std::string(active->description().name), "(none)" };
}

std::string shownBoxes(const std::vector<keyboard::Box>& boxes)
{
    std::string shown;
    for (const keyboard::Box& box : boxes)
        shown += "[" + box.title + ": " + box.prompt + "] ";
    return shown;
}

} // namespace

TEST_CASE("the keyboard table")
{
    const std::vector<keyboard::Row> rows = keyboard::rows(QUOMIRA_KEYBOARD_TABLE, "win32");
    for (const keyboard::Row& row : rows) {
        INFO("win32, the row \"" << row.name << "\"");
        Fixture fixture;
        fixture.catcher.closes = false;
        for (const keyboard::Field& field : row.fields)
            gui::setText(fixture.control(field.name), field.text);

        Typist typed;
        typed.fixture = &fixture;
        typed.keys = row.keys;
        typist = &typed;
        const UINT_PTR timer = SetTimer(nullptr, 0, 10, &typeNext);
        const bool finished = gui::pumpUntil([&] { return typed.done; }, std::chrono::seconds(20));
        KillTimer(nullptr, timer);
        typist = nullptr;
        REQUIRE(typed.fault == "");
        CHECK_MESSAGE(finished,
            "the keys were not all taken: " << typed.next << " of " << typed.keys.size()
                                            << " sent");
        // Whatever the last key set off has run.
        gui::settle();

        const auto [form, focus] = whereTheKeyboardIs();
        CHECK(form == row.form);
        CHECK(focus == row.focus);
        std::vector<keyboard::Box> expected;
        for (const std::string& id : row.boxes)
            expected.push_back(keyboard::box(id, testApp.title));
        std::vector<keyboard::Box> seen;
        for (const auto& box : fixture.catcher.boxes)
            seen.push_back({ box.title, box.prompt });
        CHECK(shownBoxes(seen) == shownBoxes(expected));
        CHECK(fixture.shown() == row.line);
    }
}

TEST_SUITE_END();
