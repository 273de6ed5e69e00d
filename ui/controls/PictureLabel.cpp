#include "ui/controls/PictureLabel.h"

#include "core/data/DataSet.h"
#include "core/picture/BlobPicture.h"

#include <QLabel>
#include <QPixmap>

bool LoadPictureFromBlob(const TDataSet &set, const QString &field, QLabel *image, bool fit)
{
    if (!image) return false;
    image->clear();
    const int index = set.fieldIndex(field);
    if (index < 0) return false;
    const TField &f = set.fields().at(index);
    if (f.type != QMetaType::QByteArray && !f.textBlob) return false;
    const QVariant value = set.value(index);
    const QByteArray bytes = value.toByteArray();
    if (value.isNull() || bytes.isEmpty()) return false;
    const QImage shown = ShownBlobPicture(ReadBlobPicture(bytes), image->contentsRect().size(), fit, true);
    if (!shown.isNull()) image->setPixmap(QPixmap::fromImage(shown));
    return true;
}
