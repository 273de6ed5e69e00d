#pragma once

#include <QString>

#include <exception>

// The common form of a message that reports a failed operation: text (or IDS_0), CR LF, the
// error's own text in parentheses.
QString AppendErrorText(const std::exception &error, const QString &text);
QString AppendErrorText(const QString &errorText, const QString &text);

// A reason (a system or file error text) placed inside a sentence that ends with its own full
// stop: the reason's final full stop dropped, so the two do not follow each other.
QString ReasonInSentence(const QString &reason);
