#pragma once

#include <QString>
#include <QValidator>

// How much two texts share at their start and at their end (the two never overlap): what lies
// between is what an edit replaced.
struct TextEnds {
    qsizetype prefix = 0;
    qsizetype suffix = 0;
};
TextEnds CommonEnds(const QString &before, const QString &after);

class QLineEdit;

// The text rules of a one-line field: line breaks and tabs (from a paste or a drop) become single
// blanks, and the text holds at most `limit` characters counted as the database counts them (code
// points), so that a character outside the basic plane is never cut in half. A paste is cut to
// what fits; typing at the limit stops. Installed on the edit as its validator.
class TOneLineText : public QValidator
{
    Q_OBJECT
public:
    // limit 0: no limit.
    TOneLineText(QLineEdit *edit, int limit);
    // Installs the rules on the edit (its own maxLength no longer counts).
    static TOneLineText *install(QLineEdit *edit, int limit);

    // Line breaks (CR LF, LF, CR and the Unicode ones) and tabs as single blanks.
    static QString Flatten(const QString &text);
    // The number of characters (code points) of a text.
    static qsizetype Length(const QString &text);
    // Fits `after` into limit characters: of what it holds in place of a part of `before`, as much
    // as fits, never half a character. An empty result with a non-empty `after`: nothing fits.
    static QString Fit(const QString &before, const QString &after, int limit);

    State validate(QString &input, int &pos) const override;

private:
    int m_limit;
    QString m_before; // the text as last changed
};
