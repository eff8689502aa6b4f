#pragma once
// The editor's text as the assembler reads it. Lines are the document's
// blocks. Character indexes count every line break as two characters (CR LF),
// the way the text is saved, so LineStart(n + 1) = LineStart(n) +
// LineLength(LineStart(n)) + 2 holds for every line but the last.
#include "assembler/Asmparse.h"

class QTextDocument;

class TDocumentLineSource : public TAsmLineSource {
public:
    explicit TDocumentLineSource(const QTextDocument& document) : document_(document) {}

    int LineCount() const override;
    int LineStart(int n) const override;
    int LineLength(int charIndex) const override;
    std::string LineText(int n) const override;

    // The line that holds a character index (0 before the text, the last
    // line after it).
    int LineOfIndex(int charIndex) const;

private:
    const QTextDocument& document_;
    // The parser asks LineLength(LineStart(n)) right after LineStart(n).
    mutable int cachedLine_ = -1;
    mutable int cachedStart_ = -1;
};
