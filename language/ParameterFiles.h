// The parameter file of a run: one text file read line by line through _READPAR.
#pragma once

#include <string>
#include <string_view>

class TParameterFile {
public:
    // Opens a file (closing the previous one); false when it cannot be read.
    bool open(const std::string& fullName);
    void close();
    bool isOpen() const { return open_; }
    // Next line; an empty text past the end. ENoParameterFile when none is open.
    std::string_view readLine();

private:
    bool open_ = false;
    std::string text_;
    std::size_t position_ = 0;
};
