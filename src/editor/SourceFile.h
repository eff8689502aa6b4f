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

// Larger files are refused with a message: a source for 256 bytes of memory
// never comes near it (100,000 lines of 40 characters), and a text control
// laying out a single line of many megabytes takes seconds and gigabytes.
constexpr qint64 MaxSourceFileSize = 4 * 1024 * 1024;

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
