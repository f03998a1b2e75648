// Text of the settings and project files: read as UTF-8 when the bytes are valid UTF-8 (files
// written here) and as Windows-1252 otherwise (files written on the system the settings come from);
// written as UTF-8, so that no file name is ever lost to a code page.
#pragma once

#include <QString>
#include <string>

QString decodeSettingsText(const std::string& bytes);
std::string encodeSettingsText(const QString& text);
