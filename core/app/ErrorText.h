#pragma once

#include <QString>

#include <exception>

// The common form of a message that reports a failed operation: text (or IDS_0), CR LF, the
// error's own text in parentheses.
QString AppendErrorText(const std::exception &error, const QString &text);
QString AppendErrorText(const QString &errorText, const QString &text);
