#pragma once

#include "core/data/Alter_f.h"

#include <QString>
#include <QStringList>

// Making a new, empty Data.dat from the schema script. Used by the installation tool and by
// the tests, so that both start from the same database.

// Splits a schema script into statements: a statement ends with ';' at the end of a line;
// lines starting with "--" are comments.
QStringList SplitSchemaScript(const QString &script);

// Creates the database file at path, runs the schema statements in it and then the schema steps
// (the script makes version 1), recording the version reached. Fails when the file exists
// already. Returns an empty string on success, else the reason.
QString CreateDataFile(const QString &path, const QString &schemaScript,
                       const QVector<AlterStep> &steps = SchemaSteps());

// Reads the schema script that the build knows about (resources/schema.sql).
QString DefaultSchemaScript();
