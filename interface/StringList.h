// String list shared by the IDE, the engine and the back-ends: exactly the operations they need.
#pragma once

#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

// clear() keeps the strings' storage, so a list that is filled again and again (the operands of
// every source line) does not allocate in the common case.
class TStringList {
public:
    TStringList() = default;
    TStringList(const TStringList&) = default;
    TStringList& operator=(const TStringList&) = default;
    TStringList(TStringList&& other) noexcept : lines_(std::move(other.lines_)), count_(other.count_) { other.count_ = 0; }
    TStringList& operator=(TStringList&& other) noexcept
    {
        lines_ = std::move(other.lines_);
        count_ = other.count_;
        other.count_ = 0;
        return *this;
    }

    std::size_t count() const { return count_; }
    const std::string& line(std::size_t i) const { return lines_[i]; }
    std::string& line(std::size_t i) { return lines_[i]; }
    void clear() { count_ = 0; }
    void add(std::string_view text)
    {
        if (count_ < lines_.size()) {
            // clear and append: cheaper than assign, which allows for the text lying inside the string
            std::string& line = lines_[count_];
            line.clear();
            line.append(text.data(), text.size());
        } else
            lines_.emplace_back(text);
        ++count_;
    }
    void addAll(const TStringList& other)
    {
        for (std::size_t i = 0; i < other.count_; ++i)
            add(other.lines_[i]);
    }

    // Replaces the contents with the lines of a text file (CR LF, LF or CR endings). A file that
    // cannot be read (a folder among them) leaves the list empty and returns false.
    bool loadFromFile(const std::string& path)
    {
        clear();
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            return false;
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return false;
        const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t start = 0;
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (data[i] != '\r' && data[i] != '\n')
                continue;
            add(std::string_view(data).substr(start, i - start));
            if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
        if (start < data.size())
            add(std::string_view(data).substr(start));
        return true;
    }

    std::vector<std::string>::const_iterator begin() const { return lines_.begin(); }
    std::vector<std::string>::const_iterator end() const { return lines_.begin() + static_cast<std::ptrdiff_t>(count_); }

private:
    std::vector<std::string> lines_;
    std::size_t count_ = 0;
};
