// orbil-lsp under an editor's load: a generated 10,000-line Z80 project (a main file that INCLUDEs
// constants, macros and six code parts), the real server as a process, and the time from an edit
// of the main file to its diagnostics. Each round makes one line wrong and then right again, so
// every edit changes what is published and the client can tell its diagnostics from the others.
//
//   didChange  the debounced path: the check starts 150 ms after the last change; the figures
//              are given as measured and net of the debounce
//   didSave    didChange and didSave sent together: the check starts at once; once back to back,
//              once after a pause as long as the debounce (the server idle, as after typing)
//   memory     the server's VmRSS after 10, 100 and 1,000 edits, each followed by its
//              diagnostics (didChange, debounced), beside the figure after opening the file
//
// The project is first assembled with the build's orbil-asm (--cpu z80 --warnings --check): it
// must assemble without errors or warnings, or the figures would time error reports.
//
//   BUILD_DIR/bench/lsp_bench [ROUNDS]      (ROUNDS edit pairs per path; default 50)
//
// Exit status 1 when the project does not assemble cleanly, the server misbehaves, or its memory
// grows: the peak over the last hundred of the 1,000 edits more than 1 MiB above the first hundred's.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "Framing.h"

using nlohmann::json;
using TClock = std::chrono::steady_clock;

namespace {

// Program names are appended to this directly ("orbil-lsp", "orbil-asm"), so ORBIL_BIN_DIR must
// end with a path separator.
const std::string kBinDir = ORBIL_BIN_DIR;
// Subtracted from the didChange figures for the net row, and slept before each edit of the idle
// didSave phase.
constexpr double kDebounceMs = 150.0; // the server's wait after the last didChange
// waitFor's deadline; its error message says 30 s, so the two must change together.
constexpr int kWaitMs = 30000;        // longest wait for one answer before giving up
// The parts are sized from what is left of this after defs.inc, macros.inc and main.asm, so the
// total lands close to it but not exactly on it.
constexpr int kTargetLines = 10000;
constexpr int kParts = 6;
// 1024 KiB, i.e. 1 MiB: the most the last hundred edits' RSS peak may exceed the first hundred's
// before the run counts as growing.
constexpr long kRssToleranceKb = 1024;

// Concatenation by appending (operator+ on a literal and a temporary trips GCC 12's -Wrestrict).
template <typename... Parts> std::string cat(const Parts&... parts)
{
    std::string text;
    ((text += parts), ...);
    return text;
}

// Empty until main has created the folder, so a die before that removes nothing; from then on die
// deletes the project and the server's TMPDIR with it.
std::string scratchDir; // the benchmark's folder: the project and the server's scratch folder

// Ends the benchmark; the server sees its input end and ends too.
[[noreturn]] void die(const std::string& message)
{
    std::fprintf(stderr, "lsp_bench: %s\n", message.c_str());
    std::error_code ec;
    if (!scratchDir.empty())
        std::filesystem::remove_all(scratchDir, ec);
    // std::exit runs no destructors of locals, so a live TServer is not killed here; the server
    // learns of the end only when this process's pipe ends close.
    std::exit(1);
}

// ---- the project ---------------------------------------------------------------------------

// Writes the Z80 project: deterministic (fixed seed), labels and calls between routines of all
// files, macros with local labels, DJNZ loops and JR skips that stay inside their routine.
class TProjectWriter {
public:
    struct TEditPoint {
        int line = 0;   // 0-based line in main.asm
        // Points at the closing parenthesis of "LD A,(counter)": inserting "_x" there makes the
        // operand "counter_x", and deleting two characters from it restores "counter".
        int column = 0; // just after the operand name that the edit makes unknown
    };

    explicit TProjectWriter(std::string dir) : dir_(std::move(dir)) {}

    void write()
    {
        // defs.inc and macros.inc are saved first, so lines_ already counts them when the budget
        // for the parts is computed below.
        writeDefinitions();
        writeMacros();
        std::vector<std::string> main;
        mainHead(main);
        // The main file's own routines; the edit goes into the one in the middle.
        const int mainRoutines = 60;
        for (int r = 0; r < mainRoutines; ++r) {
            // The probe routine goes in just before m_r30; main.asm's head calls it, so it is
            // reachable like the generated routines.
            if (r == mainRoutines / 2) {
                main.push_back("; the line the benchmark edits");
                main.push_back("probe:          LD      A,(counter)");
                // The line was just pushed, so its index is size-1; its column is the index of the
                // last character, the ")".
                edit_ = {static_cast<int>(main.size()) - 1, static_cast<int>(main.back().size()) - 1};
                main.push_back("                RET");
            }
            routine(main, cat("m_r", std::to_string(r)));
        }
        for (int p = 1; p <= kParts; ++p)
            main.push_back(cat("                INCLUDE \"part", std::to_string(p), ".asm\""));
        std::vector<std::string> tail;
        // The tables are built before any part exists, so jump_table lists only main's sixty
        // routines, not the parts'.
        dataTables(tail);
        // Lines left for the parts; each part gets budget/kParts of them.
        const int budget = kTargetLines - lines_ - static_cast<int>(main.size() + tail.size());
        for (int p = 1; p <= kParts; ++p) {
            std::vector<std::string> part{cat("; part ", std::to_string(p), " of the generated program")};
            const std::string prefix = cat("p", std::to_string(p), "_r");
            // Whole routines are added until the part reaches its share, so a part may overshoot
            // by up to one routine; if the share were 1 or less a part would get no p?_r0, which
            // mainHead calls.
            for (int r = 0; static_cast<int>(part.size()) < budget / kParts; ++r)
                routine(part, prefix + std::to_string(r));
            save(cat("part", std::to_string(p), ".asm"), part);
        }
        // The tables and END come after the INCLUDE lines, so every part is read before main.asm
        // ends.
        main.insert(main.end(), tail.begin(), tail.end());
        save("main.asm", main);
    }

    const TEditPoint& editPoint() const { return edit_; }
    int lines() const { return lines_; }
    int files() const { return files_; }
    std::string mainFile() const { return dir_ + "/main.asm"; }

private:
    // A value in 0..n-1; n must be positive.
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    std::string var() { return cat("var", std::to_string(pick(kVariables))); }
    std::string port() { return cat("port", std::to_string(pick(kPorts))); }
    std::string constant() { return cat("k", std::to_string(pick(kConstants))); }
    std::string num8() { return std::to_string(pick(256)); }
    std::string reg() { return std::string(1, "ABCDEHL"[pick(7)]); }
    // Starts the mnemonic at column 16 and the operands at column 24 for mnemonics of up to seven
    // characters, e.g. "LD" gets 8-2=6 spaces; longer mnemonics get a single space.
    static std::string code(const std::string& op, const std::string& operands = "")
    {
        std::string line = "                " + op;
        if (!operands.empty())
            line += std::string(8 - std::min<std::size_t>(op.size(), 7), ' ') + operands;
        return line;
    }

    void save(const std::string& name, const std::vector<std::string>& text)
    {
        // Binary mode so the "\r\n" below is written as is on every platform.
        std::ofstream out(dir_ + "/" + name, std::ios::binary);
        for (const std::string& line : text)
            out << line << "\r\n";
        // The stream's failure state is sticky, so one check after all writes catches a failure on
        // any of them.
        if (!out)
            die("cannot write " + dir_ + "/" + name);
        // lines_ and files_ count every saved file, including defs.inc and macros.inc.
        lines_ += static_cast<int>(text.size());
        ++files_;
    }

    // The padding puts EQU at column 18 for var, port and k names of any digit count, e.g. "var5:"
    // gets 13 spaces and "var123:" 11; variables are two bytes apart from 8000H, and ports and
    // constants stay within 0..255.
    void writeDefinitions()
    {
        std::vector<std::string> t{"; constants, RAM variables and ports of the generated program",
                                   "BDOS:           EQU     0005H", "CONOUT:         EQU     2",
                                   "counter:        EQU     0F000H", "stack:          EQU     0FF00H"};
        for (int i = 0; i < kVariables; ++i)
            t.push_back(cat("var", std::to_string(i), ":", std::string(14 - std::to_string(i).size(), ' '),
                            "EQU     8000H + ", std::to_string(i * 2)));
        for (int i = 0; i < kPorts; ++i)
            t.push_back(cat("port", std::to_string(i), ":", std::string(13 - std::to_string(i).size(), ' '), "EQU     ",
                            std::to_string(i * 8)));
        for (int i = 0; i < kConstants; ++i)
            t.push_back(cat("k", std::to_string(i), ":", std::string(16 - std::to_string(i).size(), ' '), "EQU     (",
                            std::to_string(i), " * 37 + 11) AND 0FFH"));
        save("defs.inc", t);
    }

    // Each macro's header number matches the highest @n its body uses; ~w and ~f are the local
    // labels WAITB and FILLMEM loop on.
    void writeMacros()
    {
        save("macros.inc",
             {"; macros of the generated program",
              "                MACRO   PUTC, 1", "                LD      E,@1", "                LD      C,CONOUT",
              "                CALL    BDOS", "                ENDMACRO", "",
              "                MACRO   WAITB, 1", "                LD      B,@1", "~w:             DJNZ    ~w",
              "                ENDMACRO", "",
              "                MACRO   ADD16, 2", "                LD      HL,(@1)", "                LD      DE,@2",
              "                ADD     HL,DE", "                LD      (@1),HL", "                ENDMACRO", "",
              "                MACRO   FILLMEM, 3", "                LD      HL,@1", "                LD      BC,@2",
              "~f:             LD      (HL),@3", "                INC     HL", "                DEC     BC",
              "                LD      A,B", "                OR      C", "                JR      NZ,~f",
              "                ENDMACRO", "",
              "                MACRO   SAVEALL, 0", "                PUSH    AF", "                PUSH    BC",
              "                PUSH    DE", "                PUSH    HL", "                ENDMACRO", "",
              "                MACRO   RESTALL, 0", "                POP     HL", "                POP     DE",
              "                POP     BC", "                POP     AF", "                ENDMACRO"});
    }

    void mainHead(std::vector<std::string>& t)
    {
        // Assigns rather than appends, so whatever t held is replaced by the head.
        t = {"; generated Z80 program for the language server benchmark",
             "                INCLUDE \"defs.inc\"", "                INCLUDE \"macros.inc\"", "",
             "                ORG     0100H", "start:          LD      SP,stack"};
        // Calls the first routine of each part, p1_r0 to p6_r0, then probe, so code in every file
        // is referenced from start.
        for (int p = 1; p <= kParts; ++p)
            t.push_back(code("CALL", cat("p", std::to_string(p), "_r0")));
        t.push_back(code("CALL", "probe"));
        t.push_back(code("RST", "0"));
    }

    // One instruction of at most three bytes, without control flow.
    std::string simple()
    {
        // Twelve cases, the last taken by default for 11.
        switch (pick(12)) {
        case 0: return code("LD", reg() + "," + reg());
        case 1: return code("LD", reg() + "," + (pick(2) ? num8() : constant()));
        case 2: return code("LD", cat("A,(", var(), ")"));
        case 3: return code("LD", cat("(", var(), "),A"));
        case 4: {
            // ADD and ADC name A explicitly, the other five take the single operand form.
            static const char* const alu[][2] = {{"ADD", "A,"}, {"ADC", "A,"}, {"SUB", ""}, {"AND", ""},
                                                 {"XOR", ""}, {"OR", ""}, {"CP", ""}};
            const auto& op = alu[pick(7)];
            return code(op[0], op[1] + (pick(2) ? reg() : constant()));
        }
        case 5: return code(pick(2) ? "INC" : "DEC", pick(2) ? reg() : std::vector<const char*>{"BC", "DE", "HL"}[pick(3)]);
        case 6: return code(std::vector<const char*>{"BIT", "SET", "RES"}[pick(3)], std::to_string(pick(8)) + "," + reg());
        case 7: return pick(2) ? code("OUT", cat("(", port(), "),A")) : code("IN", cat("A,(", port(), ")"));
        case 8: return code(std::vector<const char*>{"RLCA", "RRCA", "RLA", "RRA", "CPL", "SCF", "CCF", "NOP"}[pick(8)]);
        case 9: return code("LD", std::string(pick(2) ? "HL" : "DE") + "," + var());
        // Index offsets 0..63, well inside the signed byte a displacement allows.
        case 10: return code("LD", cat("(IX+", std::to_string(pick(64)), "),", reg()));
        default: return code("ADD", "HL," + std::string(pick(2) ? "BC" : "DE"));
        }
    }

    std::string macroCall()
    {
        switch (pick(4)) {
        case 0: return code("PUTC", cat("'", std::string(1, static_cast<char>('A' + pick(26))), "'"));
        // Counts 1..200 fit B, which WAITB loads; zero is excluded.
        case 1: return code("WAITB", std::to_string(1 + pick(200)));
        case 2: return code("ADD16", var() + "," + constant());
        default: return code("FILLMEM", cat(var(), ",", std::to_string(1 + pick(32)), ",", num8()));
        }
    }

    // A routine is: label with SAVEALL, a DJNZ loop, an optional macro call, a compare and a
    // forward JR over one to four instructions and an optional CALL, then RESTALL and RET.
    void routine(std::vector<std::string>& t, const std::string& name)
    {
        t.push_back("");
        t.push_back(cat("; ", name, ": generated routine"));
        // Pads so SAVEALL starts at column 16, e.g. "m_r5:" gets 11 spaces; names of 15 or more
        // characters get one space.
        t.push_back(name + ":" + std::string(name.size() < 15 ? 15 - name.size() : 1, ' ') + "SAVEALL");
        // n is drawn once in the init clause, not on every test.
        for (int i = 0, n = 2 + pick(5); i < n; ++i)
            t.push_back(simple());
        // B is loaded with 2..61, so DJNZ never starts at zero.
        t.push_back(code("LD", cat("B,", std::to_string(2 + pick(60)))));
        t.push_back(name + "_loop:");
        for (int i = 0, n = 1 + pick(4); i < n; ++i)
            t.push_back(simple());
        t.push_back(code("DJNZ", name + "_loop"));
        if (pick(2))
            t.push_back(macroCall());
        t.push_back(code("CP", constant()));
        t.push_back(code("JR", std::string(pick(2) ? "Z" : "NC") + "," + name + "_skip"));
        for (int i = 0, n = 1 + pick(4); i < n; ++i)
            t.push_back(simple());
        // Only routines generated earlier can be called, so no routine calls itself and the calls
        // form no cycle; the very first routine, m_r0, calls none.
        if (!routines_.empty())
            t.push_back(code("CALL", routines_[pick(static_cast<int>(routines_.size()))]));
        t.push_back(name + "_skip:");
        for (int i = 0, n = 1 + pick(3); i < n; ++i)
            t.push_back(simple());
        t.push_back(code("RESTALL"));
        t.push_back(code("RET"));
        // Recorded last, after its own CALL was chosen.
        routines_.push_back(name);
    }

    void dataTables(std::vector<std::string>& t)
    {
        t.push_back("");
        t.push_back("; tables");
        t.push_back("jump_table:");
        // Rows of up to four names, e.g. sixty routines give fifteen DEFW rows.
        for (std::size_t i = 0; i < routines_.size(); i += 4) {
            std::string row;
            for (std::size_t j = i; j < std::min(i + 4, routines_.size()); ++j)
                row += (row.empty() ? "" : ",") + routines_[j];
            t.push_back(code("DEFW", row));
        }
        t.push_back("message:        DEFM    \"Generated for the language server benchmark\", 0");
        for (int i = 0; i < 16; ++i) {
            std::string row;
            for (int j = 0; j < 8; ++j)
                row += cat(j ? "," : "", num8());
            // Pads "bytes5:" with nine spaces and "bytes12:" with eight, so DEFB starts at column
            // 16.
            t.push_back(cat("bytes", std::to_string(i), ":", std::string(i < 10 ? 9 : 8, ' '), "DEFB    ", row));
        }
        t.push_back(code("END"));
    }

    static constexpr int kVariables = 200, kPorts = 32, kConstants = 100;
    std::string dir_;
    // A fixed seed gives the same project on every run, so figures from different runs time the
    // same source.
    std::mt19937 rng_{20261213};
    // Names in generation order; the source of CALL targets and of jump_table.
    std::vector<std::string> routines_;
    TEditPoint edit_;
    int lines_ = 0, files_ = 0;
};

// ---- the server ----------------------------------------------------------------------------

class TServer {
public:
    // The parent writes in[1], which becomes the server's stdin, and reads out[0], its stdout;
    // stderr is inherited unchanged.
    explicit TServer(const std::string& scratch)
    {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0)
            die(std::string("pipe: ") + std::strerror(errno));
        const std::string program = kBinDir + "orbil-lsp";
        pid_ = ::fork();
        // In the child both pipes' original descriptors are closed after dup2, so the server's
        // stdin sees end of input once the parent closes in[1].
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::close(in[0]), ::close(in[1]), ::close(out[0]), ::close(out[1]);
            ::setenv("TMPDIR", scratch.c_str(), 1);
            ::execl(program.c_str(), program.c_str(), "--stdio", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Checked after the child branch, which never returns.
        if (pid_ < 0)
            die(std::string("fork: ") + std::strerror(errno));
        ::close(in[0]);
        ::close(out[1]);
        toServer_ = in[1];
        fromServer_ = out[0];
        // source_ is declared before reader_, so it is destroyed after the reader that refers to
        // it.
        source_ = std::make_unique<TFdSource>(fromServer_);
        reader_ = std::make_unique<TMessageReader>(*source_);
    }
    ~TServer()
    {
        // Closing the write end ends the server's input.
        if (toServer_ >= 0)
            ::close(toServer_);
        if (fromServer_ >= 0)
            ::close(fromServer_);
        // A server not reaped by finish is killed and waited for, so it leaves no zombie.
        if (pid_ > 0 && !reaped_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // Messages in one write, so that the server reads them as one batch.
    void send(const std::vector<json>& messages)
    {
        std::string bytes;
        for (const json& m : messages)
            bytes += frameMessage(m.dump());
        // One buffer of all framed messages goes out in a single writeAll.
        if (!writeAll(toServer_, bytes))
            die("the server does not read its input");
    }
    static json notification(const std::string& method, const json& params)
    {
        // No id, so the server sends no answer to it.
        return {{"jsonrpc", "2.0"}, {"method", method}, {"params", params}};
    }

    // The first message that satisfies the predicate; the others are dropped.
    json waitFor(const std::function<bool(const json&)>& wanted, const char* what)
    {
        // The deadline is fixed on entry and covers all messages read, dropped ones included.
        const auto deadline = TClock::now() + std::chrono::milliseconds(kWaitMs);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now()).count();
            if (left <= 0)
                die(std::string("no answer within 30 s: ") + what);
            std::string body;
            // The time left is the read's timeout; any status other than Message, End or Damaged
            // loops back to the deadline check.
            const TMessageReader::TStatus status = reader_->next(body, static_cast<int>(left));
            if (status == TMessageReader::TStatus::End || status == TMessageReader::TStatus::Damaged)
                die(std::string("the server's output ended or broke while waiting for ") + what);
            if (status != TMessageReader::TStatus::Message)
                continue;
            // Parsing without exceptions: a broken body yields a discarded value, checked next.
            json message = json::parse(body, nullptr, false);
            if (message.is_discarded())
                die("the server sent a message that is not JSON: " + body.substr(0, 200));
            if (wanted(message))
                return message;
        }
    }

    // Resident memory in KiB.
    long rssKb() const
    {
        // Reads the Linux line "VmRSS:" followed by a number in kB; atol skips the spaces and
        // stops at the unit.
        std::ifstream status(cat("/proc/", std::to_string(pid_), "/status"));
        std::string line;
        while (std::getline(status, line))
            if (line.compare(0, 6, "VmRSS:") == 0)
                return std::atol(line.c_str() + 6);
        // die does not return, so no value is needed after it.
        die("no VmRSS for the server");
    }

    // Shutdown and exit; the exit status.
    int finish()
    {
        // The shutdown request and the exit notification go in one write.
        send({{{"jsonrpc", "2.0"}, {"id", 99}, {"method", "shutdown"}}, notification("exit", json::object())});
        // Diagnostics or other messages still queued before the answer are dropped.
        waitFor([](const json& m) { return m.value("id", json()) == 99; }, "the answer to shutdown");
        int raw = 0;
        ::waitpid(pid_, &raw, 0);
        reaped_ = true;
        // -1 when the server did not exit normally, e.g. was killed by a signal.
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    int toServer_ = -1, fromServer_ = -1;
    std::unique_ptr<TFdSource> source_;
    std::unique_ptr<TMessageReader> reader_;
};

// ---- measuring -----------------------------------------------------------------------------

struct TFigures {
    std::vector<double> ms;
    // Every printed figure has minus subtracted; the median of an even count is the mean of the
    // middle two, e.g. s[49] and s[50] of 100 edits.
    void print(const char* name, double minus = 0) const
    {
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        const std::size_t n = s.size();
        const double median = n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
        std::printf("  %-34s %8.1f %8.1f %8.1f   (%zu edits)\n", name, s.front() - minus, median - minus,
                    s.back() - minus, n);
    }
};

class TEditor {
public:
    TEditor(TServer& server, std::string path, std::string text, TProjectWriter::TEditPoint at)
        : server_(server), path_(std::move(path)), uri_("file://" + path_), text_(std::move(text)), at_(at)
    {
    }

    void open()
    {
        server_.send({TServer::notification(
            "textDocument/didOpen",
            {{"textDocument", {{"uri", uri_}, {"languageId", "asm"}, {"version", version_}, {"text", text_}}}})});
        // The first publication for this URI must be empty, or every later comparison would mix in
        // findings of the project itself.
        const json d = diagnostics("the diagnostics of didOpen");
        if (!d.empty())
            die("the generated project has findings in the server: " + d.dump().substr(0, 400));
    }

    // One edit (making the line wrong when it is right, and right again), optionally saved; the
    // milliseconds until its diagnostics arrived.
    double edit(bool save)
    {
        // Edits alternate: a breaking edit inserts "_x" at the edit point with an empty range, the
        // next replaces those two characters with nothing.
        const bool breaking = !broken_;
        const json range = {{"start", {{"line", at_.line}, {"character", at_.column}}},
                            {"end", {{"line", at_.line}, {"character", at_.column + (breaking ? 0 : 2)}}}};
        std::vector<json> messages{TServer::notification(
            "textDocument/didChange", {{"textDocument", {{"uri", uri_}, {"version", ++version_}}},
                                       {"contentChanges", json::array({{{"range", range}, {"text", breaking ? "_x" : ""}}})}})};
        if (save)
            messages.push_back(TServer::notification("textDocument/didSave", {{"textDocument", {{"uri", uri_}}}}));
        // Taken before the write, so the figure includes sending the messages.
        const auto start = TClock::now();
        server_.send(messages);
        const json d = diagnostics(breaking ? "the diagnostics of the breaking edit" : "the diagnostics of the repair");
        const double ms = std::chrono::duration<double, std::milli>(TClock::now() - start).count();
        // True for an empty list, which the breaking case rules out separately.
        const bool onLine = std::all_of(d.begin(), d.end(), [&](const json& x) { return x["range"]["start"]["line"] == at_.line; });
        // A breaking edit must give at least one diagnostic, all on the edited line; a repair must
        // give none.
        if (breaking ? (d.empty() || !onLine) : !d.empty())
            die("unexpected diagnostics after an edit: " + d.dump().substr(0, 400));
        // Updated only after the checks pass.
        broken_ = breaking;
        return ms;
    }

private:
    json diagnostics(const char* what)
    {
        const json m = server_.waitFor(
            [&](const json& m) {
                // Publications for other URIs and all other messages are skipped.
                return m.value("method", "") == "textDocument/publishDiagnostics" && m["params"]["uri"] == uri_;
            },
            what);
        return m["params"]["diagnostics"];
    }

    TServer& server_;
    std::string path_, uri_, text_;
    TProjectWriter::TEditPoint at_;
    int version_ = 1;
    bool broken_ = false;
};

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the file whole and unchanged, CR LF included; a missing file gives an empty string.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// orbil-asm's check of the project from the command line; the milliseconds it took.
double assembleWithOrbilAsm(const std::string& mainFile, const std::string& dir)
{
    const std::string log = dir + "/orbil-asm.log";
    // Both streams go to the log, which is read back for the summary line.
    const std::string command = "'" + kBinDir + "orbil-asm' --cpu z80 --warnings --check '" + mainFile + "' >'" + log + "' 2>&1";
    const auto start = TClock::now();
    const int raw = std::system(command.c_str());
    const double ms = std::chrono::duration<double, std::milli>(TClock::now() - start).count();
    const std::string output = readText(log);
    // Passes only with a normal exit, status 0 and the text "0 errors, 0 warnings" in the output.
    if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 0 || output.find("0 errors, 0 warnings") == std::string::npos)
        die("the generated project does not assemble cleanly:\n" + output);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    // A non-numeric argument reads as 0 and is rejected below.
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 50;
    if (rounds < 1)
        die("ROUNDS must be a positive number");
    std::string pattern = (std::filesystem::temp_directory_path() / "orbil-lsp-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern holds the created folder's name afterwards.
    if (!::mkdtemp(pattern.data()))
        die("cannot create a scratch folder");
    const std::string dir = pattern;
    // From here die removes the folder.
    scratchDir = dir;
    const std::string projectDir = dir + "/project";
    std::filesystem::create_directories(projectDir);

    TProjectWriter project(projectDir);
    project.write();
    const std::string mainFile = project.mainFile();
    double asmMs = assembleWithOrbilAsm(mainFile, dir);
    // Two more runs, keeping the shortest of the three.
    for (int i = 0; i < 2; ++i)
        asmMs = std::min(asmMs, assembleWithOrbilAsm(mainFile, dir));
    std::printf("project: %d lines in %d files (main.asm INCLUDEs the others); orbil-asm --check: %.1f ms (best of 3)\n",
                project.lines(), project.files(), asmMs);

    int status = 0;
    {
        // The block ends the server before the folder is removed below.
        TServer server(dir);
        // initialize and initialized go in one write; the answer to initialize is awaited before
        // didOpen.
        server.send({{{"jsonrpc", "2.0"},
                      {"id", 1},
                      {"method", "initialize"},
                      {"params",
                       {{"processId", ::getpid()},
                        {"rootUri", "file://" + projectDir},
                        {"capabilities", json::object()},
                        {"initializationOptions", {{"cpu", "z80"}}}}}},
                     TServer::notification("initialized", json::object())});
        server.waitFor([](const json& m) { return m.value("id", json()) == 1; }, "the answer to initialize");
        // The text is read back from disk, so the editor holds exactly what orbil-asm assembled.
        TEditor editor(server, mainFile, readText(mainFile), project.editPoint());
        const auto openStart = TClock::now();
        editor.open();
        std::printf("didOpen to diagnostics: %.1f ms\n\n",
                    std::chrono::duration<double, std::milli>(TClock::now() - openStart).count());

        TFigures changed, saved, savedIdle;
        // 2*rounds edits make rounds breaking-and-repair pairs; the count is even, so each phase
        // ends repaired and the next starts with a breaking edit.
        for (int i = 0; i < 2 * rounds; ++i)
            changed.ms.push_back(editor.edit(false));
        for (int i = 0; i < 2 * rounds; ++i)
            saved.ms.push_back(editor.edit(true));
        // The same after as long a pause as the debounce: what part of the debounced figure is
        // the check starting cold rather than the server's timing.
        for (int i = 0; i < 2 * rounds; ++i) {
            ::usleep(static_cast<useconds_t>(kDebounceMs * 1000));
            savedIdle.ms.push_back(editor.edit(true));
        }
        std::printf("edit to its diagnostics, ms:          %8s %8s %8s\n", "min", "median", "max");
        changed.print("didChange (with 150 ms debounce)");
        changed.print("didChange, net of the debounce", kDebounceMs);
        saved.print("didChange + didSave (no debounce)");
        savedIdle.print("the same, after a 150 ms pause");

        std::printf("\nserver memory (VmRSS), didChange edits each followed by its diagnostics:\n");
        // Read after all timing phases, as the baseline printed beside the 1,000-edit figures.
        const long opened = server.rssKb();
        std::printf("  %-14s %8.1f MiB\n", "after the above", opened / 1024.0);
        // The allocator gives memory back in steps, so single readings wander by a few hundred
        // KiB: growth is judged by the peaks of the first and the last hundred edits.
        long firstPeak = 0, lastPeak = 0;
        for (int done = 1; done <= 1000; ++done) {
            editor.edit(false);
            // Read after each edit, once its diagnostics have arrived.
            const long kb = server.rssKb();
            if (done <= 100)
                firstPeak = std::max(firstPeak, kb);
            if (done > 900)
                lastPeak = std::max(lastPeak, kb);
            if (done == 10 || done == 100 || done == 1000) {
                std::printf("  %5d edits    %8.1f MiB\n", done, kb / 1024.0);
                std::fflush(stdout);
            }
        }
        // E.g. peaks of 20,000 and 21,100 KiB differ by 1,100, above 1,024: GROWS and exit status
        // 1.
        const bool steady = lastPeak - firstPeak <= kRssToleranceKb;
        std::printf("  peak of edits 901-1,000 against edits 1-100: %+ld KiB (%s)\n", lastPeak - firstPeak,
                    steady ? "steady" : "GROWS");
        if (!steady)
            status = 1;
        // A non-zero exit after shutdown and exit also fails the run.
        const int exitCode = server.finish();
        if (exitCode != 0) {
            std::fprintf(stderr, "lsp_bench: the server ended with %d after shutdown and exit\n", exitCode);
            status = 1;
        }
    }
    std::error_code ec;
    // The error_code overload, so a failed removal does not change the exit status.
    std::filesystem::remove_all(dir, ec);
    return status;
}
