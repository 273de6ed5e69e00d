#pragma once

#include <QtGlobal>

// What a part must hold to be stored: the part editor's limits, which the import checks too.
namespace PartRules
{
inline constexpr int NameMaxLength = 60; // NAZOV VARCHAR(60)
inline constexpr int CodeMaxLength = 25; // KOD VARCHAR(25)
// A length or width: hundredths of a millimetre, at least 0.01 mm, at most 999 999.99 mm.
inline constexpr qint64 MinDimension = 1;
inline constexpr qint64 MaxDimension = 99'999'999;
// Pieces: KS is a small whole number in the database; a part is made at least once.
inline constexpr qint64 MinCount = 1;
inline constexpr qint64 MaxCount = 32767;
} // namespace PartRules
