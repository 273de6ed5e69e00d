#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <exception>

class TTab;

// One schema step: the statements that bring the schema to a version.
struct AlterStep {
    int version;
    QStringList statements;
};

// The schema steps of this release, in ascending version order (version 1 is the first).
const QVector<AlterStep> &SchemaSteps();

// Brings an older database forward step by step, recording each version reached in Ver.
class TAlter : public QObject
{
    Q_OBJECT
public:
    TAlter(TTab *tab, const QVector<AlterStep> &steps, QObject *parent = nullptr);

    bool AlterErr = false;

    bool DoAlter();
    void ZapisCisloVerzie(int Ver);
    // Reports a failing statement and stops the remaining ones.
    void AltError(const std::exception &error, const QString &statement);

    static QString Text(int id);

private:
    TTab *m_tab;
    QVector<AlterStep> m_steps;
};

// Runs the upgrade; false when it failed and the program has to end.
bool RunAlter(TTab *tab);
bool RunAlter(TTab *tab, const QVector<AlterStep> &steps);
