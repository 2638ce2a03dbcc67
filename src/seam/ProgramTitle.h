// The program's name, as message boxes and window captions show it.
#pragma once

#include "Version.h"

#include <QString>

inline QString ProgramTitle() {
    return QStringLiteral("Kestrav Financial Astrology");
}
inline QString WindowCaption() {
    return QStringLiteral("Kestrav Financial Astrology v" KESTRAV_VERSION);
}
