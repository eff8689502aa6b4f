/*
 * Translates between Qt's document positions, where a line break counts as one character, and the
 * assembler's indexes, where it counts as two.
 */
#include "editor/DocumentLineSource.h"

#include <QTextBlock>
#include <QTextDocument>

int TDocumentLineSource::LineCount() const
{
    return document_.blockCount();
}

int TDocumentLineSource::LineStart(int n) const
{
    const QTextBlock block = document_.findBlockByNumber(n);
    if (!block.isValid())
        return -1;
    cachedLine_ = n;
    cachedStart_ = block.position() + n;
    return cachedStart_;
}

int TDocumentLineSource::LineOfIndex(int charIndex) const
{
    if (charIndex == cachedStart_ && cachedLine_ >= 0 && cachedLine_ < LineCount())
        return cachedLine_;
    int lo = 0;
    int hi = LineCount() - 1;
    while (lo < hi) {
        // Rounding up makes lo = mid always advance; rounding down would loop forever once hi is
        // lo + 1.
        const int mid = lo + (hi - lo + 1) / 2;
        if (document_.findBlockByNumber(mid).position() + mid <= charIndex)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

int TDocumentLineSource::LineLength(int charIndex) const
{
    const QTextBlock block = document_.findBlockByNumber(LineOfIndex(charIndex));
    return block.isValid() ? block.length() - 1 : 0;
}

std::string TDocumentLineSource::LineText(int n) const
{
    const QTextBlock block = document_.findBlockByNumber(n);
    if (!block.isValid())
        return {};
    return block.text().toLatin1().toStdString();
}
