#pragma once
// Syntax highlighting of the assembler editor. Each block (line) is split by
// the assembler's own tokenizer, through the window's TAsmParser, and every
// token gets the format of its class; Qt re-highlights only the blocks an
// edit touched and repaints only what their layout changed.
#include <QByteArray>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include "assembler/Asmparse.h"

// The Qt character format of one of the six highlighting formats: face,
// point size (twips / 20), colour and the four effects, all applied. A face
// the system lacks is replaced by its fixed-pitch font, so the columns of a
// source stay aligned.
QTextCharFormat ToQtFormat(const TCharFormat& format);

// The converted formats, made once for the whole program.
const QTextCharFormat& QtFormatOf(const TCharFormat* format);

class TAsmHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    TAsmHighlighter(TAsmParser& parser, QTextDocument* document);

    // Off: blocks get no formats at all, so the text shows in the editor's
    // own font, which is NormalFormat. Takes effect with the next rehighlight.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }
    // How many lines have been tokenized and formatted so far.
    long long FormattedLines() const { return formattedLines_; }

protected:
    void highlightBlock(const QString& text) override;

private:
    // Tokenizes one line and applies its token formats.
    void FormatLine(const QString& text);

    TAsmParser& parser_;
    bool enabled_ = true;
    long long formattedLines_ = 0;
    QByteArray line_; // the parser borrows it until its next line
};
