// The options dialogs of the back-ends live in libOrbilDialogs.so, which a back-end loads only when
// it has a dialog to show: assembling never loads the window system.
#pragma once

#include <string>

class QWidget;
class TIniFile;

namespace backend {

// An entry point of the dialogs library beside this back-end, or nullptr when it is missing.
void* dialogEntryPoint(const char* name);

template <typename F> F dialogFunction(const char* name) { return reinterpret_cast<F>(dialogEntryPoint(name)); }

} // namespace backend
