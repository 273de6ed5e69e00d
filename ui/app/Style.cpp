/*
 * Sets the Fusion style and, when the resource sheet opens, applies its text read as UTF-8.
 */
#include "ui/app/Style.h"

#include <QApplication>
#include <QFile>
#include <QStyleFactory>

void ApplyProgramStyle(QApplication &app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFile sheet(QStringLiteral(":/style.qss"));
    if (sheet.open(QIODevice::ReadOnly)) app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
}
