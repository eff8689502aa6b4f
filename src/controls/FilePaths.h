#pragma once
// File names between Qt and the standard library: the local 8-bit encoding
// Qt uses for file names, or UTF-16 on Windows, so no name is garbled.
#include <QFile>
#include <QString>
#include <filesystem>

inline std::filesystem::path ToPath(const QString& name)
{
#ifdef _WIN32
    return std::filesystem::path(name.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

inline QString FromPath(const std::filesystem::path& path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}
