// The engine object.
#include "ParserMain.h"

#include <dlfcn.h>

#include "Assembly.h"
#include "EngineDialogs.h"
#include "FilePaths.h"
#include "ParserExceptions.h"
#include "ParserResults.h"

// A function-local static: built on the first call, with thread-safe initialisation, and destroyed
// at program exit, where its destructor unbinds the back-end.
TParser& theParser()
{
    static TParser parser;
    return parser;
}

// The host's answer wins. Without a host, dladdr on this function's own address finds the shared
// object that contains it. An empty string comes back when that lookup fails.
std::string programDirectory(THostApplication* app)
{
    if (app)
        return app->programDirectory();
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&programDirectory), &info) && info.dli_fname)
        return paths::directoryOf(info.dli_fname);
    return std::string();
}

// The handle is a static, so dlopen runs only on the first call that has a GUI host, using that
// host's directory. A failed load is not retried, and later calls then get nullptr. RTLD_NOW
// resolves every symbol at load time, and RTLD_LOCAL keeps the library's symbols out of global
// lookup.
void* engineDialogEntry(THostApplication* app, const char* name)
{
    if (!app || !app->hasGui())
        return nullptr;
    // Kept loaded: the window system it brings is not unloaded safely.
    static void* handle = ::dlopen((programDirectory(app) + "libOrbilDialogs.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    return handle ? ::dlsym(handle, name) : nullptr;
}

TParser::~TParser() { backend_.unbind(); }

int32_t TParser::setup(const std::string& engineOptions, const std::string& searchPath, const std::string& backendFile,
                       const std::string& backendOptions, THostApplication* app)
{
    // Failure state is cleared before the attempt, so setupMessage reports only this call.
    if (running())
        return errnum::kBusy; // called from the host's message processing during a run
    setupFailed_ = false;
    setupFailure_.clear();
    try {
        // applySetup handles EASMDLLFailure itself; any other exception that escapes it lands in
        // the catch-all below.
        return applySetup(engineOptions, searchPath, backendFile, backendOptions, app);
    } catch (...) {
        // The back-end (or the engine) threw: nothing half set up stays bound.
        setupFailed_ = true;
        backend_.unbind();
        boundName_.clear();
        setupFailure_ = currentFailureText();
        return errnum::kSetupFailed;
    }
}

int32_t TParser::applySetup(const std::string& engineOptions, const std::string& searchPath,
                            const std::string& backendFile, const std::string& backendOptions, THostApplication* app)
{
    {
        // Only the options and symbol characters are written under the exclusive lock; the
        // back-end work that follows runs without it.
        std::unique_lock lock(editorState_); // the symbol tracking of the editor reads these
        options_.parse(engineOptions);
        symbolChars_.setExtended(options_.extendedSymbols);
    }
    searchPath_ = searchPath;
    int32_t result = 0;
    try {
        // The library is rebound when the name changed, when the name is empty (an empty name
        // rebinds every time), or when nothing is bound. boundName_ is cleared first and set only
        // after bind returns, so a throwing bind leaves no stale name and the next call retries.
        if (backendFile != boundName_ || backendFile.empty() || !backend_.bound()) {
            backend_.unbind();
            boundName_.clear();
            backend_.bind(backendPath(programDirectory(app), backendFile));
            boundName_ = backendFile;
        }
        // A too-new back-end does not end setup; the remaining steps still run, and this result is
        // kept over the processor check below because that check requires result == 0.
        if (backend_.neededParserVersion() > kParserInterfaceVersion)
            result = errnum::kBackendTooNew;
        backend_.setupOptions(backendOptions);
        std::string problem;
        // Called only to test whether a problem text exists, so language 0 is enough. setupFailed_
        // is false here, so any text comes from the back-end's setupError.
        setupMessage(problem, 0);
        if (!problem.empty() && result == 0)
            result = errnum::kProcessorUnavailable;
        defaultWordWidth_ = backend_.wordWidth();
        // A width outside 1..16, such as 0 or 32, falls back to 1.
        if (defaultWordWidth_ < 1 || defaultWordWidth_ > 16)
            defaultWordWidth_ = 1;
        backend_.setupEvalFunction(&TParser::evaluationCallback);
    } catch (const EASMDLLFailure& e) {
        // A missing entry point means the library loaded but is incomplete; any other load failure
        // means it could not be loaded.
        return e.missingEntryPoint() ? errnum::kBackendDamaged : errnum::kBackendNotLoadable;
    }
    return result;
}

void TParser::clear()
{
    if (running())
        return; // the running pass still calls the back-end
    backend_.unbind();
    boundName_.clear();
}

void TParser::errorText(std::string& text, int32_t language, int32_t number) const
{
    // Numbers below kBackendBase are the engine's own; higher ones belong to the back-end with the
    // base removed, so kBackendBase + 3 is the back-end's error 3.
    if (number < errnum::kBackendBase) {
        text = ::errorText(number, language);
        return;
    }
    if (!backend_.bound()) {
        text = unboundBackendErrorText();
        return;
    }
    backend_.errorText(text, language, number - errnum::kBackendBase);
}

int32_t TParser::assemble(const std::string& mainFile, THostApplication* app, int32_t language, TASMSpecialInfo& info)
{
    if (running())
        return assembleresult::kBusy;
    // The results of the previous run are dropped first, so a failing run never leaves old lists
    // behind.
    lastResultLines_.clear();
    lastResultWritten_ = false;
    lastInputFiles_.clear();
    lastCodeFiles_.clear();
    TAssemblySetup setup{options_, symbolChars_, backend_, defaultWordWidth_, searchPath_, app, language};
    TAssembly run(setup);
    // running_ points at a local object. The Reset guard nulls it on every exit path, exceptions
    // included, so running() and evaluationCallback never see a dead run.
    running_ = &run;
    struct Reset {
        TAssembly*& slot;
        ~Reset() { slot = nullptr; }
    } reset{running_};
    int32_t result;
    try {
        result = run.run(mainFile, info);
    } catch (...) {
        // The run catches every failure of its passes; this one came while it was finishing.
        run.reportFailure(currentFailureText());
        result = assembleresult::kFailed;
    }
    // The results are copied out while run is still alive; the guard clears running_ only when the
    // function returns.
    lastResultLines_ = run.results().lines();
    lastResultWritten_ = run.results().written();
    for (const std::string& name : run.filesRead())
        lastInputFiles_.add(name);
    for (const std::string& name : run.codeFiles())
        lastCodeFiles_.add(name);
    return result;
}

void TParser::runFiles(TStringList& inputs, TStringList& outputs) const
{
    inputs = lastInputFiles_;
    outputs = lastCodeFiles_;
}

bool TParser::resultLines(TStringList& lines) const
{
    lines = lastResultLines_;
    return lastResultWritten_;
}

void TParser::setupMessage(std::string& text, int32_t language) const
{
    text.clear();
    if (setupFailed_)
        text = setupFailure_.empty() ? ::errorText(errnum::kInternal, language) : setupFailure_;
    else if (backend_.bound() && backend_.setupError)
        backend_.setupError(text, language);
}

// Static, because back-ends receive it as a plain function pointer. It reaches the active run
// through the singleton and throws when no assembly is running.
int32_t TParser::evaluationCallback(const std::string& expression)
{
    TAssembly* run = theParser().running_;
    if (!run)
        throw EInternalError();
    return run->evaluate(expression);
}

void TParser::configure(std::string& engineOptions, std::string& backendFile, std::string& backendOptions,
                        THostApplication* app, int32_t language)
{
    if (running())
        return; // the dialog would change the settings of the back-end the run is using
    // The entry point is looked up by name and cast to the dialog's function type; without a GUI
    // host or the library, configure does nothing.
    const auto dialog = reinterpret_cast<TParserConfigureDialog>(engineDialogEntry(app, kParserConfigureEntry));
    if (!dialog)
        return;
    std::vector<TBackendChoice> choices;
    TStringList files, families;
    enumFamilies(files, families, app);
    const std::string dir = programDirectory(app);
    for (std::size_t i = 0; i < files.count(); ++i)
        choices.push_back(TBackendChoice{files.line(i), dir + files.line(i), families.line(i)});
    dialog(engineOptions, backendFile, backendOptions, choices, app, language);
}

void TParser::enumFamilies(TStringList& files, TStringList& families, THostApplication* app) const
{
    files.clear();
    families.clear();
    const std::string dir = programDirectory(app);
    // A candidate is skipped when it does not load, lacks ASM_FAMILY, or throws while naming
    // itself. files and families are filled only together, so index i of each describes the same
    // library.
    for (const std::string& name : backendFilesIn(dir)) {
        TBackendLibrary library(dir + name);
        if (!library.loaded())
            continue;
        const auto family = library.symbol<TAsmFamily>("ASM_FAMILY");
        if (!family)
            continue;
        std::string text;
        try {
            family(text);
        } catch (...) {
            continue; // a back-end that fails to name its family is no usable one
        }
        files.add(name);
        families.add(text);
    }
}

void TParser::enumProcessors(const std::string& backendFile, TStringList& names, TStringList& descriptions,
                             THostApplication* app) const
{
    names.clear();
    descriptions.clear();
    const TBackendLibrary library(backendPath(programDirectory(app), backendFile));
    // Without the entry point, both lists stay empty.
    if (const auto list = library.symbol<TAsmEnumProcessors>("ASM_ENUMPROCESSORS"))
        list(names, descriptions);
}
