/*
 * Builds failure messages as the text (or TTab::Text(0) when it is empty), CR LF, then the trimmed
 * error text in parentheses, left out when empty. A DbError gives its message() rather than
 * what().
 */
#include "core/app/ErrorText.h"

#include "core/data/Database.h"
#include "core/data/Tab_f.h"

QString AppendErrorText(const QString &errorText, const QString &text)
{
    QString result = text.isEmpty() ? TTab::Text(0) : text;
    result += QStringLiteral("\r\n");
    const QString trimmed = errorText.trimmed();
    if (!trimmed.isEmpty()) result += u'(' + trimmed + u')';
    return result;
}

QString AppendErrorText(const std::exception &error, const QString &text)
{
    if (const auto *db = dynamic_cast<const DbError *>(&error)) return AppendErrorText(db->message(), text);
    return AppendErrorText(QString::fromUtf8(error.what()), text);
}

QString ReasonInSentence(const QString &reason)
{
    QString text = reason.trimmed();
    // "Disk full." becomes "Disk full", while an ellipsis such as "Stopped..." keeps all its dots.
    if (text.endsWith(u'.') && !text.endsWith(QLatin1String(".."))) text.chop(1);
    return text;
}
