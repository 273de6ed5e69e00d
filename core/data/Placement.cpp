/*
 * Holds the two global stores of a window's placement: 960 bytes of binary slots, read and written
 * as little-endian 32-bit integers, and thirty text slots kept as one CR-joined string. Slot
 * numbers are 1-based, and validSlot turns any other number into a zero or empty read and an
 * ignored write.
 */
#include "core/data/Placement.h"

#include <QStringList>
#include <QtEndian>

TWindowData WindowData;
TWindowTexts WindowTexts;

static bool validSlot(int slot, int count)
{
    return slot >= 1 && slot <= count;
}

qint32 TWindowData::Integer(int slot) const
{
    if (!validSlot(slot, SlotCount)) return 0;
    // Slot 3 reads bytes 64..67, little-endian on every host.
    return qFromLittleEndian<qint32>(m_bytes.constData() + (slot - 1) * SlotSize);
}

void TWindowData::SetInteger(int slot, qint32 value)
{
    if (!validSlot(slot, SlotCount)) return;
    qToLittleEndian<qint32>(value, m_bytes.data() + (slot - 1) * SlotSize);
}

QByteArray TWindowData::Slot(int slot) const
{
    if (!validSlot(slot, SlotCount)) return {};
    return m_bytes.mid((slot - 1) * SlotSize, SlotSize);
}

void TWindowData::setBytes(const QByteArray &bytes)
{
    // A shorter array overwrites only its prefix, and bytes past 960 are dropped.
    const qsizetype n = qMin<qsizetype>(bytes.size(), Size);
    std::copy_n(bytes.constData(), n, m_bytes.data());
}

QString TWindowTexts::Text(int slot) const
{
    return validSlot(slot, SlotCount) ? m_texts[slot - 1] : QString();
}

void TWindowTexts::SetText(int slot, const QString &text)
{
    if (validSlot(slot, SlotCount)) m_texts[slot - 1] = text;
}

QString TWindowTexts::joined() const
{
    QString s;
    for (int i = 0; i < SlotCount; ++i) {
        // Empty slots still get their separator, so 30 slots always give 29 CRs.
        if (i > 0) s += u'\r';
        s += m_texts[i];
    }
    return s;
}

void TWindowTexts::setJoined(const QString &text)
{
    constexpr int MaxLines = 100;
    QStringList lines;
    QString line;
    for (QChar c : text) {
        if (c == u'\r') {
            lines << line;
            line.clear();
            if (lines.size() >= MaxLines) break;
        } else if (c.unicode() >= 32) {
            line += c;
        }
    }
    // A last line without a CR is kept unless it is empty: "a\rb" fills slots 1 and 2.
    if (lines.size() < MaxLines && !line.isEmpty()) lines << line;
    for (int i = 0; i < SlotCount; ++i)
        m_texts[i] = lines.value(i);
}

void TWindowTexts::clear()
{
    for (QString &t : m_texts)
        t.clear();
}
