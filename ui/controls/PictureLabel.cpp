/*
 * Reads a blob field's value in its set's current row, decodes it with ReadBlobPicture and scales
 * it with ShownBlobPicture to the label's contents size before setting it as the pixmap. The label
 * is cleared first, so each failing return leaves no earlier picture showing.
 */
#include "ui/controls/PictureLabel.h"

#include "core/data/DataSet.h"
#include "core/picture/BlobPicture.h"

#include <QLabel>
#include <QPixmap>

bool LoadPictureFromBlob(const TFieldRef &field, QLabel *image, bool fit)
{
    if (!image) return false;
    image->clear();
    if (!field.isValid()) return false;
    const TField &f = field.dataSet()->fields().at(field.index());
    if (f.type != QMetaType::QByteArray && !f.textBlob) return false;
    const QVariant value = field.value();
    const QByteArray bytes = value.toByteArray();
    if (value.isNull() || bytes.isEmpty()) return false;
    const QImage shown = ShownBlobPicture(ReadBlobPicture(bytes), image->contentsRect().size(), fit, true);
    if (!shown.isNull()) image->setPixmap(QPixmap::fromImage(shown));
    return true;
}
