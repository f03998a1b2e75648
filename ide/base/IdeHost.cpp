// The IDE as the engine's host.
#include "IdeHost.h"

#include <QApplication>
#include <QWidget>

// The trailing "/" lets callers append a file name directly.
std::string TIdeHost::programDirectory() const { return QCoreApplication::applicationDirPath().toStdString() + "/"; }

void TIdeHost::processMessages() { QApplication::processEvents(); }

// QApplication::activeWindow is nullptr when no window of the application has the focus.
QWidget* TIdeHost::parentWindow() const { return QApplication::activeWindow(); }
