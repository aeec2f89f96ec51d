// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/forms/caption.h"
#include "runtime/forms/form_layout.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <string_view>
#include <utility>
#include <vector>

class QMenuBar;

// How a described form becomes Qt widgets: one function per part of the
// description, the same for every form.
namespace runtime::qt {

// Places and sizes come in twips: 1440 to the inch, so 15 to a
// device-independent pixel at 96 dots per inch.
constexpr int twips(int value) { return twipsToPixels(value, 96); }

inline QRect toQRect(PixelRect rect) { return { rect.left, rect.top, rect.width, rect.height }; }

inline QRect twipsRect(TwipsRect place) { return toQRect(pixelRect(place)); }

// The program's texts are UTF-8.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The controls of one form, by name.
class FormControls
{
public:
    // The control named `name`, or null where the form has none.
    QWidget* find(std::string_view name) const;
    // The control named `name` as a `Control`; FormError naming the form,
    // the kind and the control where the form has no such control.
    template <typename Control>
    Control* get(const FormDef& form, std::string_view name, std::string_view kind = {}) const
    {
        auto* control = qobject_cast<Control*>(find(name));
        if (!control)
            noSuchControl(form, name, kind);
        return control;
    }
    const std::vector<std::pair<std::string_view, QWidget*>>& all() const { return controls_; }

private:
    friend FormControls buildControls(QWidget*, const FormDef&, const QString&);

    std::vector<std::pair<std::string_view, QWidget*>> controls_;
};

// Window flags for the form's border and title-bar buttons.
Qt::WindowFlags windowFlags(const FormDef& form);

// Makes the controls and line elements of `form` on `client`, in stored
// order: each with its name, place, caption and settings. Captions name their
// controls for screen readers, the tab order follows the tab indexes, the
// buttons are default or not as the form says, the captions fit (see
// fitCaptions) and the focus is on the first control in tab order. An image
// control shows the file of its picture in the folder `pictures` (a resource
// prefix such as ":/pictures/").
FormControls buildControls(QWidget* client, const FormDef& form, const QString& pictures = {});

// The form's menu bar commands, each a QAction of `bar` named after it.
void buildMenu(QMenuBar* bar, const FormDef& form);

// Controls keep their tabled places and sizes whatever the platform's font.
// Where the font a caption of `form` is drawn in (the platform's, the
// application's or a style sheet's, in points or in pixels) is too wide for
// it, the form's controls on `client` get the same family at the size the
// core's caption rule finds, measured with Qt's font metrics; so again after
// every change of a font, a style or a screen.
void fitCaptions(QWidget* client, const FormDef& form);

// A font's size in points, whether it was given in points or in pixels (as a
// style sheet's "22px" gives it), read at `widget`'s DPI.
double pointsOf(const QFont& font, const QWidget* widget);

// Caption write on a window (its title) or a label (its text).
class WidgetCaption final : public Caption
{
public:
    explicit WidgetCaption(QWidget* widget)
        : widget_(widget)
    {
    }
    void setCaption(std::string_view caption) override;

private:
    QWidget* widget_;
};

} // namespace runtime::qt
