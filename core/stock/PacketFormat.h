#pragma once

#include "core/stock/DataPacket.h"

#include <QByteArrayView>
#include <QLatin1String>
#include <QString>
#include <QStringView>

// What the readers and the writer of the data packet share: the layout constants of the compact
// form, the limits every reader keeps, and the meaning of type codes and subtypes.
namespace PacketFormat
{

constexpr quint32 PacketSignature = 0xBDE01996u;
constexpr quint32 VaryingBit = 0x00400000u;
constexpr quint32 ArrayBit = 0x00800000u;
constexpr qsizetype HeaderSize = 24;
// Julian day of the day before 0001-01-01: packet dates count days from 0001-01-01 as day 1.
constexpr qint64 DateEpochJulianDay = 1721425;
constexpr qint64 MsecsPerDay = 86400000;
constexpr int MaxNameLength = 31;
// A cell costs far more in memory than an empty mark in the file (two bits), so a packet of
// millions of empty cells could take gigabytes; stock lists have a few million cells at most.
constexpr qint64 MaxCells = 16 * 1024 * 1024;
// Nested tables inside nested tables: deeper than any real packet, shallow enough for the stack.
constexpr int MaxNesting = 16;
// How often the reader tells how far it has read, in bytes.
constexpr qsizetype ConsumedStep = 4 << 20;

// Thrown by the readers; TDataPacket::load turns it into the error text.
struct ParseError {
    QString text;
};

// The status bits of a row version in a packet saved with pending changes.
enum RowStatus : quint8 { RowOriginal = 1, RowDeleted = 2, RowInserted = 4, RowModified = 8 };

TDataPacket::Family familyOfCode(int code);
// A nested table, ADT or array column: descriptions of its children follow its own.
bool isParentCode(int code);
// Texts and blobs: values of varying length.
bool isVaryingCode(int code);
bool sameName(QStringView a, QLatin1String b);
bool subtypeIs(const QString &subtype, const char *name);
// A blob of this subtype holds text.
bool isTextSubtype(const QString &subtype);
// The Windows code page of 8-bit texts, from the packet's locale (LCID), by its primary language.
QByteArray codePageOfLcid(int lcid);
// Text of a file (a name, a value) as an error message quotes it: line breaks, tabs and other
// control and format characters escaped (\n, \x01, \u202e), cut to maxLength characters.
QString shownText(QStringView text, qsizetype maxLength = 40);
// A picture or typed blob starts with a header of its own (a tag and the size of what follows);
// the reader gives the bytes after it, in both forms.
QByteArrayView withoutBlobHeader(const QString &subtype, QByteArrayView b);

} // namespace PacketFormat
