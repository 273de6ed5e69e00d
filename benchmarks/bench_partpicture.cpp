// Cost of redrawing the part editor's picture after a keystroke (finding the board and the
// strips, its texture, drawing, showing), against one fill of a bitmap of the picture's size.
// The ratios are printed at the end of the run.

#include "RatioReporter.h"
#include "core/app/Msg.h"
#include "core/data/Database.h"
#include "core/data/DbCreate.h"
#include "core/data/Tab_f.h"
#include "core/picture/PartPicture.h"
#include "ui/editors/EI_f.h"
#include "ui/windows/Pl_f.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace
{
class Decline : public MessagePresenter
{
public:
    int show(int, const QString &) override { return 0; }
};

// A board with a 64-pixel texture as the stock list delivers it, four strips and one part.
QByteArray TextureJpeg()
{
    QImage texture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            texture.setPixel(x, y, qRgb(190 + (x * 7 + y) % 40, 150 + (y * 3) % 30, 100));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    texture.save(&buffer, "JPEG");
    return bytes;
}

void FillJob(const QString &dataFile)
{
    DbConnection conn(dataFile);
    QString error;
    if (!conn.open(&error)) qFatal("cannot open %s: %s", qPrintable(dataFile), qPrintable(error));
    DbTransaction tr(conn.database());
    QSqlQuery q(conn.database());
    ExecSql(q, QStringLiteral("INSERT INTO Z (PC, NAZOV) VALUES (1, 'Kuchyňa')"));
    ExecSql(q, QStringLiteral("INSERT INTO ZV (PC, PCZ, NAZOV, KS) VALUES (1, 1, 'Skrinka', 1)"));
    ExecSql(q,
            QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR, IMG) "
                           "VALUES (1, 1, 1, 'D1', 'Dub', 0, 0, 1800, 0, ?)"),
            {TextureJpeg()});
    for (int s = 2; s <= 5; ++s)
        ExecSql(q,
                QStringLiteral("INSERT INTO ZK (PC, PCZ, TYP, KOD, NAZOV, KS, PLDL, WT, COLOR) "
                               "VALUES (?, 1, 3, ?, ?, 0, 0, 200, ?)"),
                {s, QStringLiteral("H%1").arg(s), QStringLiteral("Hrana %1").arg(s), 0x2020C0 * s});
    ExecSql(q, QStringLiteral("INSERT INTO I (PC, PCZ, PCZV, PCX, NAZOV, KR, KS, L, W, PCMAT, PCP1, PCP2, PCP3, PCP4) "
                              "VALUES (1, 1, 1, 1, 'Bok', 1, 1, 72000, 56000, 1, 2, 3, 4, 5)"));
    tr.commit();
}

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<TTab> tab;
    std::unique_ptr<TPl> pl;
};

Fixture &TheFixture()
{
    static Fixture f = [] {
        Fixture fx;
        const QString dataFile = fx.dir.filePath(QStringLiteral("Data.dat"));
        const QString error = CreateDataFile(dataFile, DefaultSchemaScript());
        if (!error.isEmpty()) qFatal("cannot create Data.dat: %s", qPrintable(error));
        FillJob(dataFile);
        static Decline decline;
        SetMessagePresenter(&decline);
        fx.tab = std::make_unique<TTab>(fx.dir.path());
        if (fx.tab->Terminated() || !TTab::FindPC(1, fx.tab->I)) qFatal("start-up failed");
        fx.pl = std::make_unique<TPl>();
        return fx;
    }();
    return f;
}

constexpr QSize EditorPicture(133, 100);

// The floor: a bitmap of the drawn picture's size, made and filled once.
void BM_FillBitmap(benchmark::State &state)
{
    for (auto _ : state) {
        QImage image(129, 100, QImage::Format_RGB32);
        image.fill(PartPictureBackground);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_FillBitmap);

// The drawing alone, from the decoded texture and the strips' colours.
void BM_DrawPartPicture(benchmark::State &state)
{
    Fixture &f = TheFixture();
    TPartTexture texture;
    TPartPicture part;
    part.typ = 1;
    part.texture = texture.picture(f.tab->ZK->asBytes(QStringLiteral("IMG")));
    part.length = 72000;
    part.width = 56000;
    part.strips = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200), qRgb(200, 200, 0)};
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawPartPicture(part, EditorPicture));
}
BENCHMARK(BM_DrawPartPicture);

// What the editor does after a keystroke in a dimension: look up the board and the strips,
// draw and show the picture.
void BM_EditorPictureRedraw(benchmark::State &state)
{
    Fixture &f = TheFixture();
    if (!f.tab->TryEdit(f.tab->I)) {
        state.SkipWithError("cannot edit the part");
        return;
    }
    {
        TEI editor(f.pl.get());
        editor.show();
        QCoreApplication::processEvents();
        for (auto _ : state)
            editor.Obrazok();
        if (editor.findChild<QLabel *>(QStringLiteral("Img"))->pixmap().size() != QSize(129, 100))
            state.SkipWithError("unexpected picture");
    }
}
BENCHMARK(BM_EditorPictureRedraw);
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter({{"BM_EditorPictureRedraw", "BM_FillBitmap"}, {"BM_DrawPartPicture", "BM_FillBitmap"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    TheFixture().pl.reset();
    TheFixture().tab.reset();
    return 0;
}
