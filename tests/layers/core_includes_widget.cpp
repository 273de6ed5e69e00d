// Compiled against the core library only: it must not build, because core links no widgets.
#include <QWidget>

int coreProbe()
{
    return sizeof(QWidget);
}
