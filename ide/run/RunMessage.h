// One message of an assembly run: its result line and the engine's text for its number, taken while
// the run's back-end was still bound (the back-ends' own numbers have their texts there).
#pragma once

#include <QString>

#include "ResultFile.h"

struct TRunMessage {
    TResultRecord record;
    QString numberText; // empty for ECHO and ERROR texts (kind C), whose text is in record.text
};
