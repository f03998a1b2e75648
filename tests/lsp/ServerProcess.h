// orbil-lsp as a client sees it: a process spoken to in framed JSON-RPC over its stdin and stdout.
#pragma once

#include <chrono>
#include <csignal>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "TestSupport.h"

using nlohmann::json;

inline const std::string kServer = std::string(ORBIL_BIN_DIR) + "orbil-lsp";
inline const std::string kBackend = std::string(ORBIL_TEST_BACKEND_DIR) + "TGT_TEST.so";
constexpr int kWaitMs = 10000;

class TServerProcess {
public:
    // Forks the server with its stdin and stdout wired to two pipes and TMPDIR pointed at tmpDir;
    // a child whose exec fails exits with 127. If a pipe cannot be made, every descriptor stays -1
    // and no process is started.
    explicit TServerProcess(const std::string& tmpDir)
    {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::close(in[0]), ::close(in[1]), ::close(out[0]), ::close(out[1]);
            ::setenv("TMPDIR", tmpDir.c_str(), 1);
            ::execl(kServer.c_str(), kServer.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        // The parent keeps only the write end of one pipe and the read end of the other, so once
        // the server exits, reads see end of output.
        toServer_ = in[1];
        fromServer_ = out[0];
    }
    // Closing input first lets the server see end of input; it is killed and reaped only if it is
    // still running at that moment.
    ~TServerProcess()
    {
        closeInput();
        if (fromServer_ >= 0)
            ::close(fromServer_);
        if (pid_ > 0 && exitStatus() == -2) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // How long waitFor waits (big documents in sanitizer builds need longer).
    void setWaitMs(int ms) { waitMs_ = ms; }
    // A frame must go out in a single write; a short write fails the current test.
    void sendRaw(const std::string& bytes) { ASSERT_EQ(::write(toServer_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
    // The length counts body bytes, so the body {} is sent as "Content-Length: 2" followed by a
    // blank line and {}.
    void sendBody(const std::string& body) { sendRaw("Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body); }
    void send(const json& message) { sendBody(message.dump()); }
    void request(int id, const std::string& method, const json& params = json::object())
    {
        send({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}});
    }
    void notify(const std::string& method, const json& params = json::object())
    {
        send({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
    }
    void closeInput()
    {
        if (toServer_ >= 0)
            ::close(toServer_);
        toServer_ = -1;
    }

    // The first message that satisfies the predicate (others wait for later questions); null after
    // the time limit or the end of the output.
    template <typename Predicate> json waitFor(Predicate wanted)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs_);
        for (;;) {
            json message;
            // All complete frames are parsed before searching, so messages nobody asked for stay
            // queued in arrival order for later waitFor calls.
            while (takeMessage(message))
                received_.push_back(std::move(message));
            for (auto it = received_.begin(); it != received_.end(); ++it)
                if (wanted(*it)) {
                    json found = std::move(*it);
                    received_.erase(it);
                    return found;
                }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
            if (left <= 0)
                return nullptr;
            pollfd p{fromServer_, POLLIN, 0};
            // Poll waits only for the time left; a timeout, a poll error or a read of zero bytes
            // (server closed its output) all end the wait with null.
            if (::poll(&p, 1, static_cast<int>(left)) <= 0)
                return nullptr;
            char chunk[65536];
            const ssize_t n = ::read(fromServer_, chunk, sizeof chunk);
            if (n <= 0)
                return nullptr;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    json response(int id)
    {
        // Requiring no method skips a server-to-client request that happens to carry the same id.
        return waitFor([id](const json& m) { return m.contains("id") && m["id"] == id && !m.contains("method"); });
    }
    // The diagnostics published next for a file.
    json diagnostics(const std::string& path)
    {
        const std::string uri = "file://" + path;
        const json m = waitFor([&](const json& m) {
            return m.value("method", "") == "textDocument/publishDiagnostics" && m["params"]["uri"] == uri;
        });
        // A null wait result passes through as null instead of being indexed.
        return m.is_null() ? json() : m["params"]["diagnostics"];
    }
    // The exit status once the process ended within the time limit; -2 while it runs.
    int exitStatus(int waitMs = 0)
    {
        // The result is cached once reaped; -1 means the process ended without a normal exit, such
        // as by a signal.
        if (status_ != -2)
            return status_;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        for (;;) {
            int raw = 0;
            // WNOHANG is polled every 10 ms until the deadline, so waitMs 0 checks exactly once.
            if (::waitpid(pid_, &raw, WNOHANG) == pid_) {
                status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
                return status_;
            }
            if (std::chrono::steady_clock::now() >= deadline)
                return -2;
            ::usleep(10000);
        }
    }

    void initialize(const json& options = {{"backend", kBackend}})
    {
        // Id 1 is used here, and the initialized notification is sent only after a successful
        // result arrives.
        request(1, "initialize", {{"processId", nullptr}, {"rootUri", nullptr}, {"initializationOptions", options}});
        const json r = response(1);
        ASSERT_TRUE(r.contains("result")) << r.dump();
        notify("initialized");
    }
    void open(const std::string& path, const std::string& text)
    {
        notify("textDocument/didOpen",
               {{"textDocument", {{"uri", "file://" + path}, {"languageId", "asm"}, {"version", 1}, {"text", text}}}});
    }

private:
    bool takeMessage(json& message)
    {
        // The length is read from after the first colon up to the blank line: for "Content-Length:
        // 12", end is 18 and 34 bytes are consumed once the 12-byte body has arrived.
        const std::size_t end = buffer_.find("\r\n\r\n");
        if (end == std::string::npos)
            return false;
        const std::size_t length = std::stoul(buffer_.substr(buffer_.find(':') + 1, end));
        // An incomplete body leaves the buffer untouched until more bytes are read.
        if (buffer_.size() < end + 4 + length)
            return false;
        message = json::parse(buffer_.substr(end + 4, length));
        buffer_.erase(0, end + 4 + length);
        return true;
    }

    pid_t pid_ = -1;
    int toServer_ = -1, fromServer_ = -1;
    int status_ = -2;
    int waitMs_ = kWaitMs;
    std::string buffer_;
    // Parsed messages not yet claimed by any waitFor predicate.
    std::deque<json> received_;
};
