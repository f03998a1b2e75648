// A syntax-help topic, written in the help markup of the engine's help files (Windows-1252), as
// Markdown or plain text for a client's hover.
//
// Paragraphs become Markdown paragraphs, bold and italic runs emphasis, monospaced runs code
// spans, a paragraph that starts large a heading, links their text, tables Markdown tables (the
// first row as the header) and symbol runs their Unicode characters. Colours, underlining, font
// sizes elsewhere and indents have no Markdown form and are left out.
#pragma once

#include <string>
#include <string_view>

// UTF-8 Markdown of the topic; with markdown false, the plain text a reader sees.
std::string helpToMarkdown(std::string_view markup, bool markdown = true);
