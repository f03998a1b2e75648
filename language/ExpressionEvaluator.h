// Turns one operand text into a signed 32-bit value: numbers in every notation, strings, labels,
// "$", macro parameters, the parameter file, prefix and infix operators.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "LabelTab.h"
#include "LineSplitter.h"
#include "MacroExpander.h"
#include "ParameterFiles.h"
#include "ParserSymbolChars.h"

class TExpressionEvaluator {
public:
    TExpressionEvaluator(const TParserSymbolChars& chars, const TLabelTab& labels, const TMacroStack& macros,
                         TParameterFile& parameterFile, const TLineSplitter& splitter)
        : chars_(chars), labels_(labels), macros_(macros), parameterFile_(parameterFile), splitter_(splitter)
    {
    }

    // The value of "$": the current segment address at the start of the line.
    void setDollar(int32_t value) { dollar_ = value; }
    int32_t dollar() const { return dollar_; }

    // DEFINED(name): true when the name counts as defined here; may throw for a name that cannot be
    // asked for. Without one, a name in the table that is not a reserved word counts.
    void setDefinedQuery(std::function<bool(std::string_view)> query) { definedQuery_ = std::move(query); }

    // Throws the expression, label-table and macro errors of the text.
    int32_t evaluate(std::string_view text);

    // Deepest nesting of brackets, parameter references and precedence steps accepted.
    static constexpr int kMaxDepth = 500;

private:
    enum class Op : uint8_t { Mul, Div, Mod, Add, Sub, And, Or, Xor, Shl, Shr, Lt, Gt, Eq, Le, Ge, Ne };
    struct Cursor;

    int32_t evaluateNested(std::string_view text);
    int32_t evalFrom(Cursor& cur);
    int32_t evalRest(int32_t left, Op op, Cursor& cur);
    int32_t readOperand(Cursor& cur);
    int32_t readSimpleOperand(Cursor& cur);
    bool readOperator(Cursor& cur, Op& op);
    int32_t identifierValue(std::string_view name);
    int32_t definedValue(Cursor& cur);
    int32_t macroParameter(std::string_view digits);
    static int32_t numberValue(std::string_view text);
    static int32_t stringValue(std::string_view body, char quote);
    static int32_t apply(int32_t left, Op op, int32_t right);
    static int level(Op op);

    const TParserSymbolChars& chars_;
    const TLabelTab& labels_;
    const TMacroStack& macros_;
    TParameterFile& parameterFile_;
    const TLineSplitter& splitter_;
    int32_t dollar_ = 0;
    int depth_ = 0;
    std::function<bool(std::string_view)> definedQuery_;
};
