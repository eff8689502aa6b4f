/*
 * Builds the HTML that the help topics are made of. Small functions wrap text in paragraphs, code
 * and blocks, and Page or PlainPage puts the joined result between a common head and tail. Code
 * and CodeBlock escape what they are given; Paragraph and the page functions take finished markup,
 * so plain text has to be escaped before it reaches them. Nothing is shared but constant strings,
 * so the calls may come in any order.
 */
#include "help/topics/Style.h"

#include "assembler/Asmparse.h"
#include "help/topics/Examples.h"

#include <cstdio>

namespace Topic {
namespace {

// Paragraph margins are zero, so a gap between paragraphs needs an EmptyLine.
const char* const Head = "<html><head><style>"
                         "p, pre { margin-top:0px; margin-bottom:0px; }"
                         "td { padding-left:0px; padding-right:6px; }"
                         "tt, pre { font-family:'Courier New'; }"
                         "</style></head><body style=\"font-size:10pt;\">";
const char* const Tail = "</body></html>";

std::string TitleLine(const std::string& title, const std::string& tail)
{
    return "<p><span style=\"font-size:13pt; font-weight:bold; color:#0000ff;\">" + title +
           "</span>" + tail + "</p>";
}

} // namespace

std::string Page(const std::string& title, const std::string& body)
{
    return Page(title, std::string(), body);
}

std::string Page(const std::string& title, const std::string& titleTail, const std::string& body)
{
    return Head + TitleLine(title, titleTail) + EmptyLine() + body + Tail;
}

std::string PlainPage(const std::string& body)
{
    return Head + body + Tail;
}

std::string Paragraph(const std::string& html)
{
    return "<p>" + html + "</p>";
}

// Qt drops an empty <p>; this is how it writes an empty paragraph itself.
std::string EmptyLine()
{
    return "<p style=\"-qt-paragraph-type:empty;\"><br /></p>";
}

std::string Escape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // One pass over the source, so the & of an entity just written is not escaped again.
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Code(const std::string& text)
{
    return "<tt>" + Escape(text) + "</tt>";
}

std::string CodeBlock(const std::string& text)
{
    return "<pre>" + Escape(text) + "</pre>";
}

std::string FormatStyle(const TCharFormat& f)
{
    // Holds '#', six digits and the terminating zero.
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", f.Red, f.Green, f.Blue);
    // Height counts twentieths of a point: 200 gives 10pt.
    std::string css = "font-family:'" + f.FaceName +
                      "'; font-size:" + std::to_string(f.Height / 20) + "pt; color:" + colour + ";";
    css += f.Bold ? " font-weight:bold;" : " font-weight:normal;";
    if (f.Italic)
        css += " font-style:italic;";
    // Both lines go into one declaration, because a second text-decoration would replace the
    // first.
    if (f.Underline || f.StrikeOut) {
        css += " text-decoration:";
        if (f.Underline)
            css += " underline";
        if (f.StrikeOut)
            css += " line-through";
        css += ";";
    }
    return css;
}

std::string ExampleCode(const THelpExample& example)
{
    return Code(example.Code);
}

} // namespace Topic
