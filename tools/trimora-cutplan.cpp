// Tells how many boards a parts list takes: reads the parts from CSV, prints the cutting plan one
// board a line and, on request, writes where every part lies as JSON.
#include "core/output/FileError.h"
#include "core/plan/CutPlanFile.h"
#include "core/plan/CuttingPlan.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <algorithm>

namespace
{

// The text --help prints above the option list. main returns the exit codes it names: 2 for a
// wrong number of files, a sheet, kerf or trim that does not parse, or a trim that leaves nothing;
// 1 for an unreadable or bad CSV, a part too large or a JSON file that cannot be written; 0
// otherwise.
const QString Help = QStringLiteral(
    "Plans the cutting of a parts list from boards with guillotine cuts (as on a panel saw).\n"
    "\n"
    "FILE.csv has the header length,width,quantity,grain; sizes in millimetres with a point for\n"
    "decimals; grain 1 keeps the part's length along the board's length, 0 lets it turn.\n"
    "Prints one line per board (its parts, the stages of cuts it needs, its yield and the offcuts worth\n"
    "keeping, at least 100 x 300 mm), then \"boards N, yield P %\" (the parts' area over the boards' area).\n"
    "\n"
    "Exit codes: 0 the plan is made; 1 the file cannot be read or has a bad line (named with its\n"
    "line number), a part is larger than the trimmed board (named with its row; the other parts are\n"
    "still planned and printed, no JSON is written), or the JSON file cannot be written; 2 the\n"
    "options are wrong.");

// Splits at the first 'x' in either case: "2800x2070" gives x = 4, so "2800" goes to length and
// "2070" to width. x > 0 turns down both a missing 'x' (-1) and one at the start, which would
// leave no length.
bool parseSheet(const QString &text, int *length, int *width)
{
    const qsizetype x = text.indexOf(u'x', 0, Qt::CaseInsensitive);
    return x > 0 && ParseMillimetres(QStringView(text).left(x), length) &&
           ParseMillimetres(QStringView(text).mid(x + 1), width);
}

// Turns a share of 0 to 1 into a percentage with one decimal: 0.8734 becomes "87.3".
QString percent(double share)
{
    return QString::number(100.0 * share, 'f', 1);
}

// Each kept offcut is shown as its dx and dy joined by 'x', the offcuts separated by ", "; a board
// with none prints "none" so the line never ends empty.
QString offcutsText(const PlannedBoard &b)
{
    QStringList list;
    for (const CutRect &r : b.offcuts)
        list.append(MillimetreText(r.dx) + u'x' + MillimetreText(r.dy));
    return list.isEmpty() ? QStringLiteral("none") : list.join(QStringLiteral(", "));
}

} // namespace

// Checks the options, reads the CSV, plans, prints one line per board and the total, then reports
// parts too large. JSON is written last, and only when every part fit.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(Help);
    parser.addHelpOption();
    const QCommandLineOption sheetOption(QStringLiteral("sheet"),
                                         QStringLiteral("Board size, length x width (2800x2070)."),
                                         QStringLiteral("LxW"), QStringLiteral("2800x2070"));
    const QCommandLineOption kerfOption(QStringLiteral("kerf"), QStringLiteral("Saw blade width (4)."),
                                        QStringLiteral("K"), QStringLiteral("4"));
    const QCommandLineOption trimOption(QStringLiteral("trim"), QStringLiteral("Trimmed off each board edge (10)."),
                                        QStringLiteral("T"), QStringLiteral("10"));
    const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("Also write the plan as JSON to FILE."),
                                        QStringLiteral("FILE"));
    parser.addOptions({sheetOption, kerfOption, trimOption, jsonOption});
    parser.addPositionalArgument(QStringLiteral("FILE.csv"), QStringLiteral("The parts list."));
    // process() handles --help itself and ends the program there.
    parser.process(app);

    const QStringList files = parser.positionalArguments();
    // Declared before the checks so that option parsing can write the sheet size, kerf and trim
    // straight into its fields.
    CutBoard board;
    if (files.size() != 1) {
        err << "trimora-cutplan: give one FILE.csv (see --help)\n";
        return 2;
    }
    if (!parseSheet(parser.value(sheetOption), &board.length, &board.width) ||
        !ParseMillimetres(parser.value(kerfOption), &board.kerf) ||
        !ParseMillimetres(parser.value(trimOption), &board.trim)) {
        err << "trimora-cutplan: --sheet takes LxW, --kerf and --trim millimetres, with a point for decimals\n";
        return 2;
    }
    // The trim comes off both edges, so a trim of half the length or half the width, or more,
    // leaves no board to plan on.
    if (board.length <= 2 * board.trim || board.width <= 2 * board.trim) {
        err << "trimora-cutplan: the trim leaves nothing of the board\n";
        return 2;
    }

    QFile file(files.first());
    if (!file.open(QIODevice::ReadOnly)) {
        // errno is passed on as the failed open left it, so the reason can name what the system
        // reported.
        err << files.first() << ": " << FileErrorReason(file, errno) << '\n';
        return 1;
    }
    const CutPlanCsv csv = ReadCutPlanCsv(file.readAll());
    if (!csv.error.isEmpty()) {
        err << files.first() << ": " << csv.error << '\n';
        return 1;
    }

    const CuttingPlan plan = MakeCuttingPlan(csv.parts, board);
    // The product is taken in 64 bits so that large sheet sizes cannot overflow an int.
    const qint64 boardArea = qint64(board.length) * board.width;
    for (size_t i = 0; i < plan.boards.size(); ++i) {
        const PlannedBoard &b = plan.boards[i];
        // The highest stage number among the board's cuts; a board without cuts prints 0 stages.
        int stages = 0;
        for (const SawCut &c : b.cuts)
            stages = std::max(stages, c.stage);
        // A board's yield is its parts' area over the whole untrimmed board, so the trim always
        // counts as waste.
        out << "board " << i + 1 << ": " << b.parts.size() << " parts, " << stages << " stages, yield "
            << percent(double(b.usedArea) / double(boardArea)) << " %, offcuts " << offcutsText(b) << '\n';
    }
    out << "boards " << plan.boards.size() << ", yield " << percent(plan.yield()) << " %\n";
    // Flushed here so that the whole plan is out before the error lines go to stderr.
    out.flush();

    // tooLarge holds zero-based indices into the CSV parts, so index 0 is printed as row 1.
    for (int index : plan.tooLarge) {
        const CutPart &p = csv.parts[size_t(index)];
        err << files.first() << ": row " << index + 1 << " (" << MillimetreText(p.length) << " x "
            << MillimetreText(p.width) << (p.grain ? " with grain" : "") << ") is larger than the trimmed board\n";
    }
    // The plan has already been printed, but no JSON is written when any part did not fit.
    if (!plan.tooLarge.empty()) return 1;

    if (parser.isSet(jsonOption)) {
        QString reason;
        if (!WriteFileAtomically(parser.value(jsonOption), CutPlanJson(plan), &reason)) {
            err << parser.value(jsonOption) << ": " << reason << '\n';
            return 1;
        }
    }
    return 0;
}
