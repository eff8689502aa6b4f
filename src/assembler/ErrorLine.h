#pragma once
// A problem with a place in a file, as compilers write it (and editors jump
// to it): "FILE:LINE:COLUMN: error: MESSAGE", LINE and COLUMN counted from 1;
// "FILE: error: MESSAGE" for line 0 (no place). No line break.
#include <string>
#include <string_view>

inline void AppendErrorLine(std::string& text, std::string_view file, int line, int column,
                            std::string_view message)
{
    text += file;
    if (line > 0) {
        text += ':';
        text += std::to_string(line);
        text += ':';
        text += std::to_string(column);
    }
    text += ": error: ";
    text += message;
}

inline std::string ErrorLine(std::string_view file, int line, int column, std::string_view message)
{
    std::string text;
    AppendErrorLine(text, file, line, column, message);
    return text;
}

// "FILE:LINE:COLUMN: note: MESSAGE": help that follows a line's errors.
inline std::string NoteLine(std::string_view file, int line, int column, std::string_view message)
{
    std::string text = ErrorLine(file, line, column, {});
    text.replace(text.size() - 7, 7, "note: ");
    text += message;
    return text;
}
