// The engine's directives in passes 1 and 2 (and the ones pass 0 acts on).
#include "Assembly.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <memory>
#include <sys/stat.h>

#include "Ansi.h"
#include "FilePaths.h"
#include "ParserExceptions.h"

namespace {

// The largest DEFS count that checkRange accepts.
constexpr int32_t kMaxDefsCount = 0x100000;
// The largest word width DEFSEGMENT accepts; a width of 0 there means the setup's default width.
constexpr int32_t kMaxWordWidth = 16;
// In pass 2, INCLUDEBINARY reads and stores at most this many bytes per fread.
constexpr int64_t kBinaryBlock = 1 << 16;
// formatIntegers throws as soon as an index, width or precision number goes past this bound while
// its digits are read, so the int64_t accumulator cannot overflow.
constexpr int32_t kMaxFormatWidth = 65535;
// STOREDATA stores under this prefix followed by the decimal index; RECALLDATA copies the stored
// value into kRecalledData.
const std::string kDataStorePrefix = "$DATASTORE$_";
const std::string kRecalledData = "_RECALLEDDATA";

// Trims spaces only; tabs and other blanks stay.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

bool isQuote(char c) { return c == '"' || c == '\''; }

// Both bounds are inclusive.
void checkRange(int32_t value, int32_t low, int32_t high)
{
    if (value < low || value > high)
        throw EExprOutOfRange();
}

// Writes the bytes of a DEFM text with its escapes: "\" takes the next character as is, "^" gives
// the next character AND 1FH, "|" the next character OR 80H; an escape at the very end stands for
// itself.
void appendEscaped(std::string_view text, std::vector<uint8_t>& out)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<uint8_t>(text[i]);
        // Two examples: "^A" gives 'A' AND 1FH = 01H, and "|A" gives 'A' OR 80H = C1H. A final
        // escape has no next character, so it falls through and is written as itself.
        if ((c == '\\' || c == '^' || c == '|') && i + 1 < text.size()) {
            const auto next = static_cast<uint8_t>(text[++i]);
            out.push_back(c == '\\' ? next : c == '^' ? static_cast<uint8_t>(next & 0x1F) : static_cast<uint8_t>(next | 0x80));
        } else {
            out.push_back(c);
        }
    }
}

// Formats integer arguments: %[index:][-][width][.precision]type with type d, u or x (either case);
// "%%" is a percent sign. Any other conversion, or a missing argument, is an error.
std::string formatIntegers(std::string_view format, const std::vector<int32_t>& args)
{
    std::string out;
    // The running argument index: each conversion takes args[next] and advances it, and an "n:"
    // prefix moves it to n, so "%1:d%d" uses the arguments 1 and 2.
    std::size_t next = 0;
    // Returns whether it read any digit. With no digits, value is set to 0.
    auto readNumber = [&](std::size_t& i, int& value) {
        const std::size_t start = i;
        int64_t v = 0;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            v = v * 10 + (format[i] - '0');
            if (v > kMaxFormatWidth)
                throw EFmtStringError();
            ++i;
        }
        value = static_cast<int>(v);
        return i > start;
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out.push_back(format[i]);
            continue;
        }
        // A lone '%' at the end of the format is an error.
        if (++i >= format.size())
            throw EFmtStringError();
        if (format[i] == '%') {
            out.push_back('%');
            continue;
        }
        int number = 0;
        const std::size_t mark = i;
        // Digits count as an index only when a ':' follows. Otherwise the scan rewinds, and the
        // same digits are read again as the width. For example, "%5d" reads 5, sees 'd', rewinds
        // and takes 5 as the width.
        if (readNumber(i, number) && i < format.size() && format[i] == ':') {
            next = static_cast<std::size_t>(number);
            ++i;
        } else {
            i = mark;
        }
        bool left = false;
        if (i < format.size() && format[i] == '-') {
            left = true;
            ++i;
        }
        // A precision of -1 means none was given. A '.' with no digits gives 0.
        int width = 0, precision = -1;
        readNumber(i, width);
        if (i < format.size() && format[i] == '.') {
            ++i;
            precision = 0;
            readNumber(i, precision);
        }
        if (i >= format.size())
            throw EFmtStringError();
        const char type = ansi::toUpper(format[i]);
        // The second condition catches a conversion that has no argument left, or an "n:" index
        // past the end.
        if ((type != 'D' && type != 'U' && type != 'X') || next >= args.size())
            throw EFmtStringError();
        const int32_t value = args[next++];
        char digits[16];
        bool negative = false;
        if (type == 'D') {
            negative = value < 0;
            // The magnitude is printed unsigned, so INT32_MIN works: 0u - 80000000H is 80000000H,
            // printed as 2147483648, and the sign is added separately.
            std::snprintf(digits, sizeof digits, "%u", negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value));
        } else {
            std::snprintf(digits, sizeof digits, type == 'U' ? "%u" : "%X", static_cast<uint32_t>(value));
        }
        std::string field = negative ? "-" : "";
        const int length = static_cast<int>(std::char_traits<char>::length(digits));
        // Precision zero-pads the digits alone, after the sign. For example, -5 with "%.3d" gives
        // "-005".
        if (precision > length)
            field.append(static_cast<std::size_t>(precision - length), '0');
        field += digits;
        // Width pads the whole field, sign included, with spaces. A '-' puts them after. For
        // example, 10 with "%-4X" gives "A   ".
        if (static_cast<int>(field.size()) < width) {
            const std::size_t pad = static_cast<std::size_t>(width) - field.size();
            field = left ? field + std::string(pad, ' ') : std::string(pad, ' ') + field;
        }
        out += field;
    }
    return out;
}

} // namespace

bool readQuotedString(std::string_view text, std::string& out)
{
    out.clear();
    // The whole text must start and end with the same quote. Inside, segments may each use either
    // quote, so 'a'"b" reads as ab. A character between segments that is not a quote makes the
    // result false.
    if (text.size() < 2 || !isQuote(text.front()) || text.back() != text.front())
        return false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char quote = text[pos++];
        if (!isQuote(quote))
            return false;
        for (;;) {
            const std::size_t close = text.find(quote, pos);
            if (close == std::string_view::npos)
                return false;
            out.append(text.substr(pos, close - pos));
            pos = close + 1;
            // A quote doubled right after the closing one stands for that quote and continues the
            // same segment, so 'ab''c' gives ab'c.
            if (pos < text.size() && text[pos] == quote) {
                out.push_back(quote);
                ++pos;
                continue;
            }
            break;
        }
    }
    return true;
}

void TAssembly::expectParams(std::size_t min, std::size_t max) const
{
    const std::size_t n = line_.params.count();
    if (n < min)
        throw EParameterExpected();
    // Too many parameters is reported as ENoParameterExpected when none are allowed, and as
    // ETooManyParameters otherwise.
    if (n > max) {
        if (max == 0)
            throw ENoParameterExpected();
        throw ETooManyParameters();
    }
}

int32_t TAssembly::evalPass1(std::string_view text)
{
    // Outside pass 1, exceptions pass through unchanged. In pass 1, any ELabelTabError is reported
    // as EExprEvalPass1.
    if (state_.pass() != 1)
        return eval_.evaluate(text);
    try {
        return eval_.evaluate(text);
    } catch (const ELabelTabError&) {
        throw EExprEvalPass1();
    }
}

void TAssembly::directive(int32_t number)
{
    using namespace directive;
    // These are dispatched even inside skipped regions. The conditionals must track nesting there,
    // and the file directives and MACRO make their own checks.
    switch (number) {
    case IF:
    case IFDEF:
    case ELSEIF:
    case ELSE:
    case ENDIF:
    case IFSTREQ:
        conditional(number);
        return;
    case INCLUDE:
    case CAT:
    case END:
        fileDirective(number);
        return;
    case MACRO:
        macroLine();
        return;
    default:
        break;
    }
    // None of the directives below do anything inside a skipped branch.
    if (conditions_.skipped())
        return;
    switch (number) {
    case INCLUDEBINARY:
        includeBinaryDirective();
        break;
    case ORG:
        orgDirective();
        break;
    case SETBASE:
        setbaseDirective();
        break;
    case ALIGN:
        alignDirective();
        break;
    case OUTPUT:
        outputDirective();
        break;
    case CHKSUM:
    case CHKSUMSTART:
        checksumDirective(number);
        break;
    case DEFSEGMENT:
        // DEFSEGMENT acts only in pass 1.
        if (state_.pass() == 1)
            defsegmentDirective();
        break;
    case SEGMENT:
        selectSegmentDirective();
        break;
    case DEFL:
        deflDirective();
        break;
    case EQU:
        // EQU is defined only in pass 1, while DEFL is evaluated again in every pass because it
        // may be redefined.
        if (state_.pass() == 1)
            equDirective();
        break;
    case DEFB:
    case DEFW:
    case DEFINT:
        dataDirective(number);
        break;
    case DEFS:
        defsDirective();
        break;
    case DEFM:
        defmDirective();
        break;
    case DEFFMTSTR:
        deffmtstrDirective();
        break;
    case DEFDATETIME:
        defdatetimeDirective();
        break;
    case ECHO:
    case ERROR:
        // ECHO and ERROR act only in pass 2, so each message is written once.
        if (state_.pass() == 2)
            echoDirective(number == ERROR);
        break;
    case LIST:
        listDirective();
        break;
    case PARAMETERFILE:
        parameterFileDirective();
        break;
    case STOREDATA:
    case RECALLDATA:
        storeDataDirective(number);
        break;
    case REPT:
        reptDirective();
        break;
    case ENDREPT:
        throw EENDREPTWithoutREPT();
    default: // ENDMACRO, DEFINE and EXPORT do nothing more in passes 1 and 2
        break;
    }
}

// INCLUDE, CAT and END: allowed only outside IF blocks, in every pass.
void TAssembly::fileDirective(int32_t number)
{
    if (number == directive::INCLUDE) {
        if (!conditions_.empty())
            throw EIncludeInsideIFStatement();
        if (line_.params.count() == 0)
            throw EParameterExpected();
        // Every name is resolved against the including file before any is opened.
        std::vector<std::string> names;
        // A name that cannot be found, and whose file part has no dot, is tried again with ".ASM"
        // added, inside its closing quote if it has one: "lib" becomes "lib.ASM". Names with a dot
        // rethrow the original error.
        for (const std::string& param : line_.params) {
            try {
                names.push_back(files_.resolve(param));
            } catch (const EFileNotFound&) {
                const std::string name = paths::fileNameOf(paths::toSlashes(trimmed(param)));
                if (name.find('.') != std::string::npos)
                    throw;
                std::string withExtension(trimmed(param));
                if (!withExtension.empty() && withExtension.back() == '"')
                    withExtension.insert(withExtension.size() - 1, ".ASM");
                else
                    withExtension += ".ASM";
                names.push_back(files_.resolve(withExtension));
            }
        }
        // The names are pushed in reverse so that the first one named ends up on top and is read
        // first.
        for (auto it = names.rbegin(); it != names.rend(); ++it)
            files_.push(*it);
    } else if (number == directive::CAT) {
        if (!conditions_.empty())
            throw ECATInsideIFStatement();
        expectParams(1, 1);
        files_.replaceTop(line_.params.line(0));
    } else {
        if (!conditions_.empty())
            throw EENDInsideIFStatement();
        expectParams(0, 0);
        files_.pop();
    }
}

void TAssembly::defineDirective()
{
    if (!conditions_.empty())
        throw EDefineInsideIFStatement();
    if (line_.params.count() == 0)
        throw EParameterExpected();
    // Each parameter is defined separately, with the number of lines read so far.
    for (const std::string& item : line_.params)
        defines_.define(item, state_.linesRead);
}

void TAssembly::deflDirective()
{
    expectParams(1, 1);
    if (line_.label.empty())
        throw ESyntaxError();
    const int32_t value = evalPass1(line_.params.line(0));
    // The label is passed through expandLocal and then defined as redefinable.
    defineLabelAndList(macros_.expandLocal(line_.label), value, true);
}

void TAssembly::equDirective()
{
    expectParams(1, 2);
    // A second parameter is allowed only as the word EXPORT, which also writes the symbol to the
    // symbol file.
    const bool exported = line_.params.count() == 2;
    if (exported && ansi::upper(trimmed(line_.params.line(1))) != "EXPORT")
        throw EExportExpected();
    // The value is evaluated before the label is checked, so an evaluation error is reported ahead
    // of a missing label.
    const int32_t value = evalPass1(line_.params.line(0));
    if (line_.label.empty())
        throw ESyntaxError();
    const std::string name = macros_.expandLocal(line_.label);
    defineLabelAndList(name, value, false);
    if (exported)
        writeSymbolLine(name, value);
}

// DEFB, DEFW, DEFINT: values are evaluated in pass 2 only; a failing value emits nothing for the line.
void TAssembly::dataDirective(int32_t number)
{
    // Every value takes its full width even in pass 1, where it is left at 0, so the addresses of
    // pass 1 match those of pass 2. DEFINT values get no range check.
    expectParams(1, SIZE_MAX);
    const int width = number == directive::DEFB ? 1 : number == directive::DEFW ? 2 : 4;
    bytes_.clear();
    for (const std::string& param : line_.params) {
        int32_t value = 0;
        if (state_.pass() == 2) {
            value = eval_.evaluate(param);
            if (number == directive::DEFB)
                checkRange(value, -128, 255);
            else if (number == directive::DEFW)
                checkRange(value, -32768, 65535);
        }
        // Bytes are stored low first, so DEFW 1234H emits 34H then 12H.
        for (int i = 0; i < width; ++i)
            bytes_.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    }
    emitBytes(bytes_);
}

void TAssembly::defsDirective()
{
    expectParams(1, 2);
    // The count is evaluated in every pass because it decides the addresses that follow. The fill
    // value is evaluated only in pass 2, and only when given; otherwise it is 0.
    const int32_t count = eval_.evaluate(line_.params.line(0));
    checkRange(count, 0, kMaxDefsCount);
    int32_t fill = 0;
    if (state_.pass() == 2 && line_.params.count() == 2) {
        fill = eval_.evaluate(line_.params.line(1));
        checkRange(fill, -128, 255);
    }
    segments_.emit(nullptr, count, static_cast<uint8_t>(fill));
}

void TAssembly::defmDirective()
{
    expectParams(1, SIZE_MAX);
    bytes_.clear();
    std::string text;
    for (const std::string& param : line_.params) {
        const std::string_view item = trimmed(param);
        // An empty item, such as the middle one of "1,,2", is a syntax error.
        if (item.empty())
            throw ESyntaxError();
        // A quoted item emits its escaped bytes. Anything else is one byte, evaluated in pass 2
        // and written as 0 in pass 1.
        if (readQuotedString(item, text)) {
            appendEscaped(text, bytes_);
        } else {
            int32_t value = 0;
            if (state_.pass() == 2) {
                value = eval_.evaluate(item);
                checkRange(value, -128, 255);
            }
            bytes_.push_back(static_cast<uint8_t>(value));
        }
    }
    emitBytes(bytes_);
}

void TAssembly::deffmtstrDirective()
{
    expectParams(2, SIZE_MAX);
    std::vector<int32_t> args;
    // The arguments are evaluated in every pass through evalPass1, so the length of the formatted
    // text, and with it the addresses, is known in pass 1.
    for (std::size_t i = 1; i < line_.params.count(); ++i)
        args.push_back(evalPass1(line_.params.line(i)));
    const std::string_view format = trimmed(line_.params.line(0));
    if (format.empty())
        throw ESyntaxError();
    std::string text;
    if (!readQuotedString(format, text))
        throw EMisplacedChar();
    std::vector<uint8_t> pattern;
    // Escapes are applied to the format before it is formatted, so their bytes take part in the
    // '%' scan.
    appendEscaped(text, pattern);
    const std::string formatted =
        formatIntegers(std::string_view(reinterpret_cast<const char*>(pattern.data()), pattern.size()), args);
    bytes_.assign(formatted.begin(), formatted.end());
    emitBytes(bytes_);
}

void TAssembly::defdatetimeDirective()
{
    expectParams(0, 0);
    const struct tm now = currentDateTime();
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday,
                  now.tm_hour, now.tm_min);
    // The text is exactly 16 characters for a four-digit year, and exactly that many bytes are
    // emitted.
    bytes_.assign(text, text + 16);
    emitBytes(bytes_);
}

void TAssembly::echoDirective(bool isError)
{
    // Quoted parameters are copied without their quotes, and anything else is evaluated and
    // written in decimal, each followed by a space. An ERROR with no parameters writes nothing but
    // still throws.
    std::string text = isError ? "ERROR: " : "ECHO: ";
    for (const std::string& param : line_.params) {
        if (!param.empty() && isQuote(param.front()) && param.back() == param.front()) {
            // Two quotes with nothing between them add nothing.
            if (param.size() >= 3)
                text.append(param, 1, param.size() - 2);
        } else {
            text += std::to_string(eval_.evaluate(param));
        }
        text.push_back(' ');
    }
    if (!isError || line_.params.count() > 0)
        results_.writeText(text);
    if (isError)
        throw EUserError();
}

void TAssembly::listDirective()
{
    expectParams(1, 1);
    // The word is checked only in pass 2, so an invalid one is reported only there.
    if (state_.pass() != 2)
        return;
    const std::string word = ansi::upper(line_.params.line(0));
    if (word == "ON")
        state_.listOff = false;
    else if (word == "OFF")
        state_.listOff = true;
    else
        throw ESyntaxError();
}

void TAssembly::parameterFileDirective()
{
    expectParams(1, 1);
    const std::string name = files_.resolveOnDisk(line_.params.line(0));
    // A name that resolves on disk but fails to open as a parameter file is reported as
    // EFileNotFound.
    if (!parameterFile_.open(name))
        throw EFileNotFound();
    files_.noteRead(name);
}

void TAssembly::storeDataDirective(int32_t number)
{
    if (number == directive::RECALLDATA) {
        expectParams(1, 1);
        const int32_t index = evalPass1(line_.params.line(0));
        // The value stored for this index must exist as a plain label. For example, index 3 looks
        // up "$DATASTORE$_3".
        const TLabelEntry* stored = labels_.find(kDataStorePrefix + std::to_string(index));
        if (!stored || stored->kind != TLabelKind::Label)
            throw ENoDataStorage();
        labels_.defineLabel(kRecalledData, stored->value, true);
        return;
    }
    const std::size_t n = line_.params.count();
    if (n > 2)
        throw ETooManyParameters();
    // The two-parameter form takes both index and value. The one-parameter form needs a label
    // line, and the index is that label's value.
    if (n < (line_.label.empty() ? 2u : 1u))
        throw EParameterExpected();
    int32_t index, value;
    if (n == 2) {
        index = evalPass1(line_.params.line(0));
        value = evalPass1(line_.params.line(1));
    } else {
        index = labels_.lookupLabel(macros_.expandLocal(line_.label));
        value = evalPass1(line_.params.line(0));
    }
    labels_.defineLabel(kDataStorePrefix + std::to_string(index), value, true);
}

// ---------------------------------------------------------------------------------------------
// Segments and addresses

void TAssembly::orgDirective()
{
    expectParams(1, 1);
    TSegment& seg = segments_.current();
    // Addresses can move only on a word boundary.
    if (seg.byteOffset != 0)
        throw EAlignedAdrRequired();
    // Once an ORG has been done, or the address is above 0, ORG only moves forward by emitting a
    // gap. For example, at address 100H with width 2, ORG 110H emits 32 bytes.
    if (seg.orgDone || seg.address > 0) {
        results_.reportWarning(errnum::kSecondOrg);
        const int32_t target = evalPass1(line_.params.line(0));
        if (target < seg.address)
            throw ESecondOrgAdrFail();
        segments_.emitGap((static_cast<int64_t>(target) - seg.address) * seg.wordWidth);
        seg.orgDone = true;
    } else {
        // Addresses are not negative: -1 would also read as "no code yet" for the start address.
        const int32_t target = evalPass1(line_.params.line(0));
        if (target < 0)
            throw EExprOutOfRange();
        // The first ORG sets both the current address and the start address.
        seg.address = target;
        seg.startAddress = target;
        seg.orgDone = true;
    }
}

void TAssembly::setbaseDirective()
{
    expectParams(1, 1);
    // SETBASE changes only the address: nothing is emitted, and the start address stays the same.
    if (segments_.current().byteOffset != 0)
        throw EAlignedAdrRequired();
    const int32_t target = evalPass1(line_.params.line(0));
    if (target < 0)
        throw EExprOutOfRange();
    segments_.current().address = target;
}

void TAssembly::alignDirective()
{
    expectParams(1, 1);
    const std::string word = ansi::upper(line_.params.line(0));
    if (word == "OFF") {
        segments_.setAlignOn(false);
    } else if (word == "ON") {
        TSegment& seg = segments_.current();
        // Turning alignment on completes a partial word with fill. For example, width 4 with
        // byteOffset 1 emits 3 bytes.
        if (!segments_.alignOn() && seg.byteOffset != 0)
            segments_.emit(nullptr, seg.wordWidth - seg.byteOffset);
        segments_.setAlignOn(true);
    } else {
        throw ESyntaxError();
    }
}

void TAssembly::outputDirective()
{
    expectParams(1, 1);
    if (state_.pass() != 2)
        return;
    std::string word = ansi::upper(line_.params.line(0));
    // An all-space word becomes empty here and ends up as a syntax error.
    word.erase(0, word.find_first_not_of(' '));
    word.erase(word.find_last_not_of(' ') + 1);
    if (word == "OFF")
        segments_.setOutputOff(true);
    else if (word == "ON")
        segments_.setOutputOff(false);
    else
        throw ESyntaxError();
}

void TAssembly::checksumDirective(int32_t number)
{
    TSegment& seg = segments_.current();
    if (number == directive::CHKSUMSTART) {
        expectParams(1, 1);
        // In pass 1 the start value is not evaluated and is set to 0.
        const int32_t value = state_.pass() == 2 ? eval_.evaluate(line_.params.line(0)) : 0;
        if (value < 0 || value > 0xFFFF)
            throw EExprOutOfRange();
        seg.checksum = value;
        return;
    }
    expectParams(0, 0);
    // The checksum is emitted as two bytes, low byte first.
    const uint8_t bytes[2] = {static_cast<uint8_t>(seg.checksum & 0xFF), static_cast<uint8_t>((seg.checksum >> 8) & 0xFF)};
    segments_.emit(bytes, 2);
}

// Pass 1 needs only the file's size; pass 2 copies it in blocks, so that a big file never has to fit
// into memory.
void TAssembly::includeBinaryDirective()
{
    expectParams(1, 1);
    const std::string name = files_.resolveOnDisk(line_.params.line(0));
    // The file is closed on every exit, including the throws.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "rb"), &std::fclose);
    struct stat st {};
    // Only regular files are accepted.
    if (!file || ::fstat(::fileno(file.get()), &st) != 0 || !S_ISREG(st.st_mode))
        throw EFileNotFound();
    files_.noteRead(name);
    const int64_t size = st.st_size;
    if (size == 0)
        return;
    // The bytes placed may be more than the file's size. The difference is the word fill that is
    // stored after the data.
    const int64_t placed = segments_.place(size);
    if (state_.pass() != 2)
        return;
    std::vector<uint8_t> block(kBinaryBlock);
    int64_t left = size;
    while (left > 0) {
        const std::size_t n = std::fread(block.data(), 1, static_cast<std::size_t>(std::min<int64_t>(left, kBinaryBlock)),
                                         file.get());
        // A read of 0 bytes ends the loop with bytes still left.
        if (n == 0)
            break;
        segments_.store(block.data(), static_cast<int64_t>(n));
        left -= static_cast<int64_t>(n);
    }
    // What was not read, plus the word fill, is stored as empty bytes, so the space placed in pass
    // 1 is always filled. For example, with size 5 fully read and 6 bytes placed, 1 byte is
    // stored.
    segments_.store(nullptr, left + placed - size); // what the file no longer holds, and the word fill
    if (left > 0)
        throw EFileNotFound(); // it shrank or could not be read since its size was taken
}

// DEFSEGMENT "name", width, size [, "file"] (pass 1): the first one claims the implicit segment.
void TAssembly::defsegmentDirective()
{
    expectParams(3, 4);
    TSegment& cur = segments_.current();
    // Claiming the implicit segment is too late once it holds bytes.
    if (segments_.all().size() == 1 && cur.implicit && cur.byteCount > 0)
        throw ESegDefTooLate();

    std::string name;
    if (!readQuotedString(line_.params.line(0), name))
        throw ESyntaxError();
    const std::string baseDir = paths::directoryOf(outputBase_);
    std::string fileName;
    if (line_.params.count() == 4) {
        std::string given;
        if (!readQuotedString(line_.params.line(3), given))
            throw ESyntaxError();
        given = paths::toSlashes(given);
        // A file name given in the directive is used as is when it is empty or absolute; otherwise
        // it is relative to the output directory.
        fileName = given.empty() || paths::isAbsolute(given) ? given : baseDir + given;
    } else if (cur.implicit) {
        fileName = cur.fileName;
    } else {
        std::string cleaned = name;
        for (char& c : cleaned)
            if (std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos)
                c = ' ';
        cleaned.erase(0, cleaned.find_first_not_of(' '));
        cleaned.erase(cleaned.find_last_not_of(' ') + 1);
        fileName = cleaned.empty() ? outputBase_ + ".SEGMENT" + std::to_string(segments_.all().size() + 1) + ".BIN"
                                   : outputBase_ + "." + cleaned + ".BIN";
    }
    // File names are paths: two that differ in letter case are two files here.
    if (!cur.implicit) {
        // Duplicate files and names are checked only when a new segment is added, not when the
        // implicit one is claimed.
        for (const auto& seg : segments_.all())
            if (seg->fileName == fileName)
                throw ESegDefFilenameTwice();
        for (const auto& seg : segments_.all())
            if (ansi::equalNoCase(seg->name, name))
                throw ESegDefNameTwice();
    }
    int32_t width = eval_.evaluate(line_.params.line(1));
    if (width < 0 || width > kMaxWordWidth)
        throw EExprOutOfRange();
    // A width of 0 stands for the setup's default width.
    if (width == 0)
        width = setup_.defaultWordWidth;
    const int32_t size = eval_.evaluate(line_.params.line(2));
    if (size < 0)
        throw EExprOutOfRange();

    // The first DEFSEGMENT turns the implicit segment into this one instead of adding a new
    // segment.
    if (cur.implicit) {
        cur.name = name;
        cur.wordWidth = width;
        cur.fileName = fileName;
        cur.sizeLimit = size;
        cur.implicit = false;
        return;
    }
    auto seg = std::make_unique<TSegment>();
    seg->name = name;
    seg->wordWidth = width;
    seg->fileName = fileName;
    seg->sizeLimit = size;
    seg->implicit = false;
    segments_.add(std::move(seg));
}

void TAssembly::selectSegmentDirective()
{
    expectParams(1, 1);
    std::string name;
    // An unquoted name is reported as an unknown segment as well.
    if (!readQuotedString(line_.params.line(0), name))
        throw EUnknownSegment();
    if (!segments_.select(name))
        throw EUnknownSegment();
}
