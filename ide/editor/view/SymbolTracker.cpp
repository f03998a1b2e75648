// The engine's symbol check follows the text.
#include "SymbolTracker.h"

#include <QApplication>
#include <string>

#include "SymbolTracking.h"

TSymbolTracker::TSymbolTracker(TEditDocument& document, TSymbolTracking& tracking, std::function<bool()> enabled)
    : document_(document), tracking_(tracking), enabled_(std::move(enabled))
{
    document_.AddListener(this);
}

TSymbolTracker::~TSymbolTracker()
{
    if (resetting_)
        QApplication::restoreOverrideCursor();
    document_.RemoveListener(this);
}

// The code page conversions change characters in place and are not told (nor is their undo, which
// runs as an edit of the same kind).
void TSymbolTracker::LineChanged(int line, const std::string& oldText)
{
    const TUndoKind kind = document_.EditKind();
    if (kind == ukAnsiToOem || kind == ukOemToAnsi)
        return;
    if (enabled_())
        tracking_.TrackLineChange(document_.Line(line), oldText);
}

void TSymbolTracker::LineInserted(int line)
{
    if (enabled_())
        tracking_.TrackLineChange(document_.Line(line), std::string());
}

void TSymbolTracker::LineDeleted(int, const std::string& oldText)
{
    if (enabled_())
        tracking_.TrackLineChange(std::string(), oldText);
}

void TSymbolTracker::AboutToReset()
{
    resetting_ = enabled_();
    if (!resetting_)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int i = 0; i < document_.LineCount(); ++i)
        tracking_.TrackLineChange(std::string(), document_.Line(i));
}

void TSymbolTracker::Reset()
{
    if (!resetting_)
        return;
    resetting_ = false;
    for (int i = 0; i < document_.LineCount(); ++i)
        tracking_.TrackLineChange(document_.Line(i), std::string());
    QApplication::restoreOverrideCursor();
}
