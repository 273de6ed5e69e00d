#include "ui/controls/OneLineText.h"

#include <QLineEdit>

#include <algorithm>

TOneLineText::TOneLineText(QLineEdit *edit, int limit) : QValidator(edit), m_limit(limit)
{
    m_before = edit->text();
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_before = text; });
}

TOneLineText *TOneLineText::install(QLineEdit *edit, int limit)
{
    auto *rules = new TOneLineText(edit, limit);
    // QLineEdit counts UTF-16 units; the rules count characters.
    edit->setMaxLength(32767);
    edit->setValidator(rules);
    return rules;
}

QString TOneLineText::Flatten(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case u'\r':
            if (i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
            out += u' ';
            break;
        case u'\n':
        case u'\t':
        case u'\v':
        case u'\f':
        case 0x85:   // next line
        case 0x2028: // line separator
        case 0x2029: // paragraph separator
            out += u' ';
            break;
        default:
            out += c;
        }
    }
    return out;
}

qsizetype TOneLineText::Length(const QString &text)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++n)
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
    return n;
}

namespace
{
// The first `count` characters of a text, never ending inside a surrogate pair.
QString LeftCharacters(const QString &text, qsizetype count)
{
    qsizetype i = 0;
    for (qsizetype n = 0; n < count && i < text.size(); ++n)
        i += text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
    return text.left(i);
}
} // namespace

TextEnds CommonEnds(const QString &before, const QString &after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    TextEnds ends;
    while (ends.prefix < shorter && before.at(ends.prefix) == after.at(ends.prefix))
        ++ends.prefix;
    while (ends.suffix < shorter - ends.prefix &&
           before.at(before.size() - 1 - ends.suffix) == after.at(after.size() - 1 - ends.suffix))
        ++ends.suffix;
    return ends;
}

QString TOneLineText::Fit(const QString &before, const QString &after, int limit)
{
    const qsizetype length = Length(after);
    // A text already over the limit may still lose characters.
    if (limit <= 0 || length <= limit || length < Length(before)) return after;
    auto [prefix, suffix] = CommonEnds(before, after);
    // A common part that ends inside a pair belongs to the changed part.
    if (prefix > 0 && after.at(prefix - 1).isHighSurrogate()) --prefix;
    if (suffix > 0 && after.at(after.size() - suffix).isLowSurrogate()) --suffix;
    const QString head = after.left(prefix), tail = after.right(suffix);
    const qsizetype room = limit - Length(head) - Length(tail);
    if (room < 0) return QString();
    return head + LeftCharacters(after.mid(prefix, after.size() - prefix - suffix), room) + tail;
}

QValidator::State TOneLineText::validate(QString &input, int &pos) const
{
    const QString flat = Flatten(input);
    const QString fitted = Fit(m_before, flat, m_limit);
    // Nothing of the new text fits (typing at the limit): the edit keeps what it held.
    if (fitted.isEmpty() && !flat.isEmpty()) return Invalid;
    if (fitted == m_before && input != m_before) return Invalid;
    if (fitted != input) {
        pos = int(std::min<qsizetype>(pos - (input.size() - fitted.size()), fitted.size()));
        if (pos < 0) pos = 0;
        input = fitted;
    }
    return Acceptable;
}
