// Finding, loading and binding CPU back-end libraries (TGT*.so in the program directory).
#pragma once

#include <string>
#include <vector>

#include "BackendExports.h"

// One loaded library, unloaded when the object goes.
class TBackendLibrary {
public:
    TBackendLibrary() = default;
    explicit TBackendLibrary(const std::string& path);
    ~TBackendLibrary();
    TBackendLibrary(TBackendLibrary&& other) noexcept;
    TBackendLibrary& operator=(TBackendLibrary&& other) noexcept;
    TBackendLibrary(const TBackendLibrary&) = delete;
    TBackendLibrary& operator=(const TBackendLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    void unload();
    template <typename F> F symbol(const char* name) const { return reinterpret_cast<F>(rawSymbol(name)); }

private:
    void* rawSymbol(const char* name) const;
    void* handle_ = nullptr;
};

// Full path of a back-end named by a caller: an absolute name is taken as is, anything else lies in
// the program directory; ".DLL" at the end names the ".so" of the same back-end, and a file whose
// name differs only in letter case is accepted.
std::string backendPath(const std::string& programDirectory, const std::string& name);

// File names (without folder) of the back-ends in a folder: "TGT*.so" in any letter case, sorted.
std::vector<std::string> backendFilesIn(const std::string& programDirectory);

// The bound back-end of the engine: one slot per entry point.
class TASMInterface {
public:
    bool bound() const { return library_.loaded() && assemble != nullptr; }
    // Loads and resolves; throws EASMDLLFailure ("A - ..." not loadable, "B - ..." entry missing).
    void bind(const std::string& path);
    void unbind();

    TAsmSetupOptions setupOptions = nullptr;
    TAsmPrepare prepare = nullptr;
    TAsmSetupEvalFunction setupEvalFunction = nullptr;
    TAsmAssemble assemble = nullptr;
    TAsmGetNeededParserVersion neededParserVersion = nullptr;
    TAsmGetErrorText errorText = nullptr;
    TAsmFillCommandList fillCommandList = nullptr;
    TAsmFillPredefLabels fillPredefLabels = nullptr;
    TAsmConfigure configure = nullptr;
    TAsmFamily family = nullptr;
    TAsmWordWidth wordWidth = nullptr;
    TAsmGetSetupError setupError = nullptr; // optional: stays null when not exported

private:
    void clearSlots();
    TBackendLibrary library_;
};
