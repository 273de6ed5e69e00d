/*
 * Parses each lupdate translation file with a streaming XML reader into flat message records, then
 * checks every translated text against conventions a machine can verify. Those conventions are
 * matching placeholders and access keys, no empty or typed translations, a no-break space after
 * labels that precede a number, French spacing around punctuation and guillemets, and Spanish
 * opening marks. conventionFaults turns one parsed file into readable fault lines. The real files
 * must produce none. Two fixture files must produce each expected fault, and none for their OK_
 * messages. everyLanguageHasItsFile ties the Language table to the files on disk.
 */
#include "core/app/Language.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// The no-break space must end a label that a number follows; French punctuation needs the narrow
// one.
const QChar NoBreakSpace(0x00A0);
const QChar NarrowNoBreakSpace(0x202F);

struct TsMessage {
    QString context;
    QString key; // the disambiguation: IDS_n or a name
    QString source;
    QStringList translations; // one, or one per plural form
    QString type;             // "unfinished", "vanished", ... or empty
};

// When error is set, messages may be partial, and conventionFaults reports only the error.
struct TsFile {
    QString language; // the TS element's language attribute
    QList<TsMessage> messages;
    QString error;
};

QString translationsDir()
{
    // TESTS_DATA_DIR is a string-literal macro, joined with the path by literal concatenation.
    return QStringLiteral(TESTS_DATA_DIR "/../../resources/translations");
}

TsFile readTs(const QString &path)
{
    // lupdate writes a control character (a line break) as <byte value="xd"/>.
    auto byteChar = [](const QXmlStreamReader &xml) {
        // For value "xd", removing 'x' leaves "d", which parses as hex 13, a carriage return.
        return QChar(xml.attributes().value("value"_L1).toString().remove(u'x').toUInt(nullptr, 16));
    };
    // The text of the current element.
    auto readText = [&byteChar](QXmlStreamReader &xml) {
        // Called just after a start element; collects characters and <byte/> values until that
        // element ends.
        QString text;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters()) text += xml.text();
            if (xml.isStartElement() && xml.name() == "byte"_L1) text += byteChar(xml);
            // The end of a <byte/> must not stop reading, or text after a line break would be
            // lost.
            if (xml.isEndElement() && xml.name() != "byte"_L1) break;
        }
        return text;
    };
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    // Fields accumulate across child elements until </message> appends the record and resets it,
    // so nothing leaks into the next message.
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == "message"_L1) ts.messages.append(std::exchange(message, {}));
            continue;
        }
        const auto name = xml.name();
        if (name == "TS"_L1) {
            ts.language = xml.attributes().value("language"_L1).toString();
        } else if (name == "name"_L1) {
            // readElementText also consumes the </name>, and every later message takes this
            // context.
            context = xml.readElementText();
        } else if (name == "message"_L1) {
            message.context = context;
        } else if (name == "source"_L1) {
            message.source = readText(xml);
        } else if (name == "comment"_L1) {
            // The comment element holds the disambiguation, which serves as the message's key.
            message.key = readText(xml);
        } else if (name == "translation"_L1) {
            message.type = xml.attributes().value("type"_L1).toString();
            // A plural message holds one numerusform per form; a plain one holds its text.
            QString text;
            // Read inline rather than with readText, because a </numerusform> would end readText
            // early.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters()) text += xml.text();
                if (xml.isStartElement() && xml.name() == "byte"_L1) text += byteChar(xml);
                if (xml.isStartElement() && xml.name() == "numerusform"_L1) message.translations.append(readText(xml));
                if (xml.isEndElement() && xml.name() == "translation"_L1) break;
            }
            // Whitespace between numerusforms lands in text but is dropped when forms exist; an
            // empty plain translation still yields one empty entry.
            if (message.translations.isEmpty()) message.translations.append(text);
        }
    }
    // The line number points at the malformed spot in the file.
    if (xml.hasError()) ts.error = xml.errorString() + u" (line "_s + QString::number(xml.lineNumber()) + u')';
    return ts;
}

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

QStringList placeholders(const QString &text)
{
    // Matches %1, %L2, %s and %n. Sorting makes "%2 of %1" and "%1 then %2" both give [%1, %2], so
    // reordering is allowed but duplicates still count.
    static const QRegularExpression re(QStringLiteral("%(L?\\d+|s|n)"));
    QStringList found;
    for (const auto &m : re.globalMatch(text))
        found.append(m.captured());
    return sorted(found);
}

// "&" before a character other than a blank or a second "&" marks an access key.
int accessKeys(const QString &text)
{
    int count = 0;
    // A trailing "&" has no following character and is never counted. "&Save && Quit" counts 1.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        // "&&" is a literal ampersand; skipping its second "&" stops it from marking the next
        // character.
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        if (!text[i + 1].isSpace()) ++count;
    }
    return count;
}

// A label that a number follows in code ("Dielec č." + 3): its source ends in "č." or a no-break space.
bool isLabelBeforeNumber(const QString &source)
{
    // "č." alone is the abbreviation of a number ("Výrobok č."), not the end of a word ("počítač.").
    return source == u"č."_s || source.endsWith(u" č."_s) || source.endsWith(NoBreakSpace);
}

// Ends a clause: followed by nothing, a blank or a line break ("http://" and "a=1;b=2" are not clauses).
bool endsClause(const QString &text, qsizetype i)
{
    // ")" also ends a clause, so "(voir ci-dessus :)" still gets checked.
    return i + 1 >= text.size() || text[i + 1].isSpace() || text[i + 1] == u')';
}

QString show(const TsMessage &m, const QString &text)
{
    // The key names the message, or the first 30 source characters when there is no key.
    return m.context + u'/' + (m.key.isEmpty() ? m.source.left(30) : m.key) + u": \"" + text + u'"';
}

void frenchFaults(const TsMessage &m, const QString &text, QStringList &faults)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // In "Remplacer ?!" the '?' is followed by '!', not a clause end, so only the '!' is
        // checked.
        if (QStringView(u":!?;").contains(c) && endsClause(text, i)) {
            // "?!" counts as one mark.
            const qsizetype first =
                (i > 0 && (c == u'!' || c == u'?') && (text[i - 1] == u'!' || text[i - 1] == u'?')) ? i - 1 : i;
            // first is 0 when the mark opens the text, so nothing can precede it.
            if (first == 0 || text[first - 1] != NarrowNoBreakSpace)
                faults.append(show(m, text) + u" needs a narrow no-break space before '"_s + c + u'\'');
        } else if (c == u'«' && (i + 1 >= text.size() || text[i + 1] != NarrowNoBreakSpace)) {
            faults.append(show(m, text) + u" needs a narrow no-break space after «"_s);
        } else if (c == u'»' && (i == 0 || text[i - 1] != NarrowNoBreakSpace)) {
            faults.append(show(m, text) + u" needs a narrow no-break space before »"_s);
        }
    }
}

void spanishFaults(const TsMessage &m, const QString &text, QStringList &faults)
{
    // Each closing mark needs an opening one before it in the same text.
    int openExclamation = 0, openQuestion = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'¡') ++openExclamation;
        if (c == u'¿') ++openQuestion;
        if (c == u'!' && endsClause(text, i) && openExclamation-- <= 0)
            faults.append(show(m, text) + u" needs the opening ¡"_s);
        if (c == u'?' && endsClause(text, i) && openQuestion-- <= 0)
            faults.append(show(m, text) + u" needs the opening ¿"_s);
    }
}

// Everything a machine can check of one translation file.
QStringList conventionFaults(const TsFile &ts)
{
    QStringList faults;
    // A read error returns at once, because the partial message list would give misleading faults.
    if (!ts.error.isEmpty()) return {u"unreadable: "_s + ts.error};
    // A prefix match covers regional codes as well as the bare one.
    const bool french = ts.language.startsWith(u"fr"_s);
    const bool spanish = ts.language.startsWith(u"es"_s);
    for (const TsMessage &m : ts.messages) {
        // A typed message is reported once, using its first form. Its empty forms are then not
        // reported again as empty.
        if (!m.type.isEmpty()) faults.append(show(m, m.translations.value(0)) + u" is "_s + m.type);
        for (const QString &text : m.translations) {
            if (text.isEmpty()) {
                if (m.type.isEmpty()) faults.append(show(m, text) + u" is empty"_s);
                continue;
            }
            // Plural forms may drop %n where the language needs no number ("one part").
            if (m.translations.size() == 1 && placeholders(text) != placeholders(m.source))
                faults.append(show(m, text) + u" has placeholders "_s + placeholders(text).join(u' ') +
                              u" instead of "_s + placeholders(m.source).join(u' '));
            if (accessKeys(text) != accessKeys(m.source))
                faults.append(show(m, text) + u" has "_s + QString::number(accessKeys(text)) +
                              u" access keys instead of "_s + QString::number(accessKeys(m.source)));
            // The rule comes from the source, so the translation must keep the space whatever its
            // own wording.
            if (isLabelBeforeNumber(m.source) && !text.endsWith(NoBreakSpace))
                faults.append(show(m, text) + u" must end in a no-break space: a number follows it"_s);
            if (french) frenchFaults(m, text, faults);
            if (spanish) spanishFaults(m, text, faults);
        }
    }
    return faults;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLanguageHasItsFile();
    void conventions_data();
    void conventions();
    void faultsAreFound_data();
    void faultsAreFound();
    void correctTextsPass();
};

void TestTranslations::everyLanguageHasItsFile()
{
    // Languages are indexed from 1 to LanguageCount inclusive.
    for (int n = 1; n <= LanguageCount; ++n) {
        const QString code = QString::fromLatin1(LanguageAt(n).code);
        if (code.isEmpty()) continue; // the source language
        const QString path = translationsDir() + u"/trimora_"_s + code + u".ts"_s;
        QVERIFY2(QFile::exists(path), qPrintable(path));
        // The language attribute must equal the table's code, not just the file name.
        QCOMPARE(readTs(path).language, code);
    }
}

void TestTranslations::conventions_data()
{
    QTest::addColumn<QString>("path");
    // Sorted by name so the data rows keep a stable order.
    const QFileInfoList files = QDir(translationsDir()).entryInfoList({u"*.ts"_s}, QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QFileInfo &f : files)
        QTest::newRow(qPrintable(f.fileName())) << f.absoluteFilePath();
}

void TestTranslations::conventions()
{
    QFETCH(QString, path);
    const TsFile ts = readTs(path);
    // An empty message list would pass conventionFaults silently, so it is rejected here.
    QVERIFY2(!ts.messages.isEmpty(), qPrintable(path + u" holds no message"_s));
    const QStringList faults = conventionFaults(ts);
    // All faults go into one failure message, so a single run lists them all.
    QVERIFY2(faults.isEmpty(), qPrintable(u"\n"_s + faults.join(u'\n')));
}

// The checks themselves, on a small file with one fault of each kind.
void TestTranslations::faultsAreFound_data()
{
    QTest::addColumn<QString>("fault");
    // Each expected fault is matched as a substring of a full fault line, so the context prefix is
    // left out.
    QTest::newRow("unfinished") << u"IDS_1: \"Hotovo\" is unfinished"_s;
    QTest::newRow("empty") << u"IDS_2: \"\" is empty"_s;
    // The double space comes from joining the empty placeholder list of "Fichier".
    QTest::newRow("placeholder lost") << u"IDS_3: \"Fichier\" has placeholders  instead of %1"_s;
    // The \r comes from a <byte/> element, so placeholders must survive a line break in the text.
    QTest::newRow("placeholder lost after a line break")
        << u"IDS_11: \"Fichier %1\rerreur\" has placeholders %1 instead of %1 %2"_s;
    QTest::newRow("access key lost") << u"IDS_4: \"Oui\" has 0 access keys instead of 1"_s;
    QTest::newRow("label sticks to its number") << u"IDS_5: \"Pièce n°\" must end in a no-break space"_s;
    QTest::newRow("French colon") << u"IDS_6: \"Encodage :\" needs a narrow no-break space before ':'"_s;
    QTest::newRow("French question") << u"IDS_7: \"Remplacer ?\" needs a narrow no-break space before '?'"_s;
    // A narrow no-break space already precedes », so only the missing one after « is expected.
    QTest::newRow("French guillemets") << u"IDS_8: \"« %1\u202f»\" needs a narrow no-break space after «"_s;
    QTest::newRow("Spanish exclamation") << u"IDS_9: \"No se puede!\" needs the opening ¡"_s;
    QTest::newRow("Spanish question") << u"IDS_10: \"Desea?\" needs the opening ¿"_s;
}

static QStringList fixtureFaults()
{
    // Both fixtures are parsed again on each call; their faults are concatenated into one list.
    return conventionFaults(readTs(QStringLiteral(TESTS_DATA_DIR "/translations/faults_fr.ts"))) +
           conventionFaults(readTs(QStringLiteral(TESTS_DATA_DIR "/translations/faults_es.ts")));
}

void TestTranslations::faultsAreFound()
{
    QFETCH(QString, fault);
    const QStringList faults = fixtureFaults();
    // A substring match suffices, because the context and the rest of the line surround the
    // expected text.
    const bool found = std::any_of(faults.cbegin(), faults.cend(), [&](const QString &f) { return f.contains(fault); });
    QVERIFY2(found, qPrintable(u"not found among:\n"_s + faults.join(u'\n')));
}

// The fixture's OK_n messages are written as the conventions want, URLs with ";" and "?" among them.
void TestTranslations::correctTextsPass()
{
    // show() puts "/" before the key, so "/OK_" picks out faults in the OK_ messages only.
    const QStringList faults = fixtureFaults().filter(u"/OK_"_s);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
