/*
 * Binds the typed field handles of each view to its columns by name. Every resolve method passes
 * ResolveFields a list of handle and column-name pairs, and ResolveFields stores the view's field
 * for each name into its handle. Names must match the view's field names as written, including
 * their case. What a name the view lacks yields is decided by TDataSet::field. The handles are
 * looked up only once, so resolve has to run after the view's fields are defined.
 */
#include "core/data/ViewFields.h"

void ResolveFields(TDataSet *view, std::initializer_list<std::pair<TFieldRef *, const char *>> fields)
{
    // Each pair is handled in list order, and a handle that appears twice keeps the later lookup.
    for (const auto &[handle, name] : fields)
        *handle = view->field(QString::fromLatin1(name));
}

void TJobFields::resolve(TDataSet *view)
{
    ResolveFields(view, {{&PC, "PC"}, {&NAZOV, "NAZOV"}, {&POZN, "POZN"}});
}

void TProductFields::resolve(TDataSet *view)
{
    ResolveFields(view, {{&PC, "PC"},
                         {&PCZ, "PCZ"},
                         {&KOD, "KOD"},
                         {&NAZOV, "NAZOV"},
                         {&POZN, "POZN"},
                         {&KS, "KS"},
                         {&xNazov, "xNazov"}});
}

void TPartFields::resolve(TDataSet *view)
{
    // The arrays PCP and xP hold the numbered columns, so index i addresses column i+1; PCP[0] is
    // PCP1 and xP[3] is xP4.
    ResolveFields(
        view, {{&PC, "PC"},       {&PCZ, "PCZ"},     {&PCZV, "PCZV"},       {&PCX, "PCX"},         {&KOD, "KOD"},
               {&NAZOV, "NAZOV"}, {&POPIS, "POPIS"}, {&KR, "KR"},           {&KS, "KS"},           {&L, "L"},
               {&W, "W"},         {&PCMAT, "PCMAT"}, {&PCP[0], "PCP1"},     {&PCP[1], "PCP2"},     {&PCP[2], "PCP3"},
               {&PCP[3], "PCP4"}, {&xMat, "xMat"},   {&xMatKod, "xMatKod"}, {&xPCXkod, "xPCXkod"}, {&xKr, "xKr"},
               {&xP[0], "xP1"},   {&xP[1], "xP2"},   {&xP[2], "xP3"},       {&xP[3], "xP4"}});
}

void TMaterialFields::resolve(TDataSet *view)
{
    ResolveFields(view, {{&PC, "PC"},
                         {&PCZ, "PCZ"},
                         {&TYP, "TYP"},
                         {&KOD, "KOD"},
                         {&NAZOV, "NAZOV"},
                         {&POPIS, "POPIS"},
                         {&KS, "KS"},
                         {&PLDL, "PLDL"},
                         {&WT, "WT"},
                         {&COLOR, "COLOR"},
                         {&IMG, "IMG"},
                         {&DLZKA, "DLZKA"},
                         {&SIRKA, "SIRKA"}});
}

void TStockGroupFields::resolve(TDataSet *view)
{
    // The stock tables' column names differ in case from the database views' (pc, not PC), and the
    // names here follow the in-memory tables' own.
    ResolveFields(view, {{&pc, "pc"}, {&Typ, "Typ"}, {&Nazov, "Nazov"}});
}

void TStockItemFields::resolve(TDataSet *view)
{
    ResolveFields(view, {{&pc, "pc"},
                         {&pcSSk, "pcSSk"},
                         {&Typ, "Typ"},
                         {&Kod, "Kod"},
                         {&Nazov, "Nazov"},
                         {&Popis, "Popis"},
                         {&WT, "WT"},
                         {&Color, "Color"},
                         {&Img, "Img"}});
}

void TSupplierFields::resolve(TDataSet *view)
{
    ResolveFields(view, {{&Adresa, "Adresa"}, {&Tel, "Tel"}, {&Em, "Em"}, {&WWW, "WWW"}, {&Logo, "Logo"}});
}

void TPlacementFields::resolve(TDataSet *view)
{
    // A placement row is looked up by NAZOV, its window's name; the other columns hold what the
    // window stores with it.
    ResolveFields(view, {{&NAZOV, "NAZOV"},
                         {&L, "L"},
                         {&T, "T"},
                         {&W, "W"},
                         {&H, "H"},
                         {&ST, "ST"},
                         {&DATA, "DATA"},
                         {&TEXTY, "TEXTY"}});
}

void TSettingsFields::resolve(TDataSet *view)
{
    ResolveFields(view, {{&PC, "PC"}, {&DATA, "DATA"}});
}

void TVersionFields::resolve(TDataSet *view)
{
    ResolveFields(view, {{&PC, "PC"}, {&CISLO, "CISLO"}});
}
