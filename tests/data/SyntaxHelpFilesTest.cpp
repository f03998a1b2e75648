// The syntax-help files in data/: topics in the help markup, rules in the rule format, and what
// they refer to: every link goes to a topic that exists, every rule names a command of its
// back-end (or a directive of the engine), every back-end has its contents topic.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <map>
#include <set>

#include "Ansi.h"
#include "BackendExports.h"
#include "StringList.h"

namespace {

// Help and rule files are read from the source tree; file names are appended directly to this
// prefix.
const std::string kData = std::string(ORBIL_SOURCE_DIR) + "data/";

// A back-end library paired with its topic file and its rule file.
struct TBackendHelp {
    const char* library;
    const char* help;
    const char* rules;
    std::vector<const char*> optionSets; // the union of their command lists is checked
};

// The processor type changes the command list, so back-ends with several variants list several
// option strings, and a rule passes when any variant knows its command.
const TBackendHelp kBackends[] = {
    {"TGT_Z80.so", "TGT_Z80.SHP", "TGT_Z80.SHR",
     {"PROCTYPE=Z80CPU;UNDOCINSTR=1;", "PROCTYPE=Z80180;"}},
    {"TGT_51.so", "TGT_51.SHP", "TGT_51.SHR", {"PROCTYPE=GENERIC;"}},
    {"TGT_AVR.so", "TGT_AVR.SHP", "TGT_AVR.SHR", {"PROCTYPE=Generic AVR;"}},
    {"TGT_48.so", "TGT_48.SHP", "TGT_48.SHR", {"PROCTYPE=8048;", "PROCTYPE=8022;"}},
};

// Every PARSER.SHR rule must name one of these, and each of them except "=" needs a topic of its
// own in PARSER.SHP.
constexpr const char* kDirectives[] = {
    "IF",     "IFDEF",  "ELSE",    "ENDIF",  "INCLUDE", "INCLUDEBINARY", "CAT",      "END",         "MACRO",
    "ENDMACRO", "ORG",  "SETBASE", "DEFL",   "=",       "EQU",           "DEFB",     "DEFW",        "DEFINT",
    "DEFS",   "DEFM",   "ECHO",    "DEFDATETIME", "CHKSUM", "CHKSUMSTART", "OUTPUT", "IFSTREQ",  "DEFINE",
    "DEFSEGMENT", "SEGMENT", "ALIGN", "LIST", "DEFFMTSTR", "EXPORT", "ERROR", "PARAMETERFILE", "STOREDATA",
    "RECALLDATA", "ELSEIF", "REPT", "ENDREPT"};

// Topic name (upper case) -> markup text, in file order.
std::vector<std::pair<std::string, std::string>> readTopics(const std::string& file)
{
    TStringList lines;
    EXPECT_TRUE(lines.loadFromFile(kData + file)) << file;
    std::vector<std::pair<std::string, std::string>> topics;
    for (const std::string& line : lines) {
        // Every line is an entry of the topic list: no comments, no empty lines.
        const std::size_t eq = line.find('=');
        // Only the first "=" splits the line, so the topic text may itself contain "=".
        EXPECT_NE(eq, std::string::npos) << file << ": a topic line needs NAME=text: " << line.substr(0, 40);
        // A line without "=" is reported and skipped, so the rest of the file is still checked.
        if (eq == std::string::npos)
            continue;
        // Names are upper-cased so that links and rules, also upper-cased, match them regardless
        // of case.
        topics.emplace_back(ansi::upper(line.substr(0, eq)), line.substr(eq + 1));
    }
    return topics;
}

// Checks the markup of one topic and collects its link targets.
void checkMarkup(const std::string& where, const std::string& text, std::set<std::string>& targets)
{
    // Every character allowed after a backslash; any other one is reported.
    static const std::string kCommands = "BbIiUuHhLlYy.0123456789<>/SsdcAaTt-=C,";
    bool inLink = false, inTable = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\')
            continue;
        // ASSERT returns from this function only, so a bad topic ends its own check and the caller
        // goes on with the next topic.
        ASSERT_LT(i + 1, text.size()) << where << ": a backslash at the end";
        // The index moves onto the command character, so the loop does not see it again.
        const char c = text[++i];
        // The pair is consumed as a whole, so its second backslash does not start a command.
        if (c == '\\')
            continue; // paragraph break
        EXPECT_NE(kCommands.find(c), std::string::npos) << where << ": unknown markup \\" << c;
        if (c == 'A') {
            EXPECT_FALSE(inLink) << where << ": a link inside a link";
            const std::size_t bar = text.find('|', i);
            const std::size_t end = text.find("\\a", i);
            // The bar must come before the closing \a. For example, "\Aorg|ORG\a" adds the target
            // ORG.
            ASSERT_TRUE(bar != std::string::npos && end != std::string::npos && bar < end) << where << ": \\A name|text\\a";
            targets.insert(ansi::upper(text.substr(i + 1, bar - i - 1)));
            inLink = true;
        } else if (c == 'a') {
            EXPECT_TRUE(inLink) << where << ": \\a without \\A";
            inLink = false;
        } else if (c == 'T') {
            EXPECT_FALSE(inTable) << where << ": a table inside a table";
            // substr gives fewer than four characters near the end of the text, which the size
            // check catches.
            const std::string counts = text.substr(i + 1, 4);
            EXPECT_TRUE(counts.size() == 4 && std::all_of(counts.begin(), counts.end(), ::isdigit))
                << where << ": \\T needs two digits of columns and two of rows";
            inTable = true;
        } else if (c == 't') {
            EXPECT_TRUE(inTable) << where << ": \\t without \\T";
            inTable = false;
        } else if (c == ',' || c == '-' || c == '=' || c == 'C') {
            EXPECT_TRUE(inTable) << where << ": \\" << c << " outside a table";
        }
    }
    // Open links and tables are checked per topic, so one topic's markup cannot be closed in the
    // next.
    EXPECT_FALSE(inLink) << where << ": a link is not closed";
    EXPECT_FALSE(inTable) << where << ": a table is not closed";
}

struct TRule {
    std::string command; // the pattern of the command word
    std::string topic;   // the answer: the topic the help window shows
};

// Rule lines: COMMAND|field|...$topic.
std::vector<TRule> readRules(const std::string& file)
{
    TStringList lines;
    EXPECT_TRUE(lines.loadFromFile(kData + file)) << file;
    std::vector<TRule> rules;
    for (const std::string& line : lines) {
        // Every line is a rule: no comments, no empty lines.
        const std::size_t dollar = line.find('$');
        EXPECT_NE(dollar, std::string::npos) << file << ": a rule needs $text: " << line;
        if (dollar == std::string::npos)
            continue;
        const std::string pattern = line.substr(0, dollar);
        // The whole pattern, including the fields after the command, must already be in upper
        // case.
        EXPECT_EQ(pattern, ansi::upper(pattern)) << file << ": rules are written in upper case: " << line;
        EXPECT_GT(line.size(), dollar + 1) << file << ": a rule without a topic: " << line;
        // Only the command word before the first "|" is matched against commands. The topic is
        // upper-cased like the names from readTopics.
        rules.push_back(TRule{pattern.substr(0, pattern.find('|')), ansi::upper(line.substr(dollar + 1))});
    }
    return rules;
}

bool matchesOne(const std::string& pattern, const std::set<std::string>& commands)
{
    // A trailing "?" turns the pattern into a prefix: "DEF?" matches DEFB, DEFW and every other
    // command beginning with DEF.
    if (!pattern.empty() && pattern.back() == '?') {
        const std::string prefix = pattern.substr(0, pattern.size() - 1);
        for (const std::string& c : commands)
            if (c.compare(0, prefix.size(), prefix) == 0)
                return true;
        return false;
    }
    // Without "?", the pattern must equal a command exactly.
    return commands.count(pattern) > 0;
}

std::set<std::string> commandsOf(const TBackendHelp& b)
{
    std::set<std::string> commands;
    // RTLD_NOW resolves every symbol at load time, and RTLD_LOCAL keeps one back-end's symbols
    // from serving the next library loaded.
    void* handle = ::dlopen((std::string(ORBIL_BIN_DIR) + b.library).c_str(), RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(handle, nullptr) << b.library;
    if (!handle)
        return commands;
    auto setup = reinterpret_cast<TAsmSetupOptions>(::dlsym(handle, "ASM_SETUPOPTIONS"));
    auto fill = reinterpret_cast<TAsmFillCommandList>(::dlsym(handle, "ASM_FILLCOMMANDLIST"));
    // Each option set is applied before the list is filled, so the collected set is the union of
    // every variant's commands.
    for (const char* options : b.optionSets) {
        setup(options);
        TStringList list;
        fill(list);
        commands.insert(list.begin(), list.end());
    }
    ::dlclose(handle);
    return commands;
}

std::set<std::string> names(const std::vector<std::pair<std::string, std::string>>& topics)
{
    std::set<std::string> n;
    // A duplicate name is reported, and the set still holds it once.
    for (const auto& t : topics)
        EXPECT_TRUE(n.insert(t.first).second) << "topic " << t.first << " twice";
    return n;
}

} // namespace

TEST(SyntaxHelpFiles, EngineTopicsAndRules)
{
    const auto topics = readTopics("PARSER.SHP");
    const std::set<std::string> topicNames = names(topics);
    // Without a CONTENTS topic the rest of this test is skipped.
    ASSERT_TRUE(topicNames.count("CONTENTS"));
    std::set<std::string> targets;
    for (const auto& [name, text] : topics)
        checkMarkup("PARSER.SHP " + name, text, targets);
    // Links are checked only after all topics are collected, so a link may point to a topic later
    // in the file.
    for (const std::string& target : targets)
        EXPECT_TRUE(topicNames.count(target)) << "PARSER.SHP links to a missing topic " << target;
    for (const char* d : kDirectives) {
        // "=" is the only directive exempt from needing a topic.
        if (std::string_view(d) != "=") {
            EXPECT_TRUE(topicNames.count(d)) << "no topic for the directive " << d;
        }
    }
    const std::set<std::string> directives(std::begin(kDirectives), std::end(kDirectives));
    for (const TRule& rule : readRules("PARSER.SHR")) {
        // A rule must name a directive exactly, or a prefix of one when it ends in "?".
        EXPECT_TRUE(matchesOne(rule.command, directives)) << "PARSER.SHR: no directive " << rule.command;
        EXPECT_TRUE(topicNames.count(rule.topic)) << "PARSER.SHR: no topic " << rule.topic;
    }
}

TEST(SyntaxHelpFiles, BackEndTopicsAndRules)
{
    // The engine's topics are read once and serve every back-end below.
    const std::set<std::string> engineTopics = names(readTopics("PARSER.SHP"));
    for (const TBackendHelp& b : kBackends) {
        SCOPED_TRACE(b.help);
        const auto topics = readTopics(b.help);
        const std::set<std::string> topicNames = names(topics);
        // Each back-end's topic file must have ASM_CONTENTS.
        EXPECT_TRUE(topicNames.count("ASM_CONTENTS"));
        std::set<std::string> targets;
        for (const auto& [name, text] : topics)
            checkMarkup(std::string(b.help) + " " + name, text, targets);
        for (const std::string& target : targets)
            EXPECT_TRUE(topicNames.count(target) || engineTopics.count(target)) << "link to a missing topic " << target;
        for (const std::string& t : topicNames)
            EXPECT_FALSE(engineTopics.count(t)) << "topic " << t << " is also one of the engine's";
        // The commands come from the built library itself, queried once for each option set.
        const std::set<std::string> commands = commandsOf(b);
        for (const TRule& rule : readRules(b.rules)) {
            EXPECT_TRUE(matchesOne(rule.command, commands)) << b.rules << ": no command " << rule.command;
            // Like links, a rule's topic may be one of the back-end's own or one of the engine's.
            EXPECT_TRUE(topicNames.count(rule.topic) || engineTopics.count(rule.topic)) << b.rules << ": no topic " << rule.topic;
        }
    }
}
