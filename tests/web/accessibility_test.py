# SPDX-FileCopyrightText: 2026 the Quomira100 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What screen readers get, from Chromium's own accessibility tree: each field
named by its caption, the output box "Results" as a live region holding the
line, the button, the menu bar, the About dialog and a message box."""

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


def main(folder):
    checks = page.Checks()
    with page.Page(folder) as browser:
        browser.type_field('Y', '6')
        browser.type_field('R', '0.1')
        browser.type_field('A', '100')
        browser.element('Command1').click()
        browser.acknowledge_boxes()
        tree = Tree(browser)
        for caption, value in (('# of Years (1-100)', '6'), ('Quomira (.001-2.000)', '0.1'),
                               ('Amount', '100')):
            fields = tree.find('textbox', caption)
            checks.equal('text boxes named %r' % caption, len(fields), 1)
            if fields:
                checks.equal('value of %r' % caption, fields[0].get('value', {}).get('value'),
                             value)
        results = tree.find('status', 'Results')
        checks.equal('status regions named Results', len(results), 1)
        if results:
            props = tree.props(results[0])
            checks.equal('Results is a live region', props.get('live'), 'polite')
            checks.true('Results takes the focus', props.get('focusable'))
            checks.equal('Results holds the line', tree.text(results[0]), '$177.15609999999998')
        checks.equal('the button', len(tree.find('button', 'Calculate Quomira')), 1)
        menubars = [n for n in tree.nodes if tree.role(n) == 'menubar']
        checks.equal('one menu bar', len(menubars), 1)
        if menubars:
            items = [tree.by_id[c] for c in menubars[0].get('childIds', []) if c in tree.by_id]
            checks.equal('menu items', [(tree.role(i), tree.name(i)) for i in items],
                         [('menuitem', 'Exit'), ('menuitem', 'About')])
        checks.equal('the title as a heading', len(tree.find('heading', 'Quomira 1.00')), 1)

        browser.element('About').click()
        wait_until(lambda: Tree(browser).find('dialog', 'About Quomira100'),
                   'the About dialog in the tree')
        tree = Tree(browser)
        checks.equal('the picture', len(tree.find('image', 'Quomira100 picture')), 1)
        checks.equal('OK', len(tree.find('button', 'OK')), 1)
        checks.equal('System Info', len(tree.find('button', 'System Info...')), 1)
        checks.true('Alt+S is named as its shortcut', any(
            tree.props(n).get('keyshortcuts') == 'Alt+S'
            for n in tree.find('button', 'System Info...')))

        browser.element('cmdSysInfo').click()
        wait_until(browser.open_boxes, 'the System Info box')
        tree = Tree(browser)
        boxes = tree.find('dialog', 'Quomira100')
        checks.equal('the box as a dialog named by its title', len(boxes), 1)
        if boxes:
            checks.true('the box is modal', tree.props(boxes[0]).get('modal'))
            checks.equal('the box describes its prompt',
                         boxes[0].get('description', {}).get('value'),
                         'System Information Is Unavailable At This Time')
        browser.acknowledge_boxes()
    checks.done()


if __name__ == '__main__':
    main(sys.argv[1])
