/*
 * Loads and saves assembler sources as raw bytes and converts between such bytes and text, one
 * Latin-1 byte per character. ReadSourceFile checks kind, size and line length before it returns
 * anything, and SplitSourceLines cuts bytes into lines. SourceBytes and SourceText apply the same
 * character limit to text on its way out. The failures that reading and writing detect are thrown
 * as ESourceFileError with a complete message.
 */
#include "editor/SourceFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <string_view>

#include "controls/FilePaths.h"
#include "machine/SaveFile.h"

namespace {

// The system's reason as a memory image's message gives it: "no such file or directory".
QString Reason(const QFile& file)
{
    QString reason = file.errorString();
    if (!reason.isEmpty())
        reason[0] = reason[0].toLower();
    return reason;
}

} // namespace

QByteArray ReadSourceFile(const QString& name)
{
    // Asked before opening, so a folder gets a message of its own instead of the system's reason.
    if (QFileInfo(name).isDir())
        throw ESourceFileError(
            QCoreApplication::translate("SourceFile", "Cannot open file \"%1\": it is a folder.")
                .arg(name));
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw ESourceFileError(
            QCoreApplication::translate("SourceFile", "Cannot open file \"%1\": %2.")
                .arg(name, Reason(file)));
    // Checked before readAll, so a file reported as too large is not loaded at all. Exactly 32 MB
    // still passes.
    if (file.size() > MaxSourceFileSize)
        throw ESourceFileError(QCoreApplication::translate("SourceFile",
                                                           "Cannot open file \"%1\". The file is "
                                                           "larger than %2 MB.")
                                   .arg(name)
                                   .arg(MaxSourceFileSize / (1024 * 1024)));
    QByteArray bytes = file.readAll();
    // readAll has no failure result of its own; without this test a partly read file would pass
    // for the whole.
    if (file.error() != QFileDevice::NoError)
        throw ESourceFileError(
            QCoreApplication::translate("SourceFile", "Cannot read file \"%1\". %2")
                .arg(name, file.errorString()));
    // Editors on other systems start a source with a byte-order mark.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    qsizetype lineStart = 0;
    // Runs one step past the last byte: the end counts as a line break, so a last line without one
    // is measured too. In CR LF the LF merely closes an empty line.
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        if (i - lineStart > MaxSourceLineLength)
            throw ESourceFileError(QCoreApplication::translate("SourceFile",
                                                               "Cannot open file \"%1\". A line "
                                                               "of the file is longer than %2 KB.")
                                       .arg(name)
                                       .arg(MaxSourceLineLength / 1024));
        lineStart = i + 1;
    }
    return bytes;
}

void WriteSourceFile(const QString& name, const QByteArray& bytes)
{
    try {
        // The length is passed along, so zero bytes in the text do not end it early.
        SaveFileContents(ToPath(name),
                         std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    } catch (const ESaveError& e) {
        // The editor's messages give the reason as a sentence of its own.
        QString reason = QString::fromStdString(e.Reason);
        if (!reason.isEmpty())
            reason[0] = reason[0].toUpper();
        throw ESourceFileError(QStringLiteral("Cannot %1 file \"%2\". %3")
                                   .arg(QString::fromStdString(e.Action), name, reason));
    }
}

QStringList SplitSourceLines(const QByteArray& bytes)
{
    // "A", CR LF, "B", LF, LF, "C" gives four lines: A, B, an empty one and C.
    QStringList lines;
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] != '\r' && p[i] != '\n')
            continue;
        lines.append(QString::fromLatin1(p + start, i - start));
        // The LF of a pair is skipped, or each CR LF would add an empty line.
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // After a final line break start equals n and nothing is added; empty input gives an empty
    // list.
    if (start < n)
        lines.append(QString::fromLatin1(p + start, n - start));
    return lines;
}

QByteArray SourceBytes(const QString& text)
{
    // toLatin1 already maps every other character to '?'.
    return text.toLatin1();
}

QString SourceText(const QString& text)
{
    // Text that fits is returned as it is. One character above 0xFF sends the whole text through
    // Latin-1: U+20AC becomes '?', while U+00E9 stays.
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            return QString::fromLatin1(text.toLatin1());
    }
    return text;
}
