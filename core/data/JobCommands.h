#pragma once

#include <QVector>
#include <QtGlobal>

#include <functional>

class TTab;
struct TImportedPart;

// The data side of the main window's and the editors' commands. The windows ask the questions,
// open the editors and show their own messages; these functions change the views and show the
// data module's messages (a record that cannot be made, stored or deleted, renumbering, the
// calculation). Each returns true when its change is made. A command that writes runs its steps
// in one transaction: when a step fails, nothing of it is stored, and the message names that step.

// The first job and its first product, made without a dialog.
bool MakeFirstJob(TTab &tab);

// A new product pending in ZV, made once (KS 1), for the product editor.
bool BeginNewProduct(TTab &tab);

// A new part pending in I, for the part editor: numbered after the product's parts, on the board
// remembered last (or the job's first board), KR and KS 1.
bool BeginNewPart(TTab &tab);

// A copy of the current part pending in I: every stored column but the key, numbered after the
// product's parts.
bool BeginPartClone(TTab &tab);

// The part pending in I stored, the product's parts renumbered and the job calculated, as one
// change. A step that fails shows its own message; then the part stays pending with its values.
bool StorePart(TTab &tab);

// The product pending in ZV stored and, when its count changed, the job calculated, as one change:
// totals that cannot be stored keep the old count too. On failure the row stays pending.
bool StoreProduct(TTab &tab);

// The current product with its parts, or the current part with its product's parts renumbered,
// deleted and the job calculated, as one change.
bool DeleteCurrentProduct(TTab &tab);
bool DeleteCurrentPart(TTab &tab);

// Puts the remembered strip on a bare side (0 top, 1 right, 2 bottom, 3 left) of the pending part,
// or takes the side's strip off. Returns the side's strip afterwards.
int ToggleSideStrip(TTab &tab, int side);

// A strip chosen for a side is the one the side buttons put on next; "none" is not remembered.
void RememberStrip(TTab &tab, int strip);

// A job material copied from the current stock item (the current row of S), added to the job, or
// put in place of the current material of ZK. Every view of the job's materials is reread.
bool AddMaterialFromStock(TTab &tab);
bool ReplaceMaterialFromStock(TTab &tab);

// The current board of ZK gets its own size for the cutting plan; 0 for either side goes back to
// its stock item's or the settings' size. Every view of the job's materials is reread.
bool SetMaterialBoardSize(TTab &tab, qint32 length, qint32 width);

// Parts read from a list stored in the current product after its parts, with the stock items they
// name added to the job's materials, then the product's parts renumbered and the job calculated
// once: all of it one change. Skipped rows are left out; a part with errors refuses the whole
// import. progress is told how many parts have been written.
bool ImportParts(TTab &tab, const QVector<TImportedPart> &parts, const std::function<void(int)> &progress = {});
