#!/usr/bin/env python3
"""Makes the pseudo-language catalog the tests run the program in: every text of a catalog, accented,
about 40% longer and between the brackets "⟦" and "⟧", so that a text on screen that never went through
translation (a hard-coded string), or one glued together from pieces, stands out.

Usage: make-pseudo-catalog.py IN.ts OUT.ts

What the program puts into a text stays as it is: placeholders (%1), access-key markers (&) with their
letter, doubled "&&", and file patterns ("(*.zod)", which must end a file filter). The spaces and line breaks
a text starts or ends with stay outside the brackets. The padding stands apart from the text, so that an
address at the text's end (a placeholder) ends where it ends.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from catalog_text import set_text, text_of  # noqa: E402

ACCENTS = dict(zip("abcdeghiklnorstuwyzABCDEGHIKLNORSTUWYZ",
                   "àƀçðéĝĥîķļñôŕšţûŵýžÀßÇÐÉĜĤÎĶĻÑÔŔŠŢÛŴÝŽ"))
# Kept whole: placeholders, an access key and its letter, a doubled ampersand, a file pattern.
KEEP = re.compile(r"%[1-9]|&&|&.|\*\.\w+")



def accented(text):
    out, last = [], 0
    for match in KEEP.finditer(text):
        out.append("".join(ACCENTS.get(c, c) for c in text[last:match.start()]))
        out.append(match.group(0))
        last = match.end()
    out.append("".join(ACCENTS.get(c, c) for c in text[last:]))
    return "".join(out)


def pseudo(text):
    lead = re.match(r"^\s*", text).group(0)
    trail = re.search(r"\s*$", text[len(lead):]).group(0)
    core = text[len(lead):len(text) - len(trail)]
    # A file filter must end in its pattern.
    tail = ""
    pattern = re.search(r"\s*\(\*\.\w+\)$", core)
    if pattern:
        core, tail = core[:pattern.start()], pattern.group(0)
    padding = "~" * max(1, round(len(core) * 0.4))
    return lead + "⟦" + accented(core) + " " + padding + "⟧" + tail + trail


tree = ET.parse(sys.argv[1])
root = tree.getroot()
root.set("language", "eo")
for message in root.iter("message"):
    translation = message.find("translation")
    set_text(translation, pseudo(text_of(message.find("source"))))
    translation.attrib.pop("type", None)
tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)
