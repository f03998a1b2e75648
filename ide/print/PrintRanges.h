// The ranges of a print: first and last line, and the line list of the dialog ("1,4-17,80,5").
#pragma once

#include <QString>
#include <vector>

// One range, lines counted from 1; stored with first <= last whatever order it was given in.
struct TPrintArea {
    int First = 1;
    int Last = 1;
    TPrintArea(int a, int b) : First(a < b ? a : b), Last(a < b ? b : a) {}
};

class TPrintAreaList {
public:
    void add(int a, int b) { items_.emplace_back(a, b); }
    int count() const { return static_cast<int>(items_.size()); }
    const TPrintArea& item(int i) const { return items_[static_cast<std::size_t>(i)]; }

private:
    std::vector<TPrintArea> items_;
};

// The ranges of a line list on a file of lineCount lines: numbers clamped into the file, characters
// other than digits, "," and "-" ignored.
TPrintAreaList ParseLineList(const QString& text, int lineCount);
// The message for a line list the dialog does not accept; empty when it is well-formed.
QString CheckLineList(const QString& text);
