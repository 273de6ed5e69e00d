#pragma once

#include "core/data/Alter_f.h"
#include "core/data/Database.h"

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

// Runs the schema statements and steps in an open database that has none of the program's tables
// (an empty database on a server). Returns an empty string on success, else the reason.
QString CreateSchema(const QSqlDatabase &db, const QString &schemaScript,
                     const QVector<AlterStep> &steps = SchemaSteps());

// Creates a new database on a server (database: its path or alias there) as the user of settings,
// who needs the right to create databases, and makes the schema in it. A database that could not
// be completed is dropped again. Returns an empty string on success, else the reason.
QString CreateServerDatabase(const QString &database, const DbSettings &settings, const QString &schemaScript,
                             const QVector<AlterStep> &steps = SchemaSteps());

// Reads the schema script that the build knows about (resources/schema.sql).
QString DefaultSchemaScript();
