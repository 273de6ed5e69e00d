#pragma once

#include "core/data/DataSet.h"

#include <array>
#include <initializer_list>
#include <utility>

// Typed columns: one struct of field handles per family of views, each handle named after its
// column. They are resolved once at start-up (TTab::resolveFields); a column the view lacks stops
// the start-up with a message that names the view and the column.

// Resolves every handle of a family on a view; throws TFieldError naming the view and the column.
void ResolveFields(TDataSet *view, std::initializer_list<std::pair<TFieldRef *, const char *>> fields);

// Jobs (Z): a name and a note.
struct TJobFields {
    TFieldRef PC, NAZOV, POZN;
    void resolve(TDataSet *view);
};

// Products (ZV): made KS times, with the derived line xNazov ("name (code) - n pcs").
struct TProductFields {
    TFieldRef PC, PCZ, KOD, NAZOV, POZN, KS, xNazov;
    void resolve(TDataSet *view);
};

// Parts (I): KS pieces of L × W of the board PCMAT, with the strips PCP1..PCP4 (top, right,
// bottom, left; 0 none), numbered PCX within their product; KR keeps the grain. Derived: the
// board's name and code (xMat, xMatKod), the strips' codes (xP1..xP4), "Part No. n (code)"
// (xPCXkod) and the grain mark (xKr).
struct TPartFields {
    TFieldRef PC, PCZ, PCZV, PCX, KOD, NAZOV, POPIS, KR, KS, L, W, PCMAT;
    std::array<TFieldRef, 4> PCP;
    TFieldRef xMat, xMatKod, xPCXkod, xKr;
    std::array<TFieldRef, 4> xP;
    void resolve(TDataSet *view);
};

// Job materials (ZK; ZKPM its boards, TYP 1; ZKHP its strips, TYP 3): a copy of a stock item
// (KOD, NAZOV, POPIS, WT thickness, COLOR, IMG texture) with the totals of the calculation: KS
// pieces or edged edges and PLDL area or length; a board's own size for the cutting plan (DLZKA ×
// SIRKA, null or 0 when it takes its stock item's or the settings').
struct TMaterialFields {
    TFieldRef PC, PCZ, TYP, KOD, NAZOV, POPIS, KS, PLDL, WT, COLOR, IMG, DLZKA, SIRKA;
    void resolve(TDataSet *view);
};

// The stock list: groups (SSk), their items (S) and the supplier (Dod).
struct TStockGroupFields {
    TFieldRef pc, Typ, Nazov;
    void resolve(TDataSet *view);
};
struct TStockItemFields {
    TFieldRef pc, pcSSk, Typ, Kod, Nazov, Popis, WT, Color, Img;
    void resolve(TDataSet *view);
};
struct TSupplierFields {
    TFieldRef Adresa, Tel, Em, WWW, Logo;
    void resolve(TDataSet *view);
};

// Window placements (Wi), keyed by the window's name: its geometry, state, data slots and texts.
struct TPlacementFields {
    TFieldRef NAZOV, L, T, W, H, ST, DATA, TEXTY;
    void resolve(TDataSet *view);
};

// Settings (Stp): the one settings record DATA. Version (Ver): the schema's number CISLO.
struct TSettingsFields {
    TFieldRef PC, DATA;
    void resolve(TDataSet *view);
};
struct TVersionFields {
    TFieldRef PC, CISLO;
    void resolve(TDataSet *view);
};
