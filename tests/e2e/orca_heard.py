#!/usr/bin/python3
"""What Orca said, read from its debug log: each "SPEECH OUTPUT" line is what a user hears.

Usage:
  orca_heard.py ready LOG              exit code 0 once Orca has started listening
  orca_heard.py said LOG FROM          the utterances since byte FROM of the log, one a line
  orca_heard.py step LOG FROM SECONDS HEARD NOT_HEARD LATE LATE_NOT_HEARD END_FILE PID
                                       waits until Orca (process PID) has said every utterance of HEARD
                                       since byte FROM and has gone quiet, then checks what it said; prints the
                                       utterances, and on failure why. HEARD: the utterances that must
                                       be heard once each, in this order, ";" between; one ending in
                                       "*" stands for any utterance that starts so, and one tagged
                                       "[48] " only for that Orca (ORCA_VERSION, its major number); a
                                       final period is not held. NOT_HEARD: words that
                                       no utterance may hold, ";" between. The step before ended at
                                       byte LATE: what Orca said after that is held against its
                                       LATE_NOT_HEARD too, in case it came late. The byte where this step
                                       ends is written to END_FILE.

Orca writes its log through a terminal, so each line is there as soon as it is written. A step is over
when every expected utterance has come and the log has been still for a second (Orca 48's timer that
clears a cache every two seconds does not count) (Orca has nothing more
to say about the key); when something is missing, after SECONDS, or when Orca has ended. A loaded
machine may keep Orca or the program still for seconds in the middle of a step, so a quiet log alone
never ends a step that is still missing something. Exit code 0 when all is as expected, 1 otherwise.
"""
import os
import re
import sys
import time

# The text, then the voice it is said in: "{...}", or "[{...}]" for a message.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?(?:\[?\{.*\}\]?| \S.*)?$", re.S)
STAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
QUIET = 1.0


def read_bytes(log, start):
    with open(log, "rb") as f:
        f.seek(start)
        return f.read()


def read_from(log, start):
    return read_bytes(log, start).decode("utf-8", "replace").replace("\r\n", "\n")


def utterances(text):
    """The spoken texts in a piece of the log. An utterance that holds a line break goes on in lines
    indented under its time stamp; they are joined with a space."""
    said, current = [], None
    for line in text.split("\n"):
        if STAMP.match(line):
            if current is not None:
                said.append(current)
            current = line if "SPEECH OUTPUT: '" in line else None
        elif current is not None and line.startswith(" " * 18):
            current += " " + line.strip()
        elif current is not None:
            said.append(current)
            current = None
    if current is not None and current.rstrip().endswith(("}", "]")):
        said.append(current)  # a last line still being written is left for the next look
    out = []
    for line in said:
        match = SPEECH.search(line)
        if match:
            out.append(match.group(1))
    return out


def unpaused(text):
    """An utterance without the period of its final pause, which Orca 48 leaves off some (a window, a
    panel) where Orca 43 says it."""
    return text[:-1] if text.endswith(".") else text


def matches(phrase, said):
    if phrase.endswith("*"):
        return said.startswith(phrase[:-1])
    return unpaused(said) == unpaused(phrase)


def core(text):
    """An utterance without the words Orca adds after a value: the period of a pause, "selected"."""
    text = text.rstrip(".")
    return text[: -len(" selected")] if text.endswith(" selected") else text


def all_heard(heard, said):
    return all(any(matches(phrase, s) for s in said) for phrase in heard)


def problems(heard, not_heard, said):
    found = []
    position = 0
    expected = {i for i, s in enumerate(said) if any(matches(phrase, s) for phrase in heard)}
    for phrase in heard:
        places = [i for i, s in enumerate(said) if matches(phrase, s)]
        if not places:
            found.append("not heard: %r" % phrase)
            continue
        if len(places) > 1:
            found.append("heard %d times: %r" % (len(places), phrase))
        if places[0] < position:
            found.append("heard out of order: %r" % phrase)
        position = max(position, places[0])
        # The same value again, whole or cut short, in another utterance of the step.
        whole = core(phrase.rstrip("*"))
        for i, s in enumerate(said):
            if i not in expected and core(s) and whole.startswith(core(s)) and len(core(s)) >= 2:
                found.append("heard again or cut: %r (expected %r once)" % (s, phrase))
    for words, spoken in not_heard:
        for s in spoken:
            if words in s:
                found.append("heard what must not be: %r in %r" % (words, s))
    return found


# "[48] words": words that only that version of Orca says (ORCA_VERSION, its major number); the others
# have their own, or nothing, in its place.
TAGGED = re.compile(r"^\[(\d+)\]\s*(.*)$", re.S)


def split(arg):
    version = os.environ.get("ORCA_VERSION", "")
    out = []
    for part in arg.split(";"):
        part = part.strip()
        tagged = TAGGED.match(part)
        if tagged:
            part = tagged.group(2).strip() if tagged.group(1) == version else ""
        if part:
            out.append(part)
    return out


# A line Orca logs every two seconds whatever happens (Orca 48).
TICK = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - GENERATOR: Clearing cache\.[ \t\r]*(?:\n|$)", re.M)


def running(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    return True


def step(log, start, seconds, heard, not_heard, late, late_not_heard, end_file, pid):
    heard = split(heard)
    begun = time.monotonic()
    size, still_since = -1, time.monotonic()
    cut_short = None
    while True:
        now = time.monotonic()
        text = read_from(log, start)
        new_size = len(TICK.sub("", text))
        if new_size != size:
            size, still_since = new_size, now
        said = utterances(text)
        still = now - still_since
        if all_heard(heard, said) and still >= QUIET:
            break
        if now - begun >= seconds:
            cut_short = "waited %g s" % seconds
            break
        if not running(pid):
            cut_short = "Orca ended"
            break
        time.sleep(0.1)
    raw = read_bytes(log, start)
    with open(end_file, "w") as f:
        f.write(str(start + len(raw)))
    said = utterances(raw.decode("utf-8", "replace").replace("\r\n", "\n"))
    for s in said:
        print("    heard: %s" % s)
    since_late = utterances(read_from(log, late))
    forbidden = [(w, said) for w in split(not_heard)] + [(w, since_late) for w in split(late_not_heard)]
    found = problems(heard, forbidden, said)
    if found and cut_short:
        found.append(cut_short)
    for problem in found:
        print("  PROBLEM: %s" % problem)
    return 1 if found else 0


# What Orca logs once it listens: Orca 43 and Orca 48 word it differently.
READY = ("ORCA: Startup complete", "ORCA: Starting Atspi main event loop")


def ready(log):
    text = read_from(log, 0)
    return 0 if any(line in text for line in READY) else 1


def main(argv):
    if len(argv) == 3 and argv[1] == "ready":
        return ready(argv[2])
    if len(argv) == 4 and argv[1] == "said":
        print("\n".join(utterances(read_from(argv[2], int(argv[3])))))
        return 0
    if len(argv) == 11 and argv[1] == "step":
        return step(argv[2], int(argv[3]), float(argv[4]), argv[5], argv[6], int(argv[7]), argv[8], argv[9],
                    int(argv[10]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
