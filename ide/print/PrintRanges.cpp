// The ranges of a print.
#include "PrintRanges.h"

#include <algorithm>

#include "PrintTexts.h"
#include "UiText.h"

TPrintAreaList ParseLineList(const QString& text, int lineCount)
{
    TPrintAreaList list;
    const int last = std::max(lineCount, 1);
    const QString t = text + ',';
    int number = 0, start = 0;
    bool hasStart = false;
    for (const QChar c : t) {
        if (c.isDigit() && c.unicode() < 128) {
            // The cap stops long digit strings from overflowing.
            number = std::min(number * 10 + (c.unicode() - '0'), 100000000);
        } else if (c == '-') {
            start = number;
            hasStart = true;
            number = 0;
        } else if (c == ',') {
            if (hasStart) {
                const int end = number > last ? last : (number <= 0 ? 1 : number);
                list.add(std::clamp(start, 1, last), end);
            } else {
                const int n = std::clamp(number, 1, last);
                list.add(n, n);
            }
            number = 0;
            hasStart = false;
        }
    }
    return list;
}

// First rejects any character other than ASCII digits, commas and dashes, naming it in the
// message. Then it checks the order: "1-2-3", "1--2", ",5" and "5-" are refused, while "3-5,9"
// passes. An empty result means the list is valid.
QString CheckLineList(const QString& text)
{
    for (const QChar c : text)
        if (!(c.isDigit() && c.unicode() < 128) && c != ',' && c != '-')
            return uiText(prttext::kBadCharBefore) + c + uiText(prttext::kBadCharAfter);
    if (text.isEmpty())
        return uiText(prttext::kBadList);
    bool digit = false, dash = false;
    for (const QChar c : text) {
        if (c == ',') {
            if (!digit)
                return uiText(prttext::kBadList);
            digit = dash = false;
        } else if (c == '-') {
            if (!digit || dash)
                return uiText(prttext::kBadList);
            dash = true;
            digit = false;
        } else {
            digit = true;
        }
    }
    if (!digit)
        return uiText(prttext::kBadList); // ends in "," or "-"
    return {};
}
