// Assembly runs.
#include "AssemblyRunner.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>

#include "GlobalOptionsUnit.h"
#include "HostApplication.h"
#include "ParserExports.h"
#include "Projektverwaltung.h"
#include "QtAnsi.h"
#include "UiText.h"
#include "RunTexts.h"

namespace {

std::string bytes(const QString& text) { return QFile::encodeName(text).toStdString(); }

// The IDE's host for the length of one run: the editor's texts as the engine's sources, and event
// processing at most every few milliseconds. The engine asks for it every hundred-odd lines; a
// desktop needs far fewer rounds to stay responsive, and each round costs more than the lines.
class TRunHost : public THostApplication {
public:
    TRunHost(THostApplication& host, const TSourceProvider* sources) : host_(host), sources_(sources) {}
    std::string programDirectory() const override { return host_.programDirectory(); }
    void processMessages() override
    {
        // The first call lets the progress window appear; later ones keep the desktop going.
        if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kEventInterval)
            return;
        host_.processMessages();
        sinceEvents_.start();
    }
    bool hasGui() const override { return host_.hasGui(); }
    QWidget* parentWindow() const override { return host_.parentWindow(); }
    const TSourceProvider* sourceProvider() const override { return sources_; }

private:
    static constexpr qint64 kEventInterval = 15; // milliseconds
    THostApplication& host_;
    const TSourceProvider* sources_;
    QElapsedTimer sinceEvents_;
};

// Marks the runner busy for the length of a run however the run ends.
class TRunningScope {
public:
    TRunningScope(bool& running, const std::function<void(bool)>& changed) : running_(running), changed_(changed)
    {
        running_ = true;
        if (changed_)
            changed_(true);
    }
    ~TRunningScope()
    {
        running_ = false;
        if (changed_)
            changed_(false);
    }
    TRunningScope(const TRunningScope&) = delete;
    TRunningScope& operator=(const TRunningScope&) = delete;

private:
    bool& running_;
    const std::function<void(bool)>& changed_;
};

QString setupFailureText(int32_t code, int32_t language)
{
    std::string text;
    PARSER_GETERRORTEXT(text, language, code);
    QString message = fromAnsi(text);
    std::string detail;
    PARSER_GETSETUPMESSAGE(detail, language);
    if (!detail.empty())
        message += ": " + fromAnsi(detail);
    return uiText(runtext::kSetupFailed).arg(message);
}

// What the engine said when a run ended by a failure no error number covers: the text of the
// internal-error line that ends the run's result lines.
QString engineFailureText(const std::vector<TRunMessage>& messages)
{
    const std::string said = messages.empty() ? std::string() : messages.back().record.text;
    return uiText(runtext::kEngineFailed).arg(fromAnsi(said));
}

} // namespace

TRunPlan PlanRun(const TProject& project, const TLocalOptions& settings, const QString& currentFile)
{
    TRunPlan plan;
    if (project.HasMainFile() && !currentFile.isEmpty() && project.Contains(currentFile))
        plan.mainFile = project.MainFileName();
    else if (!currentFile.contains('*'))
        plan.mainFile = currentFile;
    if (plan.mainFile.isEmpty())
        return plan;
    plan.projectMode = project.Contains(plan.mainFile);
    plan.engineOptions = plan.projectMode ? project.ParserOptions : settings.ParserOptions;
    plan.searchPath = plan.projectMode ? project.SearchPath : settings.SearchPath;
    plan.library = plan.projectMode ? project.DLLName : settings.DLLName;
    plan.backendOptions = plan.projectMode ? project.ASMOptions : settings.ASMOptions;
    plan.language = settings.MessageLanguage();
    return plan;
}

TRunResult TAssemblyRunner::Run(const TRunPlan& plan, TASMSpecialInfo& info, const TSourceProvider* sources)
{
    TRunResult result;
    if (running_ || plan.mainFile.isEmpty() || !host_)
        return result;
    const TRunningScope running(running_, onRunningChanged);
    TRunHost host(*host_, sources);
    // The engine keeps the value of an option its string leaves out: every run starts from all
    // options off, so that a run with the defaults does not inherit the project's listing.
    const int32_t setup = PARSER_SETUP(std::string(kEngineOptionsOff) + toAnsi(plan.engineOptions), bytes(plan.searchPath),
                                       bytes(plan.library), toAnsi(plan.backendOptions), &host);
    if (setup != 0) {
        result.Outcome = TRunOutcome::SetupFailed;
        result.Code = setup;
        result.Failure = setupFailureText(setup, plan.language);
        PARSER_CLEAR();
        return result;
    }
    result.Code = PARSER_ASSEMBLE(bytes(plan.mainFile), &host, plan.language, &info);
    result.Errors = info.ErrorsReported;
    result.CodeSize = info.CodeSize;
    result.CheckOnly = info.CheckOnly != 0;
    // The result lines as the engine kept them (complete even when its result file could not be
    // written), with their texts while the back-end is bound.
    TStringList lines;
    PARSER_GETRESULTLINES(lines);
    for (TResultRecord& record : resultRecords(lines)) {
        QString text;
        if (record.kind != resultkind::kText) {
            std::string number;
            PARSER_GETERRORTEXT(number, plan.language, record.number);
            text = fromAnsi(number);
        }
        result.Messages.push_back({std::move(record), text});
    }
    // With warnings on, the engine counts its closing "completed without errors" line as well.
    int32_t hints = 0;
    for (const TRunMessage& m : result.Messages)
        hints += m.record.kind == resultkind::kHint;
    result.Warnings = std::max(info.WarningsReported - hints, 0);
    if (result.Code == assembleresult::kFailed) {
        result.Outcome = TRunOutcome::EngineFailed;
        result.Failure = engineFailureText(result.Messages);
    } else {
        result.Outcome = TRunOutcome::Finished;
    }
    PARSER_CLEAR();
    return result;
}

QString RunOutcomeText(const TRunResult& run)
{
    switch (run.Outcome) {
    case TRunOutcome::NotRun:
        return {};
    case TRunOutcome::SetupFailed:
        return uiText(runtext::kOutcomeNotLoaded);
    case TRunOutcome::EngineFailed:
        return uiText(runtext::kOutcomeAborted);
    case TRunOutcome::Finished:
        break;
    }
    if (run.Errors > 0)
        return uiText(runtext::kOutcomeFailed).arg(run.Errors).arg(run.Warnings);
    if (run.CheckOnly)
        return uiText(runtext::kOutcomeChecked).arg(run.Errors).arg(run.Warnings);
    return uiText(runtext::kOutcomeAssembled).arg(run.Errors).arg(run.Warnings).arg(run.CodeSize);
}
