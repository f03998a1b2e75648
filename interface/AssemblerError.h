// The error a back-end raises for an instruction line: one character code, turned by the engine
// into error number 10000 + code. Default visibility lets the engine catch it across libraries.
#pragma once

#include <exception>

class __attribute__((visibility("default"))) AssemblerError : public std::exception {
public:
    // code 0 means "no code": the engine reports an internal error (500).
    explicit AssemblerError(char code) : code_(code) {}
    char code() const { return code_; }
    const char* what() const noexcept override { return "AssemblerError"; }

private:
    char code_;
};
