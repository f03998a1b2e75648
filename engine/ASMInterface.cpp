// Back-end binding with dlopen.
#include "ASMInterface.h"

#include <dlfcn.h>
#include <type_traits>

#include "Ansi.h"
#include "FilePaths.h"
#include "ParserExceptions.h"

// RTLD_NOW resolves every undefined symbol at load, so a library that cannot be fully linked fails
// here with a null handle rather than on a later call. RTLD_LOCAL keeps its symbols out of lookups
// made for other libraries.
TBackendLibrary::TBackendLibrary(const std::string& path) { handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }

TBackendLibrary::~TBackendLibrary() { unload(); }

// The source gives up its handle, so only one object ever calls dlclose for it.
TBackendLibrary::TBackendLibrary(TBackendLibrary&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }

TBackendLibrary& TBackendLibrary::operator=(TBackendLibrary&& other) noexcept
{
    if (this != &other) {
        // The library held before is closed, not leaked.
        unload();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

void TBackendLibrary::unload()
{
    if (handle_) {
        ::dlclose(handle_);
        handle_ = nullptr;
    }
}

// symbol() casts this to the requested function type. The result is null when nothing is loaded or
// the name is not exported.
void* TBackendLibrary::rawSymbol(const char* name) const { return handle_ ? ::dlsym(handle_, name) : nullptr; }

std::string backendPath(const std::string& programDirectory, const std::string& name)
{
    std::string file = paths::toSlashes(name);
    const std::size_t n = file.size();
    // The extension is compared in upper case, so both "x.dll" and "x.DLL" become "x.so".
    if (n >= 4 && ansi::upper(std::string_view(file).substr(n - 4)) == ".DLL")
        file.replace(n - 4, 4, ".so");
    // A relative name is appended to programDirectory with no separator added, so that directory
    // is expected to end with one.
    const std::string path = paths::isAbsolute(file) ? file : programDirectory + file;
    const std::string found = paths::findFile(path);
    // When findFile finds no match, the path as built is returned; loading it then fails and bind
    // reports the "A - " error.
    return found.empty() ? path : found;
}

std::vector<std::string> backendFilesIn(const std::string& programDirectory)
{
    std::vector<std::string> result;
    for (const std::string& name : paths::filesIn(programDirectory)) {
        const std::string up = ansi::upper(name);
        // At least six characters are needed: "TGT" plus ".SO". The comparison is done on the
        // upper-cased name.
        if (up.size() >= 6 && up.compare(0, 3, "TGT") == 0 && up.compare(up.size() - 3, 3, ".SO") == 0)
            result.push_back(name);
    }
    return result;
}

namespace {
// Used when ASM_WORDWIDTH is not exported, so wordWidth is never null after a successful bind.
int32_t defaultWordWidth() { return 1; }
} // namespace

void TASMInterface::bind(const std::string& path)
{
    // The move assignment unloads whatever library was bound before.
    library_ = TBackendLibrary(path);
    if (!library_.loaded())
        throw EASMDLLFailure("A - Necessary DLL " + path + " not found.");
    auto need = [&](auto& slot, const char* name) {
        // The slot's own pointer type is used for the cast, so each entry point gets exactly the
        // type of its slot.
        slot = library_.symbol<std::remove_reference_t<decltype(slot)>>(name);
        if (!slot) {
            clearSlots(); // the library stays loaded until the next unbind, but nothing is callable
            throw EASMDLLFailure("B - Assembler DLL " + path + " damaged.");
        }
    };
    need(setupOptions, "ASM_SETUPOPTIONS");
    need(prepare, "ASM_PREPARE");
    need(setupEvalFunction, "ASM_SETUPEVALFUNCTION");
    need(assemble, "ASM_ASSEMBLE");
    need(neededParserVersion, "ASM_GETNEEDEDPARSERVERSION");
    need(errorText, "ASM_GETERRORTEXT");
    need(fillCommandList, "ASM_FILLCOMMANDLIST");
    need(fillPredefLabels, "ASM_FILLPREDEFLABELS");
    need(configure, "ASM_CONFIGURE");
    need(family, "ASM_FAMILY");
    // ASM_WORDWIDTH and ASM_GETSETUPERROR are optional: a missing one does not throw.
    wordWidth = library_.symbol<TAsmWordWidth>("ASM_WORDWIDTH");
    if (!wordWidth)
        wordWidth = &defaultWordWidth;
    setupError = library_.symbol<TAsmGetSetupError>("ASM_GETSETUPERROR");
}

void TASMInterface::clearSlots()
{
    setupOptions = nullptr;
    prepare = nullptr;
    setupEvalFunction = nullptr;
    assemble = nullptr;
    neededParserVersion = nullptr;
    errorText = nullptr;
    fillCommandList = nullptr;
    fillPredefLabels = nullptr;
    configure = nullptr;
    family = nullptr;
    wordWidth = nullptr;
    setupError = nullptr;
}

void TASMInterface::unbind()
{
    // Slots are cleared before unloading so no pointer into unloaded code remains; bound() turns
    // false with them.
    clearSlots();
    library_.unload();
}
