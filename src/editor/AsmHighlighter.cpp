/*
 * Colours source text by running each block through the assembler's tokenizer and turning the
 * tokens' formats into Qt formats. highlightBlock() is called by Qt and hands the line to
 * FormatLine(), which takes its formats from the cache in QtFormatOf(). The parser is borrowed, so
 * it must outlive the highlighter's use of it, and each formatted line replaces the parser's text
 * and tokens.
 */
#include "editor/AsmHighlighter.h"

#include <QColor>

#include "controls/Theme.h"
#include "controls/Zform.h"

QTextCharFormat ToQtFormat(const TCharFormat& format)
{
    const qreal points = format.Height / 20.0;
    const QFont font = SubstituteFont(QString::fromStdString(format.FaceName), points, true);
    QTextCharFormat f;
    f.setFontFamilies(QStringList{font.family()});
    f.setFontPointSize(points);
    const QColor light(format.Red, format.Green, format.Blue);
    f.setForeground(Theme::Fore(light));
    f.setProperty(Theme::LightColourProperty, light);
    f.setFontWeight(format.Bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(format.Italic);
    f.setFontUnderline(format.Underline);
    f.setFontStrikeOut(format.StrikeOut);
    return f;
}

// The format is recognised by its address, not its content: a copy of KeywordFormat, or null, gets
// the normal format. The returned reference stays valid, but a later theme change rewrites what it
// refers to.
const QTextCharFormat& QtFormatOf(const TCharFormat* format)
{
    // Made anew when the theme's colours change.
    static int generation = -1;
    static QTextCharFormat normal, keyword, numeric, string, comment, error;
    if (generation != Theme::Generation()) {
        generation = Theme::Generation();
        normal = ToQtFormat(NormalFormat);
        keyword = ToQtFormat(KeywordFormat);
        numeric = ToQtFormat(NumericFormat);
        string = ToQtFormat(StringFormat);
        comment = ToQtFormat(CommentFormat);
        error = ToQtFormat(ErrorFormat);
    }
    if (format == &KeywordFormat)
        return keyword;
    if (format == &NumericFormat)
        return numeric;
    if (format == &StringFormat)
        return string;
    if (format == &CommentFormat)
        return comment;
    if (format == &ErrorFormat)
        return error;
    return normal;
}

TAsmHighlighter::TAsmHighlighter(TAsmParser& parser, QTextDocument* document)
    : QSyntaxHighlighter(document), parser_(parser)
{
}

void TAsmHighlighter::highlightBlock(const QString& text)
{
    if (enabled_)
        FormatLine(text);
}

void TAsmHighlighter::FormatLine(const QString& text)
{
    ++formattedLines_;
    // One byte per character, so token offsets are character offsets.
    line_ = text.toLatin1();
    // The order matters: tokens come from the text just set, and formats are assigned to those
    // tokens. The bytes sit in a member because the parser keeps the pointer after this call.
    parser_.SetText(line_.constData());
    parser_.Tokenize();
    parser_.AssignFormats();
    for (const TToken* t = parser_.Tokens; t; t = t->Next) {
        // Normal text keeps the editor's font, which is NormalFormat.
        if (t->Format != &NormalFormat)
            setFormat(t->Start, t->End - t->Start, QtFormatOf(t->Format));
    }
}
