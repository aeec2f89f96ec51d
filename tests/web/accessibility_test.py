# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What screen readers get, from Chromium's own accessibility tree: each field
named by its caption, the output box as a read-only text box named by its
caption, holding the line and announcing it, the button, the menu bar, the
About dialog described by its texts, and each message box as a modal
dialog named by its title and described by its text. The names come from
the forms' descriptions."""

import sys

import page
from page import wait_until


class Tree:
    def __init__(self, browser):
        nodes = browser.driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
        self.nodes = [n for n in nodes if not n.get('ignored')]
        self.by_id = {n['nodeId']: n for n in self.nodes}

    @staticmethod
    def role(node):
        return node.get('role', {}).get('value')

    @staticmethod
    def name(node):
        return node.get('name', {}).get('value')

    @staticmethod
    def props(node):
        return {p['name']: p['value'].get('value') for p in node.get('properties', [])}

    def find(self, role, name):
        return [n for n in self.nodes if self.role(n) == role and self.name(n) == name]

    def text(self, node):
        """The text of a node's static text below it."""
        parts = []
        for child in node.get('childIds', []):
            child = self.by_id.get(child)
            if child is None:
                continue
            if self.role(child) == 'StaticText':
                parts.append(self.name(child))
            else:
                parts.append(self.text(child))
        return ''.join(parts)


def named(form, name):
    return [c for c in form['controls'] if c['name'] == name][0]


def caption_of(form, name):
    return [c['caption'] for c in form['controls'] if c['captionFor'] == name][0]


def main(folder):
    texts = page.texts()
    form1 = texts['forms']['Form1']
    about = texts['forms']['frmAbout']
    loaded = texts['aboutLoaded']
    checks = page.Checks()
    with page.Page(folder) as browser:
        browser.type_field('Y', '6')
        browser.type_field('R', '0.1')
        browser.type_field('A', '100')
        browser.element('Command1').click()
        browser.acknowledge_boxes()
        tree = Tree(browser)
        for caption, value in ((caption_of(form1, 'Y'), '6'), (caption_of(form1, 'R'), '0.1'),
                               (caption_of(form1, 'A'), '100')):
            fields = tree.find('textbox', caption)
            checks.equal('text boxes named %r' % caption, len(fields), 1)
            if fields:
                checks.equal('value of %r' % caption, fields[0].get('value', {}).get('value'),
                             value)
        results_name = caption_of(form1, 'Picture1')
        results = tree.find('textbox', results_name)
        checks.equal('read-only text boxes named %r' % results_name, len(results), 1)
        if results:
            props = tree.props(results[0])
            checks.true('the output box is no live region of its own: each line is told once', not props.get('live'))
            checks.true('the output box takes the focus', props.get('focusable'))
            checks.true('the output box is read-only', props.get('readonly'))
            checks.equal('the output box holds the line', tree.text(results[0]),
                         '$177.15609999999998')
        checks.equal('the button', len(tree.find('button', named(form1, 'Command1')['caption'])), 1)
        menubars = [n for n in tree.nodes if tree.role(n) == 'menubar']
        checks.equal('one menu bar', len(menubars), 1)
        if menubars:
            items = [tree.by_id[c] for c in menubars[0].get('childIds', []) if c in tree.by_id]
            checks.equal('menu items', [(tree.role(i), tree.name(i)) for i in items],
                         [('menuitem', item['caption']) for item in form1['menu']])
        checks.equal('the title as a heading', len(tree.find('heading', form1['caption'])), 1)
        checks.equal('the forms in the page\'s main landmark',
                     len([n for n in tree.nodes if tree.role(n) == 'main']), 1)

        browser.element('About').click()
        wait_until(lambda: Tree(browser).find('dialog', loaded['frmAbout']),
                   'the About dialog in the tree')
        tree = Tree(browser)
        dialog = tree.find('dialog', loaded['frmAbout'])[0]
        checks.equal('About is described by its texts, in their order on the screen',
                     dialog.get('description', {}).get('value'),
                     ' '.join([loaded['lblTitle'], loaded['lblVersion'],
                               named(about, 'lblDescription')['caption']]))
        image = named(about, 'Image1')['accessibleName']
        checks.equal('the picture', len(tree.find('image', image)), 1)
        ok = named(about, 'cmdOK')['caption']
        sysinfo = named(about, 'cmdSysInfo')['caption']
        checks.equal('OK', len(tree.find('button', ok)), 1)
        checks.equal('System Info', len(tree.find('button', sysinfo)), 1)
        checks.true('Alt+S is named as its shortcut', any(
            tree.props(n).get('keyshortcuts') == 'Alt+S' for n in tree.find('button', sysinfo)))

        # Each kind of box: a warning and System Info's report.
        for how, box in (('cmdSysInfo', page.box_texts('sysinfo')),
                         ('Command1', page.box_texts('amount'))):
            if how == 'Command1':
                browser.type_field('A', 'lots')
            browser.element(how).click()
            wait_until(browser.open_boxes, 'the box %r' % box[0])
            tree = Tree(browser)
            boxes = tree.find('dialog', box[0])
            checks.equal('the box as a dialog named by its title %r' % box[0], len(boxes), 1)
            if boxes:
                checks.true('the box %r is modal' % box[0], tree.props(boxes[0]).get('modal'))
                checks.equal('the box %r describes its prompt' % box[0],
                             boxes[0].get('description', {}).get('value'), box[1])
            checks.equal('the focus on OK in the box %r' % box[0], browser.focused().strip(), 'OK')
            browser.acknowledge_boxes()
    checks.done()


if __name__ == '__main__':
    main(sys.argv[1])
