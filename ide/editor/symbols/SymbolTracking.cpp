// The editor's side of the engine's symbol tracking.
#include "SymbolTracking.h"

#include "ParserExports.h"

TSymbolTracking::TSymbolTracking() : FileStep(PARSER_SYMBOLTRACKADDFILE) {}

TSymbolTracking::~TSymbolTracking()
{
    onFinished = nullptr;
    Stop();
}

void TSymbolTracking::TrackLineChange(const std::string& newText, const std::string& oldText)
{
    if (check_)
        pending_.emplace_back(newText, oldText);
    else
        PARSER_SYMBOLTRACK(newText, oldText);
}

void TSymbolTracking::Start(const std::vector<std::string>& files)
{
    Stop();
    PARSER_SYMBOLTRACKCLEAR();
    StartAdding(files);
}

void TSymbolTracking::StartAdding(const std::vector<std::string>& files)
{
    Stop();
    check_ = std::make_unique<TBackgroundSymbolCheck>(files, FileStep);
}

void TSymbolTracking::Stop()
{
    if (!check_)
        return;
    check_->RequestStop();
    finished();
}

void TSymbolTracking::Wait()
{
    if (check_)
        finished();
}

bool TSymbolTracking::Poll()
{
    if (!check_ || !check_->Finished())
        return false;
    finished();
    return true;
}

// The check is taken out first, so that nothing called from here (the queue's engine calls, the
// repaint) sees it running or can finish it a second time. Joining makes everything the thread did
// visible here before the queue follows it into the engine.
void TSymbolTracking::finished()
{
    std::unique_ptr<TBackgroundSymbolCheck> ended = std::move(check_);
    ended->Join();
    ended.reset();
    std::vector<std::pair<std::string, std::string>> pending;
    pending.swap(pending_);
    for (const auto& [newText, oldText] : pending)
        PARSER_SYMBOLTRACK(newText, oldText);
    pending = {};
    if (onFinished)
        onFinished();
}
