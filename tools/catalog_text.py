"""Reading and writing the texts of Qt Linguist catalogs (.ts), which hold control characters as
<byte value="xd"/> elements: shared by tools/make-pseudo-catalog.py and tests/l10n/check_catalogs.py."""
import re
import xml.etree.ElementTree as ET


def text_of(element):
    """The whole text of a catalog element: Qt writes control characters as <byte value="xd"/>."""
    if element is None:
        return ""
    out = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            out.append(chr(int(value[1:] if value.startswith("x") else value, 16 if value.startswith("x") else 10)))
        else:
            out.append(text_of(child))
        out.append(child.tail or "")
    return "".join(out)


def set_text(element, text):
    """Writes text into a catalog element, control characters as Qt writes them (<byte value="xd"/>)."""
    for child in list(element):
        element.remove(child)
    parts = re.split(r"([\x00-\x08\x0b\x0c\x0d\x0e-\x1f])", text)
    element.text = parts[0]
    for i in range(1, len(parts), 2):
        ET.SubElement(element, "byte", value="x%x" % ord(parts[i])).tail = parts[i + 1]
