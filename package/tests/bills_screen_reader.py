#!/usr/bin/python3
"""What a screen reader gets from the running bills window, read over the AT-SPI bus.

Run while `acfee-bills` is running on the same session bus with accessibility on
(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1). It prints the window as a screen reader sees it (role and
name of every element) and fails when the window is not a frame named 中央空调月度收费, or a
control a user can reach (a text box, button, check box, option, list, table, date) has no name.
"""

import sys
import time

import pyatspi

PATIENCE_S = 20
TITLE = "中央空调月度收费"
CONTROLS = {
    pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_PAGE_TAB_LIST,
}


def fail(message):
    print("bills_screen_reader: " + message, file=sys.stderr)
    sys.exit(1)


def window():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name != "acfee-bills":
            continue
        for j in range(app.childCount):
            top = app.getChildAtIndex(j)
            if top is not None and top.getRole() == pyatspi.ROLE_FRAME and top.name == TITLE:
                return top
    return None


def walk(accessible, depth, nameless):
    role = accessible.getRole()
    print("  " * depth + "%s: %s" % (accessible.getRoleName(), accessible.name))
    if role in CONTROLS and not accessible.name:
        nameless.append(accessible.getRoleName())
    if role == pyatspi.ROLE_TABLE:
        return  # its cells are the month's, not controls
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, nameless)


deadline = time.monotonic() + PATIENCE_S
frame = None
while frame is None and time.monotonic() < deadline:
    try:
        frame = window()
    except Exception:
        frame = None
    if frame is None:
        time.sleep(0.2)
if frame is None:
    fail("no window named %s within %d s" % (TITLE, PATIENCE_S))
nameless = []
walk(frame, 0, nameless)
if nameless:
    fail("controls without a name: " + ", ".join(nameless))
print("bills_screen_reader: every control has its name")
