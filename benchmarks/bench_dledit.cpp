// Cost of one typed character in the dimension edit, against a plain line edit given the same key.
// Each iteration selects the whole text and types a digit over it (press and release), so the
// text keeps its length and every key really changes it.

#include "WidgetBenchMain.h"

#include "ui/controls/DlEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace
{

void TypeDigit(QLineEdit *edit, int i)
{
    static const QString digits[] = {QStringLiteral("5"), QStringLiteral("6")};
    const int key = i % 2 == 0 ? Qt::Key_5 : Qt::Key_6;
    edit->selectAll();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, digits[i % 2]);
    QCoreApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, digits[i % 2]);
    QCoreApplication::sendEvent(edit, &release);
}

// Runs the typing loop on an edit that has the focus in an active window.
void TypeInto(benchmark::State &state, QWidget &top, QLineEdit *edit)
{
    top.show();
    QApplication::setActiveWindow(&top);
    edit->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    if (!edit->hasFocus()) {
        state.SkipWithError("the edit did not get the focus");
        return;
    }
    int i = 0;
    for (auto _ : state)
        TypeDigit(edit, i++);
    if (edit->text().size() != 1) state.SkipWithError("the typed digit did not replace the text");
}

void BM_QLineEdit_TypeDigit(benchmark::State &state)
{
    QWidget top;
    auto *edit = new QLineEdit(&top);
    (new QVBoxLayout(&top))->addWidget(edit);
    edit->setText(QStringLiteral("1"));
    TypeInto(state, top, edit);
}
BENCHMARK(BM_QLineEdit_TypeDigit);

// Argument: the unit (0 millimetres, 4 decimal inches, 6 feet and inches).
void BM_TDlEdit_TypeDigit(benchmark::State &state)
{
    QWidget top;
    auto *edit = new TDlEdit(&top);
    (new QVBoxLayout(&top))->addWidget(edit);
    edit->SetJednotka(static_cast<quint8>(state.range(0)));
    edit->SetHodnota(2540);
    TypeInto(state, top, edit);
}
BENCHMARK(BM_TDlEdit_TypeDigit)->Arg(0)->Arg(4)->Arg(6);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv, {});
}
