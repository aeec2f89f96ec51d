// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/caption.h"
#include "runtime/form_layout.h"

#include <QLabel>
#include <QRect>
#include <QString>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class QMenuBar;
class QAction;

namespace runtime {

// Places and sizes come in twips: 1440 to the inch, so 15 to a
// device-independent pixel at 96 dots per inch.
constexpr int twips(int value) { return twipsToPixels(value, 96); }

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

constexpr QRect twipsRect(TwipsRect place)
{
    return twipsRect(place.left, place.top, place.width, place.height);
}

// The program's texts are UTF-8.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Makes a control of `form` with its name, its place and, for controls that
// show one, its caption.
template <typename Control>
Control* placeControl(QWidget* form, const char* name, QRect place, const QString& caption = {})
{
    auto* control = new Control(form);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(place);
    if constexpr (requires { control->setText(caption); })
        control->setText(caption);
    return control;
}

// The controls of one form, by name.
class FormControls
{
public:
    // The control named `name`, which the form must have, as a `Control`.
    template <typename Control> Control* get(std::string_view name) const
    {
        auto* control = qobject_cast<Control*>(find(name));
        if (!control)
            qFatal("the form has no control %.*s of that kind", int(name.size()), name.data());
        return control;
    }

private:
    friend FormControls buildControls(QWidget*, const FormDef&, const QString&);
    QWidget* find(std::string_view name) const;

    std::vector<std::pair<std::string_view, QWidget*>> controls_;
};

// Window flags for the form's border and title-bar buttons.
Qt::WindowFlags windowFlags(const FormDef& form);

// Makes the controls and line elements of `form` on `client`, in stored
// order: each with its name, place, caption and settings. Captions name their
// controls for screen readers, the tab order follows the tab indexes, the
// buttons are default or not as the form says, and the focus is on the first
// control in tab order. An image control shows the file of its picture in
// the folder `pictures` (a resource prefix such as ":/images/").
FormControls buildControls(QWidget* client, const FormDef& form, const QString& pictures = {});

// The form's menu bar commands, each a QAction of `bar` named after it.
void buildMenu(QMenuBar* bar, const FormDef& form);

// Controls keep their tabled places and sizes whatever the platform's font.
// Where that font is too wide for a caption, the controls of `form` get the
// same family at the largest size at which every caption fits its control.
void fitCaptions(QWidget* form);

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

} // namespace runtime
