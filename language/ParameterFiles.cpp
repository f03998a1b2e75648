// Parameter file reader.
#include "ParameterFiles.h"

#include "TextFile.h"
#include "ParserExceptions.h"

bool TParameterFile::open(const std::string& fullName)
{
    // Closing first means a failed open leaves no file open, rather than the previous one.
    close();
    if (!readWholeFile(fullName, text_))
        return false;
    open_ = true;
    return true;
}

void TParameterFile::close()
{
    open_ = false;
    text_.clear();
    position_ = 0;
}

std::string_view TParameterFile::readLine()
{
    if (!open_)
        throw ENoParameterFile();
    std::string_view line;
    // Past the end the result is empty, the same as an empty line.
    if (!nextTextLine(text_, position_, line))
        return std::string_view();
    return line;
}
