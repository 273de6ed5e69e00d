// Prints a data packet (compact or XML form): its columns, then its rows as text. Suppliers
// use it to check a stock list before they ship it.
#include "core/stock/DataPacket.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTextStream>
#include <QTime>

// Renders one value on a single line: invalid as (null), byte arrays by size only, dates and times
// in ISO form, lists element by element, and anything else quoted with breaks and tabs escaped so
// a row never spans lines.
static QString cellText(const QVariant &v)
{
    if (!v.isValid()) return QStringLiteral("(null)");
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return QStringLiteral("<%1 bytes>").arg(b.size());
    }
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return v.toString();
    case QMetaType::Double:
        // Fifteen significant digits show the stored double without float noise, so 0.1 prints as
        // 0.1.
        return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        return v.toTime().toString(Qt::ISODateWithMs);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Elements recurse through this function, so a list of 1 and "a" prints as [1, "a"].
    case QMetaType::QVariantList: {
        QStringList parts;
        for (const QVariant &e : v.toList())
            parts << cellText(e);
        return u'[' + parts.join(QStringLiteral(", ")) + u']';
    }
    default: {
        QString s = v.toString();
        // CR LF is replaced first so it becomes a single \n; only then are lone LF and lone CR
        // replaced.
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\\n")).replace(u'\n', QStringLiteral("\\n"));
        s.replace(u'\r', QStringLiteral("\\n")).replace(u'\t', QStringLiteral("\\t"));
        return u'"' + s + u'"';
    }
    }
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    // Exactly one file name must follow the program name.
    if (args.size() != 2) {
        err << "usage: trimora-packetview FILE\n"
               "Prints the columns and rows of a data packet in either form.\n";
        return 2;
    }
    TDataPacket packet;
    if (!packet.loadFile(args.at(1))) {
        err << args.at(1) << ": " << packet.errorText() << '\n';
        return 1;
    }
    out << "form: " << (packet.isXml() ? "XML" : "compact") << '\n';
    out << "columns: " << packet.columnCount() << '\n';
    // Columns are numbered from 1; width, subtype, flags, array and nested descriptions are
    // printed only when set.
    for (int c = 0; c < packet.columnCount(); ++c) {
        const TDataPacket::Column &col = packet.columns().at(c);
        out << "  " << c + 1 << ". " << col.name << "  " << TDataPacket::familyName(col.family) << " (code "
            << col.typeCode << ")";
        if (col.width) out << " width " << col.width;
        if (!col.subtype.isEmpty()) out << " subtype " << col.subtype;
        if (col.flags) out << " flags " << col.flags;
        if (col.array) out << " array";
        if (col.children) out << " (" << col.children << " nested column descriptions, values passed over)";
        out << '\n';
    }
    for (const TDataPacket::Property &p : packet.properties())
        out << "property " << p.name << " = " << cellText(p.value) << '\n';
    out << "rows: " << packet.rowCount();
    // Left-out row versions are mentioned only when there are any.
    if (packet.droppedRowVersions())
        out << " (" << packet.droppedRowVersions() << " original or deleted row versions left out)";
    out << '\n';
    for (int r = 0; r < packet.rowCount(); ++r) {
        out << "row " << r + 1 << ':';
        for (int c = 0; c < packet.columnCount(); ++c)
            out << ' ' << packet.columns().at(c).name << '=' << cellText(packet.value(r, c));
        out << '\n';
    }
    return 0;
}
