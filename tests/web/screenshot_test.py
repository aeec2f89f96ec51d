# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Screenshots of the page after six years at 0.1 on 100 and of the About
dialog, read back pixel by pixel: every control must be drawn where it
stands, with its text or picture. Writes OUT_DIR/screenshot-web.png and
OUT_DIR/screenshot-web-about.png."""

import io
import os
import sys

import page
from page import wait_until

try:
    from PIL import Image
except ImportError:
    page.fail('PIL is missing: install the Debian package python3-pil')


def rects(browser, names):
    return browser.js('return arguments[0].map(function (name) {'
                      ' var r = document.getElementById(name).getBoundingClientRect();'
                      ' return [name, Math.round(r.left), Math.round(r.top),'
                      ' Math.round(r.right), Math.round(r.bottom)]; })', names)


def dark_pixels(image, box):
    left, top, right, bottom = box
    crop = image.crop((left + 2, top + 2, right - 2, bottom - 2)).convert('L')
    return sum(1 for value in crop.getdata() if value < 100)


def colours(image, box):
    return len(set(image.crop(box).convert('RGB').getdata()))


def check_drawn(checks, image, browser, controls, what):
    for name, left, top, right, bottom in rects(browser, controls):
        checks.true('%s: %s lies on the screenshot' % (what, name),
                    0 <= left < right <= image.width and 0 <= top < bottom <= image.height)
        dark = dark_pixels(image, (left, top, right, bottom))
        # Text of a caption, a field, the line or a button: dark strokes.
        checks.true('%s: %s shows text (%d dark pixels)' % (what, name, dark), dark >= 8)


def main(folder, out):
    checks = page.Checks()
    os.makedirs(out, exist_ok=True)
    with page.Page(folder, width=1024, height=768) as browser:
        typed = {'Y': '6', 'R': '0.1', 'A': '100'}
        for name, text in typed.items():
            browser.type_field(name, text)
        browser.element('Command1').click()
        browser.acknowledge_boxes()
        checks.equal('the line', browser.line(), '$177.15609999999998')
        browser.js('document.activeElement.blur()')
        image = Image.open(io.BytesIO(browser.driver.get_screenshot_as_png()))
        form1 = page.texts()['forms']['Form1']
        # Every control shows text but a field left empty.
        check_drawn(checks, image, browser, [c['name'] for c in form1['controls']
                                             if c['kind'] != 'textBox' or c['name'] in typed]
                    + [item['name'] for item in form1['menu']] + ['Form1-title'], 'main form')
        # The fields are white boxes, set off from the form's face.
        fields = [c['name'] for c in form1['controls'] if c['kind'] == 'textBox']
        for name, left, top, right, bottom in rects(browser, fields):
            white = sum(1 for p in image.crop((left, top, right, bottom)).convert('RGB').getdata()
                        if p == (255, 255, 255))
            checks.true('%s is a white field (%d white pixels)' % (name, white),
                        white > (right - left) * (bottom - top) // 2)
        box = browser.js('var r = document.getElementById("Form1").getBoundingClientRect();'
                         ' return [r.left, r.top, r.right, r.bottom].map(Math.round)')
        image.crop(tuple(box)).save(os.path.join(out, 'screenshot-web.png'))

        browser.element('About').click()
        wait_until(lambda: browser.js('return !document.getElementById("frmAbout").hidden'),
                   'the About dialog to show')
        wait_until(lambda: browser.js('return document.getElementById("Image1").complete'),
                   'the About picture to load')
        image = Image.open(io.BytesIO(browser.driver.get_screenshot_as_png()))
        about = page.texts()['forms']['frmAbout']
        check_drawn(checks, image, browser, [c['name'] for c in about['controls']
                                             if c['kind'] != 'image'] + ['frmAbout-title'],
                    'About dialog')
        for name, left, top, right, bottom in rects(browser, ['Image1']):
            count = colours(image, (left, top, right, bottom))
            checks.true('the picture is drawn (%d colours)' % count, count > 100)
        box = browser.js('var r = document.getElementById("frmAbout").getBoundingClientRect();'
                         ' return [r.left, r.top, r.right, r.bottom].map(Math.round)')
        # The separator: grey over white across the dialog above the buttons.
        line_y = browser.js('var lines = document.querySelectorAll("#frmAbout .line");'
                            ' return Math.round(lines[lines.length - 1].getBoundingClientRect().top)')
        grey = sum(1 for x in range(box[0] + 10, box[2] - 10)
                   if image.getpixel((x, line_y))[:3] == (128, 128, 128))
        checks.true('the separator is drawn (%d grey pixels)' % grey, grey > (box[2] - box[0]) // 2)
        # Drawn down from its y, as on the desktop: the white line's lower
        # half shows below the grey one.
        white = sum(1 for x in range(box[0] + 10, box[2] - 10)
                    if image.getpixel((x, line_y + 1))[:3] == (255, 255, 255))
        checks.true('white below the grey separator (%d white pixels)' % white,
                    white > (box[2] - box[0]) // 2)
        image.crop(tuple(box)).save(os.path.join(out, 'screenshot-web-about.png'))
    checks.done()


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
