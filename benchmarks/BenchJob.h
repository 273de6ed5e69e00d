/*
 * Fills a data file that already holds the tables with one benchmark job, inside a single
 * transaction. The materials come first, then each product followed by its parts. Every value of a
 * part is derived from its running number, so the same arguments always give the same rows. Any
 * failure to open the file or to insert a part ends the process through qFatal.
 */
#pragma once

// A job of many parts for the benchmarks: one job (key 1) with eight materials (four boards, four
// strips) and products of parts with notes, strips on some edges and both grain settings.

#include "core/data/Database.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// When materialTotal is nonzero, every material starts with KS 10 and PLDL materialTotal;
// otherwise both are 0.
inline void FillBenchJob(const QString &dataFile, int productCount, int partsPerProduct, qint64 materialTotal = 0)
{
    DbConnection conn(dataFile);
    QString error;
    if (!conn.open(&error)) qFatal("cannot open %s: %s", qPrintable(dataFile), qPrintable(error));
    DbTransaction tr(conn.database());
    QSqlQuery q(conn.database());
    ExecSql(q, QStringLiteral("INSERT INTO Z (PC, NAZOV, POZN) VALUES (1, ?, ?)"),
            {QStringLiteral("Kuchyňa"), QStringLiteral("Dvere; lesk\r\ndruhý riadok")});
    // Materials 1 to 4 get TYP 1 and materials 5 to 8 get TYP 3.
    for (int m = 1; m <= 8; ++m)
        ExecSql(q,
                QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                               "VALUES (?, 1, ?, ?, ?, ?, ?, 1800, 0)"),
                {m, m <= 4 ? 1 : 3, QStringLiteral("MAT%1").arg(m), QStringLiteral("Materiál %1").arg(m),
                 materialTotal ? 10 : 0, materialTotal});
    QSqlQuery part(conn.database());
    // The statement is prepared once and rebound for each part; the bind order follows its column
    // list.
    part.prepare(QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, KOD, NAZOV, POPIS, KR, KS, L, W, PCMAT, PCP1, "
                                "PCP2, PCP3, PCP4) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // pc numbers the parts across the whole job, from 1 to productCount × partsPerProduct, while
    // PCX is the part's position within its product.
    int pc = 0;
    for (int p = 1; p <= productCount; ++p) {
        ExecSql(q, QStringLiteral("INSERT INTO ZV (PC, PCZ, KOD, NAZOV, KS) VALUES (?, 1, ?, ?, 2)"),
                {p, QStringLiteral("V%1").arg(p), QStringLiteral("Výrobok %1").arg(p)});
        for (int i = 1; i <= partsPerProduct; ++i) {
            ++pc;
            // For pc = 10: a note, KR 0, KS 3, L 50370, W 30530, PCMAT 3, PCP1 7, PCP2 6, PCP3 7,
            // PCP4 0. The board comes from materials 1–4 and the strips from 5–8.
            const QVariantList values{pc,
                                      p,
                                      i,
                                      QStringLiteral("D%1").arg(pc),
                                      QStringLiteral("Dielec; %1").arg(pc),
                                      pc % 10 == 0 ? QVariant(QStringLiteral("poznámka\r\n%1").arg(pc)) : QVariant(),
                                      pc % 2,
                                      1 + pc % 4,
                                      50000 + (pc * 37) % 200000,
                                      30000 + (pc * 53) % 90000,
                                      1 + pc % 4,
                                      5 + pc % 4,
                                      pc % 3 ? 6 : 0,
                                      7,
                                      pc % 5 ? 8 : 0};
            for (int v = 0; v < values.size(); ++v)
                part.bindValue(v, values.at(v));
            if (!part.exec()) qFatal("insert failed");
        }
    }
    tr.commit();
}
