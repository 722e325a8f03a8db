#!/usr/bin/python3
"""An assistive-technology client for the real program, through AT-SPI as a screen reader sees it.

    screen_reader_client.py reader     the worked example filled in and "OK" pressed through AT-SPI
                                       alone; the title read in speech form, the slider of the x
                                       range's start moved through its value interface, the dark
                                       background chosen through its action, a field's word at
                                       its end answered
    screen_reader_client.py keyboard   the same by X key events alone (xdotool); AT-SPI only reads
                                       what the keys did and where the focus went, screenshots show
                                       the focus ring on the window and not in the image the key "s"
                                       saves; F1 opens the worked solution, a document of rows whose
                                       headings are headings
    screen_reader_client.py page       "Apri Browser" clicked: the information page is a document
                                       whose headings and text a screen reader reaches; Esc closes
                                       it, and after a second click Ctrl+W, each time with the focus
                                       back on "Apri Browser"

Every wait is bounded; a failure says what was missing and the exit status is 1.
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

FIELDS = ["a", "b", "c", "Xo1", "Xo2", "Xp1", "Yp1", "Xp2", "Yp2"]
WORKED_EXAMPLE = ["1", "-2", "-3", "3", "-1", "1", "-5", "0", "-4"]
ENTRY = "Orvik V 1.8 - win A"
PLOT = "Orvik V 1.8 - win B"
RING = "#0050C8"   # the focus ring's colour on the window
WAIT = 15          # seconds, for anything the program must do


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=WAIT):
    end = time.monotonic() + seconds
    while True:
        try:
            found = find()
        except Exception:   # the tree changes under the client while windows open
            found = None
        if found:
            return found
        if time.monotonic() > end:
            fail(f"{what} within {seconds} s")
        time.sleep(0.1)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=WAIT).stdout


def walk(accessible, depth=0):
    yield accessible
    if depth < 8:
        for i in range(accessible.childCount):
            child = accessible.getChildAtIndex(i)
            if child is not None:
                yield from walk(child, depth + 1)


def application():
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "orvik":
                return app
        return None
    return wait_for("the program on the accessibility bus", find)


def window(app, title):
    def find():
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            # A plot window's name goes on with its equation.
            if child is not None and (child.name == title or child.name.startswith(title + ", ")):
                return child
        return None
    return wait_for(f'the window "{title}"', find)


def find(root, role, name):
    """By its name, or a name that goes on after a comma, as a slider's goes on with its value."""
    for accessible in walk(root):
        if accessible.getRoleName() == role and (accessible.name == name or accessible.name.startswith(name + ", ")):
            return accessible
    fail(f'no {role} "{name}" in "{root.name}"')


def chart(plot):
    return wait_for("the figure as a chart", lambda: next(a for a in walk(plot) if a.getRoleName() == "chart"))


def check_fields(entry):
    texts = [a for a in walk(entry) if a.getRoleName() == "text"]
    names = [a.name for a in texts]
    if names != FIELDS:
        fail(f"the fields read {names}, not {FIELDS}")
    return texts


X_START = "inizio dell'intervallo x"
BACKGROUND = "sfondo"
HINT = "Tab per i comandi, F1 per la soluzione, h per ascoltare il grafico, k per l'elenco dei tasti."


def check_title(figure):
    title = " ".join(figure.getChildAtIndex(i).name for i in range(3))
    if "vertice (1; meno 4)" not in title or "fuoco (1; meno 3,75)" not in title:
        fail(f'the title reads "{title}", without the vertex and focus in speech form')
    line = figure.getChildAtIndex(0)
    if not line.getState().contains(pyatspi.STATE_FOCUSABLE):
        fail("the title's first line cannot take the focus")
    text = line.queryText()
    if text.getText(0, -1) != line.name:
        fail(f'the title\'s first line reads "{text.getText(0, -1)}" as a text, "{line.name}" by name')


def check_field_words(field):
    """The word and sentence at the end of a field's text: the toolkit's own interface never answered."""
    text = field.queryText()
    count = text.characterCount
    for boundary in (pyatspi.TEXT_BOUNDARY_WORD_START, pyatspi.TEXT_BOUNDARY_SENTENCE_START,
                     pyatspi.TEXT_BOUNDARY_LINE_START):
        for offset in (-1, 0, count, count + 1):
            word, start, end = text.getTextAtOffset(offset, boundary)
            if count and (word, start, end) != (text.getText(0, -1), 0, count):
                fail(f"the field's piece at {offset} by {boundary} is {word!r} {start}..{end}")


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f'"{accessible.name}" offers {names}, not "Press"')
    action.doAction(names.index("Press"))


def checked(accessible):
    return accessible.getState().contains(pyatspi.STATE_CHECKED)


def value(accessible):
    return accessible.queryValue().currentValue


def screenshot(folder, name):
    path = os.path.join(folder, name + ".png")
    run("import", "-window", "root", path)
    return path


def differing_pixels(one, other):
    result = subprocess.run(["compare", "-metric", "AE", one, other, "null:"],
                            capture_output=True, text=True, timeout=WAIT)
    return int(float(result.stderr.split()[0]))


def ring_pixels(image, extents=None):
    """Pixels of the ring's colour, in the whole image or in a band around a control's extents."""
    command = ["convert", image]
    if extents is not None:
        x, y, w, h = extents
        command += ["-crop", f"{w + 16}x{h + 16}+{x - 8}+{y - 8}", "+repage"]
    histogram = run(*command, "-format", "%c", "histogram:info:-")
    for line in histogram.splitlines():
        if RING in line.upper():
            return int(line.split(":")[0])
    return 0


def screen_extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def settled(folder, name):
    """A screenshot taken once two in a row are the same: the window has painted what it will."""
    last = screenshot(folder, name)
    for _ in range(20):
        time.sleep(0.15)
        now = screenshot(folder, name + "-again")
        if differing_pixels(last, now) == 0:
            return last
        os.replace(now, last)
    return last


def values_heard():
    """Value changes the bridge sends, gathered while the main loop is run in bounded bursts."""
    heard = []
    pyatspi.Registry.registerEventListener(lambda event: heard.append(event.source.name),
                                           "object:property-change:accessible-value")
    return heard


def focus_heard():
    """Names of what gains the focus, as the bridge tells a screen reader, which speaks it."""
    heard = []
    pyatspi.Registry.registerEventListener(
        lambda event: heard.append(event.source.name) if event.detail1 == 1 else None,
        "object:state-changed:focused")
    return heard


def pump(until, seconds=3):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while not until() and time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.05)


def ready():
    """Tells the script to start the program: what this client listens to is known on the bus by now."""
    open(os.environ["ORVIK_CLIENT_READY"], "w").close()


def by_reader(folder):
    # Listening before the program starts: its bridge asks the registry for the listeners as it
    # joins the bus, while one registered later reaches it only by a signal it may not see yet.
    heard = values_heard()
    ready()
    app = application()
    entry = window(app, ENTRY)
    for field, text in zip(check_fields(entry), WORKED_EXAMPLE):
        field.queryEditableText().setTextContents(text)
        check_field_words(field)
    press(find(entry, "push button", "OK"))
    plot = window(app, PLOT)
    figure = chart(plot)
    check_title(figure)
    if not figure.name.startswith("Grafico della parabola y uguale x al quadrato"):
        fail(f'the figure is named "{figure.name}"')
    if figure.description != HINT:
        fail(f'the figure is described as "{figure.description}"')

    before = settled(folder, "before-slider")
    x_range = find(figure, "slider", X_START)
    if (x_range.queryValue().minimumValue, x_range.queryValue().maximumValue) != (-30, 30):
        fail("the x range's start does not tell its range -30 to 30")
    x_range.queryValue().currentValue = -10
    wait_for("the x range's start at -10", lambda: value(x_range) == -10)
    pump(lambda: X_START + ", meno 10" in heard, seconds=WAIT)
    if X_START + ", meno 10" not in heard:
        fail("the move of the x range's start was not announced")
    after = settled(folder, "after-slider")
    if differing_pixels(before, after) < 1000:
        fail("the figure did not follow X Range")

    dark = find(find(figure, "panel", BACKGROUND), "radio button", "scuro")
    if dark.description != "2 di 2":
        fail(f'the dark background is described as "{dark.description}", not "2 di 2"')
    press(dark)
    wait_for('"Dark" checked', lambda: checked(dark))
    if checked(find(find(figure, "panel", BACKGROUND), "radio button", "bianco")):
        fail('the white background is still checked')
    if differing_pixels(after, settled(folder, "dark")) < 10000:
        fail("the figure did not turn dark")


def keys(*names):
    run("xdotool", "key", "--delay", "40", *names)


def by_keyboard(folder):
    focused = focus_heard()   # before the program starts, as for the values the reader hears
    ready()
    app = application()
    check_fields(window(app, ENTRY))
    entry_id = run("xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{ENTRY}$").split()[0]
    run("xdotool", "windowfocus", "--sync", entry_id)
    for text in WORKED_EXAMPLE:
        run("xdotool", "type", "--delay", "30", "--", text)
        keys("Tab")
    keys("space")   # "OK", which the last Tab reached
    plot = window(app, PLOT)
    figure = chart(plot)
    check_title(figure)
    plot_id = run("xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{PLOT}$").split()[0]
    wait_for("the plot window with the keyboard focus",
             lambda: run("xdotool", "getwindowfocus").strip() == plot_id)

    # A new window shows where its keys are: on the title, whose first line has the focus.
    opened = settled(folder, "opened")
    title_ring = ring_pixels(opened)
    if title_ring < 1000:
        fail(f"the opened window shows {title_ring} pixels of a focus ring")
    pump(lambda: focused and focused[-1] == figure.getChildAtIndex(0).name, seconds=WAIT)
    if not focused or focused[-1] != figure.getChildAtIndex(0).name:
        fail(f"the title's first line has no focus at the opening; the focus went to {focused}")
    x_range = find(figure, "slider", X_START)
    keys("Tab", "Tab", "Tab", "Tab", "Tab", "Right")   # past the title's two other lines
    wait_for("the x range's start at -3.5 after five Tabs and Right", lambda: value(x_range) == -3.5)
    shown = settled(folder, "ring")
    around = ring_pixels(shown, screen_extents(x_range))
    if around < 1000:
        fail(f"the focus ring around the x range's start shows {around} pixels on screen")
    if ring_pixels(shown) != around:
        fail("the focus ring shows somewhere else too")

    saved_folder = os.path.join(os.environ["HOME"], "Images", "Orvik_graph")
    keys("s")
    saved = wait_for("the image the key s saves",
                     lambda: [os.path.join(saved_folder, f) for f in os.listdir(saved_folder) if f.endswith(".png")])
    time.sleep(0.2)   # written whole and renamed, but let the listing catch up with the name
    if ring_pixels(saved[0]) != 0:
        fail("the saved image has the focus ring")

    keys("Tab", "Tab", "Down")   # past the x axis's stretch to the background, then its next option
    ambient = find(figure, "panel", BACKGROUND)
    wait_for('the dark background chosen by the arrow key', lambda: checked(find(ambient, "radio button", "scuro")))
    # The option the arrow checked has the focus, as in a desktop's radio group: a screen reader
    # speaks what is focused.
    pump(lambda: focused and focused[-1] == "scuro", seconds=WAIT)
    if not focused or focused[-1] != "scuro":
        fail(f'no focus on the dark background after the arrow key; the focus went to {focused}')
    before = settled(folder, "dark")
    keys("q")   # a slider has moved: the derivative shows
    if differing_pixels(before, settled(folder, "derivative")) < 100:
        fail('"q" drew no derivative after a keyed slider step')
    keys("F1")
    check_sheet(window(app, SHEET))


SHEET = "Orvik - soluzione"


def check_sheet(sheet):
    """The worked solution as a document: one child a row, the headings as headings, the text the rows'."""
    document = wait_for("the solution as a document",
                        lambda: next(a for a in walk(sheet) if a.getRoleName() == "document frame"))
    rows = [document.getChildAtIndex(i) for i in range(document.childCount)]
    lines = text_of(document).split("\n")
    if len(rows) < 30 or [text_of(row) for row in rows] != lines:
        fail(f"the solution's {len(rows)} rows are not the {len(lines)} lines of its text")
    headings = [text_of(row) for row in rows if row.getRoleName() == "heading"]
    if headings[:3] != ["Orvik, soluzione", "1. Equazione", "2. Discriminante"]:
        fail(f"the solution's headings begin {headings[:3]}")
    if rows[0].description != "livello 1" or rows[1].description != "livello 2":
        fail(f'the headings\' levels read "{rows[0].description}", "{rows[1].description}"')
    said = "x uguale meno b più o meno radice di delta, fratto 2 a"
    if not any(line.startswith(said) for line in lines):
        fail(f'no row of the solution says "{said}"')
    extents = [screen_extents(row) for row in rows[:3]]
    if not all(w > 0 and h > 0 for _, _, w, h in extents) or not extents[0][1] < extents[1][1] < extents[2][1]:
        fail(f"the solution's first rows are not where the sheet shows them: {extents}")


PAGE = "Orvik WebPage"


def helper_application():
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "orvik-webview":
                for j in range(app.childCount):
                    frame = app.getChildAtIndex(j)
                    if frame is not None and frame.name == PAGE:
                        return frame
        return None
    return wait_for(f'the window "{PAGE}" on the accessibility bus', find, seconds=30)


def text_of(accessible):
    try:
        text = accessible.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return ""


def page_document(frame):
    """The page's document once the engine has filled it: its headings and all its text."""
    def find():
        for accessible in walk(frame):
            if accessible.getRoleName() in ("document web", "document frame"):
                found = [a for a in walk(accessible, depth=-20) if a.getRoleName() == "heading"]
                if found:
                    return accessible, found
        return None
    return wait_for("the page as a document with headings", find, seconds=30)


def check_page_read(frame):
    document, headings = page_document(frame)
    names = [text_of(h) or h.name for h in headings]
    for heading in ("I nove campi", "I tasti della finestra del grafico"):
        if not any(heading in name for name in names):
            fail(f'no heading "{heading}" in the page; its headings are {names}')
    texts = " ".join(text_of(a).strip() or a.name for a in walk(document, depth=-20))
    for words in ("la virgola vale come punto decimale", "Ctrl+S", "~/Images/Orvik_graph"):
        if words not in texts:
            fail(f'the page\'s text lacks "{words}": {texts[:1500]!r}')


def open_and_close_page(entry, browser_button, focused, close_keys):
    x, y, w, h = screen_extents(browser_button)
    run("xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
    frame = helper_application()
    page_id = run("xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{PAGE}$").split()[0]
    wait_for("the page with the keyboard focus", lambda: run("xdotool", "getwindowfocus").strip() == page_id)
    check_page_read(frame)
    del focused[:]
    keys(close_keys)
    wait_for(f"the page closed by {close_keys}",
             lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{PAGE}$"],
                                    capture_output=True, timeout=WAIT).returncode != 0)
    pump(lambda: focused and focused[-1] == "Apri Browser", seconds=WAIT)
    if not focused or focused[-1] != "Apri Browser":
        fail(f'after {close_keys} the focus went to {focused}, not back to "Apri Browser"')
    if not browser_button.getState().contains(pyatspi.STATE_FOCUSED):
        fail(f'"Apri Browser" is not focused after {close_keys}')


def by_page(folder):
    focused = focus_heard()
    ready()
    app = application()
    entry = window(app, ENTRY)
    browser_button = find(entry, "push button", "Apri Browser")
    entry_id = run("xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{ENTRY}$").split()[0]
    run("xdotool", "windowfocus", "--sync", entry_id)
    for close_keys in ("Escape", "ctrl+w"):
        open_and_close_page(entry, browser_button, focused, close_keys)


def main():
    modes = {"reader": by_reader, "keyboard": by_keyboard, "page": by_page}
    mode = sys.argv[1] if len(sys.argv) > 1 else ""
    if mode not in modes:
        fail("usage: screen_reader_client.py reader|keyboard|page")
    with tempfile.TemporaryDirectory() as folder:
        modes[mode](folder)
    print(f"screen reader client: {mode} passed")


main()
