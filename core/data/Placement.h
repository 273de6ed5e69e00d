#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The binary slots a window stores with its placement: 30 slots of 32 bytes; the windows use
// the first 4 bytes of a slot as a signed 32-bit integer (little-endian).
class TWindowData
{
public:
    static constexpr int SlotCount = 30;
    static constexpr int SlotSize = 32;
    static constexpr int Size = SlotCount * SlotSize; // 960

    TWindowData() : m_bytes(Size, '\0') {}
    // Slots are numbered 1..30; a number outside reads 0 and writes nothing.
    qint32 Integer(int slot) const;
    void SetInteger(int slot, qint32 value);
    QByteArray Slot(int slot) const;
    const QByteArray &bytes() const { return m_bytes; }
    // Takes up to 960 bytes; the bytes beyond what is given keep their values.
    void setBytes(const QByteArray &bytes);
    void clear() { m_bytes.fill('\0'); }

private:
    QByteArray m_bytes;
};

// The text slots a window stores with its placement, numbered 1..30.
class TWindowTexts
{
public:
    static constexpr int SlotCount = 30;
    QString Text(int slot) const;
    void SetText(int slot, const QString &text);
    // The stored form: the slots in order, joined by single CR characters.
    QString joined() const;
    // Reads the stored form: split at CR into at most 100 lines, other control characters
    // dropped; slots 1..30 take lines 1..30, missing lines give empty slots.
    void setJoined(const QString &text);
    void clear();

private:
    std::array<QString, SlotCount> m_texts;
};

extern TWindowData WindowData;
extern TWindowTexts WindowTexts;
