# SPDX-License-Identifier: GPL-3.0-or-later
"""Works the real program with real X key events and checks, through AT-SPI, what a screen reader
meets: it is offered every key before the command runs and may keep one; the main menu starts on
its first command; a drop-down tells its new entry; a found ayat is announced; the progress bar is
silent under its result box and at its return to 0."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program = sys.argv[1]
seen = []  # (time, kind, detail)
consume = set()
failures = []


def note(kind, detail):
    seen.append((time.monotonic(), kind, detail))


def on_key(event):
    # With Ctrl held the key's string is empty: its symbol names it.
    key = event.event_string.lower()
    if len(key) == 1 and ord(key) < 32:  # with Ctrl held, a control character
        key = chr(ord(key) + 96)
    note("key", (key, bool(event.modifiers & (1 << pyatspi.MODIFIER_CONTROL))))
    if key in consume:
        consume.discard(key)
        return True
    return False


def on_event(event):
    try:
        source = event.source
        if event.type.startswith("object:state-changed:focused") and event.detail1:
            note("focus", source.name)
            if source.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                note("binding", (source.name, source.queryAction().getKeyBinding(0)))
        elif event.type.startswith("window:activate"):
            note("window", source.name)
            note("window role", (source.name, source.getRoleName()))
        elif event.type.startswith("object:text-changed:insert") \
                and source.getRole() == pyatspi.ROLE_COMBO_BOX:
            note("dropdown", (source.name, event.any_data))
        elif event.type.startswith("object:state-changed:showing") and event.detail1 \
                and source.getRole() == pyatspi.ROLE_NOTIFICATION:
            note("notification", (source.name, source.description))
        elif (event.type.startswith("object:property-change:accessible-value")
              or event.type.startswith("object:value-changed")) \
                and source.getRole() == pyatspi.ROLE_PROGRESS_BAR:
            value = source.queryValue()
            note("progress", (value.currentValue, value.maximumValue))
    except Exception:  # an object gone by the time it is asked about
        pass


def first(kind, since, match=lambda d: True):
    for when, k, detail in seen:
        if k == kind and when >= since and match(detail):
            return when, detail
    return None


def check(what, ok):
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    if not ok:
        failures.append(what)


pyatspi.Registry.registerKeystrokeListener(
    on_key, mask=pyatspi.allModifiers(), kind=(pyatspi.KEY_PRESSED_EVENT,),
    synchronous=True, preemptive=True)
for kind in ["object:state-changed:focused", "window:activate", "object:text-changed:insert",
             "object:state-changed:showing", "object:property-change:accessible-value",
             "object:value-changed"]:
    pyatspi.Registry.registerEventListener(on_event, kind)

child = subprocess.Popen([program])
marks = {}


def step(name, *keys):
    """Sends keys a third of a second apart, never waiting on xdotool: the loop must stay free to
    answer the program, which offers each key and waits for the answer only briefly."""
    marks[name] = time.monotonic()
    for n, key in enumerate(keys):
        GLib.timeout_add(333 * n, lambda key=key: subprocess.Popen(
            ["xdotool"] + key.split(" ", 1)) and False)


MENU = "Mirvane v2.0, coded by Idris Valemont"
SEARCH = " Search any word or phrase in Holy Quran !"
READER = "  View any Surat or Ayat of the Holy Quran !"
script = [
    (3.0, lambda: (consume.add("v"), step("kept v", "key v"))),
    (1.5, lambda: step("s", "key s")),
    (1.0, lambda: step("typed", "type mercy")),
    (1.0, lambda: step("search", "key Return")),
    (2.0, lambda: step("box", "key Return")),
    (1.0, lambda: step("save", "key ctrl+s")),
    (2.5, lambda: step("dialog", "key Escape")),
    (1.0, lambda: step("menu", "key Escape")),
    (1.0, lambda: step("reader", "key v")),
    (1.0, lambda: step("dropdown", "key Tab", "key Tab", "key Down", "key Down")),
    (2.0, lambda: step("number", "key shift+Tab", "key ctrl+a", "type 255")),
    (1.5, lambda: step("ayat", "key Return")),
    (2.0, lambda: step("quit", "key ctrl+q")),
    (1.5, lambda: step("farewell", "key Return")),
    (1.5, lambda: pyatspi.Registry.stop()),
]


def run(index=0):
    if index < len(script):
        delay, action = script[index]

        def go():
            action()
            run(index + 1)
            return False

        GLib.timeout_add(int(delay * 1000), go)


run()
GLib.timeout_add(60000, lambda: pyatspi.Registry.stop())
pyatspi.Registry.start()

roles = {d for _, k, d in seen if k == "window role" and d[0] in (MENU, SEARCH, READER)}
check("every screen is a frame: %r" % sorted(roles),
      roles == {(MENU, "frame"), (SEARCH, "frame"), (READER, "frame")})
check("the main menu starts on its first command",
      first("focus", 0, lambda d: d == "Search in Holy Quran") is not None)
# A screen reader speaks the last part of "<access key>;<menu path>;<shortcut>" on focus.
binding = first("binding", 0, lambda d: d[0] == "Search in Holy Quran")
check("the focused command's binding names its key: %r" % (binding,),
      binding is not None and binding[1][1] == ";;S")
kept = first("key", marks["kept v"], lambda d: d[0] == "v")
opened = first("window", marks["kept v"], lambda d: d == READER)
check("a key the screen reader keeps runs no command",
      kept is not None and (opened is None or opened[0] > marks["s"]))
for name, key, ctrl, window in [("s", "s", False, SEARCH),
                                ("search", "return", False, "Search Complete !"),
                                ("save", "s", True,
                                 "Enter a file name to store the results in it :")]:
    pressed = first("key", marks[name], lambda d: d == (key, ctrl))
    shown = first("window", marks[name], lambda d: d == window)
    check("%s reaches the listener before %r opens" % (key if not ctrl else "ctrl+" + key, window),
          pressed is not None and shown is not None and pressed[0] < shown[0])
# Under its box the bar stands at its end, the whole text having been read; then it returns to 0.
heard = [d for when, k, d in seen if k == "progress" and marks["search"] <= when < marks["save"]
         and d[0] in (0, d[1])]
check("the progress bar tells neither its end under its box nor its return to 0: %r" % heard,
      first("window", marks["search"], lambda d: d == "Search Complete !") is not None
      and heard == [])
entries = [d[1] for _, k, d in seen if k == "dropdown" and d[0] == "Surat"]
check("the Surat drop-down tells each new entry: %r" % entries,
      entries[-2:] == ["001. Al-Fatiha (The Opening)", "002. Al-Baqara (The Cow)"])
told = first("notification", marks["ayat"])
check("View Ayat is announced: %r" % (told,),
      told is not None and told[0] - marks["ayat"] < 2.5 and told[1][0] == "Done ... "
      and told[1][1].startswith("002.255 Allah - there is no deity"))
try:
    child.wait(timeout=10)
except subprocess.TimeoutExpired:
    child.kill()
    failures.append("the program did not end after Ctrl+Q")
check("the program ended", child.returncode == 0)
if failures:
    for entry in seen:
        print(entry)
sys.exit(1 if failures else 0)
