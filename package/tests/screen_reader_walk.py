#!/usr/bin/python3
"""What a screen reader gets from the running wizard, read over the AT-SPI bus.

Run while `acfee` is running on the same session bus with accessibility on
(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1). It prints each page it meets as a screen reader sees it
(role, name and description of every element), and walks: the notice page, Accept, Next on the
empty electricity page (the rejection box), OK, Exit. It fails when a page is not a frame named
by its caption, a text box has no name or description, or the box is not an alert that reads
out its text.
"""

import sys
import time

import pyatspi

PATIENCE_S = 20


def fail(message):
    print("screen_reader_walk: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find):
    deadline = time.monotonic() + PATIENCE_S
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes under the reader while pages come and go
            found = None
        if found is not None:
            return found
        time.sleep(0.2)
    fail("no " + what + " within %d s" % PATIENCE_S)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "acfee":
            return app
    return None


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def top_level(role, name):
    app = application()
    if app is None:
        return None
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.getRole() == role and window.name == name and showing(window):
            return window
    return None


def descendants(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def describe(window):
    line = "%s \"%s\"" % (window.getRoleName(), window.name)
    if window.description:
        line += " — %s" % window.description
    print(line)
    for element in descendants(window):
        line = "  %s \"%s\"" % (element.getRoleName(), element.name)
        if element.description:
            line += " — %s" % element.description
        print(line)
    print()


def press(window, name):
    for element in descendants(window):
        if element.getRole() == pyatspi.ROLE_PUSH_BUTTON and element.name == name:
            element.queryAction().doAction(0)
            return
    fail("%s has no button \"%s\"" % (window.name, name))


def main():
    notice = wait_for("notice page", lambda: top_level(pyatspi.ROLE_FRAME, "版权申明"))
    describe(notice)
    press(notice, "接受 版权所有")

    electricity = wait_for(
        "electricity page", lambda: top_level(pyatspi.ROLE_FRAME, "单价核算----电力成本核算"))
    describe(electricity)
    boxes = [e for e in descendants(electricity) if e.getRole() == pyatspi.ROLE_TEXT]
    if len(boxes) != 5:
        fail("the electricity page shows %d text boxes, not 5" % len(boxes))
    for box in boxes:
        if not box.name or "单位：" not in box.description:
            fail("a text box is read as \"%s\" — \"%s\"" % (box.name, box.description))

    press(electricity, "下一步")
    app = application()
    alert = wait_for("alert", lambda: next(
        (w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
         if w is not None and w.getRole() == pyatspi.ROLE_ALERT and showing(w)), None))
    describe(alert)
    if not alert.description:
        fail("the alert reads out no text")
    press(alert, "OK")

    wait_for("electricity page again",
             lambda: top_level(pyatspi.ROLE_FRAME, "单价核算----电力成本核算"))
    press(electricity, "退  出")


if __name__ == "__main__":
    main()
