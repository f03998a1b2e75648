// Macros in the engine: their definitions (collected in pass 0; inside IF blocks recorded there and
// bound in pass 1 when their branch is taken), the MACRO lines of passes 1 and 2, and the calls.
#include "Assembly.h"

#include <cstdint>
#include <optional>

#include "Ansi.h"
#include "ParserExceptions.h"

void TAssembly::macroDefinition()
{
    if (!conditions_.empty())
        throw EMacroInsideIFStatement();
    expectParams(2, 3);
    const bool override = line_.params.count() == 3;
    if (override && ansi::upper(line_.params.line(2)) != "OVERRIDE")
        throw ESyntaxError();
    int32_t count = 0;
    try {
        count = eval_.evaluate(line_.params.line(1));
    } catch (const ELabelTabError&) {
        throw EMacroParCountEval();
    }
    labels_.defineMacro(line_.params.line(0), macroDefs_.count(), override);
    // For DEFINED the macro exists from its line in pass 1 on.
    if (const TLabelEntry* e = labels_.find(line_.params.line(0)))
        TLabelTab::setDefinitionLine(*e, UINT32_MAX);
    macroDefs_.defineMacro(count);
}

// Pass 0, a MACRO line inside an IF block: which branch is taken is known only in pass 1, so the
// body is recorded now and bound to its name when pass 1 meets the line in a taken branch. A failing
// definition is reported then, and not at all in a branch that is not taken.
void TAssembly::conditionalMacroDefinition()
{
    TConditionalMacro definition;
    int32_t count = 0;
    try {
        expectParams(2, 3);
        definition.override = line_.params.count() == 3;
        if (definition.override && ansi::upper(line_.params.line(2)) != "OVERRIDE")
            throw ESyntaxError();
        try {
            count = eval_.evaluate(line_.params.line(1));
        } catch (const ELabelTabError&) {
            throw EMacroParCountEval();
        }
        definition.name = line_.params.line(0);
    } catch (const EInternalFailure&) {
        throw;
    } catch (const EParserBase& e) {
        definition.error = e.number();
    }
    definition.index = macroDefs_.defineMacro(count, true);
    definition.location = state_.locationText(' ');
    definition.fileLine = state_.linesRead;
    conditionalMacros_.push_back(std::move(definition));
    recordingConditional_ = true;
    recordingIfDepth_ = 0;
}

// Passes 1 and 2, a MACRO line: its body was recorded in pass 0 and is not source of this pass,
// taken or not. A definition inside an IF block becomes the macro of its name when its branch is
// taken, from this line on.
void TAssembly::macroLine()
{
    if (conditions_.empty()) {
        state_.skippingMacroBody = true;
        if (state_.pass() == 1 && line_.params.count() != 0)
            if (const TLabelEntry* e = labels_.find(line_.params.line(0));
                e && e->kind == TLabelKind::Macro && TLabelTab::definitionLine(*e) == UINT32_MAX)
                TLabelTab::setDefinitionLine(*e, state_.linesHandled); // the first MACRO line of the name
        return;
    }
    while (conditionalMacrosMet_ < conditionalMacros_.size() &&
           conditionalMacros_[conditionalMacrosMet_].fileLine < state_.linesRead)
        ++conditionalMacrosMet_;
    if (conditionalMacrosMet_ >= conditionalMacros_.size() ||
        conditionalMacros_[conditionalMacrosMet_].fileLine != state_.linesRead) {
        // Pass 0 saw no definition inside an IF block here: a block opened or closed by a word
        // that DEFINE made, which pass 0 does not replace.
        state_.skippingMacroBody = true;
        throw EMacroInsideIFStatement();
    }
    TConditionalMacro& definition = conditionalMacros_[conditionalMacrosMet_++];
    if (definition.crossing)
        return; // reported in pass 0; its lines are read as they stand, as pass 0 did
    state_.skippingMacroBody = true;
    if (conditions_.skipped())
        return;
    if (state_.pass() == 1) {
        if (definition.error != 0)
            throw EParserError(definition.error);
        labels_.defineMacro(definition.name, definition.index, definition.override);
        if (const TLabelEntry* e = labels_.find(definition.name))
            TLabelTab::setDefinitionLine(*e, state_.linesHandled);
        definition.bound = true;
    }
    if (definition.bound)
        macroDefs_.markReached(definition.index, state_.pass());
}

// Pass 0, a body line of a definition inside an IF block. A body that would close its block or begin
// another branch of it (ENDIF, ELSE, ELSEIF of no IF inside the body) crosses the block: the
// definition is dropped with error 8 at its MACRO line, and the line ends the block as it reads.
void TAssembly::conditionalBodyLine()
{
    const TLabelEntry* entry = labels_.find(line_.command);
    if (!entry || entry->kind != TLabelKind::Reserved)
        return;
    switch (entry->value) {
    case directive::IF:
    case directive::IFDEF:
    case directive::IFSTREQ:
        ++recordingIfDepth_;
        return;
    case directive::ENDIF:
        if (recordingIfDepth_-- > 0)
            return;
        break;
    case directive::ELSE:
    case directive::ELSEIF:
        if (recordingIfDepth_ > 0)
            return;
        break;
    default:
        return;
    }
    macroDefs_.closeDefinition();
    recordingConditional_ = false;
    conditionalMacros_.back().crossing = true;
    results_.reportErrorAt(EMacroInsideIFStatement().number(), conditionalMacros_.back().location);
    conditional(entry->value);
}

void TAssembly::macroCall(int32_t macroIndex)
{
    if (macros_.depth() >= TMacroStack::kMaxDepth)
        throw ETooManyNestedMacros();
    TStringList params;
    const bool nested = !macros_.empty();
    // Arguments written as a group ("<1,2>") are joined here; the listing shows the call as written.
    // Only a group, or an enclosing expansion's list passed on, puts a comma into a parameter.
    std::optional<TStringList> grouped;
    for (const std::string& p : line_.params)
        if (!p.empty() && p[0] == '<') {
            grouped.emplace(line_.params);
            groupMacroArguments(*grouped);
            break;
        }
    const bool lists = grouped || macros_.topHasLists();
    for (const std::string& p : grouped ? *grouped : line_.params)
        params.add(nested ? rewriteMacroArgument(p, macros_, setup_.symbolChars) : p);
    const std::size_t given = params.count();
    const TMacroEntry& definition = macroDefs_.entry(macroIndex);
    if (definition.conditional && definition.reachedInPass != state_.pass())
        throw ESyntaxError(); // pass 2 before the line that bound it in pass 1: unknown as in pass 1
    const int32_t expected = definition.paramCount;
    macros_.push(macroIndex, std::move(params), lists);
    if (static_cast<int64_t>(given) < expected) {
        macros_.pop();
        throw EParameterExpected();
    }
    if (static_cast<int64_t>(given) > expected) {
        macros_.pop();
        throw ETooManyParameters();
    }
}
