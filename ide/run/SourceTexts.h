// The unsaved text of the editor's open sources, handed to the engine for one run in place of the
// files on disk: the run reads what the editor shows and never writes or renames a user's file.
#pragma once

#include <QString>
#include <string>
#include <unordered_map>

#include "SourceProvider.h"

class TSourceTexts : public TSourceProvider {
public:
    // The text of a file by its path (absolute, or relative to the working directory); a later
    // text for the same file replaces the earlier one.
    void Add(const QString& path, std::string text);
    bool IsEmpty() const { return texts_.empty(); }
    const std::string* sourceText(const std::string& fullName) const override;

private:
    std::unordered_map<std::string, std::string> texts_; // by absolute, lexically normal name
};
