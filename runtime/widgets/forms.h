// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QRect>
#include <QString>
#include <string_view>
#include <type_traits>

namespace runtime {

// Places and sizes come in twips: 1440 to the inch, so 15 to a
// device-independent pixel at 96 dots per inch.
constexpr int twips(int value) { return (value + 7) / 15; }

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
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

// Controls keep their tabled places and sizes whatever the platform's font.
// Where that font is too wide for a caption, the controls of `form` get the
// same family at the largest size at which every caption fits its control.
void fitCaptions(QWidget* form);

} // namespace runtime
