// String list shared by the IDE, the engine and the back-ends: exactly the operations they need.
#pragma once

#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class TStringList {
public:
    std::size_t count() const { return lines_.size(); }
    const std::string& line(std::size_t i) const { return lines_[i]; }
    std::string& line(std::size_t i) { return lines_[i]; }
    void clear() { lines_.clear(); }
    void add(std::string text) { lines_.push_back(std::move(text)); }
    void addAll(const TStringList& other) { lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end()); }

    // Replaces the contents with the lines of a text file (CR LF, LF or CR endings). A file that
    // cannot be read leaves the list empty and returns false.
    bool loadFromFile(const std::string& path)
    {
        lines_.clear();
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return false;
        const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t start = 0;
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (data[i] != '\r' && data[i] != '\n')
                continue;
            lines_.emplace_back(data, start, i - start);
            if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
        if (start < data.size())
            lines_.emplace_back(data, start);
        return true;
    }

    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

private:
    std::vector<std::string> lines_;
};
