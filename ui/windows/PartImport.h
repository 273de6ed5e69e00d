#pragma once

#include "core/data/PartImport.h"
#include "core/output/PartListReader.h"

#include <QDialog>
#include <QTimer>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// Imports a part list into the current product: the list's settings as detected (changeable), a
// column for each kind of value, a preview of the first rows with bad rows marked, the stock items
// the list needs, and every bad row with its reason. The rows are checked in the background after
// the first ones; nothing is stored until OK, which waits for a list without bad rows.
class TPartImport : public QDialog
{
    Q_OBJECT
public:
    static constexpr int PreviewRows = 100;

    // A file's bytes, the name shown in the title.
    TPartImport(const QByteArray &bytes, const QString &fileName, QWidget *parent = nullptr);
    // Rows pasted from a spreadsheet.
    explicit TPartImport(const QString &text, QWidget *parent = nullptr);
    ~TPartImport() override;

    // Checks the rows that are left at once.
    void finishChecking();
    bool checkingDone() const { return m_done; }
    int goodRows() const { return m_good; }
    int badRows() const { return m_bad; }

protected:
    void changeEvent(QEvent *event) override;
    void accept() override;

private:
    TPartImport(PartList::Reader reader, const QString &source, QWidget *parent);
    void buildUi();
    void retranslateUi();
    void showFormat();
    void formatEdited();
    void mappingEdited(int column);
    void stockChoiceEdited();
    void fillMappingRow();
    // Every column as wide as its contents, a mapping column at least as its combo.
    void fitColumns();
    void restart();
    void checkSome(int rows);
    void addPreviewRow(const PartList::Row &row, const TImportedPart &part);
    void updateStockList();
    void updateSummary();

    PartList::Reader m_reader;
    QString m_source;
    TMaterialCatalog m_catalog;
    QVector<PartList::Column> m_mapping;
    QSet<int> m_refusedStock;
    std::unique_ptr<TPartRowChecker> m_checker;
    QVector<TImportedPart> m_parts;
    int m_good = 0, m_bad = 0, m_skipped = 0;
    bool m_done = false;
    QTimer m_timer;

    QLabel *LSource = nullptr, *LSep = nullptr, *LDec = nullptr, *LEnc = nullptr, *LUnit = nullptr;
    QComboBox *CSeparator = nullptr, *CDecimal = nullptr, *CEncoding = nullptr, *CUnit = nullptr;
    QCheckBox *CHeader = nullptr;
    QLabel *LPreview = nullptr;
    QTableWidget *GPreview = nullptr;
    QLabel *LStock = nullptr;
    QListWidget *GStock = nullptr;
    QLabel *LBad = nullptr;
    QListWidget *GBad = nullptr;
    QLabel *LSummary = nullptr;
    QPushButton *BOk = nullptr, *BZrus = nullptr;
};
