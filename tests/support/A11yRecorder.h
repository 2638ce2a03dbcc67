// What a screen reader is told, recorded offscreen as Qt tells it: accessibility switched on, every event
// caught in order and written as one readable line, so that a test holds a keyboard walk against a list.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAccessibleEvent;
class QAccessibleInterface;
class QObject;

namespace spoken {

// A role as a screen reader words it ("push button", "read only text", "combo box").
QString roleWord(QAccessibleInterface* iface);

// The captions that label an object, leaving out its own ancestors (a screen reader leaves them out too).
QStringList labelsOf(QAccessibleInterface* iface);

// The name a reader says: the object's own, or with none, that of the first caption that labels it.
QString nameOf(QAccessibleInterface* iface);

// The value a reader says after the name: the text value on one line, a check box's state. A long
// value is cut after its 80th character, with "..." for the rest, to keep the tables short.
QString valueOf(QAccessibleInterface* iface);

// Records every accessibility event from its making until its end; one at a time. Lines:
//   "Focus combo box 'Birth month' = January"         the focus, with the object's name and value
//   "Enter panel 'Sun Sign Profile'"                   a window or panel the focus has come into, said
//                                                      before the focus that brought it
//   "Loose label 'Famous Personalities Born Under...'" a text in an entered dialog or panel that labels
//                                                      nothing and is labelled by nothing: a reader
//                                                      reads it on entering (texts of three words or
//                                                      more that are not the container's own name;
//                                                      shorter ones it takes for captions)
//   "ValueChanged combo box 'Birth month' = February" the value as it then reads
//   "NameChanged ...", "DescriptionChanged ..."       likewise
//   "TextInserted combo box 'Birth month': February"  the text put in; TextRemoved: the text taken out
//   "TextSelectionChanged text 'Name': Ada"            what the object then tells as selected, or
//                                                      "(nothing)"
//   "StateChanged check box '...': checked"           each changed state by its name and new value
//   "SelectionAdd ... item '...'"                      a choice in a list, by the item chosen
// Left out, as nothing a reader says: an object shown, hidden, made, moved or reordered, a caret moved,
// a table's model changed; and anything told of an object that is not showing (a closed list's popup).
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The lines recorded since the last take, which starts the next lot.
    QStringList take();

private:
    static void handle(QAccessibleEvent* event);
    void record(QAccessibleEvent* event);
    void enterContainers(QAccessibleInterface* focus);

    QStringList lines_;
    QList<QPointer<QObject>> around_; // the windows and panels around the last focus, outermost first
};

} // namespace spoken
