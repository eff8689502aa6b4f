#pragma once
// Assembly sources on disk: 8-bit text, one byte per character, so every
// byte but the line breaks survives a load and a save.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

// A file that cannot be read or written; the text is the message shown.
class ESourceFileError : public std::runtime_error {
public:
    explicit ESourceFileError(const QString& message)
        : std::runtime_error(message.toStdString()), Message(message)
    {
    }
    QString Message;
};

// Larger files, and files with a longer line, are refused with a message.
// Ordinary lines load in time linear in the file (250,000 lines in about
// 1.5 s); a text control laying out a single line of megabytes takes seconds
// and gigabytes.
constexpr qint64 MaxSourceFileSize = 32 * 1024 * 1024;
constexpr qint64 MaxSourceLineLength = 256 * 1024;

// The whole file; throws ESourceFileError.
QByteArray ReadSourceFile(const QString& name);
// Saves through SaveFileContents (links, devices and hard links are kept;
// a failure leaves the previous file as it was). Throws ESourceFileError.
void WriteSourceFile(const QString& name, const QByteArray& bytes);

// Lines of an 8-bit text: a line ends at CR LF, LF or CR, and a final line
// break adds no empty line.
QStringList SplitSourceLines(const QByteArray& bytes);

// Text as the 8-bit file holds it: characters beyond Latin-1 become '?'.
QByteArray SourceBytes(const QString& text);
// Text restricted to what a source file can hold (see SourceBytes).
QString SourceText(const QString& text);
