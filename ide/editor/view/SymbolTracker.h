// The engine's symbol check follows the text: every changed, inserted and deleted line of a
// document goes to the editor's symbol tracking (new text, old text), while enabled() holds (a
// project file with the setting SymbolCheck on); the tracking passes it to the engine or queues it
// while the background check runs. A reload takes every old line out and every new one in, under
// the wait cursor.
#pragma once

#include <functional>

#include "EditDocument.h"

class TSymbolTracking;

class TSymbolTracker : public TDocumentListener {
public:
    TSymbolTracker(TEditDocument& document, TSymbolTracking& tracking, std::function<bool()> enabled);
    ~TSymbolTracker() override;
    TSymbolTracker(const TSymbolTracker&) = delete;
    TSymbolTracker& operator=(const TSymbolTracker&) = delete;

    void LineChanged(int line, const std::string& oldText) override;
    void LineInserted(int line) override;
    void LineDeleted(int line, const std::string& oldText) override;
    void AboutToReset() override;
    void Reset() override;

private:
    TEditDocument& document_;
    TSymbolTracking& tracking_;
    std::function<bool()> enabled_;
    bool resetting_ = false;
};
