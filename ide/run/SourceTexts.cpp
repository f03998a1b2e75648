// Source texts held for a run.
#include "SourceTexts.h"

#include <QDir>
#include <QFile>

#include "FilePaths.h"

void TSourceTexts::Add(const QString& path, std::string text)
{
    // Made absolute against the working directory and lexically normal, so "src/../a.asm" and
    // "a.asm" meet in one entry; sourceText finds only names in this same form.
    const std::string name = paths::lexicallyNormal(QFile::encodeName(QDir::current().absoluteFilePath(path)).toStdString());
    texts_[name] = std::move(text);
}

const std::string* TSourceTexts::sourceText(const std::string& fullName) const
{
    const auto it = texts_.find(fullName);
    return it == texts_.end() ? nullptr : &it->second;
}
