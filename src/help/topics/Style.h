#pragma once
// The look every topic shares: a blue bold 13-point title, an empty line, the
// body in 10 point; code and file names in Courier New; lists laid out as
// borderless tables, as tab stops with hanging indents would lay them out.
#include <initializer_list>
#include <string>

struct TCharFormat;
struct THelpExample;

// Topic texts go through HelpText::tr, which the translation tools find by
// that name; the texts themselves are English.
struct HelpText {
    static std::string tr(const char* text);
    // pattern with %1, %2, ... replaced by args: words a translation may move.
    static std::string Arg(std::string pattern, std::initializer_list<std::string> args);
};

namespace Topic {

// A topic with its title line.
std::string Page(const std::string& title, const std::string& body);
// A title followed by more text in body style on the same line.
std::string Page(const std::string& title, const std::string& titleTail, const std::string& body);
// A plain 10-point topic without a title.
std::string PlainPage(const std::string& body);

std::string Paragraph(const std::string& html);
std::string EmptyLine();
// Characters with a meaning in rich text made harmless.
std::string Escape(const std::string& text);
// Fixed-pitch text, escaped.
std::string Code(const std::string& text);
// Fixed-pitch lines, escaped, kept as written (tabs and columns).
std::string CodeBlock(const std::string& text);
// The CSS of a highlighting format, for the legend samples.
std::string FormatStyle(const TCharFormat& format);
// An example's bytes as the topic shows them: "25,8A", "60: C0,00".
std::string ExampleCode(const THelpExample& example);

} // namespace Topic
