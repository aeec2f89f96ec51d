#pragma once

#include <QRect>

namespace runtime {

// Places and sizes come in twips: 1440 to the inch, so 15 to a
// device-independent pixel at 96 dots per inch.
constexpr int twips(int value) { return (value + 7) / 15; }

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

} // namespace runtime

class QWidget;

namespace runtime {

// Controls keep their tabled places and sizes whatever the platform's font.
// Where that font is too wide for a caption, the controls of `form` get the
// same family at the largest size at which every caption fits its control.
void fitCaptions(QWidget* form);

} // namespace runtime
